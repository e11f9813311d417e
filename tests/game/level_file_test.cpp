// The level file reader: a full file read into the level, the level start that follows, and
// the files that must not be played (malformed, short, unknown kinds, no start label).
#include <gtest/gtest.h>

#include "game/level_fixture.h"
#include "platform/text_measure.h"

namespace {

using level_testing::LevelFixture;
using level_testing::LevelText;

class LevelFileTest : public LevelFixture {
 protected:
  std::string WriteLevel(const LevelText& level, const std::string& name = "data/1.lvl") {
    dir.Write(name, level.Text());
    return dir.File(name);
  }
};

TEST_F(LevelFileTest, AFullFileRoundTripsIntoTheLevel) {
  LevelText text;
  text.header = {"Docks at Night", "Two words", "3", "0", "11", "-12"};
  text.sprites[0] = {"499", "CRATE", "420", "200", "0", "FALSE", "FALSE", "21", "65"};
  text.sprites[1] = {"9999", "A_NAME_LONGER_THAN_TWENTY_FOUR", "300", "140", "7", "TRUE", "TRUE", "70", "2"};
  text.sprites[2] = {"10000", "LINE", "1200", "180", "0", "FALSE", "FALSE", "4", "LABEL_OF_MORE_THAN_24_CHARS", "TRUE"};
  text.sprites[3] = {"101", "", "50", "60", "30", "FALSE", "FALSE"};
  text.sprites[127] = {"0", "ghost", "5", "6", "7", "FALSE", "FALSE"};
  text.backgrounds[0] = {"SKY", "7", "10", "20", "1", "3", "0", "2"};
  text.backgrounds[1] = {"BEYOND", "3001", "0", "0", "0", "1", "1", "0"};
  text.walls[0] = {"FRONT", "1", "TRUE", "0", "235", "2000", "236"};
  text.walls[31] = {"GATE", "5", "true", "1", "2", "3", "4"};
  text.events[1] = {"11", "", "40", "0", "0"};
  text.events[299] = {"96", std::string(60, 'N'), "-5", "32767", "-32768"};
  screens.tiles[7] = {64, 32, 0, 0};
  Game().NewGame(1, 2, {2, 3, 0});

  GameSystem->LoadLevel(WriteLevel(text));
  ASSERT_TRUE(boxes.Boxes.empty()) << boxes.Boxes[0].Text;

  const TLevelAttributes& a = Level().Attributes;
  EXPECT_EQ(a.Title, "Docks at Night");
  EXPECT_EQ(a.Description, "Two words");
  EXPECT_EQ(a.TextureSet, 3);
  EXPECT_EQ(a.Music, 0);
  EXPECT_EQ(a.HeaderValueA, 11);
  EXPECT_EQ(a.HeaderValueB, -12);
  EXPECT_EQ(a.DescriptionLines[1], "Two words");
  EXPECT_EQ(a.DescriptionLines[2], "");

  auto* crate = Level().SpriteAs<TContainer>(1);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->Kind, 499);
  EXPECT_EQ(crate->Slot, 1);
  EXPECT_EQ(crate->Name.str(), "CRATE");
  EXPECT_EQ(crate->X, 420);
  EXPECT_EQ(crate->Contents, 21);
  EXPECT_EQ(crate->Picture, 65);
  EXPECT_EQ(crate->EnemyType, 9999);

  auto* lamp = Level().SpriteAs<TPatternSprite>(2);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->Name.str(), "A_NAME_LONGER_THAN_TWENT");
  EXPECT_EQ(lamp->Z, 7);
  EXPECT_EQ(lamp->MirrorX, 1);
  EXPECT_EQ(lamp->MirrorY, 1);
  EXPECT_EQ(lamp->BaseFrame, 70);
  EXPECT_EQ(lamp->Pattern, 2);
  // Placed as a spawn at height 0 places, whatever height the file gives.
  EXPECT_EQ(lamp->InWater, 1);

  auto* line = Level().SpriteAs<TEventLine>(3);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Trigger, 4);
  EXPECT_EQ(line->LabelName.str(), "LABEL_OF_MORE_THAN_24_CH");
  EXPECT_EQ(line->Armed, 1);

  EXPECT_NE(Level().EnemyAt(4), nullptr);
  // A free entry's object takes its name and position and stays free.
  EXPECT_EQ(Level().Sprites[128]->Kind, 0);
  EXPECT_EQ(Level().Sprites[128]->Name.str(), "ghost");
  EXPECT_EQ(Level().Sprites[128]->Z, 7);

  const TLevelBackground& sky = Level().Backgrounds[1];
  EXPECT_EQ(sky.Name.str(), "SKY");
  EXPECT_EQ(sky.Image, 7);
  EXPECT_EQ(sky.Layer, 1);
  EXPECT_EQ(sky.ParallaxX, 3);
  EXPECT_EQ(sky.Animation, 2);
  // The camera is at -1 after the level start: half of -1 rounds to 0.
  EXPECT_EQ(sky.ScreenX, 10);
  EXPECT_EQ(sky.ScreenY, 20);
  EXPECT_EQ(sky.Visible, 1);
  // A tile beyond the tile table is never shown.
  EXPECT_EQ(Level().Backgrounds[2].Image, 0);

  EXPECT_EQ(Level().Walls[1].Kind, 1);
  EXPECT_EQ(Level().Walls[1].Solid, 1);
  EXPECT_EQ(Level().Walls[1].Y2, 236);
  EXPECT_EQ(Level().Walls[32].Name.str(), "GATE");
  EXPECT_EQ(Level().Walls[32].Solid, 0);

  EXPECT_EQ(Level().Events[2].Command, 11);
  EXPECT_EQ(Level().Events[2].P1, 40);
  const TLevelEvent& last = Level().Events[300];
  EXPECT_EQ(last.Name.str(), std::string(48, 'N'));
  EXPECT_EQ(last.P1, -5);
  EXPECT_EQ(last.P2, 32767);
  EXPECT_EQ(last.P3, -32768);

  // Level start: the heroes take the lowest free slots and those slots stay theirs.
  EXPECT_EQ(Player(1).HeroSlot, 5);
  EXPECT_EQ(Player(2).HeroSlot, 6);
  EXPECT_EQ(Player(3).HeroSlot, -1);
  EXPECT_EQ(Level().ReservedSlots, 6);
  const THero* hero = Level().HeroAt(5);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Kind, 2);
  EXPECT_EQ(hero->PlayerNo, 1);
  EXPECT_EQ(hero->X, -100);
  EXPECT_EQ(hero->Y, -100);
  EXPECT_EQ(hero->Energy, 100);
  EXPECT_EQ(Level().HeroAt(6)->Kind, 3);
  EXPECT_EQ(Level().Loaded, 1);
  EXPECT_EQ(Game().State, gsPlay);
  EXPECT_EQ(Game().LevelBonus, 5000);
  EXPECT_EQ(Game().ControlEnabled, 1);
  EXPECT_EQ(Level().CameraX, -1);
  EXPECT_EQ(Level().CameraMode, cmFollowHeroes);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"NoteSceneChange", "InitRain", "LoadTileset 1 3",
                                                   "ShowGoMessage -1", "SetBossBar -1 0 ''"}));
}

TEST_F(LevelFileTest, ABadFileIsAFatalErrorAndNoneOfItIsPlayed) {
  LevelText good;
  good.header[0] = "Good";
  good.sprites[1] = {"9999", "LAMP", "300", "140", "0", "FALSE", "FALSE", "70", "2"};
  const std::string goodPath = WriteLevel(good, "data/good.lvl");

  struct Case {
    const char* what;
    std::function<std::string(LevelText&)> make;  // returns the file's text
    std::string message;                          // after the path
  };
  const std::vector<Case> cases = {
      {"malformed number", [](LevelText& t) { t.header[2] = "three"; return t.Text(); }, ", line 3: malformed number"},
      // Slots 1 to 6 take 42 lines after the six of the header.
      {"unknown kind", [](LevelText& t) { t.sprites[6][0] = "777"; return t.Text(); },
       ", line 49: sprite slot 7 has the unknown kind 777"},
      {"class lines missing",
       [](LevelText& t) {
         // One of its two lines: the next entry's kind is taken for the second, and that
         // entry's name is then read as a kind.
         t.sprites[0] = {"499", "CRATE", "1", "2", "3", "FALSE", "FALSE", "1"};
         return t.Text();
       },
       ", line 16: malformed number"},
      {"ends in the script entries",
       [](LevelText& t) {
         std::string text = t.Text();
         return text.substr(0, text.size() - 40);
       },
       "unexpected end of file"},
      {"empty file", [](LevelText&) { return std::string(); }, ", line 1: unexpected end of file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameSystem->QuitRequested = 0;
    boxes.Clear();
    GameSystem->LoadLevel(goodPath);
    ASSERT_TRUE(boxes.Boxes.empty());

    LevelText bad;
    bad.header[0] = "Bad";
    bad.sprites[1] = {"101", "ENEMY", "1", "1", "0", "FALSE", "FALSE"};
    dir.Write("data/bad.lvl", c.make(bad));
    GameSystem->LoadLevel(dir.File("data/bad.lvl"));

    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_NE(boxes.Boxes[0].Text.find(dir.File("data/bad.lvl")), std::string::npos) << boxes.Boxes[0].Text;
    EXPECT_NE(boxes.Boxes[0].Text.find(c.message), std::string::npos) << boxes.Boxes[0].Text;
    EXPECT_EQ(GameSystem->QuitRequested, 1);
    EXPECT_EQ(Level().Attributes.Title, "Good");
    EXPECT_NE(Level().SpriteAs<TPatternSprite>(2), nullptr);
    boxes.Clear();
  }
}

TEST_F(LevelFileTest, ALoadEndsThePlayersTimersAndRunsTheStartUpScriptWithTheLevelLoaded) {
  Game().NewGame(1, 1, {1, 0, 0});
  TPlayer& player = Player(1);
  player.LifeTimer = 30;
  player.ScoreTimer = 12;
  player.ComboKills = 3;
  player.ComboTimer = 40;
  player.ScorePopup = 500;
  LevelText text;
  // Slot 1 holds a decoration, so the hero takes slot 2 and reserves slots 1 and 2; the
  // start-up script removes the decoration and places a pickup in the lowest free slot.
  text.sprites[0] = {"9999", "JUNK", "5", "5", "0", "FALSE", "FALSE", "6", "0"};
  text.events[1] = {"57", "JUNK", "0", "0", "0"};
  text.events[2] = {"74", "", "2", "100", "150"};
  text.events[3] = {"11", "", "1", "0", "0"};
  GameSystem->LoadLevel(WriteLevel(text));
  ASSERT_TRUE(boxes.Boxes.empty());
  EXPECT_EQ(player.HeroSlot, 2);
  EXPECT_EQ(std::vector<int>({player.LifeTimer, player.ScoreTimer, player.ComboKills, player.ComboTimer}),
            std::vector<int>({0, 0, 0, 0}));
  EXPECT_EQ(player.ScorePopup, 500);
  // The level counts as loaded when its script starts: the freed slot 1 stays the heroes'.
  EXPECT_EQ(Level().Sprites[1]->Kind, 0);
  EXPECT_EQ(Level().Sprites[3]->Kind, skBonusItem);
}

TEST_F(LevelFileTest, ALevelWithoutAStartLabelIsAFatalError) {
  LevelText text;
  text.events[0] = {"1", "_startup", "0", "0", "0"};  // labels compare exactly
  GameSystem->LoadLevel(WriteLevel(text));
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "No StartUp Event found!");

  boxes.Clear();
  text.events[7] = {"1", "_STARTUP", "0", "0", "0"};
  GameSystem->LoadLevel(WriteLevel(text));
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(LevelFileTest, AHeroThatFindsNoSlotLeavesItsPlayerWithoutOne) {
  LevelText text;
  for (auto& entry : text.sprites) entry = {"9999", "FILL", "0", "0", "0", "FALSE", "FALSE", "0", "0"};
  Game().NewGame(1, 2, {1, 0, 0});
  Player(1).HeroSlot = 5;  // from an earlier level
  GameSystem->LoadLevel(WriteLevel(text));
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_EQ(Player(1).HeroSlot, -1);
  // A hero type that is no hero is refused, not placed as a free slot.
  EXPECT_EQ(Player(2).HeroSlot, -1);
  EXPECT_EQ(Level().ReservedSlots, 0);
}

TEST_F(LevelFileTest, TheLevelThemePlaysLoopedAndAThemeOfZeroStopsTheMusic) {
  GameSystem->MusicOn = 1;
  dir.Write("sound/theme2.mp3", "");
  LevelText text;
  text.header[3] = "2";
  GameSystem->LoadLevel(WriteLevel(text));
  GameSystem->LoadLevel(WriteLevel(text));
  // The theme already playing goes on.
  EXPECT_EQ(audio.streams, std::vector<std::string>{"theme2.mp3"});
  EXPECT_EQ(audio.loops, std::vector<bool>{true});
  EXPECT_EQ(Game().MusicNumber, 2);

  text.header[3] = "0";
  GameSystem->LoadLevel(WriteLevel(text));
  EXPECT_EQ(Game().MusicNumber, 0);
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST(LevelDescription, WrapsAtSpacesToTheMemosMeasuredWidthIntoAtMostNineLines) {
  // A font of fixed advances makes the cases exact: capitals 10 pixels, anything else 5.
  const TextWidthMeasure measure = [](const std::string& line) {
    int width = 0;
    for (char ch : line) width += ch >= 'A' && ch <= 'Z' ? 10 : 5;
    return width;
  };
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", {""}},
      {"Short one", {"Short one"}},
      // 21 characters each: small ones fit in 129 pixels, capitals do not.
      {"exactly twenty-one ch", {"exactly twenty-one ch"}},
      {"WALK THE HARBOUR WALL", {"WALK THE", "HARBOUR WALL"}},
      {"  spaces   between  ", {"spaces between"}},
      // A word wider than a line is cut where it still fits: 25 small letters are 125 pixels.
      {"abcdefghijklmnopqrstuvwxyz end", {"abcdefghijklmnopqrstuvwxy", "z end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lines = WrapDescription(c.text, measure);
    for (int i = 1; i <= 9; ++i) {
      const std::size_t k = static_cast<std::size_t>(i - 1);
      EXPECT_EQ(lines[i], k < c.lines.size() ? c.lines[k] : std::string()) << "line " << i;
    }
  }
  // Ten lines' worth keeps the first nine.
  std::string long_text;
  for (int i = 1; i <= 10; ++i) long_text += "line" + std::to_string(i) + "-of-sixteen ";
  const auto lines = WrapDescription(long_text, measure);
  EXPECT_EQ(lines[1], "line1-of-sixteen");
  EXPECT_EQ(lines[9], "line9-of-sixteen");
}

TEST(LevelDescription, InTheMemoFontEveryLineFitsTheMemo) {
  // The memo's own font: capitals are wider than the average glyph, so a count of characters
  // would run past the memo's 129 pixels.
  ASSERT_GT(platform::MemoTextWidth("WALK THE HARBOUR WALL", 11), 129);
  const std::string text = "WALK THE HARBOUR WALL AND CLEAR THE DOCKS OF EVERY INVADER BEFORE NIGHTFALL";
  const auto lines = WrapDescription(text);
  std::string joined;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    EXPECT_LE(platform::MemoTextWidth(line, 11), 129) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text);
}

}  // namespace
