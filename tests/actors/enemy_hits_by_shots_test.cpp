// What each player shot and weapon shot asks of the enemy it hits: the damage, whether the hit
// knocks down, whether it adds to the damage that forces a knock-down, and the fire kind.
#include <gtest/gtest.h>

#include "actors/enemy_fixture.h"
#include "actors/game_sprites_weaponshots.h"

namespace {

using enemy_testing::EnemyFixture;

struct HitCase {
  const char* name;
  int16_t type;
  uint16_t counter;
  int16_t dx;       // where the shot is when it tests, from where it starts
  int16_t damage;   // energy taken
  bool knockdown, accumulate;
  uint8_t hitKind;
};

class EnemyHitsByShotsTest : public EnemyFixture {
 protected:
  // An enemy where the shot tests, whose accumulated damage cannot pass 24, so a knock-down
  // comes from the shot alone.
  TEnemy& Target(int16_t x) {
    TEnemy& enemy = PutEnemy(-1, 104, x, 150, 500);
    enemy.DamageTotal = -1000;
    return enemy;
  }
  void Check(const HitCase& c, TEnemy& enemy) {
    EXPECT_EQ(enemy.Energy, 500 - c.damage);
    EXPECT_EQ(enemy.State, esHurt);
    EXPECT_EQ(enemy.StateTick, c.knockdown ? 101 : 0);
    EXPECT_EQ(enemy.DamageTotal, c.accumulate ? -1000 + c.damage : -1000);
    EXPECT_EQ(enemy.LastHitKind, c.hitKind);
  }
};

TEST_F(EnemyHitsByShotsTest, PlayerShots) {
  THero& hero = PutHero(1, 20, 150);
  const HitCase cases[] = {
      {"thrown weapon 3", pstThrownWeapon3, 0, 22, 18, true, false, hkOrdinary},
      {"burning swing", pstSwing, 3, 0, 18, true, false, hkFire},
      {"bullet", pstGun, 150, 30, 3, false, true, hkOrdinary},
      {"pellet", pstShotgun, 1, 24, 6, false, true, hkOrdinary},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEnemy& enemy = Target(static_cast<int16_t>(100 + c.dx));
    TPlayerShot& shot = Spawn<TPlayerShot>(-1, skPlayerShot, 100, 150, 20);
    shot.Setup(c.type, c.counter, hero.Slot);
    if (c.type == pstShotgun) {
      QueueRandom(5, 0);  // the pellet's step: 24
      QueueRandom(3, 2);  // its damage: 4 + 2
    }
    shot.Update();
    Check(c, enemy);
    shot.Remove();
    enemy.Remove();
  }
}

TEST_F(EnemyHitsByShotsTest, WeaponShots) {
  THero& hero = PutHero(1, 20, 150);
  const HitCase cases[] = {
      {"boomerang", wstBoomerang, 0, 22, 48, true, true, hkOrdinary},
      {"blast", wstBlast, 0, 0, 20, true, true, hkFire},
      {"energy shot", wstEnergyShot, 0, 20, 25, true, true, hkFire},
      {"bullet 101", wstBullet101, 9, 30, 5, false, true, hkOrdinary},
      {"bullet 102", wstBullet102, 15, 36, 4, false, true, hkOrdinary},
      {"bullet 103, counter 7", wstBullet103, 7, 27, 5, true, true, hkOrdinary},
      {"bullet 103, counter 6", wstBullet103, 6, 27, 5, false, true, hkOrdinary},
      {"bullet 104", wstBullet104, 0, 35, 8, false, true, hkOrdinary},
      {"rocket", wstRocket, 0, 25, 50, true, true, hkFire},
      {"explosion", wstExplosion, 1, 0, 12, true, true, hkFire},
      {"big explosion, two rows", wstBigExplosion, 0, 0, 60, true, true, hkFire},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEnemy& enemy = Target(static_cast<int16_t>(100 + c.dx));
    TWeaponShot& shot = Spawn<TWeaponShot>(-1, skWeaponShot, 100, 150, 20);
    shot.Setup(c.type, static_cast<int16_t>(c.counter), hero.Slot, 0, 0, 0);
    shot.Update();
    Check(c, enemy);
    for (TSprite* s : All<TSprite>(skWeaponShot)) s->Remove();
    enemy.Remove();
  }
}

}  // namespace
