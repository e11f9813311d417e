// The soldiers' guns and the enemy shots: patterns, lifetimes, hits, the scripted objects and
// the web.
#include <gtest/gtest.h>

#include "actors/enemy_fixture.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_weaponshots.h"

namespace {

using enemy_testing::EnemyFixture;

class EnemyShotsTest : public EnemyFixture {
 protected:
  TEnemyShot& Shot(int16_t type, int16_t x, int16_t y, int16_t z, int16_t param = 0, int16_t dx = 0, int16_t dy = 0,
                   uint8_t mirrorX = 0) {
    TEnemyShot& shot = Spawn<TEnemyShot>(-1, skEnemyShot, x, y, z, mirrorX);
    shot.Setup(type, 500, param, dx, dy, mirrorX);
    return shot;
  }
  // Weapon shots of a type in the slots; removes them when asked.
  int WeaponShots(int16_t type, bool remove = true) {
    int n = 0;
    for (TWeaponShot* shot : All<TWeaponShot>(skWeaponShot)) {
      if (shot->ShotType != type) continue;
      ++n;
      if (remove) shot->Remove();
    }
    return n;
  }
};

TEST_F(EnemyShotsTest, EachGunFiresItsPatternAndEndsInIdle) {
  const struct {
    int16_t gun;
    std::vector<int> shotTicks;  // ticks with a bullet, rocket or beam
    std::vector<int> samples;    // the samples played, in order
    int lastTick;                // the tick that returns to idle
  } cases[] = {
      {101, {101, 103, 105, 107, 109}, {30}, 110},
      {102, {201, 203, 205, 207, 209, 211, 213, 215}, {30}, 216},
      {103, {301, 304, 307}, {31, 31, 31}, 307},
      {104, {401, 402, 403, 404, 405, 406, 407, 408}, {48}, 408},
      {105, {501}, {50}, 508},
      {106, {601}, {91}, 606},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gun);
    TEnemy& soldier = PutEnemy(-1, 111, 100, 150);
    soldier.Weapon = c.gun;
    soldier.SetState(esAttack, static_cast<int16_t>((c.gun - 100) * 100));
    std::vector<int> shotTicks;
    int lastTick = 0;
    for (int i = 0; i < 120 && soldier.State == esAttack; ++i) {
      soldier.StateTick = static_cast<int16_t>(soldier.StateTick + 1);
      const int t = soldier.StateTick;
      soldier.WeaponAttackTick(10, 11, 4, 20, 6, 22);
      if (WeaponShots(c.gun) > 0) shotTicks.push_back(t);
      WeaponShots(2002);
      // The gun in the hands, every tick, firing while the soldier shows its firing picture.
      const auto held = All<TPlayerWeapon>(skPlayerWeapon);
      EXPECT_EQ(held.size(), 1u) << t;
      if (!held.empty()) {
        // The clock is odd: gun 104's firing picture is its flickering one.
        EXPECT_EQ(held[0]->Pose, soldier.Frame == 11 ? (c.gun == 104 ? 4 : 2) : 1) << t;
        held[0]->Remove();
      }
      for (TSprite* s : All<TSprite>(skPlayerShot)) s->Remove();
      lastTick = t;
    }
    EXPECT_EQ(shotTicks, c.shotTicks);
    EXPECT_EQ(TakeSamples(), c.samples);
    EXPECT_EQ(lastTick, c.lastTick);
    EXPECT_EQ(std::pair(int{soldier.State}, int{soldier.StateTick}), std::pair(int{esIdle}, 0));
    EXPECT_EQ(soldier.Weapon, c.gun);  // enemies never spend their ammunition
    soldier.Remove();
  }
}

TEST_F(EnemyShotsTest, TheBeamReachesTheViewsEdgeAndOneStrikeHurtsEveryHeroInFront) {
  THero& hero = PutHero(1, 100 + 335, 150);
  Level().CameraX = 0;
  TEnemy& soldier = PutEnemy(-1, 111, 100, 150);
  soldier.Weapon = 105;
  soldier.SetState(esAttack, 501);
  const int16_t energy = hero.Energy;
  soldier.WeaponAttackTick(10, 11, 4, 20, -5, 22);
  std::vector<int> pieces;
  for (TWeaponShot* shot : All<TWeaponShot>(skWeaponShot)) {
    if (shot->ShotType == 105) pieces.push_back(shot->X - 100);
  }
  std::sort(pieces.begin(), pieces.end());
  ASSERT_EQ(pieces.size(), 11u);  // 181 div 20 + 1 = 10, and the first
  EXPECT_EQ(pieces.front(), 39);
  EXPECT_EQ(pieces.back(), 239);
  EXPECT_EQ(WeaponShots(2002), 1);
  EXPECT_LT(hero.Energy, energy);  // within 320 + its half width
  WeaponShots(105);

  // Far outside the view the beam is cut to 18 pieces.
  soldier.X = -3000;
  soldier.SetState(esAttack, 501);
  soldier.WeaponAttackTick(10, 11, 4, 20, -5, 22);
  EXPECT_EQ(WeaponShots(105), 18);

  // Without a gun the attack ends at once and draws none.
  soldier.Weapon = 0;
  soldier.SetState(esAttack, 102);
  for (TSprite* s : All<TSprite>(skPlayerWeapon)) s->Remove();
  soldier.WeaponAttackTick(10, 11, 4, 20, -5, 22);
  EXPECT_EQ(soldier.State, esIdle);
  EXPECT_TRUE(All<TPlayerWeapon>(skPlayerWeapon).empty());
}

TEST_F(EnemyShotsTest, ShotsLiveTheirTicks) {
  const struct {
    const char* name;
    int16_t type, param, z;
    int ticks;  // updates until the slot is free
  } cases[] = {
      {"puff", estPuff, 0, 20, 2},          {"ground burst shown", estGroundBurst, 0, 0, 1},
      {"ground burst", estGroundBurst, 1, 0, 4}, {"blast", estBlast, 0, 20, 6},
      {"flash", estFlash, 0, 20, 1},        {"chain link", estExplosionChain, 0, 0, 15},
      {"chain flash", estChainFlash, 0, 20, 6}, {"missile", estDroppingMissile, 0, 2, 11},
      {"fireball", estFireball, 0, 5, 4},   {"blob", estThrownBlob, 0, 1, 10 + 14},
      {"spit", estLobbedSpit, 0, 0, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Watch shot = WatchOf(Shot(c.type, 150, 150, c.z, c.param));
    EXPECT_EQ(TickUntil([&] { return shot.Gone(); }, 40), c.ticks);
  }
  // Type 0 and unknown types only show their picture, for good.
  TEnemyShot& odd = Shot(77, 150, 150, 0);
  for (int i = 0; i < 50; ++i) Tick();
  EXPECT_EQ(std::pair(int{odd.Kind}, int{odd.Frame}), std::pair(int{skEnemyShot}, 500));
}

TEST_F(EnemyShotsTest, ShotsHitHeroesBelowThemWithinTheirRange) {
  THero& hero = PutHero(1, 150, 150);
  const int16_t full = hero.Energy;
  // A spit reaching height 79 tests and hits a hero on the floor; one at 80 does not test.
  TEnemyShot& spit = Shot(estLobbedSpit, 150 + 5 + 20, 158, 61);
  Tick();
  EXPECT_EQ(hero.Energy, full - 10);
  EXPECT_EQ(spit.Param, 1);
  EXPECT_EQ(spit.Victim, hero.Slot);
  EXPECT_EQ(TakeSamples(), std::vector<int>({23}));
  hero.Energy = full;
  hero.SetState(hsStand, 0);
  TEnemyShot& high = Shot(estLobbedSpit, 150, 150, 62);
  Tick();
  EXPECT_EQ(std::pair(int{hero.Energy}, int{high.Param}), std::pair(int{full}, 0));
  high.Remove();

  // A grenade goes off on touching a hero below height 70 (rising 60 to 92, falling to 60);
  // the lobbed one flies through.
  const Watch grenade = WatchOf(Shot(estGrenade, 150, 150, 60));
  EXPECT_EQ(TickUntil([&] { return grenade.Gone(); }, 20), 8);  // landing would take 23
  EXPECT_EQ(WeaponShots(1001, false), 1);
  for (TSprite* s : All<TSprite>(skWeaponShot)) s->Remove();
  hero.Energy = full;
  hero.SetState(hsStand, 0);
  const Watch lobbed = WatchOf(Shot(estLobbedGrenade, 150, 150, 30));
  int ticks = 0;
  while (!lobbed.Gone() && ticks < 40) {
    Tick();
    ++ticks;
    if (!lobbed.Gone()) {
      EXPECT_EQ(hero.Energy, full) << ticks;
    }
  }
  EXPECT_EQ(ticks, 19);  // 30 + 38 - 4 t a tick rises and lands
  EXPECT_EQ(All<TWeaponShot>(skWeaponShot).at(0)->Z, 0);

  // The flame beam's five rows: a hero 15 off its line is in two of them.
  for (TSprite* s : All<TSprite>(skWeaponShot)) s->Remove();
  hero.Energy = full;
  hero.SetState(hsStand, 0);
  hero.Y = 165;
  TEnemyShot& flame = Shot(estFlameBeam, 110, 150, 20);
  Tick();
  EXPECT_EQ(hero.Energy, full - 60);
  EXPECT_EQ(flame.Y, 150);
  hero.Energy = 20;
  hero.SetState(hsStand, 0);
  flame.X = 110;
  Tick();
  EXPECT_EQ(hero.Energy, 0);  // the first row's hit was the last
}

TEST_F(EnemyShotsTest, AnArcingGrenadeLeavesAWeaponSixWhenAskedOrOneTimeInFour) {
  for (const auto& c : std::vector<std::pair<int16_t, int>>{{1, -1}, {0, 0}, {0, 3}}) {
    SCOPED_TRACE(::testing::Message() << "param " << c.first << " draw " << c.second);
    for (TSprite* s : All<TSprite>(skBonusItem)) s->Remove();
    for (TSprite* s : All<TSprite>(skParticle)) s->Remove();
    const Watch grenade = WatchOf(Shot(estArcingGrenade, 250, 150, 3, c.first));
    if (c.second >= 0) QueueRandom(4, c.second);
    EXPECT_EQ(TickUntil([&] { return grenade.Gone(); }, 30), 12);
    const auto items = All<TBonusItem>(skBonusItem);
    const bool left = c.first > 0 || c.second == 0;
    ASSERT_EQ(items.size(), left ? 1u : 0u);
    if (left) {
      EXPECT_EQ(items[0]->ItemType, 1006);
    }
    EXPECT_EQ(TakeSamples(), left ? std::vector<int>({54, 28}) : std::vector<int>({28}));
  }
}

TEST_F(EnemyShotsTest, TheScriptsObjectsFallAndLieSwayWalkAndStopAtWalls) {
  TEnemyShot& sign = Shot(estSwayingObject, 200, 150, 200);
  EXPECT_GT(TickUntil([&] { return sign.Param == 1; }, 200), 0);
  const int16_t x = sign.X;
  for (int i = 0; i < 30; ++i) Tick();
  EXPECT_EQ(std::vector<int>({sign.Kind, sign.X, sign.Z, sign.Frame}), std::vector<int>({skEnemyShot, x, 0, 505}));

  const Watch debris = WatchOf(Shot(estFlyingDebris, 300, 150, 0));
  EXPECT_EQ(TickUntil([&] { return debris.Gone(); }, 40), 18);  // 20 a tick, gone 50 past the view

  // A walker stands until it is given a point; one step short of a point it has arrived.
  TEnemyShot& walker = Shot(estWalker, 100, 150, 0, 0, 100, 150);
  Tick();
  EXPECT_EQ(walker.Frame, 500);
  walker.DX = 118;
  walker.DY = 155;
  EXPECT_EQ(TickUntil([&] { return walker.X == 118 && walker.Y == 155; }, 20), 3);  // 105, 110, 115: 3 short
  Tick();
  EXPECT_EQ(std::vector<int>({walker.Tick, walker.Frame, walker.MirrorX}), std::vector<int>({0, 500, 0}));

  // Behind a wall it walks on the spot.
  TLevelWall& wall = Level().Walls[1];
  wall.Kind = wkObstacle;
  wall.Solid = 1;
  wall.X1 = wall.X2 = 140;
  wall.Y1 = 100;
  wall.Y2 = 200;
  walker.DX = 200;
  for (int i = 0; i < 10; ++i) Tick();
  const int16_t stopped = walker.X;
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    Tick();
    frames.push_back(walker.Frame);
  }
  EXPECT_EQ(walker.X, stopped);
  EXPECT_LT(stopped, 140);
  EXPECT_NE(frames.front(), frames.back());
}

TEST_F(EnemyShotsTest, AWebSeizesAHeroDragsItAndHandsItToTheSpider) {
  THero& hero = PutHero(1, 150 + 18 + 25, 150);  // beyond the first strand's reach
  TEnemy& spider = PutEnemy(0, 116, 60, 150, 200);  // a spider stand-in as the web's end
  TEnemyShot& web = Shot(estWebStrand, 150, 150, 40);
  web.SetTarget(0, 8);
  Tick();
  Tick();  // misses at the second tick: the next strand goes out 18 on
  const auto strands = All<TEnemyShot>(skEnemyShot);
  ASSERT_EQ(strands.size(), 2u);
  TEnemyShot& outer = strands[0]->Length == 6 ? *strands[0] : *strands[1];
  EXPECT_EQ(std::vector<int>({outer.X, outer.Z, outer.Length}), std::vector<int>({168, 31, 6}));
  Tick();
  Tick();  // the outer strand's second tick: it seizes the hero
  EXPECT_EQ(hero.State, hsHeld);
  EXPECT_EQ(outer.Victim, hero.Slot);
  EXPECT_EQ(hero.X, 168 + 10);  // hanging in front of the strand
  // The outer strand ends at its sixth tick and hands the hero to the strand within 30 x 3;
  // the first ends at its eighth and, with no strand left, hands it to the spider.
  EXPECT_GT(TickUntil([&] { return spider.State == esWebHold; }, 10), 0);
  EXPECT_EQ(spider.StateTick, 100);
  EXPECT_EQ(spider.HeldHero, hero.Slot);
  EXPECT_EQ(hero.State, hsHeld);
  EXPECT_EQ(hero.StrugglePresses, 6);
}

TEST_F(EnemyShotsTest, AWebThatTakesTheLastEnergySeizesNobody) {
  THero& hero = PutHero(1, 150, 150);
  hero.Energy = 2;
  TEnemyShot& web = Shot(estWebStrand, 150, 150, 40);
  web.SetTarget(0, 8);
  Tick();
  Tick();
  EXPECT_EQ(hero.Energy, 0);
  EXPECT_EQ(hero.State, hsHurt);
  EXPECT_EQ(web.Victim, 0);  // no hero held: forgotten at once
  const Watch strand = WatchOf(web);
  EXPECT_EQ(TickUntil([&] { return strand.Gone(); }, 10), 6);
}

}  // namespace
