// The third character, Ilvie: its rapid-jab chain, back-flip kick, pump shotgun on the gauge,
// hold, knee and throw over the head, and its sliding grab and thrown charge, against dummy
// enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "actors/characters_fixture.h"

namespace {

using characters_testing::CharacterScene;
using characters_testing::ExpectBlows;
using characters_testing::TBlow;
using characters_testing::TDummyEnemy;

// Drives the third hero tick by tick through its moves and compares the outcome with exact tables
// of ticks, blows, poses and heights. Button moves start from presses keyed by tick, while the
// slide and the thrown charge are entered directly through SetState at phases 200 and 300. Run
// calls a test's callback before the tick it names, so at t the callback sees what tick t - 1
// left. The recorded lists count from 0, so States[9] is the state after tick 10, whereas StoodAt
// and the ticks of blows count from 1.
class Hero3Test : public CharacterScene {
 protected:
  void SetUp() override {
    CharacterScene::SetUp();
    StartHero(3);
  }
  // A hero with an enemy about (behind it, out of the shots' way), so that the shotgun fires.
  void WithEnemyBehind() {
    PutDummy(20, 20, 180);
    // With 0 here and a shell missing, button 2 would load instead of firing, so placing the dummy
    // is followed by setting the count.
    Game().EnemiesPresent = 1;
  }
  bool Standing() const { return hero->State == hsStand; }
  // Takes in only shotgun shots with a counter from 1 to 100 and keeps the order of All, which the
  // pellet test relies on when it indexes from the end.
  std::vector<TPlayerShot*> Pellets() {
    std::vector<TPlayerShot*> pellets;
    for (TPlayerShot* shot : All<TPlayerShot>()) {
      if (shot->ShotType == pstShotgun && shot->Counter >= 1 && shot->Counter <= 100) pellets.push_back(shot);
    }
    return pellets;
  }
};

TEST_F(Hero3Test, TheJabChainStopsAtPhase6WithoutAHitTheLaterStagesNeedThePress) {
  // The tick of 0 is a placeholder that at() fills in on a copy, so one jab can serve for six
  // ticks. Of these five blows only the closing kick knocks down.
  const TBlow kJab{0, 2, 61, false, true, 40}, kHook{0, 5, 57, false, true, 45}, kElbow1{0, 3, 55, false, true, 30},
      kElbow2{0, 4, 70, false, true, 33}, kKick{0, 6, 64, true, true, 52};
  auto at = [](TBlow blow, int tick) {
    blow.Tick = tick;
    return blow;
  };
  // The jabs land three ticks apart. A chain that stops after the second or the sixth jab stands
  // in the very tick of that jab, so 7 and 19 are also values of stoodAt below.
  const std::vector<TBlow> sixJabs{at(kJab, 4), at(kJab, 7), at(kJab, 10), at(kJab, 13), at(kJab, 16), at(kJab, 19)};
  std::vector<TBlow> whole = sixJabs;
  for (const TBlow& blow : {at(kHook, 24), at(kHook, 31), at(kElbow1, 40), at(kElbow2, 42), at(kKick, 47)}) {
    whole.push_back(blow);
  }
  const struct {
    const char* what;
    bool enemy;
    std::map<int, std::string> presses;
    std::vector<TBlow> blows;
    int stoodAt;
  } cases[] = {
      {"no hit: a press does not help", false, {{1, "1"}, {4, "1"}}, {}, 7},
      {"a hit, no press", true, {{1, "1"}}, {at(kJab, 4), at(kJab, 7)}, 7},
      {"six jabs", true, {{1, "1"}, {4, "1"}, {10, "1"}}, sixJabs, 19},
      {"the whole chain", true, {{1, "1"}, {4, "1"}, {10, "1"}, {16, "1"}, {25, "1"}, {40, "1"}}, whole, 52},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartHero(3);
    if (c.enemy) PutDummy(20, 140, 180);
    const auto run = Run(52, c.presses);
    ExpectBlows(c.enemy ? run.Blows.at(20) : std::vector<TBlow>{}, c.blows);
    EXPECT_EQ(run.StoodAt, c.stoodAt);
    if (c.stoodAt == 52) {
      EXPECT_EQ(std::vector<int>(run.Poses.begin(), run.Poses.begin() + 8),
                (std::vector<int>{0, 12, 13, 14, 15, 16, 17, 12}));
      // Up to phase 13 the index equals the phase, but later the phases jump: index 19 is phase 21
      // and index 46 is phase 64. Indexes here cannot be derived from the phase alone.
      EXPECT_EQ(run.Poses[19], 18);  // phase 21
      EXPECT_EQ(run.Poses[30], 22);  // phase 32
      EXPECT_EQ(run.Poses[46], 31);  // phase 64
      EXPECT_EQ(run.Busy[12], 0);    // phase 12
      EXPECT_EQ(run.Busy[13], 1);    // phase 13
    }
  }
}

// The hero travels 48 back, from 100 to 52, which brings it from 70 to 22 away from the dummy
// behind. The blow at tick 4 goes to the front dummy and the one at tick 10 to the other, yet the
// hero ends facing as it began.
TEST_F(Hero3Test, TheFlipKickGoesBackwardsStrikingForwardThenBehind) {
  TDummyEnemy& front = PutDummy(20, 140, 180);
  TDummyEnemy& behind = PutDummy(21, 30, 180);
  const auto run = Run(13, {{1, "3"}});
  ExpectBlows(run.Blows.at(front.Slot), {{4, 15, 58, true, false, 60}});
  ExpectBlows(run.Blows.at(behind.Slot), {{10, 12, 56, true, false, 50}});
  EXPECT_EQ(run.Zs, (std::vector<int>{0, 0, 0, 45, 45, 60, 60, 57, 57, 52, 52, 0, 0}));
  EXPECT_EQ(run.Poses, (std::vector<int>{0, 48, 48, 49, 49, 50, 50, 51, 51, 52, 52, 53, 53}));
  EXPECT_EQ(hero->X, 100 - 48);
  EXPECT_EQ(hero->MirrorX, 0);
  EXPECT_EQ(run.StoodAt, 13);
  EXPECT_EQ(std::count(run.Busy.begin(), run.Busy.end(), 1), 0);
}

TEST_F(Hero3Test, FourShotsEmptyTheGaugeAndAReloadFromZeroTakesTwoShells) {
  WithEnemyBehind();
  std::vector<int> gauge;
  for (int shot = 1; shot <= 4; ++shot) {
    TapButton(2);
    ASSERT_GT(TickUntil([&] { return Standing(); }, 40), 0);
    gauge.push_back(hero->Gauge);
  }
  EXPECT_EQ(gauge, (std::vector<int>{75, 50, 25, 0}));
  // Taking the samples here also clears them; otherwise the four shots would turn up in the exact
  // list expected of the reload.
  const auto shotSamples = TakeSamples();
  EXPECT_EQ(std::count(shotSamples.begin(), shotSamples.end(), 24), 4);

  // The next press loads: a shell of 50 while below 100, then the pump.
  TapButton(2);
  std::vector<int> gaugeSteps;
  const int ticks = TickUntil(
      [&] {
        // The condition doubles as a recorder: it notes the gauge only when it changes, so 0, 50,
        // 100 means two loads of 50 and no step between.
        if (gaugeSteps.empty() || gaugeSteps.back() != hero->Gauge) gaugeSteps.push_back(hero->Gauge);
        return Standing();
      },
      80);
  EXPECT_EQ(ticks, 35);
  EXPECT_EQ(gaugeSteps, (std::vector<int>{0, 50, 100}));
  EXPECT_EQ(TakeSamples(), (std::vector<int>{16, 16, 25}));
  EXPECT_TRUE(Pellets().empty());

  // With no enemy left and a shell missing, button 2 loads at once.
  StartHero(3);
  Game().EnemiesPresent = 0;
  // Half a gauge lacks a single shell, so sample 16 is heard once here and twice in the load from
  // zero, with 25 once in both.
  hero->Gauge = 50;
  TapButton(2);
  EXPECT_GT(TickUntil([&] { return Standing(); }, 80), 0);
  EXPECT_EQ(hero->Gauge, 100);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{16, 25}));
}

// The cases sit on both sides of each limit. A press outside the window is dropped, not kept for
// later: 40 ticks leave time for a second shot, yet the gauge stays at 75 instead of 50.
TEST_F(Hero3Test, APressFromPhase14To20FiresTheNextShotAtOnce) {
  const struct {
    int pressPhase;
    bool fires;
  } cases[] = {{12, false}, {13, false}, {14, true}, {20, true}, {21, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pressed at phase " << c.pressPhase);
    StartHero(3);
    WithEnemyBehind();
    // The shot starts at tick 1; with enemies about, phase p falls on tick p + 1.
    Run(40, {{1, "2"}, {c.pressPhase + 1, "2"}});
    EXPECT_EQ(hero->Gauge, c.fires ? 50 : 75);
    EXPECT_EQ(hero->State, hsStand);
  }
}

TEST_F(Hero3Test, TheSevenPelletsDrawReachHeightClimbAndDriftInTurn) {
  WithEnemyBehind();
  // Each row covers its whole range, 0 to 6 for reach, 0 to 4 for height and climb, 0 to 2 for
  // drift, and the rows differ so that draws taken in the wrong order show up.
  const int reach[7] = {0, 6, 3, 1, 5, 2, 4}, height[7] = {0, 4, 2, 1, 3, 0, 4}, climb[7] = {0, 4, 1, 3, 2, 0, 1},
            drift[7] = {0, 1, 2, 1, 0, 2, 1};
  Run(9, {{1, "2"}}, [&](int t) {
    if (t != 9) return;  // phase 8, the shot
    // The values are queued just before the tick of the shot, so earlier ticks cannot use them up.
    // All 28 spawn draws come first, four for each pellet, and then the 14 flight draws, because
    // the pellets start flying only after the last one is spawned.
    for (int i = 0; i < 7; ++i) {
      QueueRandom(7, reach[i]);
      QueueRandom(5, height[i]);
      QueueRandom(5, climb[i]);
      QueueRandom(3, drift[i]);
    }
    // Each pellet's own first flight in the same tick: its speed and its damage.
    for (int i = 0; i < 7; ++i) {
      QueueRandom(5, 0);
      QueueRandom(3, 0);
    }
  });
  const auto pellets = Pellets();
  ASSERT_EQ(pellets.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(::testing::Message() << "pellet " << i + 1);
    const TPlayerShot& pellet = *pellets[6 - i];  // spawned from the highest slot down
    // For pellet 2, with reach 6, height 4, climb 4 and drift 1, the counter is 5, X is 100 + 5 +
    // 6 + 24 = 135, Z is 52 + 4 + 3 - 5 = 54 and Y stays 180.
    EXPECT_EQ(pellet.Counter, 1 + climb[i]);
    EXPECT_EQ(pellet.Aux, drift[i] - 1);
    // One tick flown: 24 on, 3 - counter up, the drift across.
    EXPECT_EQ(pellet.X, 100 + 5 + reach[i] + 24);
    EXPECT_EQ(pellet.Z, 52 + height[i] + 3 - (1 + climb[i]));
    EXPECT_EQ(pellet.Y, 180 + drift[i] - 1);
  }
  EXPECT_EQ(hero->Gauge, 75);
}

TEST_F(Hero3Test, AKneeAndTheThrowOverTheHeadWhichEndsThroughThePickUpAtPhase5) {
  TDummyEnemy& enemy = PutDummy(20, 125, 180);
  bool holdRestarted = false;
  const auto run = Run(37, {{1, "R"}, {2, "R"}, {18, "1"}, {25, "3"}}, [&](int t) {
    // The grab was at tick 2, so a hold still running from then would be well past 3 after tick
    // 16; the low count shows that it began anew.
    if (t == 17) holdRestarted = enemy.State == esHeld && enemy.StateTick == 3;  // at phase 14
  });
  EXPECT_EQ(run.States[1], hsHolding);
  EXPECT_TRUE(holdRestarted);
  // The throw lets the enemy go and strikes it again where it lands.
  ExpectBlows(run.Blows.at(enemy.Slot), {{21, 7, 48, false, true, -1}, {34, 5 + 12, 0, true, true, 45}});
  EXPECT_EQ(std::vector<int>(run.Poses.begin() + 18, run.Poses.begin() + 24), (std::vector<int>{83, 84, 85, 85, 84, 83}));
  EXPECT_EQ(std::vector<int>(run.Poses.begin() + 25, run.Poses.begin() + 36),
            (std::vector<int>{86, 86, 87, 87, 87, 87, 88, 89, 89, 79, 79}));
  // The pick-up state is already set in tick 34, the tick of the throw's blow, and the hero stands
  // two ticks later.
  EXPECT_EQ(run.States[33], hsPickUp);
  EXPECT_EQ(run.StoodAt, 36);
  EXPECT_EQ(hero->MirrorX, 0);
  EXPECT_EQ(enemy.MirrorY, 0);
}

TEST_F(Hero3Test, TheSlidingGrabNeedsShellsAndEmptyHandsElseItStrikesAndKicks) {
  // The kick flurry after a slide that struck.
  std::vector<TBlow> kicks{{2, 3, 43, false, false, 10}};
  // Ten kicks follow, on ticks 3 to 21, taking turns: phase 251 gives 251 - 250 = 1, so 3 damage
  // at reach 43, and phase 253 gives 3, so 4 damage at reach 38.
  for (int p = 251; p <= 269; p += 2) {
    kicks.push_back((p - 250) % 4 == 1 ? TBlow{p - 248, 3, 61, false, true, 43} : TBlow{p - 248, 4, 61, false, true, 38});
  }
  const struct {
    const char* what;
    int16_t gauge, weapon;
    std::vector<TBlow> blows;
    int stoodAt;
    int16_t gaugeAfter;
  } cases[] = {
      {"no shells", 0, 0, kicks, 22, 0},
      {"a weapon in hand", 100, 1, kicks, 22, 100},
      {"shells and empty hands: the point-blank shot and the pump", 100, 0, {{15, 47, 76, true, true, -1}}, 30, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartHero(3);
    PutDummy(20, 150, 180);
    hero->Gauge = c.gauge;
    hero->SetWeapon(c.weapon, 5);
    hero->SetState(hsSpecialMove, 200);
    const auto run = Run(31);
    ExpectBlows(run.Blows.at(20), c.blows);
    EXPECT_EQ(run.StoodAt, c.stoodAt);
    EXPECT_EQ(hero->Gauge, c.gaugeAfter);
    // The slide's grab stays within the special move and never passes through the ordinary hold,
    // even in the case that ends in a shot.
    EXPECT_EQ(std::count(run.States.begin(), run.States.end(), hsHolding), 0);
    // Only the grab case spends a shell, so this gauge value picks it out.
    if (c.gaugeAfter == 75) {
      EXPECT_EQ(run.States[15], hsOwnWeapon);
    }
  }
}

TEST_F(Hero3Test, ASlideEndingInItsBlowStandsAndAPointBlankShotWithoutItsEnemyStands) {
  // The slide ends at phase 210 even as its blow lands then: the hero stands at phase 0, not
  // at the kick flurry's phase 250, and the stand goes on from there.
  hero->Gauge = 0;
  // At 124 ahead the dummy is met only in the slide's last phase, and the empty gauge makes the
  // slide strike instead of grab.
  PutDummy(20, 224, 180);
  hero->SetState(hsSpecialMove, 200);
  int32_t phaseAfterBlow = -1;
  const auto run = Run(11, {}, [&](int t) {
    if (t == 11) phaseAfterBlow = hero->Phase;
  });
  ExpectBlows(run.Blows.at(20), {{10, 3, 43, false, false, 10}});
  EXPECT_EQ(run.States[9], hsStand);
  EXPECT_EQ(phaseAfterBlow, 0);
  EXPECT_EQ(hero->Phase, 1);
  EXPECT_EQ(Pose(), 0);

  // The grabbed enemy is gone before the shot: the hero stands on the ground, nothing fired.
  StartHero(3);
  TDummyEnemy& enemy = PutDummy(20, 150, 180);
  hero->SetState(hsSpecialMove, 200);
  // Four ticks are enough for the grab but well short of tick 15, when the shot strikes a dummy at
  // this same place in the test above.
  Run(4);
  ASSERT_EQ(hero->State, hsSpecialMove);
  ASSERT_EQ(hero->HeldEnemy, enemy.Slot);
  enemy.Remove();
  Run(1);
  EXPECT_EQ(hero->State, hsStand);
  EXPECT_EQ(hero->Z, 0);
  EXPECT_EQ(hero->HeldEnemy, 0);
  // This makes 17 ticks in all, past the time the shot would have struck, so the full gauge and
  // the missing shots prove that it was called off and not merely delayed.
  Run(12);
  EXPECT_EQ(hero->Gauge, 100);
  EXPECT_TRUE(All<TPlayerShot>().empty());
}

// The hero stands at 100, 180. Dummies behind it, 210 ahead, or 42 and 45 away in depth are passed
// over, and the charge then keeps its plain 10 a tick in the facing direction. In the last case
// the dummy at 140 is closer along X but too deep, so the one at 160, 190 is the target: 60 / 15 =
// 4 and 10 / 15 rounds to 1.
TEST_F(Hero3Test, TheThrownChargeAimsAtTheNearestEnemyAheadOrGoesStraightOn) {
  const struct {
    const char* what;
    uint8_t facesLeft;
    std::vector<std::array<int16_t, 2>> enemies;
    int16_t dx, dy;
  } cases[] = {
      {"nobody ahead", 0, {{60, 180}, {310, 180}, {150, 225}}, 10, 0},
      {"facing left, nobody ahead", 1, {{160, 180}}, -10, 0},
      {"the nearest ahead", 0, {{250, 180}, {60, 180}, {160, 190}, {140, 222}}, 4, 1},  // 60 / 15, 10 / 15
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartHero(3);
    hero->MirrorX = c.facesLeft;
    int16_t slot = 20;
    for (const auto& place : c.enemies) PutDummy(slot++, place[0], place[1]);
    hero->SetState(hsSpecialMove, 300);
    Run(8);
    const auto charges = All<TWeaponShot>();
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(charges[0]->ShotType, wstThrownGrenade);
    EXPECT_EQ(charges[0]->DX, c.dx);
    EXPECT_EQ(charges[0]->DY, c.dy);
    EXPECT_EQ(TakeSamples(), std::vector<int>{2});
  }
}

}  // namespace
