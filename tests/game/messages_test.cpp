// Text messages from data/message.txt: finding a block by its whole name, choosing the variant
// of the speaking hero, the speaker modes, the "*" speaker, the cuts to the box's fields, and
// the failures (no file, no block, a block without the speaker's variant, a bad marker).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_class_game.h"
#include "game/level_fixture.h"
#include "graphics/game_artsystem.h"
#include "platform/text_file.h"

namespace {

using level_testing::LevelFixture;

class MessageTest : public LevelFixture {
 protected:
  void WriteMessages(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    dir.Write("data/message.txt", text);
  }
  TArtSystem& Art() { return *ArtSystem; }
  std::vector<std::string> Shown() {
    std::vector<std::string> shown = {Art().MessageTitle.str()};
    for (int i = 1; i <= Art().MessageLineCount && i <= 3; ++i) shown.push_back(Art().MessageLines[i].str());
    return shown;
  }
};

const std::vector<std::string> kFile = {
    "[INTRO1]", "/NOCHAR", "Wrong", "Not this one", "[]",
    "[INTRO]",  "/1",      "*",     "first hero",   "/2", "*", "second hero", "more", "/3", "Boss", "third hero", "[]",
    "[ALL]",    "/NOCHAR", "*",     "for anyone",   "[]",
};

TEST_F(MessageTest, TheBlockAndVariantFollowTheSpeaker) {
  WriteMessages(kFile);
  Game().NewGame(1, 2, {3, 2, 1});
  Player(2).HeroType = -1;  // player 2 has left the game
  const struct {
    const char* name;
    uint8_t mode;
    int16_t value;
    std::vector<std::string> shown;
  } cases[] = {
      {"INTRO", 1, 1, {"Dorwyn", "first hero"}},
      {"INTRO", 1, 2, {"Tesmar", "second hero", "more"}},
      {"INTRO", 1, 3, {"Boss", "third hero"}},
      {"INTRO", 2, 1, {"Boss", "third hero"}},  // player 1 plays hero type 3
      {"ALL", 0, 0, {"*", "for anyone"}},
      {"ALL", 1, 3, {"Ilvie", "for anyone"}},
      {"ALL", 2, 1, {"Ilvie", "for anyone"}},
      {"ALL", 2, 2, {"*", "for anyone"}},  // not playing: nobody speaks
      {"ALL", 2, 3, {"*", "for anyone"}},  // above the player count
      {"ALL", 7, 1, {"*", "for anyone"}},  // an unknown mode
      {"INTRO1", 0, 0, {"Wrong", "Not this one"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode) + " value " + std::to_string(c.value));
    Game().State = gsPlay;
    Game().StateTicks = 33;
    Game().ShowTextMessage(c.name, c.mode, c.value);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Game().State, gsTextMessage);
    EXPECT_EQ(Game().StateTicks, 0);
  }
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(MessageTest, LongLinesAreCutAndOnlyThreeBodyLinesKept) {
  WriteMessages({"[LONG]", "/NOCHAR", std::string(25, 'S'), std::string(70, 'b'), "two", "three", "four", "[]"});
  Game().ShowTextMessage("LONG", 0, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{std::string(20, 'S'), std::string(60, 'b'), "two", "three"}));
  EXPECT_EQ(Art().MessageLineCount, 3);
}

TEST_F(MessageTest, AMessageNotFoundIsFatalAndKeepsThePreviousOne) {
  WriteMessages({"[OLD]", "/NOCHAR", "Old", "old text", "[]", "[INTRO1]", "/NOCHAR", "x", "y", "[]",
                 "[NOHERO]", "/1", "Dorwyn", "only for one", "[]", "[OPEN]", "/NOCHAR", "Open", "no end"});
  const char* names[][2] = {
      {"INTRO", "0"},   // names are matched whole
      {"NOHERO", "2"},  // no variant for hero type 2
      {"NOHERO", "-"},  // nor for nobody
      {"OPEN", "0"},    // the body runs into the end of the file
  };
  for (const auto& [name, speaker] : names) {
    SCOPED_TRACE(name);
    boxes.Clear();
    Game().ShowTextMessage("OLD", 0, 0);
    Game().State = gsPlay;
    if (speaker[0] == '-') {
      Game().ShowTextMessage(name, 0, 0);
    } else {
      Game().ShowTextMessage(name, 1, static_cast<int16_t>(speaker[0] - '0'));
    }
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_NE(boxes.Boxes[0].Text.find(std::string("Text Message \"") + name + "\" not found!"), std::string::npos);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Old", "old text"}));
    EXPECT_EQ(Game().State, gsTextMessage);  // the fatal error ends the program after the tick
  }
}

TEST_F(MessageTest, AMissingFileIsTheFileCheckFailure) {
  Game().ShowTextMessage("INTRO", 0, 0);
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_NE(boxes.Boxes[0].Text.find("message.txt"), std::string::npos);
  EXPECT_EQ(Game().State, gsTextMessage);
}

TEST_F(MessageTest, AMarkerWithoutADigitIsAFatalErrorNamingItsLineAndTheScriptWaitsForTheEnd) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"in the middle", "[BAD]\r\n/x\r\nSomeone\r\ntext\r\n[]\r\n"},
      {"on a last line without a line break", "[BAD]\r\n/x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Clear();
    GameSystem->QuitRequested = 0;
    dir.Write("data/message.txt", c.text);
    // Asked for by the script, which stops to wait for the box.
    Level().Events[1] = TLevelEvent{34, 1, 0, 0, ShortString<48>("BAD")};
    Level().Events[2] = TLevelEvent{53, 2, 0, 0, ShortString<48>("")};
    Game().State = gsPlay;
    Level().Script.PC = 1;
    EXPECT_NO_THROW(Level().Script.Run());
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, dir.File("data/message.txt") + ", line 2: a variant marker needs a digit: \"/x\"");
    EXPECT_EQ(GameSystem->QuitRequested, 1);  // the program ends in order after the tick
    EXPECT_EQ(Game().State, gsTextMessage);
    EXPECT_EQ(Level().Script.WaitMode, wmMessageClosed);
    EXPECT_EQ(Level().Script.PC, 2);
  }
}

}  // namespace
