// Player shots and their hit rule, score pop-ups, impacts, weapon overlays and fading images.
#include <gtest/gtest.h>

#include "actors/small_sprites_fixture.h"

namespace {

using sprites_testing::S;
using sprites_testing::SmallSpritesFixture;

class ShotTest : public SmallSpritesFixture {
 protected:
  // A shot of the hero's in the highest free slot, set up as its spawner does.
  TPlayerShot& Shot(int16_t type, uint16_t counter, int16_t owner, int16_t x, int16_t y, int16_t z = 20,
                    uint8_t mirrorX = 0) {
    TPlayerShot& shot = Spawn<TPlayerShot>(-1, skPlayerShot, x, y, z, mirrorX);
    shot.Setup(type, counter, owner);
    return shot;
  }
  // The bonus items present in the slots.
  std::vector<TBonusItem*> Items() {
    std::vector<TBonusItem*> items;
    for (int slot = 1; slot <= 128; ++slot) {
      auto* item = Level().SpriteAs<TBonusItem>(slot);
      if (item != nullptr && item->Kind == skBonusItem) items.push_back(item);
    }
    return items;
  }
};

TEST_F(ShotTest, AShotHitsEveryEnemyInRangeOnceAndCreditsTheOwnersPlayer) {
  THero& hero = Hero(50, 150);
  // Range 0 plus the enemy's half width 20 in x, 8 in y.
  const struct {
    int16_t dx, dy;
    bool hit;
  } cases[] = {{20, 0, true}, {-20, 8, true}, {21, 0, false}, {0, 9, false}, {-21, -8, false}, {0, -8, true}};
  for (int i = 0; i < 6; ++i) Enemy(static_cast<int16_t>(10 + i), 200 + cases[i].dx, 150 + cases[i].dy);
  TPlayerShot shot;
  shot.Kind = skPlayerShot;
  shot.X = 200;
  shot.Y = 150;
  shot.Setup(pstGun, 150, hero.Slot);
  EXPECT_TRUE(shot.HitEnemies(0, 3, 0, 1, 0));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(::testing::Message() << "dx " << cases[i].dx << " dy " << cases[i].dy);
    const TEnemy& enemy = *Level().EnemyAt(10 + i);
    EXPECT_EQ(enemy.Energy, cases[i].hit ? 47 : 50);
    EXPECT_EQ(enemy.MirrorX, cases[i].hit ? 1 : 0);  // turned to face a shot flying right
  }
  // The energy bar shows the last enemy hit.
  EXPECT_EQ(Player(1).TargetSlot, 15);
  EXPECT_EQ(Player(1).TargetTimer, 40);
  EXPECT_EQ(Player(1).Score, 0);

  // Enemies that are held, untouchable, dead or no enemies at all are passed over.
  for (int slot = 10; slot <= 15; ++slot) Level().Sprites[slot]->Remove();
  Enemy(20, 200, 150).State = 2;
  Enemy(21, 200, 150).Untouchable = 1;
  Enemy(22, 200, 150, 0);
  Spawn<TBonusItem>(23, skBonusItem, 200, 150).Energy = 10;
  EXPECT_FALSE(shot.HitEnemies(10, 3, 0, 1, 0));
  EXPECT_EQ(Level().EnemyAt(20)->Energy, 50);
  EXPECT_EQ(Level().EnemyAt(21)->Energy, 50);
}

TEST_F(ShotTest, OnlyTheKillingHitOfAHeroBoundToAPlayerCredits) {
  THero& hero = Hero(50, 150);
  const struct {
    int16_t energy;
    int16_t owner;  // 0: the hero's slot, else this slot
    int32_t score, kills;
  } cases[] = {
      {3, 0, 300, 1},   // exactly to 0
      {2, 0, 300, 1},   // below 0 is a kill too: the hit leaves it at 0
      {4, 0, 0, 0},     // survives
      {3, 99, 0, 0},    // the owner slot holds no hero
      {3, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "energy " << c.energy << " owner " << c.owner);
    Player(1).Score = 0;
    Player(1).Kills = 0;
    Player(1).TargetTimer = 0;
    Player(1).ComboKills = 0;
    TEnemy& enemy = Enemy(30, 200, 150, c.energy);
    TPlayerShot& shot = Shot(pstGun, 150, c.owner == 0 ? hero.Slot : c.owner, 170, 150);
    Tick();  // the bullet flies 30 on and hits at once
    EXPECT_EQ(shot.Kind, 0);
    EXPECT_EQ(enemy.Energy, std::max(c.energy - 3, 0));
    EXPECT_EQ(Player(1).Score, c.score);
    EXPECT_EQ(Player(1).Kills, c.kills);
    EXPECT_EQ(Player(1).TargetTimer, c.owner == 0 ? 40 : 0);
  }
  // A hero the script placed, with no player, credits nothing.
  hero.PlayerNo = -1;
  Player(1).Score = 0;
  Enemy(30, 200, 150, 3);
  Shot(pstGun, 150, hero.Slot, 170, 150);
  Tick();
  EXPECT_EQ(Level().EnemyAt(30)->Energy, 0);
  EXPECT_EQ(Player(1).Score, 0);
}

TEST_F(ShotTest, ABulletHitsAGroupInOneTickAndOtherwiseLeavesTheView) {
  THero& hero = Hero(50, 150);
  Enemy(40, 200, 150);
  Enemy(41, 215, 155);
  TPlayerShot& bullet = Shot(pstGun, 101, hero.Slot, 170, 150);
  Tick();
  EXPECT_EQ(bullet.Frame, S(3, 33));
  EXPECT_EQ(bullet.BlendMode, 3);
  EXPECT_EQ(bullet.Kind, 0);
  EXPECT_EQ(Level().EnemyAt(40)->Energy, 47);
  EXPECT_EQ(Level().EnemyAt(41)->Energy, 47);
  EXPECT_EQ(Player(1).TargetSlot, 41);

  // Facing left, it flies left until it leaves the view widened by 20.
  TPlayerShot& stray = Shot(pstGun, 101, hero.Slot, 100, 60, 20, 1);
  std::vector<int> xs;
  while (stray.Kind != 0 && xs.size() < 10) {
    Tick();
    xs.push_back(stray.X);
  }
  EXPECT_EQ(xs, (std::vector<int>{70, 40, 10, -20, -50}));
}

TEST_F(ShotTest, OneTickShotsCasesAndPellets) {
  THero& hero = Hero(50, 150);
  // Muzzle flash: one tick.
  TPlayerShot& flash = Shot(pstGun, 1, hero.Slot, 100, 150);
  Tick();
  EXPECT_EQ(flash.Frame, S(1, 134));
  EXPECT_EQ(flash.BlendMode, 4);
  EXPECT_EQ(flash.Kind, 0);
  EXPECT_TRUE(Drawn(flash.Slot));  // still drawn in the tick of its removal

  // Spent case: falls 10 a tick and is gone on the floor.
  TPlayerShot& spent = Shot(pstGun, 201, hero.Slot, 100, 150, 25);
  Tick();
  EXPECT_EQ(spent.Z, 15);
  EXPECT_EQ(spent.Frame, S(3, 32));
  Tick();
  EXPECT_EQ(spent.Z, 5);
  Tick();
  EXPECT_EQ(spent.Z, 0);
  EXPECT_EQ(spent.Kind, 0);

  // Pellet: 24 to 28 forward, climbing 3 - counter, drifting by Aux.
  TPlayerShot& pellet = Shot(pstShotgun, 5, hero.Slot, 100, 150, 30);
  pellet.Aux = -1;
  Tick();
  EXPECT_GE(pellet.X, 124);
  EXPECT_LE(pellet.X, 128);
  EXPECT_EQ(pellet.Z, 28);
  EXPECT_EQ(pellet.Y, 149);
  EXPECT_EQ(pellet.Frame, S(4, 43));

  // Casing: thrown up and backwards, gone on landing: heights 38, 43, 45, 44, 40, 33, 23, 10, 0.
  TPlayerShot& casing = Shot(pstShotgun, 101, hero.Slot, 100, 150, 30);
  std::vector<int> zs;
  while (casing.Kind != 0 && zs.size() < 20) {
    Tick();
    zs.push_back(casing.Z);
  }
  EXPECT_EQ(zs, (std::vector<int>{38, 43, 45, 44, 40, 33, 23, 10, 0}));
  EXPECT_EQ(casing.X, 100 - 5 * 9);
  EXPECT_EQ(casing.Y, 150 + 9);

  // A wall behind the hero stops the casing's steps back; it still falls to the floor.
  TLevelWall& wall = Level().Walls[1];
  wall = TLevelWall{};
  wall.Kind = wkObstacle;
  wall.Solid = 1;
  wall.X1 = 70;
  wall.Y1 = 100;
  wall.X2 = 86;
  wall.Y2 = 200;
  TPlayerShot& stopped = Shot(pstShotgun, 101, hero.Slot, 100, 150, 30);
  std::vector<int> xs;
  while (stopped.Kind != 0 && xs.size() < 20) {
    Tick();
    xs.push_back(stopped.X);
  }
  // Steps of 5 back until the next would meet the wall (at x 70 to 86): it lands at 85.
  EXPECT_EQ(xs, (std::vector<int>{95, 90, 85, 85, 85, 85, 85, 85, 85}));
  wall = TLevelWall{};

  // A pellet that hits is gone at once, its damage dealt.
  TEnemy& target = Enemy(60, 130, 150);
  TPlayerShot& hitting = Shot(pstShotgun, 1, hero.Slot, 100, 150, 2);
  Tick();
  EXPECT_LT(target.Energy, 50);
  EXPECT_EQ(hitting.Kind, 0);
  target.Remove();

  // Types and counters that mean nothing stay in their slot, undrawn.
  for (const auto& [type, counter] : {std::pair<int16_t, uint16_t>{7, 0}, {pstGun, 301}, {pstShotgun, 0}, {pstShotgun, 201}}) {
    SCOPED_TRACE(::testing::Message() << type << " " << counter);
    TPlayerShot& idle = Shot(type, counter, hero.Slot, 100, 150);
    Tick();
    Tick();
    EXPECT_EQ(idle.Kind, skPlayerShot);
    EXPECT_EQ(idle.Frame, 0);
    idle.Remove();
  }
}

TEST_F(ShotTest, TheSwingHitsOnlyAtItsLastStageOnOddTicks) {
  THero& hero = Hero(50, 150);
  const struct {
    uint16_t stage;
    int tickCycle;  // after the tick's advance
    bool hits;
  } cases[] = {{3, 3, true}, {3, 4, false}, {2, 3, false}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " cycle " << c.tickCycle);
    TEnemy& enemy = Enemy(50, 140, 150);
    TPlayerShot& swing = Shot(pstSwing, c.stage, hero.Slot, 100, 150);
    Level().TickCycle = c.tickCycle - 1;
    Tick();
    EXPECT_EQ(swing.Frame, S(2, 32 + c.stage));
    EXPECT_EQ(swing.BlendMode, 5);
    EXPECT_EQ(swing.MirrorY, c.hits ? 1 : 0);
    EXPECT_EQ(swing.Kind, 0);
    EXPECT_EQ(enemy.Energy, c.hits ? 32 : 50);
  }
}

TEST_F(ShotTest, AThrownWeaponThreeThatHitsDropsAnEmptyItemThatVanishesOnLanding) {
  THero& hero = Hero(50, 150);
  Enemy(60, 140, 150);
  TPlayerShot& thrown = Shot(pstThrownWeapon3, 0, hero.Slot, 100, 150, 30);
  Tick();
  EXPECT_EQ(thrown.Frame, S(5, 19));
  EXPECT_EQ(thrown.X, 122);
  EXPECT_EQ(thrown.Kind, 0);
  EXPECT_EQ(Level().EnemyAt(60)->Energy, 32);
  // The item took the highest slot free while the shot still held its own.
  ASSERT_EQ(Items().size(), 1u);
  TBonusItem* item = Items()[0];
  EXPECT_EQ(item->Slot, 127);
  EXPECT_EQ(item->ItemType, 1003);
  EXPECT_EQ(item->Amount, 0);
  EXPECT_EQ(item->Direction, -1);  // back towards the thrower
  EXPECT_EQ(item->Flying, 1);
  EXPECT_EQ(item->X, 122);
  EXPECT_EQ(item->Z, 30);
  for (int i = 0; i < 40 && item->Kind != 0; ++i) Tick();
  EXPECT_EQ(item->Kind, 0);
  EXPECT_EQ(item->Z, 0);

  // One that misses leaves the view and drops nothing.
  TPlayerShot& miss = Shot(pstThrownWeapon3, 0, hero.Slot, 300, 60, 30);
  Tick();
  EXPECT_EQ(miss.Kind, skPlayerShot);
  Tick();
  EXPECT_EQ(miss.Kind, 0);
  EXPECT_TRUE(Items().empty());
}

TEST_F(ShotTest, AThrownWeaponLeavingTheViewAsItHitsMayDropItsItemIntoItsOwnSlot) {
  THero& hero = Hero(50, 150);
  // Every slot but the enemy's, the hero's and the shot's is taken.
  for (int slot = 1; slot <= 128; ++slot) {
    if (Level().Sprites[slot]->Kind == 0 && slot != 100 && slot != 127) PutScripted(slot, skPatternSprite);
  }
  Enemy(100, 345, 150);
  TPlayerShot& thrown = Shot(pstThrownWeapon3, 0, hero.Slot, 320, 150, 30);
  ASSERT_EQ(thrown.Slot, 127);
  Tick();
  // The shot was replaced in its own slot while it ran; the item is drawn there this tick.
  auto* item = Level().SpriteAs<TBonusItem>(127);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ItemType, 1003);
  EXPECT_EQ(item->X, 342);

  // With every slot taken, a hit in view makes no item and the shot goes all the same.
  Level().Sprites[127]->Remove();
  Level().Sprites[100]->Energy = 50;
  Level().EnemyAt(100)->SetState(0, 0);  // up again after the first hit's knock-down
  TPlayerShot& last = Shot(pstThrownWeapon3, 0, hero.Slot, 300, 150, 30);
  Tick();
  EXPECT_EQ(last.Kind, 0);
  EXPECT_EQ(Level().EnemyAt(100)->Energy, 32);
  EXPECT_EQ(Level().SpriteAs<TBonusItem>(127), nullptr);
}

TEST_F(ShotTest, APopupRisesForTwentyTwoTicksFadingOverTheLastTen) {
  TPlayerShot& popup = Spawn<TPlayerShot>(0, skPlayerShot, 100, 151, 55);
  popup.Setup(pstPopup, 0, 1);
  popup.Aux = 2;
  for (int tick = 1; tick <= 22; ++tick) {
    SCOPED_TRACE(tick);
    Tick();
    EXPECT_EQ(popup.Frame, S(1, 137));
    EXPECT_EQ(popup.Z, 55 + 2 * tick);
    EXPECT_EQ(popup.BlendMode, 10);
    EXPECT_NEAR(popup.Alpha, tick < 13 ? 1.0 : 1.0 - 0.1 * (tick - 12), 1e-9);
    EXPECT_TRUE(Drawn(popup.Slot));
    EXPECT_EQ(popup.Kind, tick < 22 ? skPlayerShot : 0);
  }
}

TEST_F(ShotTest, AComboPopupComesFromTheKillCredit) {
  THero& hero = Hero(50, 150);
  Player(1).ComboKills = 1;
  Player(1).ComboTimer = 50;
  Enemy(30, 200, 150, 3);
  Shot(pstGun, 150, hero.Slot, 170, 150);
  Tick();
  int popups = 0;
  for (int slot = 1; slot <= 128; ++slot) {
    const auto* shot = Level().SpriteAs<TPlayerShot>(slot);
    if (shot == nullptr || shot->Kind == 0 || shot->ShotType != pstPopup) continue;
    ++popups;
    EXPECT_EQ(shot->Aux, 1);
    EXPECT_EQ(shot->Z, 65);
  }
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(Player(1).Score, 300 + 500);
}

TEST_F(ShotTest, ImpactsPlayTheirFramesAndBlendsThenEnd) {
  // Frames and blend modes per tick; the last entry is the tick of removal.
  const struct {
    uint8_t kind;
    std::vector<std::pair<int16_t, uint8_t>> ticks;
  } cases[] = {
      {ikHitSpark, {{S(1, 17), 5}, {S(1, 18), 5}, {S(1, 19), 5}, {S(1, 20), 6}}},
      {ikSlamFlash, {{S(1, 3), 5}, {S(1, 4), 5}, {S(1, 5), 5}, {S(1, 6), 6}, {S(1, 7), 7}}},
      {ikHeavyImpact,
       {{S(1, 120), 4}, {S(1, 121), 4}, {S(1, 122), 4}, {S(1, 123), 4}, {S(1, 124), 5}, {S(1, 123), 6}}},
      {ikFlameFlicker, {{S(1, 126), 5}}},  // the clock is odd on the first tick
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Level().TickCycle = 8;
    TImpact& impact = Spawn<TImpact>(-1, skImpact, 100, 150, 10);
    impact.SetKind(c.kind);
    for (std::size_t t = 0; t < c.ticks.size(); ++t) {
      Tick();
      EXPECT_EQ(impact.Frame, c.ticks[t].first) << "tick " << t + 1;
      EXPECT_EQ(impact.BlendMode, c.ticks[t].second) << "tick " << t + 1;
      EXPECT_EQ(impact.Kind, t + 1 < c.ticks.size() ? skImpact : 0) << "tick " << t + 1;
    }
  }
  TImpact& odd = Spawn<TImpact>(-1, skImpact, 100, 150, 10);
  odd.SetKind(9);
  for (int t = 0; t < 10; ++t) Tick();
  EXPECT_EQ(odd.Kind, skImpact);
  EXPECT_EQ(odd.Frame, 0);
}

TEST_F(ShotTest, AWeaponOverlayIsPosedInFrontOfItsHolderForOneTick) {
  const struct {
    int16_t weapon, pose;
    int tickCycle;  // after the tick's advance
    int16_t frame;
  } cases[] = {
      {2, 3, 2, S(5, 7 + 3)},       // hand weapon: the pose as given
      {102, 0, 2, S(5, 33 + 1)},    // gun held
      {102, 101, 3, S(5, 33 + 2)},  // gun firing
      {104, 101, 3, S(5, 48 + 4)},  // weapon 104 firing on an odd tick
      {104, 101, 2, S(5, 48 + 2)},
      {0, 0, 2, 0},                 // no weapon: nothing drawn
      {7, 1, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "weapon " << c.weapon << " pose " << c.pose);
    Level().TickCycle = c.tickCycle;
    TPlayerWeapon& overlay = Spawn<TPlayerWeapon>(-1, skPlayerWeapon, 0, 0);
    overlay.SetPose(100, 150, 20, c.weapon, c.pose, 1, 0);
    EXPECT_EQ(overlay.X, 100);
    EXPECT_EQ(overlay.Y, 151);
    EXPECT_EQ(overlay.Z, 21);
    EXPECT_EQ(overlay.MirrorX, 1);
    Level().TickCycle = c.tickCycle - 1;
    Tick();
    EXPECT_EQ(overlay.Frame, c.frame);
    EXPECT_EQ(overlay.Kind, 0);
    EXPECT_EQ(Drawn(overlay.Slot), c.frame != 0);
  }
}

TEST_F(ShotTest, AFadingImageShowsUntilItsOpacityIsSpent) {
  TFadingImage& image = Spawn<TFadingImage>(-1, skFadingImage, 100, 150, 0, 1);
  EXPECT_DOUBLE_EQ(image.Alpha, 0.0);
  image.Setup(S(2, 5), 4, 0.3, 0.08);
  EXPECT_EQ(image.BlendMode, 10);
  EXPECT_EQ(image.CopyBlend, 4);
  const double alphas[] = {0.30, 0.22, 0.14, 0.06};
  for (double alpha : alphas) {
    Tick();
    EXPECT_NEAR(image.Alpha, alpha, 1e-9);
    EXPECT_EQ(image.Kind, skFadingImage);
    EXPECT_EQ(image.Frame, S(2, 5));
  }
  Tick();
  EXPECT_EQ(image.Kind, 0);
  EXPECT_TRUE(Drawn(image.Slot));  // listed once more, at an opacity that shows nothing
}

}  // namespace
