// A started engine in a scratch program folder, an input object that cooperates with a window
// whose focus the test sets, and software joysticks the input system finds like real ones.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/zex_main.h"
#include "input/DIDevices.h"
#include "input/input_main.h"
#include "platform/files.h"
#include "platform/input_devices.h"
#include "support/test_support.h"

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder_ = platform::ProgramFolder();
    platform::SetProgramFolder(dir.Path());
    engine = new ZEXEngine();
    engine->InitDefault();
    DICooperativeWindow = [this] { return focused; };
  }
  void TearDown() override {
    delete input;
    input = nullptr;
    FreeDIDevices();
    joysticks.clear();
    DICooperativeWindow = nullptr;
    platform::SetInputSystemFactory(nullptr);
    delete engine;
    engine = nullptr;
    platform::SetProgramFolder(previousFolder_);
  }

  platform::VirtualJoystick& AttachJoystick(int axes = 2, int buttons = 8, int hats = 0) {
    joysticks.push_back(std::make_unique<platform::VirtualJoystick>(axes, buttons, hats));
    EXPECT_TRUE(joysticks.back()->Attached());
    return *joysticks.back();
  }

  // The input object as the game starts it: keyboard and joystick, no mouse.
  ZEXInput* StartInput(bool useMouse = false) {
    input = new ZEXInput(&window);
    input->Init(nullptr, true, useMouse, true);
    return input;
  }

  // console.txt from the input module's first line on.
  std::vector<std::string> InputLines() const {
    std::vector<std::string> lines;
    const std::string text = dir.Read("console.txt");
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
      lines.push_back(text.substr(start, at - start));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == "Initializing Module: ZEX Input" && i > 0) return {lines.begin() + static_cast<long>(i) - 1, lines.end()};
    }
    return {};
  }

  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
  TObject window;
  bool focused = true;
  ZEXEngine* engine = nullptr;
  ZEXInput* input = nullptr;
  std::vector<std::unique_ptr<platform::VirtualJoystick>> joysticks;

 private:
  std::string previousFolder_;
};

inline const std::string kSeparator(42, '-');
