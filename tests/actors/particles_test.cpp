// Particle bursts: how particles are scattered, how they fly, land and age out, and the burst's
// life in its slot.
#include <gtest/gtest.h>

#include "actors/small_sprites_fixture.h"

namespace {

using sprites_testing::SmallSpritesFixture;

class ParticleTest : public SmallSpritesFixture {
 protected:
  TParticle& Burst(int16_t x = 100, int16_t y = 150, int16_t z = 40) {
    return Spawn<TParticle>(-1, skParticle, x, y, z);
  }
};

TEST_F(ParticleTest, EmitScattersParticlesWithinTheirRanges) {
  const struct {
    int16_t dirX, spreadX, rise, gravity;
    int vxMin, vxMax;
  } cases[] = {
      {0, 2, 9, 4, -1, 1},
      {6, 0, 9, 4, 3, 11},
      {-6, 0, 9, 4, -11, -3},
      {1, 4, 0, 0, -2, 2},  // 1 div 2 = 0, plus random 0 of one and a half
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dirX " << c.dirX << " spreadX " << c.spreadX);
    TParticle& burst = Burst();
    burst.Emit(64, c.dirX, 0, c.spreadX, 2, c.rise, c.gravity, 8, 1, 1.0, 0.5, 0.25, 0);
    EXPECT_EQ(burst.Count, 64);
    EXPECT_EQ(burst.Frame, 0);  // first drawn after its first update
    EXPECT_EQ(burst.Shadow, 1);
    EXPECT_EQ(burst.Bounds.Right, 9999);
    EXPECT_EQ(burst.Bounds.Bottom, 9999);
    EXPECT_DOUBLE_EQ(burst.Color.Green, 0.5);
    int vxMin = 99, vxMax = -99;
    for (int i = 1; i <= 64; ++i) {
      const TParticlePoint& p = burst.Points[i];
      EXPECT_EQ(p.Alive, 1);
      EXPECT_GE(p.X, 100 - c.spreadX);
      EXPECT_LE(p.X, 100 + std::max<int>(c.spreadX - 1, 0) );
      EXPECT_GE(p.Y, 148);
      EXPECT_LE(p.Y, 151);
      EXPECT_GE(p.Z, 35);
      EXPECT_LE(p.Z, 45);
      EXPECT_GE(p.VY, -1);
      EXPECT_LE(p.VY, 1);
      EXPECT_GE(p.Age, -2);
      EXPECT_LE(p.Age, 3);
      // rise 9: 3 * 9 div 4 = 6 plus random 3; gravity 4: 3 plus a third of random 4, rounded.
      EXPECT_GE(p.Rise, (3 * c.rise) / 4);
      EXPECT_LE(p.Rise, (3 * c.rise) / 4 + std::max(c.rise / 3 - 1, 0));
      if (c.gravity == 4) {
        EXPECT_GE(p.Gravity, 3);
        EXPECT_LE(p.Gravity, 4);
      } else {
        EXPECT_EQ(p.Gravity, 0);
      }
      vxMin = std::min<int>(vxMin, p.VX);
      vxMax = std::max<int>(vxMax, p.VX);
    }
    EXPECT_EQ(vxMin, c.vxMin);
    EXPECT_EQ(vxMax, c.vxMax);
  }
}

TEST_F(ParticleTest, GravityIsRoundedToTheNearestHalvesToEvenAndHeldInSixteenBits) {
  const struct {
    int16_t gravity;
    int32_t draw;  // random(gravity)
    int16_t result;
  } cases[] = {
      {6, 0, 4},               // 4.5: the even neighbour, not 5
      {6, 3, 6},               // 5.5
      {4, 2, 4},               // 3.67
      {32767, 32766, 32767},   // 35497.25 does not fit: held at the top
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gravity " << c.gravity << ", draw " << c.draw);
    TParticle& burst = Burst();
    // One particle, no spread, no direction, no rise: the draws in their order.
    for (const auto& [n, value] : {std::pair{0, 0}, {0, 0}, {11, 5}, {1, 0}, {1, 0}, {6, 2}, {0, 0}}) {
      QueueRandom(n, value);
    }
    QueueRandom(c.gravity, c.draw);
    burst.Emit(1, 0, 0, 0, 0, 0, c.gravity, 8, 0, 1, 1, 1, 0);
    EXPECT_EQ(burst.Points[1].Gravity, c.result);
    burst.Remove();
  }
}

TEST_F(ParticleTest, ABurstKeepsAtMostSixtyFourParticles) {
  TParticle& burst = Burst();
  burst.Emit(100, 0, 0, 4, 2, 6, 2, 8, 0, 1, 1, 1, 0);
  EXPECT_EQ(burst.Count, 64);
  TParticle& empty = Burst();
  empty.Emit(-3, 0, 0, 4, 2, 6, 2, 8, 0, 1, 1, 1, 0);
  EXPECT_EQ(empty.Count, 0);
  Tick();
  EXPECT_EQ(empty.Kind, 0);  // nothing alive: gone in its first update
}

TEST_F(ParticleTest, ABurstRisesFallsAndFreesItsSlotOneUpdateAfterItsLastParticle) {
  TParticle& burst = Burst(100, 150, 20);
  const int16_t slot = burst.Slot;
  burst.Emit(1, 0, 0, 0, 0, 0, 0, 99, 0, 1, 1, 1, 0);
  TParticlePoint& p = burst.Points[1];
  p.Z = 20;
  p.VX = 2;
  p.VY = 0;
  p.Age = 0;
  p.Rise = 10;
  p.Gravity = 2;
  // Heights: 20 + 10 - 2 age each update: 28, 34, 38, 40, 40, 38, 34, 28, 20, 10, then below 1.
  const int heights[] = {28, 34, 38, 40, 40, 38, 34, 28, 20, 10, 0};
  for (int height : heights) {
    Tick();
    SCOPED_TRACE(p.Age);
    EXPECT_EQ(p.Z, height);
    EXPECT_EQ(p.Alive, 1);
    EXPECT_EQ(burst.Frame, kSelfDrawnFrame);
    EXPECT_TRUE(Drawn(slot));
  }
  EXPECT_EQ(p.X, 122);
  // It lies on the floor for one update and dies in it: the burst still draws itself then.
  Tick();
  EXPECT_EQ(p.Alive, 0);
  EXPECT_EQ(burst.Kind, skParticle);
  EXPECT_EQ(burst.Frame, kSelfDrawnFrame);
  // Nothing alive at the start of the next update: the burst frees its slot.
  Tick();
  EXPECT_EQ(burst.Kind, 0);
  EXPECT_EQ(burst.Frame, 0);
  EXPECT_FALSE(Drawn(slot));
}

TEST_F(ParticleTest, ParticlesDieOnTheFloorOrWhenTheirAgeReachesTheLifetime) {
  // (start z, start age, lifetime, ignore lifetime) -> the update in which the particle dies;
  // rise 0 and gravity 0 keep a raised particle at its height.
  const struct {
    int16_t z, age, lifetime;
    uint8_t ignore;
    int diesIn;  // 0: still alive after 10 updates
  } cases[] = {
      {0, 0, 8, 0, 1},    // on the floor after emitting
      {-2, 0, 8, 0, 2},   // set to the floor in the first update
      {30, 3, 8, 0, 5},   // age 8 in the fifth update
      {30, 3, 8, 1, 0},   // lifetime ignored
      {30, -1, 0, 0, 1},  // lifetime 0: age 0 in the first update
      {30, -2, 0, 0, 2},
      {30, 0, 0, 0, 0},   // never of age 0 again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "z " << c.z << " age " << c.age << " lifetime " << c.lifetime);
    TParticle& burst = Burst();
    burst.Emit(1, 0, 0, 0, 0, 0, 0, c.lifetime, 0, 1, 1, 1, c.ignore);
    TParticlePoint& p = burst.Points[1];
    p.Z = c.z;
    p.Age = c.age;
    int diedIn = 0;
    for (int update = 1; update <= 10 && diedIn == 0; ++update) {
      burst.Update();
      if (p.Alive == 0) diedIn = update;
    }
    EXPECT_EQ(diedIn, c.diesIn);
    burst.Remove();
  }
}

}  // namespace
