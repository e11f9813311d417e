// The game state machine: the work of each state in order, the transitions that keys make,
// Escape ending the program, and the game operations (new game, completed level, level change,
// removed player). Also the data tables of the weapons and enemy types.
#include <gtest/gtest.h>

#include "game/game_class_tables.h"
#include "game/level_fixture.h"

namespace {

using level_testing::LevelFixture;
using Calls = std::vector<std::string>;

// Starts each test in a new game of difficulty 1 with one player of hero type 1. The fixture's
// recording screens note each draw call but do not advance StateTicks, so a tick count that
// changes was changed by the game itself.
class GameStateTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    Game().NewGame(1, 1, {1, 0, 0});
  }
  // Sets the state and its tick count directly, without the transition that normally leads there,
  // so a test can begin at any tick.
  void Enter(uint8_t state, int16_t ticks = 0) {
    Game().State = state;
    Game().StateTicks = ticks;
  }
};

TEST_F(GameStateTest, EachStateDoesItsWorkInOrder) {
  // The sprites are drawn between the two level layers, so layer 1 covers them.
  const Calls world = {"DrawLevelLayer 0", "DrawSprites", "DrawLevelLayer 1"};
  // Takes its first list by value and appends to that copy, so the shared world list stays as it
  // is for the next case.
  auto with = [&](Calls before, const Calls& middle, const Calls& after) {
    before.insert(before.end(), middle.begin(), middle.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  // The camera moves only in play and under the level title; the other states that show the world
  // draw it from where the camera stood. State 11 has no work, so it draws nothing and does not
  // change.
  const struct {
    uint8_t state;
    Calls calls;
  } cases[] = {
      {gsPlay, with({"UpdateCamera"}, world, {"DrawHud"})},
      {gsPaused, with({}, world, {"DrawHud", "DrawPause"})},
      {gsLevelCompleted, with({}, world, {"DrawLevelCompleted", "DrawHud"})},
      {gsTextMessage, with({}, world, {"DrawHud", "DrawMessageBox"})},
      {gsVideo, {"CheckVideo"}},
      {gsMenu, {"DrawMenu"}},
      {gsQuitQuestion, with({}, world, {"DrawHud", "DrawQuitDialog"})},
      {gsGameOver, with({}, world, {"DrawHud", "DrawGameOver"})},
      {gsLevelTitle, with({"UpdateCamera"}, world, {"DrawHud", "DrawLevelTitle"})},
      {gsStory, {"DrawStory"}},
      {11, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Enter(c.state);
    Game().Tick();
    EXPECT_EQ(TakeCalls(), c.calls);
    // Without a key no state leaves by itself in a single tick.
    EXPECT_EQ(Game().State, c.state);
  }
  // The shake runs after the world picture while it lasts.
  screens.shakeCount = 2;
  // The shake comes before the HUD, so the HUD is drawn on top of the shaken picture.
  Enter(gsPlay);
  Game().Tick();
  EXPECT_EQ(TakeCalls(), with({"UpdateCamera"}, world, {"ApplyShake", "DrawHud"}));
  // The level-completed screen counts its own ticks.
  Enter(gsLevelCompleted, 41);
  Game().Tick();
  EXPECT_EQ(Game().StateTicks, 42);
}

// Most overlays take keys only at tick 5, when they have slid in, and answer by jumping to tick
// 100, where sliding out begins. At tick 4 or 6 the same key does nothing. The title card differs:
// it takes Confirm from tick 5 to 69 and jumps to 70.
TEST_F(GameStateTest, KeysMoveTheScreensOnAtTheirTicks) {
  // Samples are played only with the sound on, and the last column checks them.
  GameSystem->SoundOn = 1;
  // Each key is a bit of its own, so one case can press several: kUp | kConfirm is 12.
  enum Keys { kNone = 0, kPause = 1, kEscape = 2, kConfirm = 4, kUp = 8, kDown = 16 };
  const struct {
    const char* what;
    uint8_t state;
    int16_t ticks;
    int keys;
    int16_t menuItem;  // before
    uint8_t toState;
    int16_t toTicks;
    int16_t toMenuItem;
    std::vector<int> samples;
  } cases[] = {
      {"pause", gsPlay, 0, kPause, 0, gsPaused, 0, 0, {}},
      {"escape opens the question on no", gsPlay, 0, kEscape, 0, gsQuitQuestion, 0, 2, {}},
      {"pause and escape together", gsPlay, 0, kPause | kEscape, 0, gsQuitQuestion, 0, 2, {}},
      {"pause again at the hold", gsPaused, 5, kPause, 0, gsPaused, 100, 0, {}},
      {"pause again sliding in", gsPaused, 4, kPause, 0, gsPaused, 4, 0, {}},
      {"completed: confirm at 100", gsLevelCompleted, 99, kConfirm, 0, gsLevelCompleted, 100, 0, {}},
      {"completed: confirm at 101", gsLevelCompleted, 100, kConfirm, 0, gsPlay, 101, 0, {}},
      {"message confirm at the hold", gsTextMessage, 5, kConfirm, 0, gsTextMessage, 100, 0, {}},
      {"message confirm later", gsTextMessage, 6, kConfirm, 0, gsTextMessage, 6, 0, {}},
      {"quit: up selects yes", gsQuitQuestion, 5, kUp, 2, gsQuitQuestion, 5, 1, {59}},
      {"quit: up on yes", gsQuitQuestion, 5, kUp, 1, gsQuitQuestion, 5, 1, {}},
      {"quit: down selects no", gsQuitQuestion, 5, kDown, 1, gsQuitQuestion, 5, 2, {59}},
      {"quit: confirm", gsQuitQuestion, 5, kConfirm, 1, gsQuitQuestion, 100, 1, {73}},
      {"quit: escape chooses no", gsQuitQuestion, 5, kEscape, 1, gsQuitQuestion, 100, 2, {60}},
      {"quit: up and confirm", gsQuitQuestion, 5, kUp | kConfirm, 2, gsQuitQuestion, 100, 1, {59, 73}},
      {"quit: keys sliding in", gsQuitQuestion, 4, kUp | kConfirm, 2, gsQuitQuestion, 4, 2, {}},
      {"game over confirm", gsGameOver, 5, kConfirm, 0, gsGameOver, 100, 0, {}},
      {"game over escape", gsGameOver, 5, kEscape, 0, gsGameOver, 100, 0, {}},
      {"game over later", gsGameOver, 6, kConfirm, 0, gsGameOver, 6, 0, {}},
      {"title card at 4", gsLevelTitle, 4, kConfirm, 0, gsLevelTitle, 4, 0, {}},
      {"title card at 5", gsLevelTitle, 5, kConfirm, 0, gsLevelTitle, 70, 0, {}},
      {"title card at 69", gsLevelTitle, 69, kConfirm, 0, gsLevelTitle, 70, 0, {}},
      {"title card at 70", gsLevelTitle, 70, kConfirm, 0, gsLevelTitle, 70, 0, {}},
  };
  // The level-completed state counts before it looks at the keys: from 99 it reaches 100 and
  // stays, from 100 it reaches 101 and goes to play. In the quit question item 1 is yes and 2 is
  // no. Up is handled before Confirm, so both together from "no" select yes and confirm it in one
  // tick, with samples 59 and 73.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.state, c.ticks);
    screens.menuItem = c.menuItem;
    audio.samples.clear();
    // All five keys are set in every case, pressed or not, so none stays down from the case
    // before.
    Game().KeyPause = (c.keys & kPause) != 0;
    Game().KeyEscape = (c.keys & kEscape) != 0;
    Game().KeyConfirm = (c.keys & kConfirm) != 0;
    Game().KeyUp = (c.keys & kUp) != 0;
    Game().KeyDown = (c.keys & kDown) != 0;
    Game().Tick();
    EXPECT_EQ(Game().State, c.toState);
    EXPECT_EQ(Game().StateTicks, c.toTicks);
    // Escape in play opens the question with item 2 chosen, so a quick Confirm does not quit.
    // Inside the question Escape also selects 2, whatever was chosen before.
    EXPECT_EQ(screens.menuItem, c.toMenuItem);
    EXPECT_EQ(audio.samples, c.samples);
    // Pause lasts one tick.
    EXPECT_EQ(Game().KeyPause, 0);
  }
}

// The story is still drawn in the tick that ends it.
TEST_F(GameStateTest, StoryAndVideoEndOnTheirKeys) {
  for (uint8_t key : {vkReturn, vkEscape}) {
    Enter(gsStory);
    Game().KeyEvent(key, 1);
    Game().Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"DrawStory", "EndStory"}));
    // The key is released so that the next pass tests its own key and not this one.
    Game().KeyEvent(key, 0);
  }
  Enter(gsVideo);
  // Escape stays down through both ticks. The first has no running video to end, so the key has no
  // effect; the second ends the video without a new press.
  Game().KeyEscape = 1;
  Game().Tick();
  EXPECT_EQ(TakeCalls(), Calls{"CheckVideo"});
  screens.videoRuns = true;
  Game().Tick();
  EXPECT_EQ(TakeCalls(), (Calls{"CheckVideo", "EndVideo"}));
}

// A level with an escape event gets that event in place of the quit question, so the state does
// not change.
TEST_F(GameStateTest, EscapeRunsTheLevelsEscapeEventOnEveryTickItIsHeld) {
  Level().Events[12] = {1, 0, 0, 0, "LEAVE"};
  Level().Events[13] = {11, 5, 0, 0, ""};  // a wait: the run from the label stops before 14
  Level().Attributes.EscapeEvent = "LEAVE";
  Game().KeyEscape = 1;
  // Play comes twice in the list because the key is still down the second time: the event runs
  // again without a release between.
  for (uint8_t state : {gsPlay, gsPlay, gsTextMessage}) {
    Enter(state, 20);
    // The script position is moved away each time, so reaching 14 proves a new run: the label is
    // found at 12, the wait at 13 is taken, and the run stops behind it.
    Level().Script.PC = 3;
    Game().Tick();
    EXPECT_EQ(Level().Script.PC, 14);
    EXPECT_EQ(Game().State, state);
  }
  EXPECT_TRUE(boxes.Boxes.empty());

  // A label that is missing is reported, and nothing runs.
  Level().Attributes.EscapeEvent = "NOWHERE";
  // Escape is still held from the loop above. The quit question does not step in for the missing
  // label either.
  Enter(gsPlay);
  Game().Tick();
  EXPECT_EQ(Game().State, gsPlay);
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "Event NOWHERE not found!");
}

TEST_F(GameStateTest, EscapeEndsTheProgramFromEveryStateWhenGameIniSaysSo) {
  // The range includes 11, a number with no work of its own, so the rule does not depend on what a
  // state does.
  for (uint8_t state = 0; state <= 11; ++state) {
    SCOPED_TRACE(static_cast<int>(state));
    for (uint8_t quits : {0, 1}) {
      if (state == gsLoadLevel) continue;  // loads a file; the same rule, tested below
      // The request is never withdrawn by the game in this loop, so it has to be cleared before
      // each check.
      GameSystem->QuitRequested = 0;
      Game().EscapeQuits = quits;
      Enter(state, 50);
      Game().KeyEscape = 1;
      Game().Tick();
      EXPECT_EQ(GameSystem->QuitRequested, quits);
    }
  }
}

// The screen is darkened before the file is opened, so that call is recorded even when the load
// fails.
TEST_F(GameStateTest, TheLoadLevelStateLoadsTheLevelFileOrReportsItMissing) {
  Game().LevelNumber = 4;
  Enter(gsLoadLevel);
  Game().Tick();
  EXPECT_EQ(TakeCalls(), Calls{"DarkenScreen"});
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "File \"" + dir.File("data/4.lvl") + "\" not found!");
  EXPECT_EQ(GameSystem->QuitRequested, 1);

  // Builds the text of a valid level; its first header line becomes the level's title.
  level_testing::LevelText text;
  text.header[0] = "Fourth";
  dir.Write("data/4.lvl", text.Text());
  // The box of the failed attempt has to go, or the check for a clean load would see it.
  boxes.Clear();
  Enter(gsLoadLevel);
  Game().Tick();
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_EQ(Level().Attributes.Title, "Fourth");
  // A level that loads leads to play within the same tick.
  EXPECT_EQ(Game().State, gsPlay);
  EXPECT_EQ(Level().Loaded, 1);
}

// JoystickPlayer 0 means that nobody uses a joystick, and the keys then stay down until they are
// released. With any player on it, the menu keys are cleared after the tick, so one press makes
// one step. Escape is not among the cleared keys.
TEST_F(GameStateTest, WithAJoystickPlayerTheMenuKeysLastOneTick) {
  for (int16_t joystickPlayer : {0, 2}) {
    SCOPED_TRACE(joystickPlayer);
    GameSystem->JoystickPlayer = joystickPlayer;
    Enter(gsMenu);
    for (uint16_t key : {vkReturn, vkLeft, vkRight, vkUp, vkDown, vkEscape}) Game().KeyEvent(key, 1);
    Game().Tick();
    const uint8_t kept = joystickPlayer == 0 ? 1 : 0;
    EXPECT_EQ(Game().KeyConfirm, kept);
    EXPECT_EQ(Game().KeyLeft, kept);
    EXPECT_EQ(Game().KeyRight, kept);
    EXPECT_EQ(Game().KeyUp, kept);
    EXPECT_EQ(Game().KeyDown, kept);
    EXPECT_EQ(Game().KeyEscape, 1);
    // Releases the keys that were kept, so the second pass starts with none of them down.
    for (uint16_t key : {vkReturn, vkLeft, vkRight, vkUp, vkDown, vkEscape}) Game().KeyEvent(key, 0);
  }
}

// Lives and Continues are settings that a new game copies: each starting player gets 5 lives and
// the game gets 4 continues.
TEST_F(GameStateTest, NewGameStartsTheGivenPlayersAndStopsTheOthers) {
  Game().Lives = 5;
  Game().Continues = 4;
  // Fills the players with leftovers of an earlier game, so the zeros below show a reset and not
  // just untouched fields.
  for (int i : {1, 2}) {
    Player(i).Score = 999;
    Player(i).Kills = 12;
    Player(i).ComboTally = 40;
    Player(i).Pressed[2] = 1;
  }
  Player(3).HeroType = 1;
  // Three hero types are given but only two players take part: the third type is ignored and
  // player 3, active until now, is switched off with type -1.
  Game().NewGame(2, 2, {2, 3, 1});
  EXPECT_EQ(Game().Difficulty, 2);
  EXPECT_EQ(Game().PlayerCount, 2);
  EXPECT_EQ(Game().ContinuesLeft, 4);
  EXPECT_EQ(Player(1).HeroType, 2);
  EXPECT_EQ(Player(2).HeroType, 3);
  EXPECT_EQ(Player(3).HeroType, -1);
  EXPECT_FALSE(Player(3).IsActive());
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Player(i).Lives, 5);
    EXPECT_EQ(Player(i).Score, 0);
    EXPECT_EQ(Player(i).Kills, 0);
    EXPECT_EQ(Player(i).ComboTally, 0);
    EXPECT_EQ(Player(i).Pressed[2], 0);
    // Here and in SavedEnergy -1 means "none": the player has no hero yet and no energy is carried
    // into the first level.
    EXPECT_EQ(Player(i).HeroSlot, -1);
    EXPECT_EQ(Player(i).SavedEnergy, -1);
    EXPECT_EQ(Player(i).Name.str(), "Player");
    EXPECT_EQ(Player(i).Armed[3], 1);
  }
}

// SavedEnergy takes the hero's energy from one level to the next. It is written on completion and
// again on the level change, and it is used when the hero is next spawned.
TEST_F(GameStateTest, ACompletedLevelHealsTheHeroesAndALevelChangeCarriesTheirEnergy) {
  GameSystem->MusicOn = 1;
  // The file may be empty because the recording device does not read it, but it has to exist, or
  // the theme would be reported as missing.
  dir.Write("sound/theme4.mp3", "");
  Game().NewGame(1, 2, {1, 2, 0});
  Level().Loaded = 1;
  Level().SpawnHero(1, 1, 0, 0);
  Level().SpawnHero(2, 2, 0, 0);
  Level().HeroAt(1)->Energy = 7;
  Level().HeroAt(2)->Energy = 9;
  Player(2).HeroSlot = 60;  // stale: the slot holds no hero
  Enter(gsPlay, 33);
  Game().LevelCompleted();
  EXPECT_EQ(Game().State, gsLevelCompleted);
  EXPECT_EQ(Game().StateTicks, 0);
  EXPECT_EQ(Level().HeroAt(1)->Energy, 120);
  EXPECT_EQ(Player(1).SavedEnergy, 120);
  // Heroes are found through their player's slot. Slot 60 holds none, so player 2 is passed over:
  // the hero keeps 9 and no energy is saved.
  EXPECT_EQ(Level().HeroAt(2)->Energy, 9);
  EXPECT_EQ(Player(2).SavedEnergy, -1);
  EXPECT_EQ(audio.streams, std::vector<std::string>{"theme4.mp3"});
  EXPECT_EQ(audio.loops, std::vector<bool>{false});  // played once

  Level().HeroAt(1)->Energy = 33;
  Game().LevelNumber = 3;
  // GotoLevel only notes the target and sets the state; the file is loaded by a later tick.
  Game().GotoLevel(8);
  EXPECT_EQ(Game().State, gsLoadLevel);
  EXPECT_EQ(Game().PreviousLevel, 3);
  EXPECT_EQ(Game().LevelNumber, 8);
  // The energy is read again at the change, so the 33 the hero has now replaces the 120 saved on
  // completion.
  EXPECT_EQ(Player(1).SavedEnergy, 33);
  EXPECT_EQ(Player(2).SavedEnergy, -1);

  // The carried energy is the next hero's.
  Level().Sprites[1]->Remove();
  Level().Loaded = 0;
  Level().SpawnHero(1, 1, 0, 0);
  // A hero of this type would otherwise begin with 120.
  EXPECT_EQ(Level().HeroAt(1)->Energy, 33);
}

// Valid player numbers are 1 to 3. Others, like 0 and 4, are ignored and the screens are not told
// of a change.
TEST_F(GameStateTest, ARemovedPlayerStopsPlaying) {
  Game().RemovePlayer(1);
  EXPECT_FALSE(Player(1).IsActive());
  EXPECT_EQ(TakeCalls(), Calls{"NotePlayerChange"});
  Game().RemovePlayer(0);
  Game().RemovePlayer(4);
  EXPECT_TRUE(TakeCalls().empty());
}

// Until the art system draws the overlays, the stand-in screens still time them, so a paused
// game and the quit question come back to play.
TEST_F(GameStateTest, TheStandInScreensTimeTheOverlaysBackToPlay) {
  // Takes out the fixture's recording screens, which never advance StateTicks and would leave
  // every overlay standing.
  SetGameScreens(nullptr);
  Enter(gsPlay);
  Game().KeyEvent(vkPause, 1);
  Game().Tick();
  ASSERT_EQ(Game().State, gsPaused);
  int ticks = 0;
  // The limit of 200 turns an overlay that never closes into a failed check and not an endless
  // loop.
  while (Game().State == gsPaused && ticks < 200) {
    if (Game().StateTicks == 5) Game().KeyEvent(vkPause, 1);
    Game().Tick();
    ++ticks;
  }
  EXPECT_EQ(Game().State, gsPlay);
  EXPECT_EQ(ticks, 11);  // five in, the second Pause, five out

  // "No" is preselected, so Confirm alone returns to play; Up selects "yes" first and leads to the
  // menu.
  for (const auto& [up, state] : {std::pair<bool, uint8_t>{false, gsPlay}, {true, gsMenu}}) {
    SCOPED_TRACE(up ? "yes" : "no");
    Enter(gsPlay);
    Game().KeyEvent(vkEscape, 1);
    Game().Tick();
    // Escape has to be up again before tick 5, because there it would answer the question with
    // "no" by itself.
    Game().KeyEvent(vkEscape, 0);
    ASSERT_EQ(Game().State, gsQuitQuestion);
    for (ticks = 0; Game().State == gsQuitQuestion && ticks < 200; ++ticks) {
      // The keys are set anew before each tick, so they are down only at tick 5, the one tick at
      // which the question takes them.
      Game().KeyUp = up && Game().StateTicks == 5;
      Game().KeyConfirm = Game().StateTicks == 5;
      Game().Tick();
    }
    EXPECT_EQ(Game().State, state);
  }
}

// The tables are static functions, so no game or level has to be set up.
TEST(GameTables, WeaponsAndEnemyEnergies) {
  // A result of -1 marks a number that is no weapon, in all four tables. It differs from a real 0:
  // weapon 5 exists and has damage 0 and sound 0. Weapons are 1 to 5 and 101 to 106, and the rows
  // 0, 6 and 107 check the edges.
  const struct {
    int16_t weapon;
    int32_t damage, reach, sound, ammo;
  } weapons[] = {
      {1, 9, 55, 10, 6},       {2, 6, 44, 10, 8},       {3, 7, 15, 2, 5},       {4, 12, 39, 2, 5},
      {5, 0, 4, 0, 1},         {101, 5, 15, 30, 10},    {102, 4, 28, 30, 32},   {103, 5, 13, 31, 12},
      {104, 8, 44, 48, 120},   {105, 250, 44, 50, 999}, {106, 50, 42, 91, 12},  {6, -1, -1, -1, -1},
      {0, -1, -1, -1, -1},     {107, -1, -1, -1, -1},   {1001, -1, -1, -1, -1}, {-1, -1, -1, -1, -1},
  };
  for (const auto& w : weapons) {
    SCOPED_TRACE(w.weapon);
    EXPECT_EQ(TGame::WeaponDamage(w.weapon), w.damage);
    EXPECT_EQ(TGame::WeaponReach(w.weapon), w.reach);
    EXPECT_EQ(TGame::WeaponSound(w.weapon), w.sound);
    EXPECT_EQ(TGame::WeaponMaxAmmo(w.weapon), w.ammo);
  }
  // The numbering has gaps: 3, 7, 10, 13 and 16 are no enemy types and give -1, as do 19 to 21.
  // The second group runs from 1001 to 1008, and 9999 stands alone with an energy of 10.
  const std::pair<int16_t, int32_t> energies[] = {
      {1, 100},   {4, 100},   {2, 60},    {6, 60},    {11, 60},   {5, 90},     {8, 80},    {12, 80},
      {9, 40},    {14, 75},   {18, 75},   {15, 140},  {17, 30},   {1001, 250}, {1002, 300}, {1003, 350},
      {1004, 300}, {1005, 310}, {1006, 250}, {1007, 320}, {1008, 1000}, {9999, 10}, {3, -1},    {7, -1},
      {10, -1},   {13, -1},   {16, -1},   {19, -1},   {20, -1},   {21, -1},    {0, -1},    {1009, -1},
  };
  for (const auto& [type, energy] : energies) {
    SCOPED_TRACE(type);
    EXPECT_EQ(TGame::EnemyBaseEnergy(type), energy);
  }
}

}  // namespace
