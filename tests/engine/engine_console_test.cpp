// console.txt, the file system and file objects.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/zex_console.h"
#include "engine/zex_file.h"
#include "engine/zex_math.h"
#include "engine_fixture.h"

namespace {
// Log lines are compared whole, so the count of 42 dashes must match the separator exactly.
const std::string kSeparator(42, '-');
}

TEST_F(EngineTest, StartWritesTheBannerLines) {
  StartEngine();
  const std::vector<std::string> expected = {
      "Console created!",
      " ",
      kSeparator,
      "ZEX Engine: Initializing...",
      " ",
      "Engine:      ZEX",
      "Version:     0.0.0.1",
      "Maker:       Vantrel team",
      " ",
      "ZEX Engine: File System initialized!",
      "ZEX Engine: Math Class initialized!",
      "ZEX Engine: Convert Class initialized!",
      "ZEX Engine: Timer Class initialized!",
      "ZEX Engine: Script Class initialized!",
      "ZEX Engine: Script Parser Class initialized!",
      kSeparator,
      " ",
  };
  EXPECT_EQ(LogLines(), expected);
  // Every line, the last included, ends in CR LF.
  const std::string log = Log();
  // LogLines returns the same list whether or not the final line has its CR LF, so the raw end of
  // the log is checked too. The size check comes first because size() - 3 would wrap round on a
  // shorter log.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.substr(log.size() - 3), " \r\n");
}

TEST_F(EngineTest, StartingAgainEmptiesTheLog) {
  dir.Write("console.txt", "a line of a former run\r\n");
  StartEngine();
  EXPECT_EQ(LogLines().front(), "Console created!");
  engine->Console->AddLine("extra");
  // The count includes "extra". The second start on the same engine writes the banner afresh,
  // which leaves exactly one line fewer.
  const auto lengthBefore = LogLines().size();
  engine->InitDefault();
  EXPECT_EQ(LogLines().size(), lengthBefore - 1);
  EXPECT_EQ(Log().find("extra"), std::string::npos);
  EXPECT_EQ(Log().find("former"), std::string::npos);
}

TEST_F(EngineTest, DisabledConsoleWritesNothingAndCallsNobody) {
  engine = new ZEXEngine();
  std::vector<std::string> seen;
  auto& procs = engine->Console->Settings.CallProcs;
  // The null entry in the middle must be skipped, not called. High is the index of the last slot,
  // set by hand here: three entries give 2.
  procs.Procs = {[&](const ZXStringL& line) { seen.push_back("0:" + line.str()); }, nullptr,
                 [&](const ZXStringL& line) {
                   // Called after the line is on disk.
                   seen.push_back("2:" + line.str() + (Log().find(line.str()) != std::string::npos ? " on disk" : ""));
                 }};
  procs.High = 2;

  engine->Console->Open(false);
  EXPECT_FALSE(platform::FileExists(dir.File("console.txt")));
  engine->Console->AddLine("hidden");
  EXPECT_TRUE(seen.empty());

  engine->Console->Open(true);
  engine->Console->AddLine("shown");
  // Slot 2 reads the log during the call, so " on disk" appears only if the line was written
  // before the callbacks ran. Checking just the last two entries leaves room for lines that Open
  // itself may send.
  EXPECT_EQ(seen.back(), "2:shown on disk");
  EXPECT_EQ(seen[seen.size() - 2], "0:shown");

  engine->Console->ClearCallProcs();
  EXPECT_EQ(procs.High, -1);
  EXPECT_TRUE(procs.Procs.empty());
}

TEST_F(EngineTest, DeletedLogTakesNoMoreLinesSilently) {
  StartEngine();
  // The file goes while the engine is running. The next line must neither create it again nor
  // raise a message box.
  ASSERT_EQ(std::remove(dir.File("console.txt").c_str()), 0);
  engine->Console->AddLine("lost");
  EXPECT_FALSE(platform::FileExists(dir.File("console.txt")));
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(EngineTest, UnwritableProgramFolderLeavesTheEngineRunningWithoutLog) {
  // The parent folder is missing as well, so console.txt cannot be created there. TearDown puts
  // the former program folder back.
  platform::SetProgramFolder(dir.File("missing/folder/"));
  engine = new ZEXEngine();
  EXPECT_NO_THROW(engine->InitDefault());
  // The start went on past the console: the math object set the number settings.
  EXPECT_EQ(engine->Math->Precision, pcSingle);
  // The message box must still come up although the log line has nowhere to go.
  EXPECT_NO_THROW(engine->Error("ZX_FILE", "still reported"));
  EXPECT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_FALSE(platform::FileExists(dir.File("missing/folder/console.txt")));
}

TEST_F(EngineTest, FileSystemPathsAndMissingFiles) {
  StartEngine();
  ZEXFileSystem& files = *engine->FileSystem;
  EXPECT_EQ(files.Paths[0].str(), dir.Path());
  EXPECT_EQ(files.Paths[6].str(), dir.Path() + "textures/");
  EXPECT_EQ(files.Paths[7].str(), dir.Path() + "world/");

  const std::string missing = dir.File("nothing.dat");
  // The second argument decides whether a missing file is reported: false only answers, true also
  // shows a box and logs the same message after "  ERROR: ".
  EXPECT_FALSE(files.FileExists(missing, false));
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_FALSE(files.FileExists(missing, true));
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  const std::string message = "ZX_FILE: File \"" + missing + "\" not found!";
  EXPECT_EQ(boxes.Boxes[0].Text, message);
  EXPECT_EQ(LogLines().back(), "  ERROR: " + message);

  // Reading a missing file reports it and leaves the object as it was.
  std::unique_ptr<ZEXFile> file(files.OpenFile(missing, fkText, faRead, 0));
  EXPECT_EQ(file->Kind, fkClosed);
  EXPECT_TRUE(file->FileName.empty());
  // One box came from FileExists with reporting on, the second from OpenFile.
  EXPECT_EQ(boxes.Boxes.size(), 2u);
  // The failed open still returns an object registered with the file system. The caller owns it,
  // and deleting it takes it off the list, whose high index is then -1 for empty.
  EXPECT_TRUE(files.HasChild(file.get()));
  file.reset();
  EXPECT_EQ(files.ChildHigh(), -1);
}

TEST_F(EngineTest, FileObjectsCreateEmptyAndAppend) {
  StartEngine();
  ZEXFileSystem& files = *engine->FileSystem;
  dir.Write("notes.txt", "old content");
  {
    std::unique_ptr<ZEXFile> file(files.CreateFile(dir.File("notes.txt"), fkText));
    EXPECT_EQ(file->Kind, fkText);
    // Read while the object is still open: the old content goes at creation, not at closing.
    EXPECT_EQ(dir.Read("notes.txt"), "");
    // There is no Close here, so the destructor at the end of the block must bring the line to
    // disk before the next open.
    file->WriteLine("one");
  }
  {
    std::unique_ptr<ZEXFile> file(files.OpenFile(dir.File("notes.txt"), fkText, faWrite, 1));
    // Opening for writing keeps what is there, so "two" lands after "one".
    file->WriteLine("two");
    file->Close();
    EXPECT_EQ(file->Kind, fkClosed);
    EXPECT_THROW(file->WriteLine("three"), ZEXFileError);
  }
  EXPECT_EQ(dir.Read("notes.txt"), "one\r\ntwo\r\n");
  // Access 2 opens nothing; closing such an object is harmless.
  std::unique_ptr<ZEXFile> nothing(files.OpenFile(dir.File("notes.txt"), fkText, faReadWrite, 0));
  EXPECT_EQ(nothing->TextFile, nullptr);
  nothing->Close();
  EXPECT_EQ(nothing->Kind, fkClosed);
  // A file that cannot be created is an input/output error, and no object is left behind.
  const int32_t children = files.ChildHigh();
  EXPECT_THROW(files.CreateFile(dir.File("no/such/folder/x.txt"), fkText), ZEXFileError);
  EXPECT_EQ(files.ChildHigh(), children);
}
