// The sprite base class: picture bounds, the view tests, nearness, walls and the stepped move.
#include <gtest/gtest.h>

#include "game/level_fixture.h"

namespace {

using level_testing::LevelFixture;

class SpriteTest : public LevelFixture {
 protected:
  TSprite& Sprite(int16_t x, int16_t y, int16_t z = 0) {
    Level().SpawnSprite(1, skPatternSprite, x, y, z, 0, 0);
    return *Level().Sprites[1];
  }
  TLevelWall& Wall(int i, int16_t kind, bool solid, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    TLevelWall& wall = Level().Walls[i];
    wall = TLevelWall{"", kind, x1, y1, x2, y2, static_cast<uint8_t>(solid ? 1 : 0)};
    return wall;
  }
};

TEST_F(SpriteTest, BoundsFollowTheTileHotSpotHeightAndMirrors) {
  screens.tiles[12] = {24, 40, 10, 30};
  TSprite& s = Sprite(100, 150, 20);
  s.Frame = 12;
  const struct {
    uint8_t mirrorX, mirrorY;
    int16_t left, top, right, bottom;
  } cases[] = {
      {0, 0, 90, 100, 114, 140},
      {1, 0, 86, 100, 110, 140},
      {1, 1, 86, 120, 110, 160},
      {0, 1, 90, 120, 114, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.mirrorX) << int(c.mirrorY));
    s.MirrorX = c.mirrorX;
    s.MirrorY = c.mirrorY;
    s.UpdateBounds();
    EXPECT_EQ(s.Bounds.Left, c.left);
    EXPECT_EQ(s.Bounds.Top, c.top);
    EXPECT_EQ(s.Bounds.Right, c.right);
    EXPECT_EQ(s.Bounds.Bottom, c.bottom);
  }
}

TEST_F(SpriteTest, VisibilityCountsTheHeightAndTheViewEdges) {
  Level().CameraX = 0;
  Level().CameraY = 0;
  TSprite& s = Sprite(0, 0);
  const struct {
    TSpriteBounds bounds;
    int16_t z;
    bool visible;
  } cases[] = {
      {{10, -60, 50, -5}, 10, true},  // a high object above the view
      {{10, -60, 50, -5}, 0, false},
      {{-40, 10, 0, 50}, 0, false},   // right edge on the view's left edge
      {{-40, 10, 1, 50}, 0, true},
      {{320, 10, 360, 50}, 0, false},
      {{319, 10, 360, 50}, 0, true},
      {{10, 240, 50, 280}, 0, false},
      {{10, 239, 50, 280}, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bounds.Left << " " << c.bounds.Top << " z " << c.z);
    s.Bounds = c.bounds;
    s.Z = c.z;
    EXPECT_EQ(s.IsVisible(), c.visible);
  }
}

TEST_F(SpriteTest, OutsideViewNearnessAndFacing) {
  Level().CameraX = 100;
  Level().CameraY = 50;
  TSprite& s = Sprite(420, 100);
  EXPECT_FALSE(s.IsOutsideView(0, 0));
  s.X = 421;
  EXPECT_TRUE(s.IsOutsideView(0, 0));
  EXPECT_FALSE(s.IsOutsideView(1, 0));
  s.X = 99;
  EXPECT_TRUE(s.IsOutsideView(0, 0));
  s.X = 200;
  s.Y = 291;
  EXPECT_TRUE(s.IsOutsideView(0, 0));
  EXPECT_FALSE(s.IsOutsideView(0, 1));

  s.X = 10;
  s.Y = 10;
  EXPECT_TRUE(s.IsNear(5, 2, 15, 12));
  EXPECT_TRUE(s.IsNear(5, 2, 5, 8));
  EXPECT_FALSE(s.IsNear(5, 2, 16, 10));
  EXPECT_FALSE(s.IsNear(5, 2, 10, 13));

  EXPECT_EQ(s.DirSign(7), 7);
  s.MirrorX = 1;
  EXPECT_EQ(s.DirSign(7), -7);

  s.X = 0;
  s.Y = 500;
  s.ClampToView(20, 5);
  EXPECT_EQ(s.X, 120);
  EXPECT_EQ(s.Y, 285);
}

TEST_F(SpriteTest, ClassTestsGoByKindRange) {
  TSprite& s = Sprite(0, 0);
  const struct {
    int16_t kind, energy;
    bool enemy;
  } cases[] = {{100, 5, false}, {101, 5, true}, {499, 1, true}, {500, 5, false}, {101, 0, false}, {3, 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    s.Kind = c.kind;
    s.Energy = c.energy;
    EXPECT_EQ(s.IsEnemy(), c.enemy);
  }
  Level().SpawnSprite(2, skBonusItem, 0, 0, 0, 0, 0);
  auto* item = Level().SpriteAs<TBonusItem>(2);
  EXPECT_FALSE(item->IsCollectableBonus());  // flying after the spawn
  item->Flying = 0;
  EXPECT_TRUE(item->IsCollectableBonus());
  item->Kind = 8500;
  EXPECT_FALSE(item->IsCollectableBonus());
  EXPECT_TRUE(IsHeroKind(1) && IsHeroKind(3) && !IsHeroKind(0) && !IsHeroKind(4));
  EXPECT_TRUE(IsEnemyKind(101) && IsEnemyKind(499) && !IsEnemyKind(100) && !IsEnemyKind(500));
}

TEST_F(SpriteTest, SpawnByTypeGivesTheObjectOrNothing) {
  Level().Loaded = 1;
  TImpact* impact = Level().Spawn<TImpact>(-1, 10, 20, 16, 1, 0);
  ASSERT_NE(impact, nullptr);
  EXPECT_EQ(impact->Slot, 128);
  EXPECT_EQ(impact->Kind, skImpact);
  EXPECT_EQ(impact->X, 10);
  EXPECT_EQ(impact->MirrorX, 1);
  EXPECT_EQ(impact->InWater, 1);
  EXPECT_EQ(Level().SpriteAt(128), impact);
  EXPECT_EQ(Level().Spawn<TImpact>(129, 0, 0, 0, 0, 0), nullptr);
  for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Kind = skPatternSprite;
  EXPECT_EQ(Level().Spawn<TImpact>(-1, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(Level().Spawn<TImpact>(0, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(Level().SpriteAt(128), impact);  // nothing replaced
}

TEST_F(SpriteTest, AReleasedSpriteBlockIsTakenByTheNextSpawn) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "sanitizer builds give every sprite its own heap block";
#else
  // Released blocks go back to their list, small and large alike: spawns reuse them.
  for (int kind : {skImpact, skParticle}) {
    SCOPED_TRACE(kind);
    Level().SpawnSprite(5, kind, 0, 0, 0, 0, 0);
    const void* first = Level().SpriteAt(5);
    Level().SpawnSprite(5, kind, 0, 0, 0, 0, 0);  // takes the first out of its slot
    Level().UpdateSprites();                       // which is released at the loop's end
    Level().SpawnSprite(6, kind, 0, 0, 0, 0, 0);
    EXPECT_EQ(static_cast<const void*>(Level().SpriteAt(6)), first);
  }
#endif
}

TEST_F(SpriteTest, WallsBlockMovesThatMeetThemOnTheWay) {
  // A wall across the way at x 110.
  Wall(1, wkObstacle, true, 110, 50, 110, 150);
  TSprite& s = Sprite(100, 100);
  EXPECT_TRUE(s.HitsWall(5, 5, 10, 0));
  EXPECT_TRUE(s.Move(5, 5, 10, 0));
  EXPECT_EQ(s.X, 100);
  EXPECT_EQ(s.Y, 100);
  // Moves away or along it are free.
  EXPECT_FALSE(s.Move(5, 5, -10, 0));
  EXPECT_EQ(s.X, 90);
  EXPECT_FALSE(s.Move(5, 5, 0, 0));
  EXPECT_EQ(s.X, 90);

  // A wall that is not solid or not present never blocks.
  for (const auto& [kind, solid] : {std::pair<int16_t, bool>{wkObstacle, false}, {wkNone, true}}) {
    Wall(1, kind, solid, 110, 50, 110, 150);
    s.X = 100;
    EXPECT_FALSE(s.HitsWall(5, 5, 10, 0));
    EXPECT_FALSE(s.Move(5, 5, 10, 0));
    EXPECT_EQ(s.X, 110);
  }

  // An enemy that moves freely passes every wall.
  Wall(1, wkObstacle, true, 110, 50, 110, 150);
  Level().SpawnSprite(2, 104, 100, 100, 0, 0, 0);
  auto* enemy = Level().EnemyAt(2);
  enemy->Energy = 10;
  EXPECT_TRUE(enemy->Move(5, 5, 10, 0));
  enemy->FreeMove = 1;
  EXPECT_FALSE(enemy->Move(5, 5, 10, 0));
  EXPECT_EQ(enemy->X, 110);
}

TEST_F(SpriteTest, AStepWhoseTargetOnlyTouchesAWallBoxWalksItsPathInUnitSteps) {
  // The box of this diagonal wall covers the target, the wall itself runs far from it.
  Wall(1, wkObstacle, true, 104, 0, 300, 200);
  TSprite& s = Sprite(100, 100);
  ASSERT_TRUE(s.HitsWall(2, 2, 2, 2));
  EXPECT_FALSE(s.Move(2, 2, 2, 2));
  EXPECT_EQ(s.X, 101);
  EXPECT_EQ(s.Y, 101);
  // Along one axis the walk reaches the target exactly.
  EXPECT_FALSE(s.Move(2, 2, 0, 3));
  EXPECT_EQ(s.Y, 104);

  // A wall whose ends coincide has a box but no path samples.
  Wall(1, wkObstacle, true, 120, 104, 120, 104);
  s.X = 110;
  EXPECT_TRUE(s.HitsWall(2, 2, 8, 0));
  EXPECT_FALSE(s.Move(2, 2, 8, 0));
  EXPECT_EQ(s.X, 118);
}

}  // namespace
