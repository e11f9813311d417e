// An audio device for scene tests: every call succeeds, and the samples played and the
// themes opened (file names only) are written down in order.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace testing_support {

class RecordingAudio : public platform::AudioDevice {
 public:
  std::vector<int> samples;
  std::vector<std::string> streams;
  std::vector<bool> loops;  // of each stream played, whether looped

  uint32_t Version() override { return platform::kAudioDeviceVersion; }
  bool Init(int) override { return true; }
  void Start() override {}
  platform::AudioHandle SampleLoad(const std::string&, int) override { return 0; }
  bool SamplePlay(platform::AudioHandle sample, int) override {
    samples.push_back(static_cast<int>(sample));
    return true;
  }
  void SampleFree(platform::AudioHandle) override {}
  platform::AudioHandle StreamCreateFile(const std::string& path) override {
    streams.push_back(path.substr(path.rfind('/') + 1));
    return 1;
  }
  bool StreamPlay(platform::AudioHandle, bool loop) override {
    loops.push_back(loop);
    return true;
  }
  void StreamFree(platform::AudioHandle) override {}
  int ActivePlays(platform::AudioHandle) override { return 0; }
  void Stop() override {}
  void Free() override {}
};

}  // namespace testing_support
