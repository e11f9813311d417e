// game.ini, the special-move files and the fatal-error path of the system object.
#include <gtest/gtest.h>

#include <memory>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "platform/text_file.h"
#include "support/test_support.h"

namespace {

// Runs the system object against a temporary folder: a test writes game.ini or a special-move file
// there, calls the loader, and compares the fields reached through GameSystem and GameLevel. The
// scene is built on that folder in SetUp and dropped in TearDown, while the folder and the message
// box recorder still exist. Bad input ends in one of three ways: a missing game.ini shows a box
// and sets the quit flag, an out-of-range value is reported on stderr and the old value stays, and
// malformed or cut data throws DataFileError. Loaded values carry over to the next load in the
// same test, so loops that need a known start reset the fields or rebuild the scene.
class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override { scene = std::make_unique<testing_support::GameScene>(dir); }
  void TearDown() override { scene.reset(); }
  TGame& Game() { return *GameLevel->Game; }
  void LoadIni(const std::string& text) {
    dir.Write("game.ini", text);
    GameSystem->LoadIni();
  }

  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
  std::unique_ptr<testing_support::GameScene> scene;
};

TEST_F(SystemTest, AFullGameIniFillsSystemLevelGameAndPlayers) {
  LoadIni(
      "; comment\r\n[SCREENMODE]\r\nTRUE\r\n800\r\n600\r\n16\r\n"
      "[STARTUP]\r\n3\r\n2\r\n"
      "[STATUS]\r\nINTRO\r\nTRUE\r\n"
      "[SOUNDSYSTEM]\r\nTRUE\r\nFALSE\r\n1500\r\n"
      "[KEYS]\r\nP1\r\n90\r\n88\r\n67\r\n37\r\n39\r\n38\r\n40\r\n"
      "P2\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nP3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n9\r\n"
      "[JOYSTICK]\r\n2\r\n0\r\n1\r\n35\r\n");
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_EQ(GameLevel->FullScreen, 1);
  EXPECT_EQ(GameLevel->ScreenWidth, 800);
  EXPECT_EQ(GameLevel->ScreenHeight, 600);
  EXPECT_EQ(GameLevel->ColorDepth, 16);
  EXPECT_EQ(Game().LevelNumber, 3);
  EXPECT_EQ(Game().StartScreen, ssIntro);
  EXPECT_EQ(Game().EscapeQuits, 1);
  EXPECT_EQ(GameSystem->SoundOn, 1);
  EXPECT_EQ(GameSystem->MusicOn, 0);
  EXPECT_EQ(Game().SampleVolume, 1500);
  // Each player's block holds three button keys, then four direction keys, both counted from 1.
  // Player 2's values 1 to 7 show the split: the fourth value, 4, lands in DirectionKeys[1].
  EXPECT_EQ(Game().Players[1]->ButtonKeys[1], 90);
  EXPECT_EQ(Game().Players[1]->DirectionKeys[4], 40);
  EXPECT_EQ(Game().Players[2]->DirectionKeys[1], 4);
  EXPECT_EQ(Game().Players[3]->DirectionKeys[4], 9);
  EXPECT_EQ(GameSystem->JoystickPlayer, 2);
  // The section's first number is the player and the next three are the buttons, so 2, 0, 1, 35
  // puts 35 in button 3.
  EXPECT_EQ(GameSystem->JoystickButtons[3], 35);
  // A one-player game is prepared with the configured hero.
  EXPECT_EQ(Game().Players[1]->HeroType, 2);
  EXPECT_EQ(Game().Players[1]->IsActive(), true);
  EXPECT_EQ(Game().Players[2]->IsActive(), false);
  EXPECT_EQ(Game().Players[3]->IsActive(), false);
}

TEST_F(SystemTest, HeaderAndWordRules) {
  struct Case {
    const char* ini;
    int16_t startScreen;
    uint8_t escapeQuits;
    uint8_t soundOn;
  };
  const Case cases[] = {
      // An unknown start word leaves the screen as it was; the next line is still Escape's.
      {"[STATUS]\nmenu\nTRUE\n", ssLevel, 1, 0},
      {"[STATUS]\nMENU\nTRUE\n[STATUS]\nTITLE\nFALSE\n", ssTitle, 0, 0},
      // Only the exact word TRUE is yes.
      {"[SOUNDSYSTEM]\nTrue\n1\n100\n", ssLevel, 0, 0},
      // A header with a trailing blank is no header.
      {"[SOUNDSYSTEM] \nTRUE\nTRUE\n100\n", ssLevel, 0, 0},
      // Sections may stand in any order; lines outside them are skipped.
      {"junk\n[SOUNDSYSTEM]\nTRUE\nTRUE\n100\nmore junk\n[STATUS]\nOUTRO\nFALSE\n", ssOutro, 0, 1},
      // A value line that reads like a later header opens that section at once.
      {"[STATUS]\nMENU\n[SOUNDSYSTEM]\nTRUE\nTRUE\n100\n", ssMenu, 0, 1},
      // An empty file keeps every default.
      {"", ssLevel, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    // The cases share one scene, and a section that is absent leaves its fields alone. Without
    // this reset the empty file in the last case would still show ssMenu and sound 1 from the case
    // before it.
    Game().StartScreen = ssLevel;
    Game().EscapeQuits = 0;
    GameSystem->SoundOn = 0;
    LoadIni(c.ini);
    EXPECT_EQ(Game().StartScreen, c.startScreen);
    EXPECT_EQ(Game().EscapeQuits, c.escapeQuits);
    EXPECT_EQ(GameSystem->SoundOn, c.soundOn);
  }
  EXPECT_TRUE(boxes.Boxes.empty());
}

// Each value is refused on its own and raises no message box. Hero type is tried on both sides of
// its range, with 9 here and 0 in the second load.
TEST_F(SystemTest, ValuesOutsideTheirRangesKeepTheDefaults) {
  LoadIni("[SCREENMODE]\nFALSE\n0\n-5\n7\n[STARTUP]\n1\n9\n[JOYSTICK]\n7\n0\n0\n0\n");
  EXPECT_EQ(GameLevel->ScreenWidth, 640);
  EXPECT_EQ(GameLevel->ScreenHeight, 480);
  EXPECT_EQ(GameLevel->ColorDepth, 32);
  EXPECT_EQ(GameSystem->JoystickPlayer, 0);
  EXPECT_EQ(Game().Players[1]->HeroType, 1);
  LoadIni("[STARTUP]\n1\n0\n");
  EXPECT_EQ(Game().Players[1]->HeroType, 1);
  EXPECT_TRUE(boxes.Boxes.empty());
}

// Most cases load a section twice, first with a good value and then with a refused one, so the
// message has to name the value in force rather than the built-in default. The last case has no
// earlier value and therefore names the default level 0.
TEST_F(SystemTest, ARefusedValueNamesTheValueKeptInstead) {
  const struct {
    const char* ini;
    const char* line;
  } cases[] = {
      {"[STARTUP]\n5\n2\n[STARTUP]\n-1\n2\n", "start level -1 is out of range; 5 is used instead"},
      {"[STARTUP]\n5\n2\n[STARTUP]\n5\n7\n", "hero type 7 is out of range; 2 is used instead"},
      {"[SCREENMODE]\nFALSE\n800\n600\n16\n[SCREENMODE]\nFALSE\n100\n600\n16\n",
       "screen width 100 is out of range; 800 is used instead"},
      {"[SCREENMODE]\nFALSE\n800\n600\n16\n[SCREENMODE]\nFALSE\n800\n20000\n16\n",
       "screen height 20000 is out of range; 600 is used instead"},
      {"[SCREENMODE]\nFALSE\n800\n600\n16\n[SCREENMODE]\nFALSE\n800\n600\n12\n",
       "colour depth 12 is out of range; 16 is used instead"},
      {"[JOYSTICK]\n2\n0\n0\n0\n[JOYSTICK]\n9\n0\n0\n0\n", "joystick player 9 is out of range; 2 is used instead"},
      {"[STARTUP]\n-1\n1\n", "start level -1 is out of range; 0 is used instead"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    // A fresh scene brings the defaults back; otherwise the last case would name the start level 5
    // left by the first two. The old scene is released first because a plain assignment would
    // build the new one while the old one still lived.
    scene.reset();
    scene = std::make_unique<testing_support::GameScene>(dir);
    ::testing::internal::CaptureStderr();
    LoadIni(c.ini);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("game.ini: ") + c.line), std::string::npos) << said;
  }
}

// The limits are inclusive: 1024 x 768 fits exactly, while 1025 x 600 and 800 x 769 each exceed
// one side by a single unit.
TEST_F(SystemTest, AWindowLargerThanTheDisplayIsRefusedForTheDefault) {
  const struct {
    int16_t width, height;
    bool refused;
  } cases[] = {{16384, 16384, true}, {1024, 768, false}, {1025, 600, true}, {800, 769, true}, {640, 480, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    GameLevel->ScreenWidth = c.width;
    GameLevel->ScreenHeight = c.height;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(FitWindowToDisplay(*GameLevel, 1024, 768), c.refused);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // One side that is too large resets both, so 1025 x 600 becomes 640 x 480 and not 640 x 600.
    EXPECT_EQ(GameLevel->ScreenWidth, c.refused ? 640 : c.width);
    EXPECT_EQ(GameLevel->ScreenHeight, c.refused ? 480 : c.height);
    // The comparison works both ways: a refused size must be reported, and one that fits must not
    // produce this message.
    EXPECT_EQ(said.find("larger than the display's usable area of 1024 x 768; 640 x 480 is used instead") !=
                  std::string::npos,
              c.refused)
        << said;
  }
}

TEST_F(SystemTest, AMissingGameIniIsAFatalErrorAndTheDefaultGameIsStillPrepared) {
  GameSystem->LoadIni();
  // Stops the test here if no box was recorded, since the checks below index the first one.
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "File \"" + dir.File("game.ini") + "\" not found!");
  EXPECT_EQ(boxes.Boxes[0].Icon, platform::MsgIcon::Error);
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  EXPECT_EQ(Game().Players[1]->HeroType, 1);
  EXPECT_EQ(Game().Players[1]->IsActive(), true);
}

TEST_F(SystemTest, AMalformedOrCutNumberNamesFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"[SCREENMODE]\nFALSE\n640\nwide\n32\n", "game.ini, line 4: malformed number"},
      {"[SOUNDSYSTEM]\nTRUE\nTRUE\n", "game.ini, line 4: unexpected end of file, a number was expected"},
  };
  for (const auto& [ini, message] : cases) {
    SCOPED_TRACE(ini);
    dir.Write("game.ini", ini);
    try {
      GameSystem->LoadIni();
      // Reached only when the load returns normally, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const platform::DataFileError& error) {
      // The error text starts with the full path of the file, so the folder is put in front of the
      // whole expected message.
      EXPECT_EQ(std::string(error.what()), dir.File(message));
    }
  }
}

// Builds records of 72 bytes: 36 filler bytes, a 4-byte cost, and eight steps of two 16-bit
// fields. Numbers are stored low byte first, so a cost of 300 becomes 2C 01 00 00. Cost and step
// kinds grow with the record index, which lets a test notice a record read from the wrong place.
std::vector<unsigned char> SpecialMoveFile(int records, int32_t firstCost) {
  std::vector<unsigned char> bytes;
  for (int r = 0; r < records; ++r) {
    for (int i = 0; i < 36; ++i) bytes.push_back(0xEE);
    const int32_t cost = firstCost + r;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>((cost >> (8 * i)) & 0xFF));
    for (int k = 1; k <= 8; ++k) {
      // Steps 4 to 8 get kind 0. In the sixth record r is 5, so its third step has kind 3 + 5 = 8.
      const int16_t kind = k <= 3 ? static_cast<int16_t>(k + r) : 0;
      const int16_t press = k == 2 ? -1 : 1;  // -1 shows the fields are signed
      bytes.push_back(static_cast<unsigned char>(kind & 0xFF));
      bytes.push_back(static_cast<unsigned char>((kind >> 8) & 0xFF));
      bytes.push_back(static_cast<unsigned char>(press & 0xFF));
      bytes.push_back(static_cast<unsigned char>((press >> 8) & 0xFF));
    }
  }
  return bytes;
}

TEST_F(SystemTest, SpecialMovesAreReadForTheHeroesWhoseFilesExist) {
  // The digit in the file name selects the hero, so this file fills the moves of hero 2.
  dir.WriteBytes("data/char2.smv", SpecialMoveFile(6, 300));
  GameSystem->LoadSpecialMoves();
  const TSpecialMove& first = Game().SpecialMoves[2][1];
  EXPECT_EQ(first.PowerCost, 300);
  EXPECT_EQ(first.Steps[1].Kind, 1);
  EXPECT_EQ(first.Steps[2].Press, -1);
  EXPECT_EQ(first.Steps[4].Kind, 0);
  // Index 35 is the last filler byte, directly before the cost; finding 0xEE there shows that the
  // whole block was taken over.
  EXPECT_EQ(first.Unread[35], 0xEE);
  EXPECT_EQ(Game().SpecialMoves[2][6].PowerCost, 305);
  EXPECT_EQ(Game().SpecialMoves[2][6].Steps[3].Kind, 8);
  // A hero without a file is no error: the load goes on, and that hero's moves stay zero.
  for (int hero : {1, 3}) {
    for (int move = 1; move <= 6; ++move) {
      EXPECT_EQ(Game().SpecialMoves[hero][move].PowerCost, 0);
      EXPECT_EQ(Game().SpecialMoves[hero][move].Steps[1].Kind, 0);
    }
  }
}

TEST_F(SystemTest, AShortSpecialMoveFileIsAnError) {
  auto bytes = SpecialMoveFile(6, 1);
  // Six records take 6 x 72 = 432 bytes, so just the last byte of the final step is missing. A
  // file may be absent, but one that exists must be complete.
  bytes.resize(431);
  dir.WriteBytes("data/char1.smv", bytes);
  EXPECT_THROW(GameSystem->LoadSpecialMoves(), platform::DataFileError);
}

TEST_F(SystemTest, FatalErrorShowsTheBoxSetsTheQuitFlagAndReturns) {
  EXPECT_FALSE(GameSystem->CheckFile(dir.File("data/1.lvl")));
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "File \"" + dir.File("data/1.lvl") + "\" not found!");
  EXPECT_EQ(boxes.Boxes[0].Buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  // A lower bound, so the check still holds if the counter also includes other errors.
  EXPECT_GE(FatalErrorsSeen(), 1);
  dir.Write("data/1.lvl", "x");
  EXPECT_TRUE(GameSystem->CheckFile(dir.File("data/1.lvl")));
  // The count is still 1, so finding the file added no second box.
  EXPECT_EQ(boxes.Boxes.size(), 1u);
}

// Uses a bare TSystem without the scene, as building the paths needs no files. The video folder
// lies inside data, unlike the other four, which sit directly below the program folder.
TEST(SystemPaths, FoldersEndInASlashBelowTheProgramFolder) {
  TSystem system;
  system.BuildPaths("/games/vantrel/");
  EXPECT_EQ(system.Paths.Data, "/games/vantrel/data/");
  EXPECT_EQ(system.Paths.Level, "/games/vantrel/level/");
  EXPECT_EQ(system.Paths.Sound, "/games/vantrel/sound/");
  EXPECT_EQ(system.Paths.Sprites, "/games/vantrel/sprites/");
  EXPECT_EQ(system.Paths.Video, "/games/vantrel/data/video/");
  EXPECT_TRUE(TSystem::IsTrue("TRUE"));
  EXPECT_FALSE(TSystem::IsTrue("TRUE "));
}

}  // namespace
