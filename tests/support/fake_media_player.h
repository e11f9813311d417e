// A media player for scene tests: it plays nothing, writes down the calls made to it in order
// and is in the mode the test says. By default an opened file plays until the test ends it
// (Finish); a player that never starts stays not ready after Play.
#pragma once

#include <string>
#include <vector>

#include "platform/media_player.h"

namespace testing_support {

class FakeMediaPlayer : public platform::MediaPlayer {
 public:
  std::vector<std::string> calls;
  bool opens = true;   // what Open answers
  bool starts = true;  // whether Play starts playing
  platform::MediaMode mode = platform::MediaMode::NotReady;
  void* window = nullptr;
  int left = 0, top = 0, width = 0, height = 0;

  // The video comes to its end.
  void Finish() { mode = platform::MediaMode::Stopped; }

  bool Open(const std::string& path) override {
    calls.push_back("Open " + path.substr(path.rfind('/') + 1));
    mode = opens ? platform::MediaMode::Stopped : platform::MediaMode::NotReady;
    return opens;
  }
  void SetDisplay(void* w, int l, int t, int wd, int h) override {
    calls.push_back("SetDisplay " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(wd) + " " +
                    std::to_string(h));
    window = w;
    left = l, top = t, width = wd, height = h;
  }
  void Play() override {
    calls.push_back("Play");
    if (mode == platform::MediaMode::Stopped && starts) mode = platform::MediaMode::Playing;
  }
  void Stop() override {
    calls.push_back("Stop");
    if (mode == platform::MediaMode::Playing) mode = platform::MediaMode::Stopped;
  }
  platform::MediaMode Mode() const override { return mode; }
  void Hide() override { calls.push_back("Hide"); }
  bool RedrawFrame() override {
    calls.push_back("RedrawFrame");
    return false;
  }
  platform::VideoInfo Info() const override { return {}; }
  const platform::RgbImage& ShownFrame() const override { return frame_; }
  int ShownFrameNumber() const override { return -1; }

  std::vector<std::string> TakeCalls() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
  }

 private:
  platform::RgbImage frame_;
};

}  // namespace testing_support
