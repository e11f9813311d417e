// A scratch program folder and a fresh engine for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/zex_main.h"
#include "platform/files.h"
#include "support/test_support.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder_ = platform::ProgramFolder();
    platform::SetProgramFolder(dir.Path());
    NextObjectID = 0;
    liveAtStart_ = LiveObjectCount;
  }
  void TearDown() override {
    delete engine;
    engine = nullptr;
    EXPECT_EQ(LiveObjectCount, liveAtStart_) << "engine objects left alive";
    platform::SetProgramFolder(previousFolder_);
  }

  ZEXEngine* StartEngine() {
    engine = new ZEXEngine();
    engine->InitDefault();
    return engine;
  }

  std::string Log() const { return dir.Read("console.txt"); }

  // console.txt split at CR LF; a line break without the CR is kept in the line.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    const std::string text = Log();
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
      lines.push_back(text.substr(start, at - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
  }

  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
  ZEXEngine* engine = nullptr;

 private:
  std::string previousFolder_;
  int64_t liveAtStart_ = 0;
};
