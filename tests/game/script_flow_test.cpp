// The script's control flow: stops, labels and jumps, condition blocks with and without an
// else, the end of the table, a script that never stops, the start-up labels, the waits and
// their resumption, and the kills that a kill wait counts.
#include <gtest/gtest.h>

#include "engine/math_random.h"
#include "game/script_test_fixture.h"

namespace {

using script_testing::ScriptFixture;
using E = TLevelEvent;

class ScriptFlowTest : public ScriptFixture {};

TEST_F(ScriptFlowTest, RunsFollowStopsJumpsAndConditionBlocks) {
  const struct {
    const char* what;
    std::vector<E> script;
    int32_t marks;
    int16_t pc;  // where the next run would start
  } cases[] = {
      {"a wait stops the run after it", {Mark(0), C(11, 5), Mark(1)}, 1, 3},
      {"labels, markers and unused codes do nothing",
       {C(0), C(1, 0, 0, 0, "X"), C(2), C(3), C(7), C(33), C(97), C(1000), C(-5), Mark(0), C(11, 1)}, 1, 12},
      {"holding condition: then-part, else jumps past the end-if",
       {C(32, 1), Mark(0), C(56), Mark(1), C(33), Mark(2), C(11, 1)}, 1 + 4, 8},
      {"failing condition: the else-part", {C(32, 2), Mark(0), C(56), Mark(1), C(33), Mark(2), C(11, 1)}, 2 + 4, 8},
      {"failing condition without else", {C(32, 2), Mark(0), C(33), Mark(1), C(11, 1)}, 2, 6},
      {"blocks do not nest: the first marker ends the skip",
       {C(32, 2), C(32, 1), Mark(0), C(33), Mark(1), C(33), Mark(2), C(11, 1)}, 2 + 4, 9},
      {"a jump goes on after the label", {C(14, 0, 0, 0, "B"), Mark(0), C(1, 0, 0, 0, "B"), Mark(1), C(11, 1)}, 2, 6},
      {"a jump back", {C(14, 0, 0, 0, "B"), C(1, 0, 0, 0, "A"), Mark(1), C(11, 1), C(1, 0, 0, 0, "B"), Mark(0),
                       C(14, 0, 0, 0, "A")}, 1 + 2, 5},
      {"the end of the table ends the run", {Mark(0)}, 1, 301},
      {"a skip without a marker ends the run", {C(32, 2), Mark(0)}, 0, 301},
      {"a missing label ends the run", {C(14, 0, 0, 0, "NOPE"), Mark(0)}, 0, -1},
      {"command 71 ends a definition block", {Mark(0), C(71), Mark(1)}, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& entry : Level().Events) entry = E{};
    int i = 1;
    for (const E& entry : c.script) Level().Events[i++] = entry;
    Player(1).Score = 0;
    RunFrom(1);
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(S().PC, c.pc);
  }
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "Event NOPE not found!");
}

TEST_F(ScriptFlowTest, ASkipThatFindsNoMarkerSaysSoAndEndsTheRun) {
  Script({C(11, 1), C(32, 2), Mark(0)});
  ::testing::internal::CaptureStderr();
  RunFrom(2);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("script: entry 2: no end-if or else marker follows it; the run ends"), std::string::npos)
      << said;
  EXPECT_EQ(said.find("does not exist"), std::string::npos) << said;
  EXPECT_EQ(S().PC, 301);
  EXPECT_EQ(Marks(), 0);
}

TEST_F(ScriptFlowTest, ARunOnNothingOrPastTheTableDoesNothing) {
  Script({Mark(0), C(11, 1)});
  for (int16_t pc : {int16_t{-1}, int16_t{0}, int16_t{301}, int16_t{-7}, int16_t{400}}) {
    SCOPED_TRACE(pc);
    RunFrom(pc);
    EXPECT_EQ(Marks(), 0);
  }
}

TEST_F(ScriptFlowTest, AScriptThatNeverStopsEndsTheRunAndGoesOnNextTime) {
  Script({C(1, 0, 0, 0, "LOOP"), C(45, 0), C(14, 0, 0, 0, "LOOP")});  // 45 0 is ignored every time
  RunFrom(1);
  // 3000 entries: the label once, then entries 2 and 3 in turn; the last one run is entry 2.
  EXPECT_EQ(S().PC, 3);
  Script({C(1, 0, 0, 0, "LOOP"), Mark(0), Mark(1), C(11, 1)});
  S().Run();  // the next run goes on at entry 3; one from the top would also mark entry 2
  EXPECT_EQ(Marks(), 1 << 1);
}

TEST_F(ScriptFlowTest, EveryStartUpLabelRunsInTableOrderAndTheLastWaitHolds) {
  Script({C(1, 0, 0, 0, "_STARTUP"), Mark(0), C(11, 5), Mark(1), C(1, 0, 0, 0, "_STARTUP"), Mark(2), C(11, 7), Mark(3)});
  S().WaitMode = wmKills;
  S().NextEnemy.Typus = 4;
  S().Start();
  EXPECT_EQ(Marks(), 1 + 4);
  EXPECT_EQ(S().WaitMode, wmTicks);
  EXPECT_EQ(S().WaitCounter, 7);
  EXPECT_EQ(S().PC, 8);
  EXPECT_EQ(S().NextEnemy.Typus, 0);
  EXPECT_TRUE(boxes.Boxes.empty());

  // A start-up run that ends at a missing label reports that label only.
  Script({C(1, 0, 0, 0, "_STARTUP"), C(14, 0, 0, 0, "GONE")});
  S().Start();
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "Event GONE not found!");

  boxes.Clear();
  Level().Events[1] = C(1, 0, 0, 0, "_startup");
  S().Start();
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "No StartUp Event found!");
}

TEST_F(ScriptFlowTest, EachWaitHoldsUntilItsConditionAndThenTheRunGoesOn) {
  TLevel& level = Level();
  TGame& game = Game();
  const struct {
    const char* what;
    E command;
    std::function<void()> hold;     // the world while the wait must go on
    std::function<void()> release;  // the world that meets it
  } cases[] = {
      {"1: ticks", C(11, 3), [] {}, [] {}},
      {"2: no enemies", C(9), [&] { game.EnemiesPresent = 1; }, [&] { game.EnemiesPresent = 0; }},
      {"4: the message has closed", C(68, 0, 0, 0, "MSG"), [&] { game.State = gsTextMessage; },
       [&] { game.State = gsPlay; }},
      {"6: a hero outside the view", C(49),
       [&] { level.HeroAt(level.SpawnHero(1, 1, 421, 100))->Y = 100; },
       [&] { level.HeroAt(Player(1).HeroSlot)->X = 420; }},  // the right edge counts as inside
      {"6: a hero below the view", C(49), [&] { level.HeroAt(Player(1).HeroSlot)->Y = 341; },
       [&] { level.HeroAt(Player(1).HeroSlot)->Y = 340; }},
      {"7: a hero visible", C(50),
       [&] {
         THero* hero = level.HeroAt(Player(1).HeroSlot);
         hero->Bounds = {110, 110, 130, 150};
       },
       [&] { level.HeroAt(Player(1).HeroSlot)->Bounds = {430, 110, 450, 150}; }},
      {"8: the pan has ended", C(66), [&] { level.CameraMode = cmPanToTarget; }, [&] { level.CameraMode = cmPlaced; }},
      {"9: the animation clock at 1", C(94), [&] { level.TickCycle = 4; }, [&] { level.TickCycle = 1; }},
  };
  level.CameraX = 100;
  level.CameraY = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player(1).Score = 0;
    Script({c.command, Mark(0), C(11, 1)});
    c.hold();
    RunFrom(1);
    const uint8_t mode = S().WaitMode;
    EXPECT_NE(mode, wmNone);
    S().UpdateWait();
    S().UpdateWait();
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(S().WaitMode, mode);
    c.release();
    S().UpdateWait();
    EXPECT_EQ(Marks(), 1);
    EXPECT_EQ(S().PC, 4);
    EXPECT_EQ(S().WaitMode, wmTicks);  // the wait of the resumed run
  }
}

TEST_F(ScriptFlowTest, ATickWaitOfNoneOrFewerTicksEndsOnTheNextTick) {
  for (int16_t ticks : {int16_t{0}, int16_t{-1}, int16_t{-32768}, int16_t{1}}) {
    SCOPED_TRACE(ticks);
    Player(1).Score = 0;
    Script({C(11, ticks), Mark(0), C(11, 9)});
    RunFrom(1);
    EXPECT_EQ(Marks(), 0);
    S().UpdateWait();
    EXPECT_EQ(Marks(), 1);
  }
}

TEST_F(ScriptFlowTest, AKillWaitEndsAfterItsKillsOrWithTheLastEnemy) {
  TLevel& level = Level();
  auto enemy = [&](int16_t x) {
    TEnemy* e = level.EnemyAt(level.SpawnSprite(0, 101, x, 150, 0, 0, 0));
    e->Energy = 10;
    e->EnemyType = 1;
    return e;
  };
  auto kill = [&](TEnemy* e) {
    e->Energy = 0;
    S().OnEnemyKilled(e->Slot);
  };
  // Three kills awaited of four enemies: met after the third.
  Script({C(10, 3), Mark(0), C(11, 9)});
  TEnemy* four[] = {enemy(10), enemy(20), enemy(30), enemy(40)};
  RunFrom(1);
  for (int i = 0; i < 3; ++i) {
    S().UpdateWait();
    EXPECT_EQ(Marks(), 0);
    kill(four[i]);
  }
  EXPECT_EQ(S().KillCount, 0);
  S().UpdateWait();
  EXPECT_EQ(Marks(), 1);
  four[3]->Remove();

  // Three awaited of two: met when the last one dies.
  Player(1).Score = 0;
  TEnemy* two[] = {enemy(10), enemy(20)};
  RunFrom(1);
  kill(two[0]);
  EXPECT_EQ(S().KillCount, 2);
  kill(two[1]);
  EXPECT_EQ(S().KillCount, 0);
  S().UpdateWait();
  EXPECT_EQ(Marks(), 1);
}

TEST_F(ScriptFlowTest, ADeathEventRunsBeforeTheKillIsCountedAndKeepsThePosition) {
  TLevel& level = Level();
  Script({C(10, 5), Mark(0), C(11, 9), C(1, 0, 0, 0, "DIES"), Mark(1), C(11, 1), C(1, 0, 0, 0, "DIES")});
  TEnemy* dying = level.EnemyAt(level.SpawnSprite(0, 101, 10, 150, 0, 0, 0));
  TEnemy* other = level.EnemyAt(level.SpawnSprite(0, 101, 20, 150, 0, 0, 0));
  other->Energy = 10;
  other->EnemyType = 1;
  dying->EnemyType = 1;
  RunFrom(1);
  ASSERT_EQ(S().PC, 2);
  // A definition's death event names the last label of its name.
  Level().Events[20] = C(70, 0, 0, 0, "DIES");
  RunFrom(20);
  dying->DeathEvent = S().NextEnemy.DeathEvent;
  EXPECT_EQ(dying->DeathEvent, 7);
  dying->DeathEvent = 4;
  S().PC = 2;
  dying->Energy = 0;
  S().OnEnemyKilled(dying->Slot);
  EXPECT_EQ(Marks(), 2);
  EXPECT_EQ(S().PC, 2);
  // The event's own wait replaced the kill wait, so this kill was not counted.
  EXPECT_EQ(S().WaitMode, wmTicks);
  EXPECT_EQ(S().KillCount, 5);
  // A death event beyond the table runs nothing.
  dying->DeathEvent = 999;
  S().OnEnemyKilled(dying->Slot);
  EXPECT_EQ(S().PC, 2);
  // A slot that holds no enemy counts only the kill.
  S().OnEnemyKilled(0);
  S().OnEnemyKilled(129);
  EXPECT_EQ(S().PC, 2);
}

TEST_F(ScriptFlowTest, ChanceConditionHoldsAsOftenAsItsRangeSays) {
  RandSeed(7);
  auto holds = [&](int16_t range, int16_t value) {
    Player(1).Score = 0;
    Script({C(55, range, value), Mark(0), C(33), C(11, 1)});
    RunFrom(1);
    return Marks() == 1;
  };
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(holds(0, 0));
  int count = 0;
  for (int i = 0; i < 4000; ++i) count += holds(3, 2) ? 1 : 0;
  EXPECT_GT(count, 850);
  EXPECT_LT(count, 1150);
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(holds(3, 4));
}

TEST_F(ScriptFlowTest, NextActivePlayerWrapsToTheFirstActivePlayer) {
  Game().NewGame(1, 3, {1, 2, 3});
  Game().RemovePlayer(2);
  const struct {
    int16_t from, result;
  } cases[] = {{1, 1}, {2, 3}, {3, 3}, {0, 1}, {9, 1}, {-4, 0}};  // -4 tries up to 0 only; callers check the result
  for (const auto& c : cases) EXPECT_EQ(S().NextActivePlayer(c.from), c.result) << c.from;
  for (int i = 1; i <= 3; ++i) Game().RemovePlayer(static_cast<int16_t>(i));
  const int16_t none = S().NextActivePlayer(2);  // four steps taken, nobody found
  EXPECT_TRUE(none >= 1 && none <= 3);
}

}  // namespace
