// The alien bosses: the warrior's claw combo, leap, knock-down and entrances; the scythe
// alien's dash, spin and jump-in; killing hits that skip the knock-down flight; the hydra's
// tentacle limit, touch, spit, untouchable knock-down, flinch and sinking death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/game_sprites_enemyshots.h"
#include "boss_fixture.h"

namespace boss_testing {
namespace {

using AlienWarrior = BossFixture;
using ScytheAlien = BossFixture;

// ---------------------------------------------------------------------------------------------
// The warrior

TEST_F(AlienWarrior, AFirstClawThatHitsBringsTheSecondAFirstThatMissesEndsTheCombo) {
  // The boss stands at x 80, so the hero is 120 away in the first round and 220 away in the
  // second; only the first distance lets the claw connect.
  for (const bool inReach : {true, false}) {
    SCOPED_TRACE(inReach ? "hit" : "miss");
    THero& hero = PutHero(inReach ? 200 : 300, 150);
    auto& boss = PutBoss<TBAlienWarrior>(20, 80, 150);
    hero.Energy = 120;
    boss.SetState(esAttack, 0);
    // Empties the list of sounds played so far, so the comparison below covers the combo alone.
    TakeSamples();
    std::vector<int> ticks, heroPhases;
    // Values are recorded after the tick, so the tick that leaves the attack state is listed too:
    // its closing 0 is the start tick of the idle state. The bound of 12 is the length of the full
    // combo.
    for (int i = 0; i < 12 && boss.State == esAttack; ++i) {
      Tick();
      ticks.push_back(boss.StateTick);
      heroPhases.push_back(hero.State == hsHurt ? hero.Phase : -1);
    }
    if (inReach) {
      // The blow lands on the sixth tick, and instead of 6 the state tick reads 11, where the
      // second claw begins. A miss runs on through 6, 7 and 8 and then ends. Index 5 of heroPhases
      // is that sixth tick, index 10 the one that reads 16.
      EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 0}));
      EXPECT_EQ(hero.Energy, 100);
      EXPECT_EQ(heroPhases[5], 0) << "the first blow makes the hero flinch";
      EXPECT_EQ(heroPhases[10], 101) << "the second knocks it down";
      EXPECT_EQ(TakeSamples(), (std::vector<int>{3, 3}));
    } else {
      EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
      EXPECT_EQ(hero.Energy, 120);
      EXPECT_EQ(TakeSamples(), (std::vector<int>{2}));
    }
    EXPECT_EQ(boss.State, esIdle);
  }
}

TEST_F(AlienWarrior, LeapsOntoItsTargetAndLandsWithAShockThatKnocksDown) {
  THero& hero = PutHero(260, 160);
  auto& boss = PutBoss<TBAlienWarrior>(20, 100, 150);
  boss.SetState(esLeap, 0);
  boss.TargetHero = hero.Slot;
  std::vector<int> heights;
  for (int t = 1; t <= 19; ++t) {
    // Cleared before each tick, so the value read after the loop can only come from tick 19, the
    // landing.
    ArtSystem->ShakeCount = 0;
    Tick();
    heights.push_back(boss.Z);
    EXPECT_EQ(boss.Untouchable, 1) << "tick " << t;
  }
  EXPECT_EQ(boss.LeapDX, 10);  // 160 / 16
  EXPECT_EQ(boss.LeapDY, 1);   // 10 / 16 rounded
  EXPECT_EQ(heights[1], 0);
  EXPECT_EQ(heights[2], 32);  // tick 3: 44 - 12
  EXPECT_EQ(heights.back(), 0);
  // The step is the distance split over 16, but the boss moves 17 times, on ticks 3 to 19. It
  // comes down at 270, 10 past the spot where the hero was placed.
  EXPECT_EQ(boss.X, 100 + 17 * 10);
  EXPECT_EQ(Shake(), 12);
  EXPECT_EQ(hero.Energy, 120 - 15);
  EXPECT_EQ(hero.Phase, 101);
  Tick(6);
  EXPECT_EQ(boss.State, esIdle);

  // Without a target it gives up on its first tick.
  boss.SetState(esLeap, 0);
  // Slots are numbered from 1, so 0 stands for no hero.
  boss.TargetHero = 0;
  Tick();
  EXPECT_EQ(boss.State, esIdle);
  EXPECT_EQ(boss.Untouchable, 0);
}

TEST_F(AlienWarrior, KnockDownFlightEndsOnTheFloorWithFifteenUntouchableTicks) {
  PutHero(300, 60);
  auto& boss = PutBoss<TBAlienWarrior>(20, 150, 150);
  boss.MirrorX = 1;  // faces left: thrown back to the right
  boss.TakeHit(10, 1, 0, 0);
  std::vector<int> heights;
  while (boss.State == esHurt) {
    Tick();
    heights.push_back(boss.Z);
    // The flight is untouchable up to tick 120. The ticks on the floor after that are left
    // unchecked here.
    if (boss.StateTick <= 120 && boss.State == esHurt) {
      EXPECT_EQ(boss.Untouchable, 1);
    }
    // Stops the test if the boss stays in its hurt state, which would otherwise keep the loop
    // running for good.
    ASSERT_LT(heights.size(), 40u);
  }
  // Ticks 102 to 127.
  EXPECT_EQ(heights.size(), 26u);
  // Index 0 belongs to tick 102, so index 18 is tick 120. Those 19 ticks each move the boss 7,
  // which gives the 133 checked below.
  EXPECT_EQ(heights[0], 18);
  EXPECT_EQ(heights[18], 0) << "back on the floor at tick 120";
  EXPECT_EQ(boss.X, 150 + 19 * 7);
  EXPECT_EQ(boss.State, esIdle);
  EXPECT_EQ(boss.StateTick, 14);
  EXPECT_EQ(boss.InvulnerableTicks, 15);
  // The hurt state is over by now, so it is the timer of 15 that keeps the boss untouchable on
  // this tick.
  Tick();
  EXPECT_EQ(boss.Untouchable, 1);
}

TEST_F(AlienWarrior, FallsInOrLandsAtOnceAndRoarsWhenItStandsUp) {
  PutHero(300, 60);
  // Spawn mode 2: from height 300, faster each tick.
  auto& boss = EnterBoss<TBAlienWarrior>(20, 200, 150, smDrop);
  ASSERT_EQ(boss.Z, 300);
  TakeSamples();
  int ticks = 0;
  while (boss.Z > 0 && ticks < 40) {
    ArtSystem->ShakeCount = 0;
    Tick();
    ++ticks;
    EXPECT_EQ(boss.Untouchable, 1);
  }
  // Twelve ticks add up to 276 and leave the boss 24 above the floor; the thirteenth brings the
  // sum to 312.
  EXPECT_EQ(ticks, 13);  // 12 + 14 + ... + 36 passes 300
  EXPECT_EQ(Picture(boss), 19);
  EXPECT_EQ(boss.StateTick, 101);
  EXPECT_EQ(Shake(), 12);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{1}));
  Tick();
  EXPECT_EQ(Picture(boss), 20);
  Tick(28);
  EXPECT_EQ(boss.State, esIdle);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{17}));

  // Spawn mode 15: only the landing pose.
  auto& landed = EnterBoss<TBAlienWarrior>(21, 200, 150, smLeapIn);
  // The landing of the first boss left its shake count behind. Without this reset the check for 0
  // below would fail whatever the second boss did.
  ArtSystem->ShakeCount = 0;
  Tick();
  EXPECT_EQ(Picture(landed), 20);
  EXPECT_EQ(landed.Z, 0);
  EXPECT_EQ(Shake(), 0);
}

TEST_F(AlienWarrior, StandsStillInADropStateItHasNoPhaseFor) {
  PutHero(300, 60);
  auto& boss = PutBoss<TBAlienWarrior>(20, 200, 150);
  // The tick count is set far past the landing phase, which starts at 101. Thirty ticks from there
  // must neither move the boss nor end the state.
  boss.SetState(esDropIn, 1000);
  Tick(30);
  EXPECT_EQ(boss.State, esDropIn);
  EXPECT_EQ(boss.X, 200);
  EXPECT_EQ(boss.Y, 150);
  EXPECT_EQ(boss.Z, 0);
}

// ---------------------------------------------------------------------------------------------
// The scythe alien

TEST_F(ScytheAlien, DashesAtAFarTargetAndAWallEndsTheDash) {
  PutHero(300, 150);
  auto& boss = PutBoss<TBScytheAlien>(20, 100, 150);
  // The next tick is 12, on which the idle state makes its decision. The draws are queued in the
  // order that decision asks for them, each as a range and the result to give.
  boss.SetState(esIdle, 11);
  QueuePickTarget();
  QueueRandom(3, 2);  // no approach
  QueueRandom(4, 0);  // dash
  Tick();
  ASSERT_EQ(boss.State, esCharge);
  EXPECT_EQ(boss.DashDX, 12);
  EXPECT_EQ(boss.DashDY, 0);

  Level().Walls[1] = TLevelWall{"POST", wkObstacle, 180, 100, 180, 200, 1};
  boss.SetState(esCharge, 0);
  // The boss's edge is 2 short of the wall, less than one dash step of 12. DashDX still holds the
  // value from the decision above, since the state is set by hand here.
  boss.X = 180 - boss.HalfWidth - 2;
  Tick(15);
  EXPECT_EQ(boss.State, esCharge);
  Tick();  // tick 16: the first step meets the wall
  EXPECT_EQ(boss.State, esIdle);
}

TEST_F(ScytheAlien, EachDashTickStrikesAHeroInFrontAndOneBehind) {
  StartGame(2, {1, 2, 3});
  auto& boss = PutBoss<TBScytheAlien>(20, 150, 150);
  // Tick 16 is the first that moves, so starting at 15 makes the single tick below a dash step.
  // DashDX is set by hand because no decision has run.
  boss.SetState(esCharge, 15);
  boss.DashDX = 12;
  // After the tick's step the boss stands at 162: within 100 + 20 in front, 30 + 20 behind.
  THero& front = PutHero(162 + 120, 150, 1);
  THero& behind = PutHero(162 - 50, 150, 2);
  // Both heroes stand exactly at the limit of their side, 120 in front and 50 behind, so a reach
  // shorter by 1 would miss one of them.
  const int16_t frontEnergy = front.Energy, behindEnergy = behind.Energy;
  Tick();
  EXPECT_EQ(boss.X, 162);
  EXPECT_EQ(front.Energy, frontEnergy - 15);
  EXPECT_EQ(behind.Energy, behindEnergy - 15);
  EXPECT_EQ(boss.MirrorX, 0) << "it turns back after the blow behind";
  EXPECT_EQ(boss.Untouchable, 1);
}

TEST_F(ScytheAlien, SpinLeavesAnAfterImageEachTick) {
  PutHero(300, 60);
  auto& boss = PutBoss<TBScytheAlien>(20, 150, 150);
  boss.SetState(esSpecialAttack, 5);
  QueueRandom(5, 4);  // x + 2
  QueueRandom(3, 2);  // z + 2
  Tick();
  EXPECT_EQ(boss.Untouchable, 1);
  EXPECT_EQ(boss.MirrorX, 1) << "turns about on even ticks";
  const std::vector<TFadingImage*> images = All<TFadingImage>();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]->X, 152);
  EXPECT_EQ(images[0]->Z, 2);
  // The image carries the facing the boss has after turning on this tick, not the one it had
  // before.
  EXPECT_EQ(images[0]->MirrorX, 1);
  EXPECT_EQ(images[0]->Frame, boss.Frame);
  EXPECT_EQ(Picture(boss), 21);
}

TEST_F(ScytheAlien, JumpsInFromTheRightAndWalksOnUntouchable) {
  PutHero(100, 60);
  auto& boss = EnterBoss<TBScytheAlien>(20, 600, 120, smBossEntrance);
  TakeSamples();
  const std::vector<int> heights = Trace([&] { return boss.Z; }, 20);
  EXPECT_EQ(heights[0], 19);
  EXPECT_EQ(heights.back(), 0);
  // Twenty ticks carry it 240 to the left and 40 down, an average of 12 and 2 a tick.
  EXPECT_EQ(boss.X, 600 - 240);
  EXPECT_EQ(boss.Y, 120 + 40);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{1}));
  Tick(42);
  EXPECT_EQ(boss.State, esWalk);
  // The walk's target is 370 to the left of the landing spot, at -10.
  EXPECT_EQ(boss.TargetX, 360 - 370);
  EXPECT_EQ(boss.Untouchable, 1);
  Tick(3);
  EXPECT_EQ(boss.State, esWalk);
  EXPECT_EQ(boss.Untouchable, 1);
}

// ---------------------------------------------------------------------------------------------
// Killing hits

TEST_F(BossFixture, KillingHitOnTheWarriorOrTheScytheAlienStartsDyingAtOnce) {
  PutHero(300, 60);
  auto& warrior = PutBoss<TBAlienWarrior>(20, 100, 150, 30);
  auto& scythe = PutBoss<TBScytheAlien>(21, 200, 150, 30);
  warrior.TakeHit(9999, 1, 0, 0);
  scythe.TakeHit(9999, 1, 0, 0);
  // The hits were dealt outside a tick. Dropping the sounds up to here shows that both 18s come
  // from the tick that starts the dying.
  TakeSamples();
  Tick();
  EXPECT_EQ(warrior.State, esDying);
  EXPECT_EQ(scythe.State, esDying);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{18, 18}));
  // After 100 dying ticks the warrior still holds its slot with its kind; the next tick frees it.
  Tick(99);
  EXPECT_EQ(warrior.Kind, 103);
  Tick();
  EXPECT_EQ(warrior.Kind, 0);
  EXPECT_EQ(scythe.Kind, 0);
}


// ---------------------------------------------------------------------------------------------
// The hydra

using Hydra = BossFixture;

// Counts by kind alone, whatever the energy, so dead sprites that still hold a slot are included.
int CountKind(TLevel& level, int16_t kind) {
  int n = 0;
  for (int slot = 1; slot <= 128; ++slot) n += level.SpriteAt(slot)->Kind == kind ? 1 : 0;
  return n;
}

TEST_F(Hydra, RaisesTentaclesWhileFewerThanPlayersPlusDifficultyPlusOneStand) {
  struct Case {
    int16_t players, difficulty, present;
    bool raised;
  };
  // Each pair has one scene just below the limit and one at it, for limits of 2, 3 and 5.
  const Case cases[] = {
      {1, 0, 1, true}, {1, 0, 2, false},  // one player at "Easy": 2
      {1, 1, 2, true}, {1, 1, 3, false},
      {2, 2, 4, true}, {2, 2, 5, false},  // two players at "Hard": 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + " players, difficulty " + std::to_string(c.difficulty) + ", " +
                 std::to_string(c.present) + " present");
    // The boss and tentacles of the previous case would otherwise stay in their slots and be
    // counted again.
    ClearSlots();
    StartGame(c.players, {1, 2, 3}, c.difficulty);
    for (int p = 1; p <= c.players; ++p) PutHero(static_cast<int16_t>(400 + 20 * p), 60, p);
    auto& boss = PutBoss<TBHydra>(10, 300, 150);
    boss.MirrorX = 1;  // as every tick leaves it
    boss.SetState(esIdle, 24);
    // Tentacles the script placed count too, dead ones included.
    for (int i = 0; i < c.present; ++i) {
      Level().SpawnSprite(40 + i, 108, 200, 150, 0, 0, 0);
      Level().EnemyAt(40 + i)->Energy = i == 0 ? 0 : 40;
    }
    QueueRandom(c.players, 0);  // the target
    QueueRandom(3, 0);          // a tentacle
    // The place and the standing tick are drawn only when a tentacle is raised. Queued in a
    // refused case, they would stand in front of the draw for the spit.
    if (c.raised) {
      QueueRandom(100, 30);  // 80 to the left
      QueueRandom(100, 70);  // 20 down
      QueueRandom(7, 3);     // its standing tick
    }
    QueueRandom(8, 1);  // no spit
    // Only the boss is updated, not the whole scene, so the new tentacle is checked as it was
    // raised, before a tick of its own.
    boss.Update();
    EXPECT_EQ(CountKind(Level(), 108), c.present + (c.raised ? 1 : 0));
    if (c.raised) {
      const TEnemy* tentacle = Level().EnemyAt(128);
      ASSERT_NE(tentacle, nullptr);
      EXPECT_EQ(tentacle->X, 300 - 80);
      EXPECT_EQ(tentacle->Y, 150 + 20);
      EXPECT_EQ(tentacle->State, esDive);
      EXPECT_EQ(tentacle->StateTick, 10);
      EXPECT_EQ(tentacle->Score, 0);
      // With one player at difficulty 1 this gives 40 * 2 / 2 = 40, with two players at difficulty
      // 2 it gives 40 * 3 / 2 = 60.
      EXPECT_EQ(tentacle->Energy, c.difficulty == 0 ? 30 : 40 * (c.players == 2 ? 3 : 2) / 2);
    }
  }
}

TEST_F(Hydra, AKnockDownNeitherMovesNorTurnsItButMakesItUntouchableFor40Ticks) {
  PutHero(500, 60);
  auto& boss = PutBoss<TBHydra>(20, 300, 150);
  boss.SetState(esIdle, 3);
  Tick();
  boss.TakeHit(10, 1, 0, 0);
  Tick();
  EXPECT_EQ(boss.X, 300);
  EXPECT_EQ(boss.Y, 150);
  EXPECT_EQ(boss.Z, 6);
  EXPECT_EQ(boss.MirrorX, 1);
  // The state tick has started over, but at 1 and not in the hundreds as in the warrior's flight.
  EXPECT_EQ(boss.StateTick, 1);
  std::vector<int> untouchable = {boss.Untouchable};
  for (int i = 0; i < 39; ++i) {
    Tick();
    untouchable.push_back(boss.Untouchable);
  }
  // The list has 40 entries, one from the tick after the hit and 39 from the loop. The last is 0
  // because the timer runs out within that tick.
  std::vector<int> expected(39, 1);
  expected.push_back(0);  // the tick the timer runs out
  EXPECT_EQ(untouchable, expected);
}

TEST_F(Hydra, HurtsOnTouchWithItsBodyAndItsHeadsWhileItLives) {
  StartGame(2, {1, 2, 3});
  THero& body = PutHero(300 - 40, 155, 1);
  THero& heads = PutHero(300 + 60 + 50, 125, 2);
  auto& boss = PutBoss<TBHydra>(20, 300, 150);
  boss.SetState(esIdle, 3);
  const int16_t e1 = body.Energy, e2 = heads.Energy;
  boss.Update();
  EXPECT_EQ(body.Energy, e1 - 8);
  EXPECT_EQ(heads.Energy, e2 - 8);
  EXPECT_EQ(body.Phase, 101);
  EXPECT_EQ(boss.X, 300);

  // The hero is put back on its feet, so that lying knocked down cannot be what spares it in the
  // second update.
  body.SetState(hsStand, 0);
  boss.Energy = 0;
  boss.SetState(esDying, 3);
  boss.Update();
  EXPECT_EQ(body.Energy, e1 - 8) << "a dying hydra no longer hurts";
}

TEST_F(Hydra, SpitsThreeTimesAtItsTargetsSpot) {
  THero& hero = PutHero(100, 160);
  auto& boss = PutBoss<TBHydra>(20, 300, 150);
  boss.SetState(esRangedAttack, 7);
  boss.TargetHero = hero.Slot;
  boss.MirrorX = 1;
  Level().CameraX = 0;
  QueueRandom(51, 35);  // 10 beyond the hero
  QueueRandom(21, 15);  // 5 beyond it
  TakeSamples();
  boss.Update();
  std::vector<TEnemyShot*> spits = All<TEnemyShot>();
  ASSERT_EQ(spits.size(), 1u);
  EXPECT_EQ(spits[0]->ShotType, estLobbedSpit);
  EXPECT_EQ(spits[0]->X, 300 - 40);
  EXPECT_EQ(spits[0]->Z, 20);
  EXPECT_EQ(spits[0]->BaseFrame, BossSheet(etHydra) + 11);
  // The distance is measured from the boss's own x and not from the spit's start at 260: 100 + 10
  // - 300 = -190. In depth it is 160 + 5 - 150 = 15, and 0.75 rounds to 1.
  EXPECT_EQ(spits[0]->DX, -10);  // -190 / 20 = -9.5, to the even -10
  EXPECT_EQ(spits[0]->DY, 1);    // 15 / 20
  EXPECT_EQ(TakeSamples(), (std::vector<int>{28}));
  Tick(5);  // ticks 9 to 13
  EXPECT_EQ(boss.State, esIdle);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{28, 28}));
}

TEST_F(Hydra, FlinchesWhenATentacleDiesAndSinksIntoTheFloorWhenItDies) {
  PutHero(500, 60);
  auto& boss = PutBoss<TBHydra>(20, 300, 150);
  // Hurt tick 200 is where the flinch begins, apart from the knock-down.
  boss.SetState(esHurt, 200);
  TakeSamples();
  const std::vector<int> pictures = Trace([&] { return Picture(boss); }, 22);
  EXPECT_EQ(pictures[0], 15);
  EXPECT_EQ(pictures[1], 16);
  EXPECT_EQ(pictures[3], 15);
  EXPECT_EQ(boss.State, esIdle);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{29}));

  boss.Energy = 0;
  boss.SetState(esDying, 0);
  // From 6 down to -10 the body sinks 16 within the first 60 ticks. The slot is free after 100.
  boss.Z = 6;
  Tick(60);
  EXPECT_EQ(boss.Z, -10);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{27}));
  Tick(40);
  EXPECT_EQ(boss.Kind, 0);
}

TEST_F(Hydra, EnteredToWalkItStandsStill) {
  PutHero(500, 60);
  auto& boss = EnterBoss<TBHydra>(20, 300, 150, smWalkInRight);
  Tick(10);
  // The walk state lasts, yet the position stays as placed: for the hydra this state brings no
  // movement.
  EXPECT_EQ(boss.State, esWalk);
  EXPECT_EQ(boss.X, 300);
  EXPECT_EQ(boss.Y, 150);
}

}  // namespace
}  // namespace boss_testing
