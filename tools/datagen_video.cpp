// The sample videos data/video/title.avi and outro.avi: frames and a tone drawn here (see
// datagen_video.h), encoded by the system's ffmpeg as MPEG-4 part 2 video with PCM sound in an
// AVI file. The encoder runs single-threaded with its bit-exact flags and no metadata, so every
// build writes the same bytes. A video lands under its own name only when its encoding
// succeeded, so a failed run never leaves a cut-off file behind.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen.h"
#include "datagen_video.h"

namespace datagen {
namespace {

// Every frame of a video as raw RGB rows, top row first, frame after frame.
std::vector<uint8_t> VideoFrames(const std::array<VideoColour, kVideoSeconds>& colours) {
  const std::size_t frameBytes = static_cast<std::size_t>(kVideoWidth) * kVideoHeight * 3;
  std::vector<uint8_t> out(frameBytes * kVideoFrames);
  for (int frame = 0; frame < kVideoFrames; ++frame) {
    const VideoColour background = colours[static_cast<std::size_t>(frame / kVideoFramesPerSecond)];
    const int barLeft = VideoBarLeft(frame);
    uint8_t* p = &out[frameBytes * static_cast<std::size_t>(frame)];
    for (int y = 0; y < kVideoHeight; ++y) {
      const bool barRow = y >= kVideoBarTop && y < kVideoBarTop + kVideoBarHeight;
      for (int x = 0; x < kVideoWidth; ++x, p += 3) {
        const bool bar = barRow && x >= barLeft && x < barLeft + kVideoBarWidth;
        const VideoColour c = bar ? kVideoBarColour : background;
        p[0] = c.R;
        p[1] = c.G;
        p[2] = c.B;
      }
    }
  }
  return out;
}

// A WAV file of the tone: 16-bit mono, as long as the picture, faded in and out over 10 ms so
// that it starts and ends without a click.
std::vector<uint8_t> ToneFile(int hz) {
  const int count = kVideoSoundRate * kVideoSeconds;
  const int fade = kVideoSoundRate / 100;
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  PutLE32(out, 36 + count * 2);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE32(out, 16);
  PutLE16(out, 1);  // PCM
  PutLE16(out, 1);  // mono
  PutLE32(out, kVideoSoundRate);
  PutLE32(out, kVideoSoundRate * 2);
  PutLE16(out, 2);
  PutLE16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLE32(out, count * 2);
  for (int i = 0; i < count; ++i) {
    const double envelope = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
    const double v = 0.4 * envelope * std::sin(2.0 * std::numbers::pi * hz * i / kVideoSoundRate);
    PutLE16(out, static_cast<int32_t>(std::lround(v * 32767.0)));
  }
  return out;
}

bool EncodeVideo(const std::string& scratch, const std::string& name,
                 const std::array<VideoColour, kVideoSeconds>& colours, int toneHz, const std::string& target) {
  namespace fs = std::filesystem;
  const std::string frames = scratch + "/" + name + ".rgb";
  const std::string tone = scratch + "/" + name + ".wav";
  WriteBytes(frames, VideoFrames(colours));
  WriteBytes(tone, ToneFile(toneHz));
  const std::string size = std::to_string(kVideoWidth) + "x" + std::to_string(kVideoHeight);
  const std::string partial = target + ".part";
  const int pid = StartProgram({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                                "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", size,
                                "-r", std::to_string(kVideoFramesPerSecond), "-i", frames, "-i", tone,
                                "-map", "0:v", "-map", "1:a", "-map_metadata", "-1",
                                "-codec:v", "mpeg4", "-q:v", "4", "-g", std::to_string(kVideoFramesPerSecond),
                                "-bf", "0", "-pix_fmt", "yuv420p", "-codec:a", "pcm_s16le", "-threads", "1",
                                "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact",
                                "-f", "avi", partial});
  if (pid == 0) throw std::runtime_error("ffmpeg not found: the sample videos cannot be made");
  const bool encoded = WaitProgram(pid) == 0;
  std::error_code error;
  if (encoded) fs::rename(partial, target, error);
  fs::remove(partial, error);
  return encoded && fs::exists(target);
}

}  // namespace

void GenerateVideos(const std::string& root) {
  namespace fs = std::filesystem;
  std::string scratch = (fs::temp_directory_path() / "vantrel-videos-XXXXXX").string();
  if (::mkdtemp(scratch.data()) == nullptr) throw std::runtime_error("no scratch folder for the sample videos");
  const std::string video = root + "data/video/";
  fs::create_directories(video);
  const bool title = EncodeVideo(scratch, "title", kTitleVideoColours, kTitleVideoToneHz, video + "title.avi");
  const bool outro = EncodeVideo(scratch, "outro", kOutroVideoColours, kOutroVideoToneHz, video + "outro.avi");
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  if (!title || !outro) throw std::runtime_error("ffmpeg could not encode the sample videos");
}

}  // namespace datagen
