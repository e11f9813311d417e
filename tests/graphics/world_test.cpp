// The world of a play tick without a GL context: the depth sort of the draw list, the animation
// phases, what the sprite pass decides on water levels (in-water flag and wading sound), and
// which layer draws the weather.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "engine/math_random.h"
#include "graphics/world_fixture.h"

namespace {

using world_testing::WorldFixture;

class WorldTest : public WorldFixture {};

TEST_F(WorldTest, DepthSortIsASelectionSortByY) {
  struct Case {
    const char* what;
    std::vector<int16_t> ys;           // Y of slots 1, 2, 3 ..., listed in slot order
    std::vector<int16_t> wantedOrder;  // slots after the sort
  };
  const Case cases[] = {
      // The two 50s keep their listed order here ...
      {"50, 30, 50", {50, 30, 50}, {2, 1, 3}},
      // ... and come out reversed here, as the swaps give.
      {"50, 50, 30", {50, 50, 30}, {3, 2, 1}},
      {"already in order", {10, 20, 30, 40}, {1, 2, 3, 4}},
      {"reversed", {40, 30, 20, 10}, {4, 3, 2, 1}},
      {"negative depths first", {5, -5, 0}, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Art().ClearDrawList();
    for (std::size_t i = 0; i < c.ys.size(); ++i) {
      const auto slot = static_cast<int16_t>(i + 1);
      Put(slot, 9999, 0, c.ys[i]);
      Art().AddToDrawList(slot);
    }
    Art().SortDrawList();
    EXPECT_EQ(DrawOrder(), c.wantedOrder);
  }
}

TEST_F(WorldTest, DepthSortOfAFullListAndOfOneEntry) {
  // 125 entries, listed far to near in reverse: the sort puts every one in place.
  Art().ClearDrawList();
  for (int16_t slot = 1; slot <= 125; ++slot) {
    Put(slot, 9999, 0, static_cast<int16_t>(1000 - slot * 3));
    Art().AddToDrawList(slot);
  }
  Art().SortDrawList();
  ASSERT_EQ(Art().DrawCount, 125);
  for (int i = 1; i <= 125; ++i) EXPECT_EQ(Art().DrawList[i], 126 - i);

  Art().ClearDrawList();
  Art().AddToDrawList(7);
  Art().SortDrawList();
  EXPECT_EQ(DrawOrder(), std::vector<int16_t>{7});
}

// The order is the one a plain selection sort by Y leaves (each place in turn swapped with the
// leftmost least of the rest), equal depths included: checked on many shuffled lists of every
// length with few and with many distinct depths.
TEST_F(WorldTest, DepthSortLeavesTheSelectionSortOrderAmongEqualDepths) {
  std::mt19937 pick(2024);
  const int depthSpreads[] = {1, 2, 3, 8, 40, 2000};
  for (int round = 0; round < 600; ++round) {
    const int count = round < 124 ? round + 2 : 2 + static_cast<int>(pick() % 124);
    const int spread = depthSpreads[round % 6];
    std::vector<int16_t> slots;
    for (int16_t slot = 1; slot <= 125; ++slot) slots.push_back(slot);
    std::shuffle(slots.begin(), slots.end(), pick);
    slots.resize(static_cast<std::size_t>(count));
    Art().ClearDrawList();
    std::vector<int> depths;
    for (const int16_t slot : slots) {
      const auto y = static_cast<int16_t>(static_cast<int>(pick() % static_cast<unsigned>(spread)) - spread / 2);
      Put(slot, 9999, 0, y);
      Art().AddToDrawList(slot);
      depths.push_back(y);
    }
    std::vector<int16_t> wanted = slots;
    for (std::size_t i = 0; i + 1 < wanted.size(); ++i) {
      std::size_t choice = i;
      for (std::size_t j = i + 1; j < wanted.size(); ++j) {
        if (depths[j] < depths[choice]) choice = j;
      }
      std::swap(wanted[i], wanted[choice]);
      std::swap(depths[i], depths[choice]);
    }
    Art().SortDrawList();
    ASSERT_EQ(DrawOrder(), wanted) << "round " << round << ", " << count << " entries, depths spread " << spread;
  }
}

TEST_F(WorldTest, AnimationPhasesOverTheClock) {
  struct Case {
    int kind;
    int phases[8];  // at t = 1 .. 8
  };
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0}}, {1, {0, 0, 0, 0, 1, 1, 1, 1}}, {2, {0, 1, 1, 0, 0, 1, 1, 0}},
      {3, {0, 1, 0, 1, 0, 1, 0, 1}}, {4, {0, 0, 1, 1, 2, 2, 1, 1}}, {5, {1, 2, 1, 0, 1, 2, 1, 0}},
      {6, {0, 0, 1, 1, 2, 2, 3, 3}}, {7, {1, 2, 3, 0, 1, 2, 3, 0}}, {8, {0, 1, 2, 3, 4, 5, 6, 7}},
      {10, {0, 0, 0, 0, 0, 0, 0, 0}}, {-3, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int t = 1; t <= 8; ++t) {
      Level().TickCycle = t;
      EXPECT_EQ(Art().GetAnimPhase(c.kind), c.phases[t - 1]) << "kind " << c.kind << " at t " << t;
    }
  }
}

TEST_F(WorldTest, SparklePhaseIsAFreshDrawAtEveryCall) {
  RandSeed(1234);
  Level().TickCycle = 3;
  int ones = 0;
  std::set<int> seen;
  for (int call = 0; call < 800; ++call) {
    const int phase = Art().GetAnimPhase(apSparkle);
    seen.insert(phase);
    ones += phase;
  }
  // Two backgrounds in one tick may differ; about one call in eight shows phase 1.
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
  EXPECT_GT(ones, 60);
  EXPECT_LT(ones, 140);
}

// A hero-sized picture: 32 x 48, hot spot at the feet (bottom = Y + 2 - Z).
class WaterTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    TileTable[1] = TTileRect{0, 0, 32, 48, 16, 46, 0};
    Level().Attributes.Environment = ekWater;
  }
  // One sprite pass over a single sprite.
  void DrawOnly(int16_t slot) {
    Art().ClearDrawList();
    Art().AddToDrawList(slot);
    Art().DrawSprites();
  }
  int WadingSounds() const {
    int n = 0;
    for (int s : audio.samples) n += s == 26 ? 1 : 0;
    return n;
  }
};

TEST_F(WaterTest, AHeroSteppingIntoTheWaterPlaysTheWadingSoundOnce) {
  TSprite& hero = Put(1, 1, 100, 200, 40);  // bottom 162, above the line at 184
  hero.Shadow = 1;
  hero.HalfWidth = 20;
  hero.InWater = 0;
  DrawOnly(1);
  EXPECT_EQ(hero.InWater, 0);
  EXPECT_EQ(WadingSounds(), 0);

  hero.Z = 10;  // bottom 192 > 184: in the water
  DrawOnly(1);
  EXPECT_EQ(hero.InWater, 1);
  EXPECT_EQ(WadingSounds(), 1);
  DrawOnly(1);  // still wading: no second sound
  EXPECT_EQ(WadingSounds(), 1);

  hero.Z = 40;  // out again: the splash of leaving
  DrawOnly(1);
  EXPECT_EQ(hero.InWater, 0);
  EXPECT_EQ(WadingSounds(), 2);
}

TEST_F(WaterTest, WhatChangesTheInWaterFlag) {
  struct Case {
    const char* what;
    uint8_t shadow;
    uint8_t blendMode;
    int16_t halfWidth;
    int16_t environment;
    uint8_t wantedInWater;
    int wantedSounds;
  };
  const Case cases[] = {
      {"a small object wades silently", 1, bmNormal, 10, ekWater, 1, 0},
      {"no shadow flag: no water test at all", 0, bmNormal, 20, ekWater, 0, 0},
      {"blend mode 1: nothing, not even the water test", 1, bmHidden, 20, ekWater, 0, 0},
      {"a ghostly sprite still wades", 1, bmHalf, 20, ekWater, 1, 1},
      {"no water on a shadow level", 1, bmNormal, 20, ekShadows, 0, 0},
      {"nor on a rain level", 1, bmNormal, 20, ekRain, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio.samples.clear();
    Level().Attributes.Environment = c.environment;
    TSprite& s = Put(2, 104, 100, 200, 0);  // feet on the floor: bottom 202, in the water
    s.InWater = 0;
    s.Shadow = c.shadow;
    s.BlendMode = c.blendMode;
    s.HalfWidth = c.halfWidth;
    DrawOnly(2);
    EXPECT_EQ(s.InWater, c.wantedInWater);
    EXPECT_EQ(WadingSounds(), c.wantedSounds);
  }
}

TEST_F(WaterTest, TheWaterLineDoesNotMoveWithTheCamera) {
  TSprite& hero = Put(1, 1, 400, 300, 17);  // bottom 285, the line at 284: just in
  hero.Shadow = 1;
  hero.HalfWidth = 20;
  for (int32_t cameraY : {0, 150, -80}) {
    Level().CameraY = cameraY;
    hero.InWater = 0;
    DrawOnly(1);
    EXPECT_EQ(hero.InWater, 1) << "camera y " << cameraY;
  }
  hero.Z = 18;  // bottom 284: on the line is out
  DrawOnly(1);
  EXPECT_EQ(hero.InWater, 0);
}

TEST_F(WaterTest, TheSpritePassSkipsEmptyFramesAndLeavesParticleBurstsToThemselves) {
  TSprite& empty = Put(1, 1, 100, 200, 0, 0);
  empty.Shadow = 1;
  empty.HalfWidth = 20;
  empty.InWater = 0;
  TSprite& burst = Put(2, 5005, 100, 200, 0, kSelfDrawnFrame);
  burst.Shadow = 1;
  burst.HalfWidth = 20;
  burst.InWater = 0;
  burst.Bounds = {0, 0, 9999, 9999};
  Art().ClearDrawList();
  Art().AddToDrawList(1);
  Art().AddToDrawList(2);
  Art().AddToDrawList(0);    // a slot that is no sprite
  Art().AddToDrawList(129);  // nor this
  Art().DrawSprites();
  EXPECT_EQ(empty.InWater, 0);
  EXPECT_EQ(burst.InWater, 0) << "a burst gets no water test, shadow or ripple";
  EXPECT_EQ(burst.Bounds.Right, 9999) << "its own bounds are kept";
  EXPECT_EQ(WadingSounds(), 0);
}

// The weather comes only with the front layer.
TEST_F(WorldTest, OnlyTheFrontLayerDrawsTheWeather) {
  struct Case {
    int16_t environment;
    int layer;
    int wantedScroll;
  };
  const Case cases[] = {
      {ekRain, 0, 100}, {ekRain, 1, 99}, {ekWater, 0, 100}, {ekWater, 1, 99},
      {ekShadows, 1, 100}, {ekGlow, 1, 100}, {7, 1, 100},
  };
  for (const Case& c : cases) {
    Level().Attributes.Environment = c.environment;
    Art().CloudScroll = 100;
    Art().DrawLevelLayer(c.layer);
    EXPECT_EQ(Art().CloudScroll, c.wantedScroll) << "environment " << c.environment << " layer " << c.layer;
  }
}

}  // namespace
