// What every boss shares: the invulnerability timer, the walk of each walking boss (one table of
// the numbers each boss walks by, written out here on their own), the dying blink and the rule
// that a boss never leaves a held hero hanging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_fixture.h"

namespace boss_testing {
namespace {

using Boss = BossFixture;

// ---------------------------------------------------------------------------------------------
// What the factory makes of the boss kinds

TEST_F(Boss, EachBossKindIsItsBossWithItsValuesAndDefaultEnergy) {
  struct Case {
    int16_t kind;
    int16_t type;
    const char* name;
    int32_t score;
    int16_t halfWidth, halfDepth;
    int32_t reach;
    int16_t energy;  // the default at "Normal" with one player
  };
  const Case cases[] = {
      {103, etAlienWarrior, "AlienWarrior", 1500, 40, 8, 110, 250},
      {107, etScytheAlien, "ScytheAlien", 1500, 40, 8, 85, 300},
      {110, etHydra, "Hydra", 2000, 60, 8, 80, 350},
      {113, etMech, "Mech", 2000, 40, 8, 70, 300},
      {116, etSpider, "Spider", 3000, 65, 10, 120, 310},
      {119, etGeneral, "MadDog", 3000, 25, 5, 100, 250},
      {120, etMadDog2, "MadDog", 5000, 25, 6, 70, 320},
      {121, etMadDog3, "MadDog", 10000, 90, 12, 98, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int16_t slot = Level().SpawnSprite(30, c.kind, 100, 150, 0, 0, 0);
    auto* boss = Level().SpriteAs<TBoss>(slot);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->EnemyType, c.type);
    EXPECT_EQ(boss->Name.str(), c.name);
    EXPECT_EQ(boss->Score, c.score);
    EXPECT_EQ(boss->HalfWidth, c.halfWidth);
    EXPECT_EQ(boss->HalfDepth, c.halfDepth);
    EXPECT_EQ(boss->Reach, c.reach);
    EXPECT_EQ(boss->Grabbable, 0);
    EXPECT_EQ(boss->Shadow, 1);
    EXPECT_EQ(boss->InvulnerableTicks, 0);
    boss->SetEnergy(-1);
    EXPECT_EQ(boss->Energy, c.energy);
  }
}

// ---------------------------------------------------------------------------------------------
// The invulnerability timer

TEST_F(Boss, TimerKeepsTheBossUntouchableUntilTheTickItRunsOut) {
  struct Case {
    int16_t start;
    uint8_t untouchableBefore;
    std::vector<int> untouchable;  // after each run
    std::vector<int> timer;
  };
  const Case cases[] = {
      {3, 0, {1, 1, 0, 0}, {2, 1, 0, 0}},
      {1, 1, {0, 0}, {0, 0}},  // the tick on which it reaches 0 clears the flag
      {0, 1, {1, 1}, {0, 0}},  // a stopped timer leaves the flag to the states
  };
  for (const Case& c : cases) {
    TestBoss& boss = PutTestBoss(10, etAlienWarrior, 100, 150);
    boss.InvulnerableTicks = c.start;
    boss.Untouchable = c.untouchableBefore;
    boss.OnTick = [](TestBoss& b) { b.RunInvulnerabilityTimer(); };
    EXPECT_EQ(Trace([&] { return boss.Untouchable; }, static_cast<int>(c.timer.size())), c.untouchable)
        << "start " << c.start;
    EXPECT_EQ(boss.InvulnerableTicks, c.timer.back());
  }
}

TEST_F(Boss, RunningTimerSetsUntouchableAgainTheTickAfterAStateChange) {
  TestBoss& boss = PutTestBoss(10, etAlienWarrior, 100, 150);
  boss.InvulnerableTicks = 5;
  boss.OnTick = [](TestBoss& b) { b.RunInvulnerabilityTimer(); };
  Tick();
  boss.SetState(esIdle, 3);  // a hit or the script between two ticks clears it
  EXPECT_EQ(boss.Untouchable, 0);
  Tick();
  EXPECT_EQ(boss.Untouchable, 1);
  EXPECT_EQ(boss.InvulnerableTicks, 3);
}

// ---------------------------------------------------------------------------------------------
// The walk

struct WalkCase {
  int16_t type;
  std::vector<int> pictures;  // after each tick from tick 0, through the wrap
  int stepX, stepY;
  int toleranceX, toleranceY;
  int stopX, stopY;
  std::vector<int> footsteps;  // ticks that shake
  int shake;
  int sample;
  int reach;
  int reachDraw;  // the draw a hero in reach asks for (its n), 0 none; the draw gives the bite
};

const WalkCase kWalkers[] = {
    {etAlienWarrior, {22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27, 22, 22}, 4, 2, 2, 1, 4, 2, {5, 11}, 3, 0, 110, 0},
    {etScytheAlien, {3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 3, 3}, 6, 3, 2, 1, 5, 3, {5, 11}, 1, 0, 85, 0},
    {etMech, {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 1, 1}, 4, 2, 3, 2, 5, 3, {6, 15}, 2, 22, 70, 0},
    {etSpider, {2, 3, 3, 4, 4, 5, 5, 2, 2}, 7, 4, 3, 2, 5, 3, {}, 0, 0, 120, 2},
    {etGeneral, {3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 3, 3}, 5, 3, 3, 2, 5, 3, {}, 0, 0, 60, 0},
    {etMadDog2, {3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 3, 3}, 4, 2, 2, 1, 5, 3, {}, 0, 0, 70, 0},
    {etMadDog3, {3, 3, 4, 4, 4, 5, 5, 5, 4, 4, 4, 3, 3}, 5, 2, 3, 2, 5, 3, {}, 0, 0, 98, 0},
};

TEST_F(Boss, EveryWalkerHasItsWalk) {
  for (const TBossValues& boss : BossValues) {
    const bool walks = FindBossWalk(boss.EnemyType) != nullptr;
    bool listed = false;
    for (const WalkCase& c : kWalkers) listed = listed || c.type == boss.EnemyType;
    EXPECT_EQ(walks, listed) << boss.Name << " " << boss.EnemyType;
  }
  EXPECT_EQ(FindBossWalk(etHydra), nullptr);
}

TEST_F(Boss, WalkByTheTableOfEachWalker) {
  PutHero(300, 60);  // out of reach in depth
  for (const WalkCase& c : kWalkers) {
    SCOPED_TRACE("enemy type " + std::to_string(c.type));
    const int16_t x0 = 60, y0 = 150;  // the hero in reach stays in view
    // The boss's own class walks; a boss whose class is not written yet walks as a test boss.
    const auto walkTo = [&](int targetX, int targetY) -> TBoss& {
      const TBossValues& values = *FindBossValues(c.type);
      Level().SpawnSprite(10, values.Kind, x0, y0, 0, 0, 0);
      TBoss* own = Level().SpriteAs<TBoss>(10);
      TBoss& boss = own != nullptr ? *own : PutTestBoss(10, c.type, x0, y0);
      boss.Energy = 300;
      boss.BaseFrame = static_cast<uint16_t>(BossSheet(c.type));
      boss.SetState(esWalk, 0);
      boss.TargetX = targetX;
      boss.TargetY = targetY;
      return boss;
    };

    // Pictures through the wrap, the step and facing, the footsteps and their samples.
    {
      TBoss& boss = walkTo(x0 + 2000, y0 + 2000);
      std::vector<int> pictures, shakes, xs, ys;
      std::vector<int> expectedShakes;
      for (size_t i = 0; i < c.pictures.size(); ++i) {
        ArtSystem->ShakeCount = 0;
        Tick();
        pictures.push_back(boss.Frame - BossSheet(c.type));
        if (ArtSystem->ShakeCount != 0) shakes.push_back(boss.StateTick);
        xs.push_back(boss.X);
        ys.push_back(boss.Y);
      }
      EXPECT_EQ(pictures, c.pictures);
      EXPECT_EQ(shakes, c.footsteps);
      EXPECT_EQ(boss.State, esWalk);
      EXPECT_EQ(xs[0], x0 + c.stepX);
      EXPECT_EQ(ys[0], y0 + c.stepY);
      EXPECT_EQ(xs[1] - xs[0], c.stepX);
      EXPECT_EQ(boss.MirrorX, 0);
      const std::vector<int> samples = TakeSamples();
      EXPECT_EQ(samples, c.sample > 0 ? std::vector<int>(c.footsteps.size(), c.sample) : std::vector<int>{});
    }
    // Leftwards and upwards it turns left.
    {
      TBoss& boss = walkTo(x0 - 2000, y0 - 2000);
      boss.MirrorX = 0;
      Tick();
      EXPECT_EQ(boss.X, x0 - c.stepX);
      EXPECT_EQ(boss.Y, y0 - c.stepY);
      EXPECT_EQ(boss.MirrorX, 1);
    }
    // Within the tolerance it takes no step, and standing still ends the walk.
    {
      TBoss& boss = walkTo(x0 + c.toleranceX, y0 - c.toleranceY);
      boss.MirrorX = 1;
      Tick();
      EXPECT_EQ(boss.X, x0);
      EXPECT_EQ(boss.Y, y0);
      EXPECT_EQ(boss.MirrorX, 1);
      EXPECT_EQ(boss.State, esIdle);
      EXPECT_EQ(boss.StateTick, 0);
    }
    {
      TBoss& boss = walkTo(x0 + c.toleranceX + 1 + 1000, y0 + c.toleranceY);
      Tick();
      EXPECT_EQ(boss.X, x0 + c.stepX);
      EXPECT_EQ(boss.Y, y0);
    }
    // It stops once nearer than the stop limits in both directions.
    {
      TBoss& boss = walkTo(x0 + c.stepX + c.stopX - 1, y0 + c.stepY + c.stopY - 1);
      Tick();
      EXPECT_EQ(boss.State, esIdle);
    }
    {
      TBoss& boss = walkTo(x0 + c.stepX + c.stopX, y0 + c.stepY + c.stopY - 1);
      Tick();
      EXPECT_EQ(boss.State, esWalk);
    }
    // A wall in the way ends the walk where it stands.
    {
      Level().Walls[1] = TLevelWall{"POST", wkObstacle, static_cast<int16_t>(x0 + 60), 100,
                                    static_cast<int16_t>(x0 + 60), 200, 1};
      TBoss& boss = walkTo(x0 + 2000, y0);
      boss.X = static_cast<int16_t>(x0 + 60 - boss.HalfWidth - 2);
      const int16_t before = boss.X;
      Tick();
      EXPECT_EQ(boss.X, before);
      EXPECT_EQ(boss.State, esIdle);
      Level().Walls[1] = TLevelWall{};
    }
    // A hero within its reach (plus the hero's half width 20) starts its attack, busy or not.
    for (const int beyond : {0, 1}) {
      TBoss& boss = walkTo(x0 + 2000, y0);
      THero& hero = *Level().HeroAt(Player(1).HeroSlot);
      hero.X = static_cast<int16_t>(x0 + c.stepX + c.reach + 20 + beyond);
      hero.Y = y0;
      hero.Busy = 1;
      if (beyond == 0 && c.reachDraw > 0) QueueRandom(c.reachDraw, 0);
      Tick();
      EXPECT_EQ(boss.State, beyond == 0 ? esAttack : esWalk) << "beyond " << beyond;
      if (beyond == 0) {
        EXPECT_EQ(boss.TargetHero, hero.Slot);
      }
      hero.X = 300;
      hero.Y = 60;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Dying

TEST_F(Boss, DyingBodyBlinksFromTick81AndLeavesAtTick100) {
  TestBoss& boss = PutTestBoss(10, etScytheAlien, 100, 150, 0);
  boss.SetState(esDying, 78);
  boss.OnTick = [](TestBoss& b) {
    b.NextTick();
    b.DyingBlink();
  };
  const std::vector<int> blend = Trace([&] { return boss.BlendMode; }, 22);
  std::vector<int> expected = {0, 0};  // ticks 79, 80
  for (int t = 81; t <= 100; ++t) expected.push_back(t % 2);
  EXPECT_EQ(blend, expected);
  EXPECT_EQ(boss.Kind, 0);
  EXPECT_EQ(boss.StateTick, 100);
}

// ---------------------------------------------------------------------------------------------
// A held hero is never left hanging

class HeldHero : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    hero = &PutHero(200, 150);
    Hold();
  }
  // The spider-typed boss holds the hero in its web hold; only its tick moves on.
  void Hold() {
    boss = &PutTestBoss(20, etSpider, 140, 150);
    boss->SetState(esWebHold, 101);
    boss->HeldHero = hero->Slot;
    boss->OnTick = [](TestBoss& b) {
      if (b.State == esWebHold) b.NextTick();
    };
    hero->GrabbedByEnemy(999);
    hero->Z = 80;
  }
  void ExpectSetDown() {
    EXPECT_EQ(hero->State, hsStand);
    EXPECT_EQ(hero->Z, 0);
    EXPECT_EQ(boss->HeldHero, 0);
  }
  THero* hero = nullptr;
  TestBoss* boss = nullptr;
};

TEST_F(HeldHero, StaysHeldWhileTheBossHolds) {
  Tick();
  Tick();
  EXPECT_EQ(hero->State, hsHeld);
  EXPECT_EQ(hero->Z, 80);
  EXPECT_EQ(boss->HeldHero, hero->Slot);
}

TEST_F(HeldHero, IsSetDownWhenAHitOrAKillTakesTheBossOutOfItsHold) {
  for (const bool kill : {false, true}) {
    Hold();
    // A flinch from a blow in the tick after the hand-over, or the script's kill (which ignores
    // untouchability): the boss's next tick finds itself hurt.
    if (kill) {
      boss->TakeHit(9999, 1, 0, 0);
    } else {
      boss->TakeHit(10, 0, 0, 0);
    }
    Tick();
    SCOPED_TRACE(kill ? "kill" : "flinch");
    ExpectSetDown();
  }
}

TEST_F(HeldHero, IsSetDownWhenTheBossLeavesItsHoldOnItsOwn) {
  boss->OnTick = [](TestBoss& b) { b.SetState(esClimb, 0); };
  Tick();
  ExpectSetDown();
}

TEST_F(HeldHero, IsSetDownAtOnceWhenTheScriptRemovesTheBoss) {
  TSprite& sprite = *boss;
  sprite.Remove();
  ExpectSetDown();
  EXPECT_EQ(boss->Kind, 0);
}

TEST_F(HeldHero, AHeroNoLongerHeldOrAStaleSlotIsOnlyForgotten) {
  hero->SetState(hsHurt, 0);  // broke free and was hit meanwhile
  hero->Z = 40;
  boss->TakeHit(10, 0, 0, 0);
  boss->Update();  // the boss's own tick alone: the hero is left as it is
  EXPECT_EQ(hero->State, hsHurt);
  EXPECT_EQ(hero->Z, 40);
  EXPECT_EQ(boss->HeldHero, 0);

  // A slot that no longer holds a hero.
  boss->HeldHero = 100;
  Level().SpawnSprite(100, skImpact, 10, 10, 0, 0, 0);
  boss->SetState(esIdle, 0);
  Tick();
  EXPECT_EQ(boss->HeldHero, 0);
}

}  // namespace
}  // namespace boss_testing
