// The media player on the sample title video in the 640 x 480 window of the drawing scene: one
// iteration is one frame interval of the video, in which the player's timer decodes the frame
// due, feeds its sound (when an audio device opens), converts it, uploads it and draws and
// swaps it. The player's timer runs on a test clock moved on by the frame interval, so the
// figure is the player's own work a frame, not the wait between frames. The counter held_bytes
// is the heap an open, playing player holds (its decoders, frames, packets, picture and texture
// where the GL keeps it on the heap). Run from the build folder under a virtual display:
//
//   LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
//     xvfb-run -a -s "-screen 0 1024x768x24" ./bench/vantrel_bench --benchmark_filter=Video
// (one command line).
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <string>

#include "bench_scene.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/media_player.h"

namespace {

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_VideoFrame(benchmark::State& state) {
  if (!OpenRenderScene()) {
    state.SkipWithError("no GL context (run under xvfb-run in the build folder)");
    return;
  }
  const std::string file = GameSystem->Paths.Video + "title.avi";
  if (!platform::FileExists(file)) {
    state.SkipWithError("no sample video (run in the build folder)");
    return;
  }
  const bool sound = platform::Audio().Init(44100);
  if (sound) platform::Audio().Start();
  uint64_t now = 1000000;
  platform::TimerQueue::Get().SetClock([&now] { return now; });
  platform::MediaPlayer& player = platform::Media();
  player.SetDisplay(Form1->Window.NativeHandle(), 0, 0, 640, 480);

  auto play = [&] {
    player.Open(file);
    player.Play();
  };
  const std::size_t before = HeapInUse();
  play();
  for (int frame = 0; frame < 10; ++frame) {
    now += 40;
    platform::TimerQueue::Get().FireDue(nullptr);
  }
  const std::size_t held = HeapInUse() - before;

  int64_t frames = 0;
  for (auto _ : state) {
    if (player.Mode() != platform::MediaMode::Playing) {
      state.PauseTiming();
      play();
      state.ResumeTiming();
    }
    now += 40;
    platform::TimerQueue::Get().FireDue(nullptr);
    glFinish();
    ++frames;
  }
  player.Stop();
  player.Hide();
  if (sound) platform::Audio().Free();
  platform::TimerQueue::Get().SetClock({});
  state.counters["held_bytes"] = static_cast<double>(held);
  state.counters["sound"] = sound ? 1 : 0;
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_VideoFrame)->Unit(benchmark::kMillisecond);

}  // namespace
