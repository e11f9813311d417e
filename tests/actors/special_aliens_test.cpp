// The special aliens: the tentacle's sway, lash and dive, and the hydras its death makes flinch;
// the raft's drift, flinch, sinking and rider; the rough rider's ram, shots and wreck; the
// exploding alien's blast, with and without a kill.
#include <gtest/gtest.h>

#include "actors/game_enemy_specials.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/kinds_scene_fixture.h"

namespace {

using kinds_testing::EnemySheet;
using kinds_testing::KindsSceneFixture;

class SpecialAliensTest : public KindsSceneFixture {
 protected:
  // A solid obstacle wall from (x1, y1) to (x2, y2) in wall entry 1.
  void Wall(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    TLevelWall& wall = Level().Walls[1];
    wall.Kind = wkObstacle;
    wall.Solid = 1;
    wall.X1 = x1;
    wall.Y1 = y1;
    wall.X2 = x2;
    wall.Y2 = y2;
  }

  // A shot of the hero's that hits whatever stands at (x, y) with the damage.
  void ShootAt(const THero& hero, int16_t x, int16_t y, int32_t damage, uint8_t knockdown = 0) {
    TPlayerShot shot;
    shot.Kind = skPlayerShot;
    shot.X = x;
    shot.Y = y;
    shot.Setup(pstGun, 150, hero.Slot);
    shot.HitEnemies(0, damage, knockdown, 0, 0);
  }
};

TEST_F(SpecialAliensTest, TheTentacleSwaysThenLashesAHeroInReach) {
  TETentacle& tentacle = Place<TETentacle>(200, 150);
  THero& hero = Hero100(1, 240, 150);  // 40 away: within its reach of 50 plus the hero's 20
  // The sway over the idle cycle, then the decision at the cycle's 0 and the lash.
  const std::vector<int> idle = Trace<int>(15, [&] { Tick(); }, [&] { return Offset(tentacle); });
  EXPECT_EQ(idle, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2}));
  EXPECT_EQ(tentacle.Z, 16);
  Tick();
  EXPECT_EQ(tentacle.State, esAttack);
  EXPECT_EQ(tentacle.TargetHero, hero.Slot);
  TakeSamples();
  const std::vector<int> lash = Trace<int>(12, [&] { Tick(); }, [&] { return Offset(tentacle); });
  EXPECT_EQ(lash, (std::vector<int>{8, 8, 9, 9, 9, 10, 11, 12, 12, 12, 10, 10}));
  EXPECT_EQ(hero.Energy, 85);  // the lash at tick 9
  EXPECT_EQ(TakeSamples(), (std::vector<int>{3}));
  EXPECT_EQ(tentacle.State, esIdle);
  EXPECT_EQ(tentacle.StateTick, 0);
}

TEST_F(SpecialAliensTest, TheDiveResurfacesBehindTheTargetPointOrWhereItWas) {
  const struct {
    const char* what;
    bool target;
    int32_t turn;  // the Random(2) draw at tick 20; -1 none
    bool wall;
    int16_t x;
    uint8_t mirrorX;
  } cases[] = {
      {"no target hero: up again where it went down", false, -1, false, 200, 1},
      {"facing as the hero: 48 behind the point", true, 1, false, 252, 0},
      {"turned: 48 the other way", true, 0, false, 348, 1},
      {"a wall stops the steps back", true, 0, true, 342, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSlots();
    Level().Walls[1].Kind = 0;
    if (c.wall) Wall(360, 100, 360, 200);
    THero& hero = Hero100(1, 300, 150);
    TETentacle& tentacle = Place<TETentacle>(200, 150);
    tentacle.SetState(esDive, 0);
    tentacle.Z = 16;
    if (c.target) {
      tentacle.TargetHero = hero.Slot;
      tentacle.TargetX = 300;
      tentacle.TargetY = 152;
    }
    TakeSamples();
    std::vector<int> frames, heights, untouchable;
    for (int tick = 1; tick <= 38; ++tick) {
      if (tick == 20 && c.turn >= 0) QueueRandom(2, c.turn);
      tentacle.Update();
      frames.push_back(Offset(tentacle));
      heights.push_back(tentacle.Z);
      untouchable.push_back(tentacle.Untouchable);
    }
    EXPECT_EQ(tentacle.X, c.x);
    EXPECT_EQ(tentacle.Y, c.target ? 152 : 150);
    EXPECT_EQ(tentacle.MirrorX, c.mirrorX);
    EXPECT_EQ(tentacle.State, esIdle);
    EXPECT_EQ(tentacle.StateTick, 14);  // deciding two ticks later
    EXPECT_EQ(TakeSamples(), (std::vector<int>{26, 26}));
    std::vector<int> expectedFrames = {4, 4, 5, 5, 6, 6, 7, 7, 7, 7};
    expectedFrames.insert(expectedFrames.end(), 20, -1);
    expectedFrames.insert(expectedFrames.end(), {7, 7, 6, 6, 5, 5, 4, 4});
    EXPECT_EQ(frames, expectedFrames);
    std::vector<int> expectedHeights(7, 16);
    expectedHeights.insert(expectedHeights.end(), {8, 2});
    expectedHeights.insert(expectedHeights.end(), 21, -5);
    expectedHeights.insert(expectedHeights.end(), {2, 8});
    expectedHeights.insert(expectedHeights.end(), 6, 16);
    EXPECT_EQ(heights, expectedHeights);
    std::vector<int> expectedUntouchable(6, 0);
    expectedUntouchable.insert(expectedUntouchable.end(), 31, 1);
    expectedUntouchable.push_back(0);  // cleared by the return to idle
    EXPECT_EQ(untouchable, expectedUntouchable);
  }
}

TEST_F(SpecialAliensTest, ADyingTentacleMakesEveryLivingHydraFlinch) {
  TEnemy& hydraA = Dummy(110, etHydra, 300);
  TEnemy& hydraB = Dummy(110, etHydra, 300);
  TEnemy& deadHydra = Dummy(110, etHydra, 0);
  TETentacle& tentacle = Place<TETentacle>(200, 150, 0, 10);
  tentacle.TakeHit(20, 0, 0, hkOrdinary);
  ASSERT_EQ(tentacle.State, esHurt);
  ASSERT_EQ(tentacle.StateTick, 101);
  for (int tick = 102; tick < 120; ++tick) {
    Tick();
    ASSERT_EQ(hydraA.State, esIdle) << tick;
    ASSERT_EQ(tentacle.Untouchable, 1) << tick;
  }
  EXPECT_EQ(Offset(tentacle), 18);
  Tick();
  EXPECT_EQ(tentacle.State, esDying);
  for (const TEnemy* hydra : {&hydraA, &hydraB}) {
    EXPECT_EQ(hydra->State, esHurt);
    EXPECT_EQ(hydra->StateTick, 200);
  }
  EXPECT_EQ(deadHydra.State, esIdle);

  // It sinks a unit every fourth tick, blinks out and is gone after 60 ticks.
  TakeSamples();
  EXPECT_EQ(TickUntil([&] { return tentacle.Kind == 0; }, 100), 60);
  EXPECT_EQ(tentacle.Z, 16 - 15);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{27}));
}

TEST_F(SpecialAliensTest, ATentacleThatSurvivesAKnockDownGetsUpWithoutTouchingTheHydras) {
  TEnemy& hydra = Dummy(110, etHydra, 300);
  TETentacle& tentacle = Place<TETentacle>(200, 150, 0, 100);
  tentacle.TakeHit(5, 1, 0, hkOrdinary);
  std::vector<int> frames;
  for (int tick = 102; tick <= 125; ++tick) {
    if (tick == 125) QueueRandom(5, 2);
    Tick();
    frames.push_back(Offset(tentacle));
  }
  std::vector<int> expected = {15, 16, 16, 17, 17};
  expected.insert(expected.end(), 14, 18);
  expected.insert(expected.end(), {16, 16, -1, -1, -1});
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(tentacle.State, esIdle);
  EXPECT_EQ(tentacle.StateTick, 7);
  EXPECT_EQ(tentacle.Z, 10);
  EXPECT_EQ(hydra.State, esIdle);
}

TEST_F(SpecialAliensTest, TheRaftDriftsRightAndEveryHitIsAFlinch) {
  TESmallAlienRaft& raft = Place<TESmallAlienRaft>(100, 150);
  EXPECT_EQ(Trace<int>(3, [&] { Tick(); }, [&] { return raft.X; }), (std::vector<int>{101, 102, 103}));
  EXPECT_EQ(raft.Z, 16);
  // A knock-down that leaves it afloat plays the same ten-tick flinch as a plain hit.
  raft.TakeHit(5, 1, 0, hkOrdinary);
  std::vector<int> frames;
  for (int tick = 1; tick <= 10; ++tick) {
    Tick();
    frames.push_back(Offset(raft));
    if (tick == 1) {
      EXPECT_EQ(raft.StateTick, 1);
      EXPECT_EQ(raft.Z, 16);
    }
  }
  EXPECT_EQ(frames, (std::vector<int>{3, 3, 4, 4, 5, 5, 4, 4, 3, 3}));
  EXPECT_EQ(raft.State, esIdle);
  EXPECT_EQ(raft.X, 113);  // it drifted on through the flinch
  EXPECT_EQ(raft.MirrorX, 0);
}

TEST_F(SpecialAliensTest, ADestroyedRaftSinksAndItsSmallAlienJumpsOff) {
  TESmallAlienRaft& raft = Place<TESmallAlienRaft>(300, 150);
  raft.Update();  // afloat at height 16, facing right from now on
  raft.TakeHit(99, 0, 0, hkOrdinary);
  QueueRandom(7, 3);  // the small alien's standing entry, replaced by its jump-off
  raft.Update();
  EXPECT_EQ(raft.State, esDying);
  EXPECT_EQ(Offset(raft), 6);
  const auto riders = All<TEnemy>(102);
  ASSERT_EQ(riders.size(), 1u);
  const TEnemy& rider = *riders[0];
  EXPECT_EQ(rider.X, raft.X - 1 - 12);  // where the raft was before this tick's drift
  EXPECT_EQ(rider.Y, 151);
  EXPECT_EQ(rider.Z, 28);
  EXPECT_EQ(rider.State, esLeap);
  EXPECT_EQ(rider.StateTick, 0);
  EXPECT_EQ(rider.Untouchable, 1);
  EXPECT_EQ(rider.MirrorX, 0);
  EXPECT_EQ(rider.Energy, 60);  // its own default energy
  EXPECT_EQ(rider.BaseReach, rider.Reach);
  EXPECT_EQ(rider.BaseFrame, EnemySheet(etSmallAlien));
  EXPECT_EQ(rider.DeathEvent, 0);

  TakeSamples();
  std::vector<int> frames;
  int ticks = 0;
  while (raft.Kind != 0 && ticks < 100) {
    raft.Update();
    frames.push_back(Offset(raft));
    ++ticks;
  }
  EXPECT_EQ(ticks, 40);
  EXPECT_EQ(frames[3], 6);
  EXPECT_EQ(frames[4], 7);
  EXPECT_EQ(frames[8], 8);
  EXPECT_EQ(frames[12], 9);
  EXPECT_EQ(raft.Z, 16 - 20);  // a unit down every odd tick
  EXPECT_EQ(TakeSamples(), (std::vector<int>{27}));
}

TEST_F(SpecialAliensTest, ARaftIsRemovedOnceItIsNinetyUnitsBeyondTheView) {
  TESmallAlienRaft& drifting = Place<TESmallAlienRaft>(408, 100);
  int16_t lastX = drifting.X;
  for (int tick = 0; tick < 10 && drifting.Kind != 0; ++tick) {
    lastX = drifting.X;
    Tick();
  }
  EXPECT_EQ(lastX, 410);  // still kept at the margin of 90 ...
  EXPECT_EQ(drifting.X, 411);  // ... and gone one unit beyond it

  // One sinking while the view scrolls away goes before its forty ticks are up.
  TESmallAlienRaft& sinking = Place<TESmallAlienRaft>(100, 150);
  sinking.SetState(esDying, 0);
  Tick();
  ASSERT_NE(sinking.Kind, 0);
  Level().CameraX = 300;
  Tick();
  EXPECT_EQ(sinking.Kind, 0);
}

TEST_F(SpecialAliensTest, TheRoughRiderRamsAHeroInReachRatherThanShoot) {
  TERoughRider& rider = Place<TERoughRider>(100, 150);
  rider.StateTick = 14;
  THero& hero = Hero100(1, 200, 150);
  QueueRandom(1, 0);  // its target, the one player
  QueueRandom(3, 0);  // it would open fire, but a hero in reach is rammed
  Tick();
  EXPECT_EQ(rider.State, esAttack);
  std::vector<int> frames;
  for (int tick = 1; tick <= 12; ++tick) {
    if (tick == 12) QueueRandom(5, 4);
    Tick();
    frames.push_back(Offset(rider));
  }
  EXPECT_EQ(frames, (std::vector<int>{6, 6, 6, 7, 7, 8, 8, 8, 7, 7, 9, 9}));
  EXPECT_EQ(hero.Energy, 100 - 18);
  EXPECT_EQ(rider.State, esIdle);
  EXPECT_EQ(rider.StateTick, 4);
}

TEST_F(SpecialAliensTest, TheRoughRiderFiresTwoAimedShotsAtAHeroBeyondItsReach) {
  TERoughRider& rider = Place<TERoughRider>(100, 150);
  rider.StateTick = 14;
  Hero100(1, 250, 158);  // 150 away: out of reach (120 + 20), within 200 x 60
  QueueRandom(1, 0);     // its target
  QueueRandom(2, 1);     // no approach: a wander
  QueueRandom(210, 0);   // x from 50 to 260
  QueueRandom(50, 0);    // y from 125 to 175
  QueueRandom(3, 0);     // then it opens fire
  rider.Update();
  EXPECT_EQ(rider.State, esRangedAttack);
  TakeSamples();
  std::vector<int> frames;
  for (int tick = 1; tick <= 20; ++tick) {
    rider.Update();
    frames.push_back(Offset(rider));
    if (tick == 10) {
      const auto shots = All<TEnemyShot>(skEnemyShot);
      ASSERT_EQ(shots.size(), 1u);
      EXPECT_EQ(shots[0]->X, 140);
      EXPECT_EQ(shots[0]->Y, 150);
      EXPECT_EQ(shots[0]->Z, 82);
      EXPECT_EQ(shots[0]->MirrorX, 0);
      EXPECT_EQ(shots[0]->ShotType, estAimedShot);
      EXPECT_EQ(shots[0]->BaseFrame, EnemySheet(etRoughRider) + 20);
      EXPECT_EQ(shots[0]->DX, 9);  // 150 / 17 rounded
      EXPECT_EQ(shots[0]->DY, 0);
    }
  }
  EXPECT_EQ(All<TEnemyShot>(skEnemyShot).size(), 2u);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{28, 28}));
  std::vector<int> expected(6, 10);
  expected.insert(expected.end(), 14, 6);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(rider.State, esIdle);
  EXPECT_EQ(rider.StateTick, 0);
}

TEST_F(SpecialAliensTest, AWreckedRoughRiderLetsItsRiderJumpOffAndSlidesAway) {
  TERoughRider& rider = Place<TERoughRider>(100, 150);
  rider.TakeHit(999, 0, 0, hkOrdinary);
  rider.Update();  // the first hurt tick: knocked back 6, and wrecked
  EXPECT_EQ(rider.State, esDying);
  EXPECT_EQ(rider.X, 94);
  QueueRandom(7, 0);
  rider.Update();
  const auto riders = All<TEnemy>(102);
  ASSERT_EQ(riders.size(), 1u);
  EXPECT_EQ(riders[0]->X, 74);
  EXPECT_EQ(riders[0]->Y, 151);
  EXPECT_EQ(riders[0]->Z, 75);
  EXPECT_EQ(riders[0]->State, esLeap);
  EXPECT_EQ(riders[0]->Untouchable, 1);
  EXPECT_EQ(riders[0]->MirrorX, 0);  // as its entry chose it, left of the view's middle
  EXPECT_EQ(riders[0]->Energy, 60);

  int ticks = 1;
  while (rider.Kind != 0 && ticks < 100) {
    rider.Update();
    ++ticks;
    if (ticks == 12) {
      EXPECT_EQ(ArtSystem->ShakeCount, 4);
    }
    if (ticks == 31) {
      EXPECT_EQ(rider.BlendMode, 1);
    }
  }
  EXPECT_EQ(ticks, 42);
  EXPECT_EQ(rider.X, 94 - 20 - 25 - 40 - 20);
  EXPECT_EQ(Offset(rider), 19);
}

TEST_F(SpecialAliensTest, AnExplodingAlienKilledIsCreditedAndToldAndStillExplodes) {
  THero& hero = Hero100(1, 20, 150);
  TEExplodingAlien& alien = Place<TEExplodingAlien>(200, 150);
  Dummy(102, etSmallAlien, 50, 600, 150);  // keeps the kill wait from ending at once
  Level().Script.SetWait(wmKills, 1);
  Level().Script.KillCount = 5;
  ShootAt(hero, 200, 150, 99);
  EXPECT_EQ(Player(1).Score, 50);
  EXPECT_EQ(Level().Script.KillCount, 4);

  TakeSamples();
  int ticks = TickUntil([&] { return alien.State == esDying; }, 5);
  EXPECT_EQ(ticks, 1);
  ticks = TickUntil([&] { return !All<TEnemyShot>(skEnemyShot).empty(); }, 10);
  EXPECT_EQ(ticks, 6);
  const auto blasts = All<TEnemyShot>(skEnemyShot);
  EXPECT_EQ(blasts[0]->X, 200);
  EXPECT_EQ(blasts[0]->Z, 30);
  EXPECT_EQ(blasts[0]->ShotType, estBlast);
  EXPECT_EQ(blasts[0]->BaseFrame, EnemySheet(etExplodingAlien) + 15);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{42}));
  EXPECT_EQ(TickUntil([&] { return alien.Kind == 0; }, 60), 52 - 6);
  EXPECT_EQ(Player(1).Score, 50);
}

TEST_F(SpecialAliensTest, AnExplodingAlienThatSetsItselfOffIsNeitherCreditedNorTold) {
  const struct {
    const char* what;
    bool walksIntoReach;  // else a knock-down that leaves it energy
  } cases[] = {{"a hero in reach of its walk", true}, {"a knock-down it survives", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSlots();
    Hero100(1, 240, 150);
    TEExplodingAlien& alien = Place<TEExplodingAlien>(200, 150);
    Dummy(102, etSmallAlien, 50, 600, 150);
    Level().Script.SetWait(wmKills, 1);
    Level().Script.KillCount = 5;
    if (c.walksIntoReach) {
      alien.SetState(esWalk, 0);
      alien.TargetX = 400;
      alien.TargetY = 150;
    } else {
      alien.TakeHit(5, 1, 0, hkOrdinary);
    }
    Tick();
    EXPECT_EQ(alien.State, esDying);
    Tick();
    EXPECT_EQ(alien.Energy, 0);
    EXPECT_FALSE(alien.IsEnemy());
    EXPECT_EQ(Level().Script.KillCount, 5);
    EXPECT_EQ(Player(1).Score, 0);
  }
}

TEST_F(SpecialAliensTest, WithEverySlotTakenNothingIsSpawnedAndTheRestGoesOn) {
  TESmallAlienRaft& raft = Place<TESmallAlienRaft>(100, 150);
  TEExplodingAlien& alien = Place<TEExplodingAlien>(200, 150);
  for (int slot = 1; slot <= 128; ++slot) {
    if (Level().Sprites[slot]->Kind == 0) PutScripted(slot, skPatternSprite);
  }
  raft.TakeHit(99, 0, 0, hkOrdinary);
  alien.SetState(esDying, 0);
  TakeSamples();
  for (int tick = 1; tick <= 6; ++tick) Tick();
  EXPECT_EQ(raft.State, esDying);  // sinking, without a rider
  EXPECT_TRUE(All<TEnemy>(102).empty());
  EXPECT_TRUE(All<TEnemyShot>(skEnemyShot).empty());
  EXPECT_EQ(TakeSamples(), (std::vector<int>{27, 42}));  // the raft's sinking and the blast's sound
}

}  // namespace
