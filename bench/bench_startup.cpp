// Start-up time on the sample data: from creating the main window to the end of the start-up
// sequence (engine and input, game.ini, special moves, audio and samples, the OpenGL context
// and every sprite sheet, the start level). Needs a display: run under xvfb-run from the build
// folder, e.g. xvfb-run -a ./bench/vantrel_bench --benchmark_filter=StartUp
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace {

void BM_StartUp(benchmark::State& state) {
  // Each run makes and closes its own main window and objects: it cannot share a program with
  // the drawing benchmarks' open scene.
  if (HasRenderContext()) {
    state.SkipWithError("run alone: --benchmark_filter=StartUp");
    return;
  }
  // The program folder is the build folder, where the sample data is generated.
  std::string folder = platform::ProgramFolder();
  if (folder.size() > 6 && folder.compare(folder.size() - 6, 6, "bench/") == 0) folder.resize(folder.size() - 6);
  platform::SetProgramFolder(folder);
  int failures = 0;
  platform::SetMessageBoxHook([&](const std::string&, const std::string&, platform::MsgIcon, platform::MsgButtons,
                                  platform::MsgResult answer) {
    ++failures;
    return answer;
  });
  for (auto _ : state) {
    Form1 = new TForm1();
    std::string error;
    if (!Form1->Create(&error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    Form1->StartUpTimerTimer();
    state.PauseTiming();
    Form1->Close();
    delete Form1;
    Form1 = nullptr;
    state.ResumeTiming();
  }
  platform::SetMessageBoxHook(nullptr);
  state.counters["message_boxes"] = failures;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
