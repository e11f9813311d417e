// The script's commands on the level: camera and pan, locks, weather and the other level
// settings, named backgrounds, walls, sprites and event lines, heroes placed by player or
// kind, pickups and enemies killed by the script; and script values naming a player, sample
// or tile that does not exist, which are skipped.
#include <gtest/gtest.h>

#include "game/script_test_fixture.h"

namespace {

using script_testing::ScriptFixture;
using P16 = std::pair<int16_t, int16_t>;

class ScriptCommandTest : public ScriptFixture {
 protected:
  // Runs one command and stops right after it.
  void Command(const TLevelEvent& entry) {
    Script({entry, C(11, 1)});
    RunFrom(1);
  }
};

TEST_F(ScriptCommandTest, CameraAndLevelSettings) {
  TLevel& level = Level();
  TGame& game = Game();
  const struct {
    TLevelEvent entry;
    std::function<void()> check;
  } cases[] = {
      {C(21, 10, 700), [&] { EXPECT_EQ(std::pair(level.CameraMinX, level.CameraMaxX), std::pair(10, 700)); }},
      {C(22, -5, 40), [&] { EXPECT_EQ(std::pair(level.CameraMinY, level.CameraMaxY), std::pair(-5, 40)); }},
      {C(43, 6, -2), [&] { EXPECT_EQ(std::pair(level.PanSpeedX, level.PanSpeedY), std::pair(6, -2)); }},
      {C(65, 420, 30),
       [&] {
         EXPECT_EQ(std::pair(level.PanTargetX, level.PanTargetY), std::pair(420, 30));
         EXPECT_EQ(level.CameraMode, cmPanToTarget);
       }},
      {C(44, 300, 20),
       [&] {
         EXPECT_EQ(std::pair(level.CameraX, level.CameraY), std::pair(300, 20));
         EXPECT_EQ(std::pair(level.CameraMinX, level.CameraMaxX), std::pair(300, 300));
         EXPECT_EQ(std::pair(level.CameraMinY, level.CameraMaxY), std::pair(20, 20));
         EXPECT_EQ(level.CameraMode, cmPlaced);  // the pan of the case before is over
       }},
      {C(28, 2), [&] { EXPECT_EQ(level.ScrollLockX, 2); }},
      {C(29, 4), [&] { EXPECT_EQ(level.ScrollLockY, 4); }},
      {C(76, 3), [&] { EXPECT_EQ(level.Attributes.Environment, 3); }},
      {C(93, 0, 0, 0, "LEAVE"), [&] { EXPECT_EQ(level.Attributes.EscapeEvent, "LEAVE"); }},
      {C(61, 5000), [&] { EXPECT_EQ(game.LevelBonus, 5000); }},
      {C(58, 1), [&] { EXPECT_EQ(S().PerPlayer, 1); }},
      {C(35), [&] { EXPECT_EQ(game.ControlEnabled, 0); }},
      {C(36), [&] { EXPECT_EQ(game.ControlEnabled, 1); }},
      {C(23, 250), [&] { EXPECT_EQ(Player(1).Score, 250); }},
      {C(15, 4), [&] { EXPECT_EQ(S().NextEnemy.Typus, 4); }},
      {C(17, 0, 0, 0, "Dockhand"), [&] { EXPECT_EQ(S().NextEnemy.Name, "Dockhand"); }},
      {C(18, 40, 160), [&] { EXPECT_EQ(std::pair(S().NextEnemy.X, S().NextEnemy.Y), P16(40, 160)); }},
      {C(54, 1), [&] { EXPECT_EQ(TakeCalls().back(), "ShowGoMessage 1"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.Command);
    Command(c.entry);
    c.check();
    EXPECT_EQ(S().PC, 3);  // none of them stops the run
  }
}

TEST_F(ScriptCommandTest, StoppingCommandsHandTheGameOn) {
  Script({C(92), Mark(0), C(13), Mark(1), C(53, 2)});
  RunFrom(1);
  EXPECT_EQ(Game().State, gsLevelTitle);
  EXPECT_EQ(Game().StateTicks, 0);
  EXPECT_EQ(S().PC, 2);
  S().Run();  // the title card has ended
  EXPECT_EQ(Game().State, gsLevelCompleted);
  EXPECT_EQ(S().PC, 4);
  S().Run();  // the level-completed screen is confirmed
  EXPECT_EQ(Game().State, gsLoadLevel);
  EXPECT_EQ(Game().LevelNumber, 2);
  EXPECT_EQ(Marks(), 1 + 2);
}

TEST_F(ScriptCommandTest, NamedBackgroundsAmongTheShownOnesAndNamedWalls) {
  TLevel& level = Level();
  auto background = [&](int i, const char* name, int16_t image, int16_t x, int16_t y) {
    TLevelBackground& b = level.Backgrounds[i];
    b.Name = name;
    b.Image = image;
    b.X = x;
    b.Y = y;
  };
  background(1, "CLOUDS", 7, 0, 10);
  background(2, "CLOUDS", 7, 128, 10);
  background(3, "CLOUDS", 0, 256, 10);  // not shown: no command touches it
  background(4, "SKY", 5, 300, 10);
  Command(C(78, 0, 0, 0, "CLOUDS"));
  Script({C(78, -1, 2, 0, "CLOUDS"), C(81, 0, 0, 0, "x"), C(81, 768, 0, 0, "CLOUDS"), C(26, 1, 0, 0, "CLOUDS"),
          C(27, 3, 0, 0, "CLOUDS"), C(11, 1)});
  RunFrom(1);
  for (int i : {1, 2}) {
    const TLevelBackground& b = level.Backgrounds[i];
    EXPECT_EQ(std::vector<int>({b.VX, b.VY, b.Wrap, b.Layer, b.Animation}), std::vector<int>({-1, 2, 768, 1, 3})) << i;
  }
  for (int i : {3, 4}) {
    const TLevelBackground& b = level.Backgrounds[i];
    EXPECT_EQ(std::vector<int>({b.VX, b.VY, b.Wrap, b.Layer, b.Animation}), std::vector<int>({0, 0, 0, 0, 0})) << i;
  }
  EXPECT_EQ(level.Attributes.BackgroundsMoving, 1);
  Command(C(79, 0, 0, 0, "CLOUDS"));
  EXPECT_EQ(std::pair(level.Backgrounds[1].VX, level.Backgrounds[2].VY), P16(0, 0));
  level.Attributes.BackgroundsMoving = 0;
  Command(C(77, 50, 60, 0, "SKY"));
  EXPECT_EQ(std::pair(level.Backgrounds[4].X, level.Backgrounds[4].Y), P16(50, 60));
  EXPECT_EQ(level.Attributes.BackgroundsMoving, 1);

  // Joining a row: the leftmost other shown picture at the same Y, minus the own width.
  screens.tiles[5] = TScreenTile{100, 20, 0, 0};
  background(4, "SKY", 5, 300, 10);
  Command(C(80, 0, 0, 0, "SKY"));
  EXPECT_EQ(level.Backgrounds[4].X, -100);
  level.Backgrounds[4].Y = 11;  // no other picture in its row: it stays
  Command(C(80, 0, 0, 0, "SKY"));
  EXPECT_EQ(level.Backgrounds[4].X, -100);

  Command(C(25, 9, 0, 0, "SKY"));
  EXPECT_EQ(level.Backgrounds[4].Image, 9);
  Command(C(24, 0, 0, 0, "CLOUDS"));
  EXPECT_EQ(std::pair(level.Backgrounds[1].Image, level.Backgrounds[2].Image), P16(0, 0));
  EXPECT_EQ(level.Backgrounds[4].Image, 9);

  level.Walls[1].Name = "GATE";
  level.Walls[1].Kind = wkObstacle;
  level.Walls[2].Name = "GATE";  // no kind: not a wall
  level.Walls[3].Name = "GATEWAY";
  level.Walls[3].Kind = wkObstacle;
  Command(C(41, 0, 0, 0, "GATE"));
  EXPECT_EQ(std::vector<int>({level.Walls[1].Solid, level.Walls[2].Solid, level.Walls[3].Solid}),
            std::vector<int>({1, 0, 0}));
  Command(C(42, 0, 0, 0, "GATE"));
  EXPECT_EQ(level.Walls[1].Solid, 0);
}

TEST_F(ScriptCommandTest, ConditionsCompareAtTheirEdges) {
  TGame& game = Game();
  // Two players in the game with heroes 2 and 3 and combo tallies 3 and 4; player 3, not in
  // the game, has hero type 1 and a tally of 100. Difficulty 1; level 4 after level 3.
  game.NewGame(1, 2, {2, 3, 1});
  Player(1).ComboTally = 3;
  Player(2).ComboTally = 4;
  Player(3).HeroType = 1;
  Player(3).ComboTally = 100;
  game.PreviousLevel = 3;
  game.LevelNumber = 4;
  const struct {
    TLevelEvent condition;
    bool holds;
  } cases[] = {
      {C(31, 3), true},  {C(31, 2), true},  {C(31, 1), false},  // only the players in the game
      {C(40, 0), true},  {C(40, 1), true},  {C(40, 2), false},  // difficulty at least P1
      {C(69, 1), true},  {C(69, 2), true},  {C(69, 3), false},  // player count at least P1
      {C(95, 7), true},  {C(95, 8), false}, {C(95, 5), true},   // the sum of the players in the game
      {C(96, 3), true},  {C(96, 4), false}, {C(96, 2), false},  // the level before, not this one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "command " << c.condition.Command << " with " << c.condition.P1);
    Player(1).Score = 0;
    Script({c.condition, Mark(0), C(33), C(11, 1)});
    RunFrom(1);
    EXPECT_EQ(Marks(), c.holds ? 1 : 0);
  }
}

TEST_F(ScriptCommandTest, ControlOffEndsTheButtonPressesAndThemesPlayLooped) {
  Game().NewGame(1, 2, {1, 2, 0});
  Player(1).Pressed[1] = 1;
  Player(2).Pressed[3] = 1;
  Player(3).Pressed[2] = 1;  // not in the game
  Command(C(35));
  EXPECT_EQ(Game().ControlEnabled, 0);
  EXPECT_EQ(std::vector<int>({Player(1).Pressed[1], Player(2).Pressed[3], Player(3).Pressed[2]}),
            std::vector<int>({0, 0, 1}));

  GameSystem->MusicOn = 1;
  dir.Write("sound/theme7.mp3", "");
  Command(C(12, 7));
  EXPECT_EQ(audio.streams, std::vector<std::string>{"theme7.mp3"});
  EXPECT_EQ(audio.loops, std::vector<bool>{true});
  Command(C(12, 0));
  EXPECT_EQ(Game().MusicNumber, 0);
}

TEST_F(ScriptCommandTest, SpritesByKindOrNameAndHeroesByPlayer) {
  TLevel& level = Level();
  const int16_t heroSlot = level.SpawnHero(1, 1, 10, 150);
  THero* hero = level.HeroAt(heroSlot);
  ASSERT_NE(hero, nullptr);
  Command(C(83, 1, 60, 190));
  EXPECT_EQ(std::pair(hero->X, hero->Y), P16(60, 190));
  Command(C(83, 2, 70, 200));  // player 2 plays not: the next active player's hero
  EXPECT_EQ(std::pair(hero->X, hero->Y), P16(70, 200));
  Command(C(30, 1, 5, 6));
  EXPECT_EQ(std::pair(hero->X, hero->Y), P16(5, 6));
  Command(C(72, 1, 1));
  EXPECT_EQ(hero->MirrorX, 1);
  Command(C(37, 1, 90, 170));
  EXPECT_EQ(hero->Z, 0);
  hero->Z = 30;
  Command(C(35));
  EXPECT_EQ(hero->Z, 0);

  // Command 39 places the sprite of a hero kind, spawning one without a player when none is there.
  Command(C(39, 2, 400, 160));
  THero* second = level.HeroAt(S().FindSpriteByKind(2));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(std::pair(second->X, second->Y), P16(400, 160));
  EXPECT_EQ(second->PlayerNo, -1);
  Command(C(39, 2, 410, 161));
  EXPECT_EQ(S().FindSpriteByKind(2), second->Slot);
  EXPECT_EQ(second->X, 410);

  // Named sprites of any kind above 0.
  auto* a = PutScripted(-1, 9999);
  auto* b = PutScripted(-1, 8001);
  auto* free = PutScripted(-1, 9999);
  for (TSprite* s : {static_cast<TSprite*>(a), static_cast<TSprite*>(b), static_cast<TSprite*>(free)}) s->Name = "CRATE";
  free->Remove();
  Command(C(90, 33, 44, 0, "CRATE"));
  Command(C(88, 1, 0, 0, "CRATE"));
  EXPECT_EQ(std::vector<int>({a->X, a->Y, a->MirrorX, b->X, b->MirrorX, free->X, free->MirrorX}),
            std::vector<int>({33, 44, 1, 33, 1, 0, 0}));
  Command(C(57, 0, 0, 0, "CRATE"));
  EXPECT_EQ(std::pair(a->Kind, b->Kind), P16(0, 0));

  // Event lines by name, armed and disarmed.
  const int16_t lineSlot = level.SpawnSprite(-1, skEventLine, 0, 0, 0, 0, 0);
  TEventLine* line = level.SpriteAs<TEventLine>(lineSlot);
  ASSERT_NE(line, nullptr);
  line->Name = "GATELINE";
  Command(C(47, 0, 0, 0, "GATELINE"));
  EXPECT_EQ(line->Armed, 0);
  Command(C(46, 0, 0, 0, "GATELINE"));
  EXPECT_EQ(line->Armed, 1);
}

TEST_F(ScriptCommandTest, PickupsAreChosenAsAContainersContents) {
  const struct {
    int16_t contents, item;
  } cases[] = {{2, 2}, {20, 20}, {23, 1003}, {41, 1101}, {60, 1120}, {61, 0}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    Command(C(74, c.contents, 420, 200));
    TBonusItem* item = nullptr;
    for (int slot = 1; slot <= 128; ++slot) {
      if (TBonusItem* found = Level().SpriteAs<TBonusItem>(slot); found && found->Kind == skBonusItem) item = found;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemType, c.item);
    EXPECT_EQ(std::vector<int>({item->X, item->Y, item->Z}), std::vector<int>({420, 200, 25}));
    item->Remove();
  }
}

TEST_F(ScriptCommandTest, ScriptKillsHitEnemiesButSpareContainers) {
  TLevel& level = Level();
  auto put = [&](int16_t kind, const char* name) {
    TEnemy* e = level.EnemyAt(level.SpawnSprite(0, kind, 0, 150, 0, 0, 0));
    e->Energy = 50;
    e->Name = name;
    return e;
  };
  TEnemy* thug = put(101, "THUG");
  TEnemy* boss = put(104, "BOSS");
  TEnemy* crate = put(skContainer, "BOSS");
  Command(C(82, 0, 0, 0, "BOSS"));
  EXPECT_EQ(std::vector<int>({thug->Energy, boss->Energy, crate->Energy}), std::vector<int>({50, 0, 0}));
  crate->Energy = 50;
  Command(C(59));
  EXPECT_EQ(std::vector<int>({thug->Energy, crate->Energy}), std::vector<int>({0, 50}));
}

TEST_F(ScriptCommandTest, ValuesNamingNothingAreSkipped) {
  GameSystem->SoundOn = 1;
  TLevel& level = Level();
  const int16_t heroSlot = level.SpawnHero(1, 1, 10, 150);
  THero* hero = level.HeroAt(heroSlot);
  level.Backgrounds[1].Name = "SKY";
  level.Backgrounds[1].Image = 5;
  const int16_t patternSlot = level.SpawnSprite(-1, skPatternSprite, 0, 0, 0, 0, 0);
  TPatternSprite* pattern = level.SpriteAs<TPatternSprite>(patternSlot);
  ASSERT_NE(pattern, nullptr);
  pattern->Name = "SIGN";
  pattern->BaseFrame = 12;
  const TLevelEvent cases[] = {
      C(45, 0),      C(45, 101),    C(45, -32768),  // samples
      C(83, 0, 1, 1), C(83, 4, 1, 1), C(37, -1, 1, 1), C(73, 9, 1),  // players
      C(25, 3001, 0, 0, "SKY"), C(63, -1, 0, 0, "SIGN"), C(63, 32767, 0, 0, "SIGN"),  // tiles
      C(30, 77, 1, 1), C(72, 0, 1), C(39, 50, 1, 1), C(51, 1, 400),  // kinds and sequences
  };
  for (const TLevelEvent& entry : cases) {
    SCOPED_TRACE(::testing::Message() << "command " << entry.Command << " " << entry.P1);
    Command(entry);
    EXPECT_EQ(S().PC, 3);
    EXPECT_EQ(std::pair(hero->X, hero->Y), P16(10, 150));
  }
  EXPECT_EQ(level.Backgrounds[1].Image, 5);
  EXPECT_EQ(pattern->BaseFrame, 12);
  EXPECT_TRUE(audio.samples.empty());
  EXPECT_TRUE(boxes.Boxes.empty());
  // A sample that exists plays.
  Command(C(45, 3));
  EXPECT_EQ(audio.samples, std::vector<int>({3}));
  Command(C(63, 40, 0, 0, "SIGN"));
  EXPECT_EQ(pattern->BaseFrame, 40);
}

}  // namespace
