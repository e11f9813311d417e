// The soldiers: the marine's punch and kick, the swing of a hand weapon, the grenade post, the
// scripted sequences (with the firing one of a soldier that has no gun), the sergeant's throw,
// the corporal's dash and jump kick.
#include <gtest/gtest.h>

#include "actors/game_boss.h"
#include "actors/game_enemy_soldiers.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/kinds_scene_fixture.h"
#include "engine/math_round.h"
#include "game/game_class_game.h"

namespace {

using kinds_testing::EnemySheet;
using kinds_testing::KindsSceneFixture;

class SoldiersTest : public KindsSceneFixture {
 protected:
  // The weapon picture spawned last: each goes into the highest free slot, so the lowest one.
  TPlayerWeapon* LastOverlay() {
    const auto overlays = All<TPlayerWeapon>(skPlayerWeapon);
    return overlays.empty() ? nullptr : overlays.front();
  }

  // A vertical solid wall at x from y 100 to 200, in wall entry 1.
  void WallAt(int16_t x) {
    TLevelWall& wall = Level().Walls[1];
    wall.Kind = wkObstacle;
    wall.Solid = 1;
    wall.X1 = wall.X2 = x;
    wall.Y1 = 100;
    wall.Y2 = 200;
  }
};

TEST_F(SoldiersTest, AMarinesPunchThatMissesEndsTheAttackAndOneThatLandsIsFollowedByAKick) {
  const struct {
    const char* what;
    int16_t heroDx;
    int endTick;       // the attack tick at which it is idle again
    int16_t energy;    // the hero's afterwards
    std::vector<int> samples;
  } cases[] = {
      {"in reach of both blows", 60, 15, 100 - 9 - 7, {3, 3}},
      {"beyond the punch", 82, 5, 100, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSlots();
    THero& hero = Hero100(1, static_cast<int16_t>(100 + c.heroDx), 150);
    TEMarine& marine = Place<TEMarine>(100, 150);
    marine.SetState(esAttack, 0);
    TakeSamples();
    std::vector<int> frames;
    int tick = 0;
    while (marine.State == esAttack && tick < 30) {
      marine.Update();
      frames.push_back(Offset(marine));
      ++tick;
    }
    EXPECT_EQ(tick, c.endTick);
    EXPECT_EQ(marine.StateTick, 0);
    EXPECT_EQ(hero.Energy, c.energy);
    EXPECT_EQ(TakeSamples(), c.samples);
    if (c.endTick == 15) {
      EXPECT_EQ(frames, (std::vector<int>{9, 9, 10, 11, 11, 11, 9, 9, 12, 12, 13, 13, 14, 14, 14}));
    }
  }
}

TEST_F(SoldiersTest, AMarineWithAHandWeaponSwingsItInsteadOfPunching) {
  THero& hero = Hero100(1, 160, 150);
  TEMarine& marine = Place<TEMarine>(100, 150);
  marine.SetWeapon(1, -1);
  ASSERT_EQ(marine.Reach, TGame::WeaponReach(1) + 50);
  marine.SetState(esAttack, 0);
  std::vector<int> frames, ticks;
  for (int i = 0; i < 8; ++i) {
    marine.Update();
    frames.push_back(Offset(marine));
    ticks.push_back(marine.State == esAttack ? marine.StateTick : -1);
    if (i < 7) {
      EXPECT_EQ(hero.Energy, 100) << "tick " << i + 51;
    }
    TPlayerWeapon* weapon = LastOverlay();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Weapon, 1);
    if (i == 0) {
      // Raised behind the head: turned the other way and upside down.
      EXPECT_EQ(weapon->X, 100 - 21);
      EXPECT_EQ(weapon->Z, 71 + 1);
      EXPECT_EQ(weapon->Pose, 1);
      EXPECT_EQ(weapon->MirrorX, 1);
      EXPECT_EQ(weapon->MirrorY, 1);
    }
    if (i == 7) {
      EXPECT_EQ(weapon->X, 100 + 49);
      EXPECT_EQ(weapon->MirrorY, 0);
    }
  }
  EXPECT_EQ(ticks, (std::vector<int>{51, 52, 53, 54, 55, 56, 57, -1}));
  EXPECT_EQ(frames, (std::vector<int>{33, 33, 33, 34, 34, 35, 35, 35}));
  EXPECT_EQ(hero.Energy, 100 - TGame::WeaponDamage(1) - 7);
  EXPECT_EQ(marine.State, esIdle);
}

TEST_F(SoldiersTest, TheGrenadePostThrowsEveryFiftyTwoTicksAtATargetNotTooFarOff) {
  const struct {
    const char* what;
    int16_t marineX;
    int16_t heroX;  // -1: no hero
    size_t shots;   // after 104 ticks: a puff and a grenade per throw
    bool leaves;
  } cases[] = {
      {"a target in view", 200, 60, 4, false},
      {"no target", 200, -1, 0, false},
      {"300 beyond the view", 320 + 301, 60, 0, false},
      {"at 300 beyond the view it still throws", 320 + 300, 60, 4, false},
      {"a hero 100 away", 200, 100, 4, false},
      {"a hero 99 away sends it off the post", 200, 101, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSlots();
    if (c.heroX >= 0) Hero100(1, c.heroX, 150);
    TEMarine& marine = Place<TEMarine>(c.marineX, 150, smGrenadePost);
    ASSERT_EQ(marine.State, esGrenadePost);
    marine.Update();
    if (c.leaves) {
      EXPECT_EQ(marine.State, esPickUp);
      EXPECT_EQ(marine.StateTick, 1);
      marine.Update();
      marine.Update();
      EXPECT_EQ(marine.State, esIdle);  // through the pick-up, idle two ticks later
      continue;
    }
    std::vector<int> frames;
    for (int tick = 2; tick <= 104; ++tick) {
      marine.Update();
      if (tick >= 49 && tick <= 53) frames.push_back(Offset(marine));
      if (tick == 50 && c.shots > 0) {
        const auto shots = All<TEnemyShot>(skEnemyShot);
        ASSERT_EQ(shots.size(), 2u);
        // The puff first, into the highest free slot; then the grenade, aimed at the hero.
        EXPECT_EQ(shots[1]->ShotType, estPuff);
        EXPECT_EQ(shots[1]->X, c.marineX - 57);  // facing left, as placed right of the middle
        EXPECT_EQ(shots[1]->Z, 43);
        EXPECT_EQ(shots[0]->ShotType, estLobbedGrenade);
        EXPECT_EQ(shots[0]->BaseFrame, EnemySheet(etMarine) + 41);
        EXPECT_EQ(shots[0]->DX, RoundTo16((c.heroX - c.marineX) / 27.0));
        EXPECT_EQ(shots[0]->DY, 0);
        EXPECT_EQ(marine.MirrorX, 1);  // the hero lies to its left
      }
    }
    EXPECT_EQ(All<TEnemyShot>(skEnemyShot).size(), c.shots);
    EXPECT_EQ(marine.State, esGrenadePost);
    if (c.shots > 0) {
      EXPECT_EQ(frames, (std::vector<int>{38, 39, 40, 38, 38}));  // the throw at 50, the count from 0 at 52
      EXPECT_EQ(marine.StateTick, 0);
    } else {
      EXPECT_EQ(frames, (std::vector<int>{38, 38, 38, 38, 38}));
      EXPECT_EQ(marine.StateTick, 4);  // counting afresh since ticks 50 and 100
    }
  }
}

TEST_F(SoldiersTest, SequenceARunsLeftToTheFirstWallAndBackForSixteenTicks) {
  const struct {
    const char* what;
    int16_t wallX;  // 0: none
    int16_t turnX;
    int16_t endX;
  } cases[] = {
      {"open floor: 200 left, 80 back", 0, 0, 80},
      {"a wall: stopped after six steps", 150, 176, 256},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSlots();
    Level().Walls[1].Kind = 0;
    if (c.wallX > 0) WallAt(c.wallX);
    TEMarine& marine = Place<TEMarine>(200, 150, smSequence);
    std::vector<int> frames;
    int16_t turnX = -1;
    for (int tick = 1; tick <= 100 && marine.State == esSequence; ++tick) {
      marine.Update();
      if (marine.StateTick == 54) turnX = marine.X;
      if (marine.StateTick >= 55 && marine.StateTick <= 61) frames.push_back(Offset(marine));
    }
    EXPECT_EQ(turnX, c.turnX);
    EXPECT_EQ(frames, (std::vector<int>{37, 37, 30, 30, 30, 37, 37}));
    EXPECT_EQ(marine.X, c.endX);
    EXPECT_EQ(marine.MirrorX, 1);
    EXPECT_EQ(marine.State, esIdle);
  }
}

TEST_F(SoldiersTest, SequenceDPosesAndLeavesFacingRightOrLeavesAtOnceFacingLeft) {
  const struct {
    const char* what;
    int16_t x;
    int leaveTick;
    int lastPose;
  } cases[] = {
      {"placed left of the middle, facing right", 100, 329, 0},
      {"placed right of the middle, facing left", 200, 325, 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSlots();
    TEMarine& marine = Place<TEMarine>(c.x, 150, smSequence300);
    std::vector<int> frames;
    int tick = 301;
    while (marine.State == esSequence && tick < 400) {
      marine.Update();
      ++tick;
      frames.push_back(Offset(marine));
    }
    EXPECT_EQ(tick, c.leaveTick);
    EXPECT_EQ(frames.front(), 30);
    EXPECT_EQ(frames.back(), c.lastPose);
    EXPECT_EQ(marine.State, esWalk);
    EXPECT_EQ(marine.TargetX, c.x + 500);
    EXPECT_EQ(marine.TargetY, 150);
  }
}

TEST_F(SoldiersTest, TheFiringSequenceOfASoldierWithoutAGunEndsInAnIdleStateThatThinks) {
  // A gun keeps it firing through the block, and it walks off to the right at tick 275.
  TEMarine& armed = Place<TEMarine>(200, 150, smSequence200);
  armed.SetWeapon(101, -1);
  for (int tick = 202; tick < 275; ++tick) {
    armed.Update();
    ASSERT_EQ(armed.State, esSequence) << tick;
    ASSERT_EQ(armed.StateTick, tick);
  }
  armed.Update();
  EXPECT_EQ(armed.State, esWalk);
  EXPECT_EQ(armed.TargetX, 600);

  // Without one the block's first firing tick ends the sequence, and the idle state keeps its
  // own tick: it thinks at the end of its cycle.
  ClearSlots();
  TEMarine& marine = Place<TEMarine>(200, 150, smSequence200);
  for (int tick = 202; tick <= 212; ++tick) marine.Update();
  EXPECT_EQ(marine.State, esIdle);
  EXPECT_EQ(marine.StateTick, 0);
  QueueRandom(2, 0);    // it wanders
  QueueRandom(210, 0);  // x from 40 to 250
  QueueRandom(50, 0);   // y from 125 to 175
  for (int tick = 1; tick <= 16; ++tick) marine.Update();
  EXPECT_EQ(marine.State, esWalk);
  EXPECT_EQ(marine.TargetX, 40);
}

TEST_F(SoldiersTest, EveryOtherMarineDyingInTheMechFightLeavesALauncherShell) {
  TBMech* mech = Level().Spawn<TBMech>(kSlotHighestFree, 600, 150, 0, 0, 0);
  ASSERT_NE(mech, nullptr);
  mech->Energy = 300;
  const auto shells = [&] {
    int lying = 0, flying = 0;
    for (TBonusItem* item : All<TBonusItem>(skBonusItem)) {
      if (item->ItemType != 1005) continue;
      (item->Flying != 0 ? flying : lying) += 1;
    }
    return std::make_pair(lying, flying);
  };
  // A marine lying dead in its knock-down, at the tick the rule looks at.
  const auto dies = [&](int16_t x) {
    TEMarine& marine = Place<TEMarine>(x, 150);
    marine.Energy = 0;
    marine.SetState(esHurt, 122);
    const int before = shells().second;
    marine.Update();
    return shells().second - before;
  };
  std::vector<int> drops;
  for (int16_t i = 1; i <= 5; ++i) drops.push_back(dies(static_cast<int16_t>(100 + 20 * i)));
  EXPECT_EQ(drops, (std::vector<int>{1, 0, 1, 0, 1}));  // the first, third and fifth
  EXPECT_EQ(mech->MarineKillCount, 5);
  const TBonusItem& shell = *All<TBonusItem>(skBonusItem).front();
  EXPECT_EQ(shell.X, 200);
  EXPECT_EQ(shell.Z, 25);

  // Three shells lying about: no marine counts.
  for (TBonusItem* item : All<TBonusItem>(skBonusItem)) item->Flying = 0;
  ASSERT_EQ(shells().first, 3);
  EXPECT_EQ(dies(300), 0);
  EXPECT_EQ(mech->MarineKillCount, 5);

  // With fewer, each living mech counts the marine: the second one's first leaves a shell.
  All<TBonusItem>(skBonusItem).front()->Remove();
  TBMech* second = Level().Spawn<TBMech>(kSlotHighestFree, 500, 150, 0, 0, 0);
  second->Energy = 300;
  Dummy(113, etMech, 300);  // no mech of the mech's class: not counted
  EXPECT_EQ(dies(300), 1);
  EXPECT_EQ(mech->MarineKillCount, 6);
  EXPECT_EQ(second->MarineKillCount, 1);
}

TEST_F(SoldiersTest, TheSergeantsThrowComesLastAndAimsItsGrenade) {
  const struct {
    int16_t heroDx, heroDy;
    int16_t throwDx, throwDy;  // rounded to the nearest, halves to even
  } cases[] = {{40, 8, 2, 0}, {-24, -24, -2, -2}, {100, 0, 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hero at " << c.heroDx << ", " << c.heroDy);
    ClearSlots();
    Hero100(1, static_cast<int16_t>(100 + c.heroDx), static_cast<int16_t>(150 + c.heroDy));
    TEMarineSergeant& sergeant = Place<TEMarineSergeant>(100, 150);
    sergeant.StateTick = 15;
    sergeant.UpdateBounds();  // as the last tick's drawing left it: in view
    QueueRandom(1, 0);        // its target
    if (std::abs(c.heroDx) > 45 + 20 || std::abs(c.heroDy) > 8) {  // no hero in reach
      QueueRandom(2, 1);  // no wander
      QueueRandom(2, 1);  // no approach
    }
    QueueRandom(4, 0);  // the throw, even over a punch at a hero in reach
    sergeant.Update();
    ASSERT_EQ(sergeant.State, esThrow);
    EXPECT_EQ(sergeant.ThrowDX, c.throwDx);
    EXPECT_EQ(sergeant.ThrowDY, c.throwDy);
    std::vector<int> frames;
    for (int tick = 1; tick <= 12; ++tick) {
      sergeant.Update();
      frames.push_back(Offset(sergeant));
      EXPECT_EQ(All<TEnemyShot>(skEnemyShot).size(), tick >= 9 ? 1u : 0u);
    }
    EXPECT_EQ(frames, (std::vector<int>{15, 15, 16, 16, 16, 16, 17, 17, 18, 19, 19, 19}));
    const TEnemyShot& grenade = *All<TEnemyShot>(skEnemyShot)[0];
    EXPECT_EQ(grenade.ShotType, estGrenade);
    EXPECT_EQ(grenade.BaseFrame, EnemySheet(etSergeant) + 20);
    EXPECT_EQ(grenade.DX, c.throwDx);
    EXPECT_EQ(grenade.DY, c.throwDy);
    EXPECT_EQ(grenade.X, c.throwDx > 0 ? 142 : 58);  // 42 ahead of its hand, facing the throw
    EXPECT_EQ(grenade.Z, 62);
    EXPECT_EQ(sergeant.State, esIdle);
  }
}

TEST_F(SoldiersTest, TheCorporalsDashSweepsOnlyHeroesOnTheGround) {
  for (int16_t height : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "hero at height " << height);
    ClearSlots();
    THero& hero = Hero100(1, 150, 150);
    hero.Z = height;
    TEMarineCorporal& corporal = Place<TEMarineCorporal>(100, 150);
    corporal.SetState(esDash, 0);
    std::vector<int> untouchable;
    for (int tick = 1; tick <= 19; ++tick) {
      corporal.Update();
      untouchable.push_back(corporal.Untouchable);
      if (tick == 5) {
        EXPECT_EQ(hero.Energy, height == 0 ? 100 - 15 : 100);
      }
    }
    std::vector<int> expected(4, 0);
    expected.insert(expected.end(), 14, 1);
    expected.push_back(0);
    EXPECT_EQ(untouchable, expected);
    EXPECT_EQ(corporal.X, 100 + 4 * 5 + 11 * 11);
    EXPECT_EQ(corporal.State, esIdle);
  }
}

TEST_F(SoldiersTest, TheCorporalsJumpKickLandsWhereItFlewOrReboundsOffAHero) {
  // A miss: fifteen steps of its velocity, back on the ground at tick 15.
  TEMarineCorporal& corporal = Place<TEMarineCorporal>(100, 150);
  corporal.TargetX = 4;
  corporal.TargetY = 1;
  corporal.SetState(esLeap, 0);
  TakeSamples();
  std::vector<int> heights;
  for (int tick = 1; tick <= 15; ++tick) {
    corporal.Update();
    heights.push_back(corporal.Z);
    EXPECT_EQ(corporal.Untouchable, 1);
  }
  EXPECT_EQ(heights, (std::vector<int>{21, 39, 54, 66, 75, 81, 84, 84, 81, 75, 66, 54, 39, 21, 0}));
  EXPECT_EQ(corporal.X, 160);
  EXPECT_EQ(corporal.Y, 165);
  EXPECT_EQ(corporal.StateTick, 20);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{2}));
  for (int tick = 21; tick <= 25; ++tick) {
    corporal.Update();
    if (tick < 25) {
      EXPECT_EQ(Offset(corporal), 43);
    }
  }
  EXPECT_EQ(corporal.State, esIdle);

  // A hit at tick 12 starts the rebound: back 4 a tick, up and down again, then the landing.
  ClearSlots();
  THero& hero = Hero100(1, 160, 150);
  TEMarineCorporal& kicker = Place<TEMarineCorporal>(100, 150);
  kicker.TargetX = 2;
  kicker.TargetY = 0;
  kicker.SetState(esLeap, 0);
  for (int tick = 1; tick <= 12; ++tick) kicker.Update();
  EXPECT_EQ(hero.Energy, 100 - 15);
  EXPECT_EQ(kicker.StateTick, 50);
  EXPECT_EQ(kicker.X, 122);
  heights.clear();
  while (kicker.StateTick != 21 && heights.size() < 30) {
    kicker.Update();
    heights.push_back(kicker.Z);
    EXPECT_EQ(Offset(kicker), 42);
  }
  EXPECT_EQ(heights, (std::vector<int>{73, 77, 78, 76, 71, 63, 52, 38, 21, 1, 0}));
  EXPECT_EQ(kicker.X, 122 - 4 * 11);
  for (int tick = 22; tick <= 25; ++tick) kicker.Update();
  EXPECT_EQ(kicker.State, esIdle);
  EXPECT_EQ(hero.Energy, 100 - 15);
}

}  // namespace
