// Weapon shots: whom they hit, who is credited, and the life of the explosions, bullets,
// boomerang and launcher grenade.
#include <gtest/gtest.h>

#include "actors/actor_fixture.h"

namespace {

using actor_testing::ActorScene;
using actor_testing::S;

class WeaponShotTest : public ActorScene {
 protected:
  void SetUp() override {
    ActorScene::SetUp();
    hero = &PutHero(100, 180);
  }
  // A weapon shot set up as its spawner does, in a slot below the enemies' so that a test's
  // direct update sees them before their own.
  TWeaponShot& Shot(int16_t type, int16_t counter, int16_t owner, int16_t x, int16_t y, int16_t z, uint8_t side,
                    uint8_t mirrorX = 0) {
    TWeaponShot* shot = Level().Spawn<TWeaponShot>(10, x, y, z, mirrorX, 0);
    shot->Setup(type, counter, owner, 0, 0, side);
    return *shot;
  }
  THero* hero = nullptr;
};

TEST_F(WeaponShotTest, AnExplosionBurstsFirstAndHurtsBothSidesBelowHeight55) {
  for (const int16_t counter : {0, 1}) {
    SCOPED_TRACE(counter);
    for (int slot = 10; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    hero->SetState(hsStand, 0);
    hero->Energy = 100;
    hero->X = 285;  // 285 - 240 = 45: 25 + the hero's half width 20
    hero->Z = 54;
    TEnemy& enemy = PutEnemy(40, 240, 188, 10);  // 25 + its half width 25 in x, 8 in y
    TEnemy& out = PutEnemy(41, 189, 180);
    TWeaponShot& explosion = Shot(wstExplosion, counter, hero->Slot, 240, 180, 0, 0);
    std::vector<int> energies;
    for (int update = 1; update <= 2; ++update) {
      explosion.Update();
      energies.push_back(enemy.Energy);
    }
    // Counter 0 bursts in its first update and hurts in its second; counter 1 hurts at once.
    EXPECT_EQ(energies, counter == 0 ? (std::vector<int>{10, 0}) : (std::vector<int>{0, 0}));
    EXPECT_EQ(All<TParticle>().size(), counter == 0 ? 1u : 0u);
    EXPECT_EQ(out.Energy, 50);
    EXPECT_EQ(hero->Energy, 88);
    EXPECT_EQ(hero->State, hsHurt);
    EXPECT_EQ(hero->Phase, 101);
    EXPECT_EQ(hero->ShowHitEffect, 1);
    // The kill is the owning hero's player's.
    EXPECT_EQ(Player(1).Kills, 1 + (counter == 1 ? 1 : 0));
  }
  // At height 55 a hero is above the blast.
  for (int slot = 10; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
  hero->Energy = 100;
  hero->SetState(hsStand, 0);
  hero->Z = 55;
  TWeaponShot& high = Shot(wstExplosion, 1, -1, 285, 180, 0, 0);
  high.Update();
  EXPECT_EQ(hero->Energy, 100);
}

TEST_F(WeaponShotTest, BulletsKnockDownLateInASoldiersBurstAndGun103Always) {
  const struct {
    int16_t type;
    uint8_t side;
    int16_t counter;
    bool knockdown;
  } cases[] = {
      {101, 1, 6, true},   {101, 1, 5, false},  {101, 0, 9, false}, {102, 1, 12, true}, {102, 1, 11, false},
      {102, 0, 15, false}, {103, 0, 7, true},   {103, 1, 7, true},  {103, 0, 6, false}, {104, 1, 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " side " << int(c.side) << " counter " << c.counter);
    for (int slot = 10; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    hero->SetState(hsStand, 0);
    hero->Energy = 100;
    hero->X = 300;
    hero->Z = 0;
    TEnemy& enemy = PutEnemy(40, 300, 180, 100);
    // Flying left towards the target, the bullet moves before it hits.
    const int16_t speed = c.type == 101 ? 30 : c.type == 102 ? 36 : c.type == 103 ? 27 : 35;
    TWeaponShot& bullet = Shot(c.type, c.counter, -1, static_cast<int16_t>(300 + speed), 180, 40, c.side, 1);
    bullet.Update();
    EXPECT_EQ(bullet.Kind, 0);  // gone with its hit
    if (c.side == 0) {
      EXPECT_EQ(enemy.Energy, 100 - TGame::WeaponDamage(c.type));
      EXPECT_EQ(enemy.StateTick, c.knockdown ? 101 : 0);
      EXPECT_EQ(hero->Energy, 100);
    } else {
      EXPECT_EQ(hero->Energy, 100 - TGame::WeaponDamage(c.type));
      EXPECT_EQ(hero->Phase, c.knockdown ? 101 : 0);
      EXPECT_EQ(enemy.Energy, 100);
    }
  }
}

TEST_F(WeaponShotTest, TheLauncherGrenadeGrazesHighUpAndExplodesLowOrLanding) {
  TEnemy& soldier = PutEnemy(40, 200, 180, 200);
  TEnemy& boss = PutEnemy(41, 240, 190, 100, 113);  // within its half width + 30 and 13 of the blast
  TWeaponShot& grenade = Shot(wstLauncherGrenade, 0, hero->Slot, 200, 180, 190, 0);
  grenade.Update();  // height 215: the soldier below is hit, the grenade flies on
  EXPECT_EQ(grenade.Kind, skWeaponShot);
  EXPECT_EQ(grenade.Frame, 0);  // no picture set loaded: not drawn
  EXPECT_EQ(soldier.Energy, 150);
  EXPECT_EQ(boss.Energy, 100);

  grenade.Z = 150;
  soldier.SetState(esIdle, 0);
  grenade.Update();  // a hit below 180: it explodes over the boss
  EXPECT_EQ(grenade.Kind, 0);
  EXPECT_EQ(soldier.Energy, 100);
  EXPECT_EQ(boss.Energy, 0);  // 100 through its armour
  // The hero who fired is credited, as for every other hit of its shots.
  EXPECT_EQ(Player(1).TargetSlot, 41);
  EXPECT_EQ(Player(1).Score, 300);
  EXPECT_EQ(Player(1).Kills, 1);
  int explosions = 0, heavyImpacts = 0;
  for (const TWeaponShot* shot : All<TWeaponShot>()) explosions += shot->ShotType == wstExplosion ? 1 : 0;
  for (const TImpact* impact : All<TImpact>()) heavyImpacts += impact->ImpactKind == ikHeavyImpact ? 1 : 0;
  EXPECT_EQ(explosions, 1);
  EXPECT_EQ(heavyImpacts, 1);

  // Landing: an explosion on the ground, which does not reach the boss's armour.
  TWeaponShot& low = Shot(wstLauncherGrenade, 0, hero->Slot, 250, 190, 10, 0);
  low.Tick = 20;  // late in its fall: 28 - 63 takes it below the ground
  boss.Energy = 100;
  low.Update();
  EXPECT_EQ(low.Kind, 0);
  EXPECT_EQ(low.Z, 0);
  EXPECT_EQ(boss.Energy, 100);
}

TEST_F(WeaponShotTest, TheBoomerangFollowsItsOwnersFacingAndKeepsItsOwnWithoutOne) {
  TWeaponShot& boomerang = Shot(wstBoomerang, 0, hero->Slot, 177, 180, 48, 0, 1);
  boomerang.Update();
  EXPECT_EQ(boomerang.MirrorX, 0);  // the hero faces right
  EXPECT_EQ(boomerang.X, 177 + 22);
  // Its hero gone (the slot now holds another kind), it keeps the facing it has.
  TWeaponShot& ownerless = Shot(wstBoomerang, 0, 40, 177, 180, 48, 0, 1);
  PutEnemy(40, 900, 150);
  ownerless.Update();
  EXPECT_EQ(ownerless.MirrorX, 1);
  EXPECT_EQ(ownerless.X, 177 - 22);

  // Over its 24 ticks it ends 24 behind its start, hitting every tick it overlaps a target.
  // It removes itself and leaves its last after-image in its own slot: the level's loop runs it.
  TWeaponShot& full = Shot(wstBoomerang, 0, hero->Slot, 177, 180, 48, 0);
  TEnemy& target = PutEnemy(41, 177, 180, 2000);
  std::vector<int> hits;
  for (int tick = 1; tick <= 24; ++tick) {
    target.SetState(esIdle, 0);  // up again, where it stood
    target.X = 177;
    const int16_t before = target.Energy;
    Tick();
    if (target.Energy < before) hits.push_back(tick);
  }
  EXPECT_EQ(full.Kind, 0);
  EXPECT_EQ(full.X, 177 - 24);
  // 25 is within the target's half width: out and back again.
  EXPECT_EQ(hits, (std::vector<int>{1, 22, 23, 24}));
}

TEST_F(WeaponShotTest, ShotsAtHeroesHitOnlyAHeroInThePlayersSlot) {
  // The player's hero slot holds an enemy (a slot reused after the hero left): no hero is hit.
  TEnemy& enemy = PutEnemy(40, 300, 180);
  Player(1).HeroSlot = 40;
  TWeaponShot& bullet = Shot(wstBullet101, 0, -1, 330, 180, 40, 1, 1);
  bullet.Update();
  EXPECT_EQ(bullet.Kind, skWeaponShot);
  EXPECT_EQ(enemy.Energy, 50);
}

}  // namespace
