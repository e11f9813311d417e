// The first character, Dorwyn: its punch chain, ground slam, burning swing on the gauge, hold,
// knee and throw, and its first special move, against dummy enemies in front.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "actors/characters_fixture.h"

namespace {

using characters_testing::CharacterScene;
using characters_testing::ExpectBlows;
using characters_testing::TBlow;
using characters_testing::TDummyEnemy;

class Hero1Test : public CharacterScene {
 protected:
  void SetUp() override {
    CharacterScene::SetUp();
    StartHero(1);
  }
};

// Blows of the chain, by the tick they land in (the chain starts at tick 1, phase p at p + 1):
// two pairs of jabs, a hook and the knocking-down uppercut, every one accumulating.
const TBlow kJab1{5, 4, 63, false, true, 50}, kJab2{9, 4, 57, false, true, 50}, kJab3{13, 4, 63, false, true, 50},
    kJab4{17, 4, 57, false, true, 50}, kHook{21, 7, 49, false, true, 65}, kUppercut{31, 10, 50, true, true, 80};

TEST_F(Hero1Test, ThePunchChainGoesOnAfterTheFirstPairOnlyWithAHitAndAPress) {
  const struct {
    const char* what;
    bool enemy;
    std::map<int, std::string> presses;
    bool enemyLeavesAfterPair1;
    std::vector<TBlow> blows;
    int stoodAt;
  } cases[] = {
      {"no enemy: pressed again, still stops", false, {{1, "1"}, {6, "1"}}, false, {}, 9},
      {"a hit without a new press stops", true, {{1, "1"}}, false, {kJab1, kJab2}, 9},
      {"the second pair, then no press", true, {{1, "1"}, {6, "1"}}, false, {kJab1, kJab2, kJab3, kJab4}, 17},
      {"the whole chain", true, {{1, "1"}, {6, "1"}, {12, "1"}, {19, "1"}}, false,
       {kJab1, kJab2, kJab3, kJab4, kHook, kUppercut}, 33},
      {"later stages need only the press", true, {{1, "1"}, {6, "1"}, {12, "1"}, {19, "1"}}, true, {kJab1, kJab2}, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartHero(1);
    if (c.enemy) PutDummy(20, 140, 180);
    const auto run = Run(34, c.presses, [&](int t) {
      if (c.enemyLeavesAfterPair1 && t == 10) Dummies()[0]->X = 600;
    });
    ExpectBlows(c.enemy ? run.Blows.at(20) : std::vector<TBlow>{}, c.blows);
    EXPECT_EQ(run.StoodAt, c.stoodAt);
    if (c.stoodAt == 33) {
      const std::vector<int> poses(run.Poses.begin(), run.Poses.begin() + 33);
      EXPECT_EQ(poses, (std::vector<int>{0,  12, 13, 14, 14, 15, 16, 17, 17, 12, 13, 14, 14, 15, 16, 17, 17,
                                         18, 19, 20, 21, 21, 21, 22, 22, 23, 23, 24, 24, 25, 26, 27, 27}));
      EXPECT_EQ(run.Busy[4], 0);   // phase 4
      EXPECT_EQ(run.Busy[10], 1);  // phase 10
    }
  }
}

TEST_F(Hero1Test, TheSlamLeapsForwardAndStrikesBothSidesAtOnce) {
  TDummyEnemy& front = PutDummy(20, 180, 180);
  TDummyEnemy& behind = PutDummy(21, 120, 180);  // the hero passes it in the leap
  ArtSystem->ShakeCount = 0;
  int shakeAtLanding = -1;
  std::size_t flashes = 0, bursts = 0;
  const auto run = Run(23, {{1, "3"}}, [&](int t) {
    if (t == 19) {
      shakeAtLanding = ArtSystem->ShakeCount;
      for (TImpact* impact : All<TImpact>()) flashes += impact->ImpactKind == ikSlamFlash && impact->X == 194 ? 1 : 0;
      bursts = All<TParticle>().size();
    }
  });
  ExpectBlows(run.Blows.at(front.Slot), {{18, 24, 3, true, false, 60}});
  ExpectBlows(run.Blows.at(behind.Slot), {{18, 21, 3, true, false, 30}});
  EXPECT_EQ(TakeSamples(), (std::vector<int>{1, 1}));  // one for each side
  EXPECT_EQ(shakeAtLanding, 2);
  EXPECT_EQ(flashes, 1u);
  EXPECT_EQ(bursts, 1u);
  EXPECT_EQ(run.Zs, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 20, 36, 48, 56, 60, 60, 56, 48, 36, 20, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(run.Poses, (std::vector<int>{0,  36, 36, 37, 37, 38, 38, 39, 39, 39, 39, 40,
                                         40, 40, 41, 41, 41, 42, 43, 43, 43, 44, 44}));
  EXPECT_EQ(hero->X, 144);  // 4 x 4, 2 x 2 and 4 x 6 forward
  EXPECT_EQ(hero->MirrorX, 0);
  EXPECT_EQ(run.StoodAt, 23);
}

TEST_F(Hero1Test, TheBurningSwingNeedsAGaugeOf48AndLeaves3) {
  // 47 does nothing (the next tick is even: no refill before the stand reads the button).
  hero->Gauge = 47;
  Run(1, {{1, "2"}});
  EXPECT_EQ(hero->State, hsStand);
  EXPECT_EQ(hero->Gauge, 47);

  StartHero(1);
  hero->Gauge = 48;
  PutDummy(20, 140, 180);
  std::vector<int> gauge;
  const auto run = Run(30, {{1, "2"}}, [&](int) { gauge.push_back(hero->Gauge); });
  gauge.push_back(hero->Gauge);
  EXPECT_EQ(run.StoodAt, 22);  // 21 phases
  // 3 a tick over phases 4 to 18, never refilled in the swing; then 1 on every odd tick.
  EXPECT_EQ(std::vector<int>(gauge.begin(), gauge.begin() + 6), (std::vector<int>{48, 48, 48, 48, 48, 45}));
  EXPECT_EQ(gauge[19], 3);
  EXPECT_EQ(gauge[22], 3);
  EXPECT_EQ(gauge[30], 7);
  // The swing strikes at its full stage (phases 5 to 15) on the odd ticks of the clock.
  std::vector<int> strikeTicks;
  for (const TBlow& blow : run.Blows.at(20)) {
    EXPECT_EQ(blow.Damage, 18);
    EXPECT_TRUE(blow.Knockdown);
    strikeTicks.push_back(blow.Tick);
  }
  EXPECT_EQ(strikeTicks, (std::vector<int>{6, 8, 10, 12, 14, 16}));
  EXPECT_EQ(std::vector<int>(run.Poses.begin(), run.Poses.begin() + 6), (std::vector<int>{0, 28, 29, 30, 31, 31}));
  EXPECT_EQ(run.Poses[19], 30);  // phase 19
  EXPECT_EQ(run.Poses[20], 29);
  const auto samples = TakeSamples();
  EXPECT_EQ(std::count(samples.begin(), samples.end(), 4), 1);
}

TEST_F(Hero1Test, AKneeStrikesTheHeldEnemyAndAThrowEndsInThePickUpRecovery) {
  TDummyEnemy& enemy = PutDummy(20, 125, 180);
  // Walking into it grabs it (reach 5 plus its half width); Z knees, then C throws.
  const auto run = Run(31, {{1, "R"}, {2, "R"}, {6, "1"}, {13, "3"}}, [&](int t) {
    if (t == 6) {
      // The grip is over: it is held at the hero's hands.
      EXPECT_EQ(enemy.X, 104 + 35);
      EXPECT_EQ(enemy.Y, 179);
      EXPECT_EQ(enemy.Z, 72);
    }
  });
  EXPECT_EQ(run.States[1], hsHolding);
  ExpectBlows(run.Blows.at(20), {{10, 6, 75, false, true, -1}, {26, 20, -1, true, true, -1}});
  EXPECT_EQ(std::vector<int>(run.Poses.begin() + 2, run.Poses.end()),
            (std::vector<int>{72, 72, 73, 73, 74, 74, 75, 76, 76, 73, 73, 77, 77, 77, 77, 77, 78, 78, 79, 79, 79, 79, 80,
                              80, 80, 80, 70, 70, 0}));
  EXPECT_EQ(std::vector<int>(run.Zs.begin() + 13, run.Zs.begin() + 26),
            (std::vector<int>{15, 30, 45, 60, 75, 77, 79, 57, 35, 13, -9, 0, 0}));
  EXPECT_EQ(run.States[25], hsPickUp);
  EXPECT_EQ(run.StoodAt, 30);  // the recovery's phase 15
  // The hero ends facing the other way, the enemy let go beside it.
  EXPECT_EQ(hero->MirrorX, 1);
  EXPECT_EQ(hero->HeldEnemy, 0);
  EXPECT_EQ(enemy.X, hero->X - 10);
  EXPECT_EQ(enemy.MirrorY, 0);
}

TEST_F(Hero1Test, AHoldEndsOnTheGroundWhenTheEnemyIsNoLongerHeld) {
  TDummyEnemy& enemy = PutDummy(20, 125, 180);
  Run(2, {{1, "R"}, {2, "R"}});
  ASSERT_EQ(hero->State, hsHolding);
  hero->Z = 30;
  enemy.SetState(esIdle, 0);  // it broke free without the hero being told
  Tick();
  EXPECT_EQ(hero->State, hsStand);
  EXPECT_EQ(hero->Z, 0);
  EXPECT_EQ(hero->HeldEnemy, 0);
}

TEST_F(Hero1Test, TheDashStrikeThrowsOneBlastATickInPhases8To17) {
  // At the right edge of the view the dash cannot carry the hero away from the dummy.
  StartHero(1, 300, 180);
  PutDummy(20, 355, 180);
  hero->SetState(hsSpecialMove, 0);
  const auto run = Run(19);
  std::vector<int> blastTicks;
  for (const TBlow& blow : run.Blows.at(20)) {
    EXPECT_EQ(blow.Damage, 20);
    EXPECT_TRUE(blow.Knockdown);
    blastTicks.push_back(blow.Tick);
  }
  EXPECT_EQ(blastTicks, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(run.StoodAt, 18);
  EXPECT_EQ(hero->Y, 174);  // up by 1 in each of phases 7 to 12
}

}  // namespace
