// The breakable container: hidden ones laying out their item, the two-player crate, contents
// codes, the shake of a struck crate around its anchor, the burst after a blow from the left,
// and the collision depth that follows its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/game_enemy_container.h"
#include "actors/small_sprites_fixture.h"

namespace {

using sprites_testing::SmallSpritesFixture;

constexpr int16_t kCratePicture = 24;

class ContainerTest : public SmallSpritesFixture {
 protected:
  void SetUp() override {
    SmallSpritesFixture::SetUp();
    // The crate's pictures: 28 x 28 standing on a point 8 above their lower edge.
    for (int16_t tile = kCratePicture; tile <= kCratePicture + 2; ++tile) screens.tiles[tile] = {28, 28, 14, 20};
  }

  // A container as the level file gives it, in slot 10.
  TContainer& Crate(int16_t picture, uint16_t contents, const char* name = "CRATE", int16_t x = 100, int16_t y = 150) {
    TContainer& crate = Spawn<TContainer>(10, skContainer, x, y);
    crate.Name = name;
    crate.Picture = picture;
    crate.Contents = contents;
    return crate;
  }

  // The bonus items in the slots, in slot order.
  std::vector<TBonusItem*> Items() {
    std::vector<TBonusItem*> items;
    for (int slot = 1; slot <= 128; ++slot) {
      if (auto* item = Level().SpriteAs<TBonusItem>(slot); item != nullptr && item->Kind == skBonusItem) {
        items.push_back(item);
      }
    }
    return items;
  }
};

TEST_F(ContainerTest, EnergyIsTheTypesDefaultScaledForTheGameItIsLoadedInto) {
  Game().NewGame(0, 2, {1, 2, 0});  // "Easy", two players: 10 x 0.75 = 7.5 -> 8, x 1.5 -> 12
  const TContainer crate;
  EXPECT_EQ(crate.Energy, 12);
  EXPECT_EQ(crate.MaxEnergy, 12);
  EXPECT_EQ(crate.Contents, 1);
  EXPECT_EQ(crate.Picture, 1);
  EXPECT_EQ(crate.AnchorX, -1);
}

// Hidden containers release their item on their first tick and are gone; the two-player crate
// leaves one-player games before it is ever drawn, unless it is a hidden one.
TEST_F(ContainerTest, PicturesAndTheTwoPlayerCrateOnTheFirstTick) {
  struct Case {
    int16_t picture;
    const char* name;
    int16_t players;
    bool stays;
    bool item;
    int16_t itemZ;
    uint8_t flying;
  };
  const Case cases[] = {
      {-1, "CRATE", 1, false, true, 0, 0},   // laid on the ground at once
      {0, "CRATE", 1, false, true, 25, 1},   // pops out and flies
      {kCratePicture, "C2P", 1, false, false, 0, 0},
      {kCratePicture, "C2P", 2, true, false, 0, 0},
      {-1, "C2P", 1, false, true, 0, 0},
      {kCratePicture, "C2PX", 1, true, false, 0, 0},  // only the exact name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.picture) + " " + c.name + " players " + std::to_string(c.players));
    Game().NewGame(1, c.players, {1, 2, 0});
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    TContainer& crate = Crate(c.picture, 2, c.name);
    Tick();
    EXPECT_EQ(crate.Kind != 0, c.stays);
    EXPECT_EQ(Drawn(10), c.stays);
    const std::vector<TBonusItem*> items = Items();
    ASSERT_EQ(items.size(), c.item ? 1u : 0u);
    if (!c.item) continue;
    EXPECT_EQ(items[0]->ItemType, 2);
    EXPECT_EQ(items[0]->Direction, 1);
    EXPECT_EQ(items[0]->X, 100);
    EXPECT_EQ(items[0]->Y, 150);
    // The item has had its own first tick in the same loop: a flying one has begun its hop.
    if (c.flying == 0) {
      EXPECT_EQ(items[0]->Z, c.itemZ);
      EXPECT_EQ(items[0]->Flying, 0);
    } else {
      EXPECT_GE(items[0]->Z, 25);
      EXPECT_EQ(items[0]->Flying, 1);
    }
  }
}

// Codes 0 and above 60 name no item: such a container releases nothing and is gone all the
// same, as is one whose item finds no free slot.
TEST_F(ContainerTest, ContentsCodesAndTheItemsTheyRelease) {
  struct Case {
    uint16_t contents;
    int16_t item;  // 0 none
  };
  const Case cases[] = {{1, 1}, {4, 4}, {20, 20}, {21, 1001}, {26, 1006}, {40, 1020}, {41, 1101},
                        {60, 1120}, {0, 0}, {61, 0}, {65535, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("contents " + std::to_string(c.contents));
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    TContainer& crate = Crate(-1, c.contents);
    EXPECT_EQ(ContainerItemType(c.contents), c.item);
    Tick();
    EXPECT_EQ(crate.Kind, 0);
    const std::vector<TBonusItem*> items = Items();
    ASSERT_EQ(items.size(), c.item != 0 ? 1u : 0u);
    if (c.item != 0) {
      EXPECT_EQ(items[0]->ItemType, c.item);
    }
  }

  for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
  TContainer& crate = Crate(-1, 2);
  for (int16_t slot = 1; slot <= 128; ++slot) {
    if (slot != 10) PutScripted(slot, skPatternSprite);
  }
  Tick();
  EXPECT_EQ(crate.Kind, 0);
  EXPECT_TRUE(Items().empty());
}

// A plain hit: nine ticks of jitter within 2 of the anchor, the cracked pictures at random on
// the first four, then it stands exactly at its anchor again.
TEST_F(ContainerTest, AStruckCrateJittersAroundItsAnchorForNineTicks) {
  TContainer& crate = Crate(kCratePicture, 2);
  Tick();
  ASSERT_EQ(crate.AnchorX, 100);
  crate.TakeHit(3, 0, 0, 0);
  ASSERT_EQ(crate.State, esHurt);
  ASSERT_EQ(crate.StateTick, 0);

  const int32_t shake[9] = {0, 4, 1, 3, 2, 0, 4, 3, 1};
  const int32_t crack[4] = {2, 0, 1, 2};
  for (int tick = 1; tick <= 9; ++tick) {
    SCOPED_TRACE("struck tick " + std::to_string(tick));
    QueueRandom(5, shake[tick - 1]);
    if (tick < 5) QueueRandom(3, crack[tick - 1]);
    Tick();
    EXPECT_EQ(crate.X, 100 - 2 + shake[tick - 1]);
    EXPECT_EQ(crate.Frame, kCratePicture + (tick < 5 ? crack[tick - 1] : 0));
    EXPECT_EQ(crate.State, tick < 9 ? esHurt : esIdle);
  }
  Tick();
  EXPECT_EQ(crate.X, 100);
  EXPECT_EQ(crate.Frame, kCratePicture);
  EXPECT_EQ(crate.Energy, 7);
}

// Struck before its first standing tick (a blow in an earlier slot on the level's first tick),
// it shakes around where it stands, not around x -1.
TEST_F(ContainerTest, StruckBeforeItsFirstTickItShakesWhereItStands) {
  TContainer& crate = Crate(kCratePicture, 2);
  crate.TakeHit(3, 0, 0, 0);
  QueueRandom(5, 0);
  QueueRandom(3, 0);
  Tick();
  EXPECT_EQ(crate.AnchorX, 100);
  EXPECT_EQ(crate.X, 98);
}

// A knock-down blow that leaves the crate standing (the hit gives it the knock-down tick) shakes
// it for the same nine ticks; it does not stay struck.
TEST_F(ContainerTest, AKnockDownBlowThatLeavesItStandingShakesNineTicks) {
  TContainer& crate = Crate(kCratePicture, 2);
  Tick();
  crate.TakeHit(5, 1, 0, 0);
  ASSERT_EQ(crate.StateTick, 101);
  for (int tick = 1; tick <= 8; ++tick) Tick();
  EXPECT_EQ(crate.State, esHurt);
  Tick();
  EXPECT_EQ(crate.State, esIdle);
  Tick();
  EXPECT_EQ(crate.X, 100);
  EXPECT_EQ(crate.Kind, skContainer);
}

// Broken by a blow from its left (the blow has turned it to face the hero): one more shake,
// then it slides 27 units to the right in six blinking ticks and its item flies off to the
// left. The level script hears nothing of it.
TEST_F(ContainerTest, ABlowFromTheLeftBurstsItToTheRight) {
  TContainer& crate = Crate(kCratePicture, 41);
  Level().Script.SetWait(3, 1);
  Level().Script.KillCount = 1;
  Tick();
  crate.MirrorX = 1;
  crate.TakeHit(20, 0, 0, 0);
  ASSERT_EQ(crate.Energy, 0);
  EXPECT_EQ(crate.BurstDirection, 1);

  QueueRandom(5, 2);  // the last shake, right at the anchor
  Tick();
  EXPECT_EQ(crate.State, esDying);
  EXPECT_EQ(crate.X, 100);

  const int16_t xs[6] = {107, 113, 118, 122, 125, 127};
  for (int tick = 1; tick <= 6; ++tick) {
    SCOPED_TRACE("burst tick " + std::to_string(tick));
    EXPECT_TRUE(Items().empty());
    Tick();
    EXPECT_EQ(crate.X, xs[tick - 1]);
    EXPECT_EQ(crate.MirrorX, 0);
    if (tick < 6) {
      EXPECT_EQ(crate.Frame, tick % 2 != 0 ? 0 : kCratePicture + 1);
    }
  }
  EXPECT_EQ(crate.Kind, 0);
  const std::vector<TBonusItem*> items = Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->ItemType, 1101);
  EXPECT_EQ(items[0]->Direction, -1);
  EXPECT_EQ(items[0]->Flying, 1);
  EXPECT_EQ(Level().Script.KillCount, 1);
}

// Its collision depth is the constructor's 4 until its second standing tick, then reaches the
// lower edge of its picture as last drawn.
TEST_F(ContainerTest, CollisionDepthFollowsThePictureFromTheSecondStandingTick) {
  TContainer& crate = Crate(kCratePicture, 2);
  Tick();
  EXPECT_EQ(crate.HalfDepth, 4);
  Tick();
  EXPECT_EQ(crate.HalfDepth, 8 + 2);
}

}  // namespace
