#include "actors/game_sprites_particles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math_random.h"
#include "engine/math_round.h"

namespace {

// A base velocity along one axis: half the direction, plus up to one and a half times the
// direction more, drawn the direction's way.
int32_t BaseVelocity(int32_t dir) {
  int32_t v = dir / 2;
  if (dir > 0) v += Random(3 * dir / 2);
  if (dir < 0) v -= Random(3 * std::abs(dir) / 2);
  return v;
}

}  // namespace

TParticle::TParticle() { Name = "_PARTICLE"; }

void TParticle::Emit(int16_t count, int16_t dirX, int16_t dirY, int16_t spreadX, int16_t spreadY, int16_t rise,
                     int16_t gravity, int16_t lifetime, uint8_t shadow, double red, double green, double blue,
                     uint8_t ignoreLifetime) {
  // The burst always counts as visible; its frame stays 0 until the first update, so it is
  // first drawn after that.
  Bounds = TSpriteBounds{0, 0, 9999, 9999};
  Count = static_cast<int16_t>(std::clamp<int32_t>(count, 0, kMaxPoints));
  Color = TParticleColor{red, green, blue};
  Lifetime = lifetime;
  IgnoreLifetime = ignoreLifetime;
  Shadow = shadow;
  // The random draws follow this order, particle by particle.
  for (int i = 1; i <= Count; ++i) {
    TParticlePoint& p = Points[i];
    p.Alive = 1;
    p.X = Add16(X, -spreadX + Random(2 * spreadX));
    p.Y = Add16(Y, -spreadY + Random(2 * spreadY));
    p.Z = Add16(Z, 5 - Random(11));
    const int32_t bx = BaseVelocity(dirX);
    const int32_t by = BaseVelocity(dirY);
    p.VX = static_cast<int16_t>(Random(spreadX + 1) + (-spreadX) / 2 + bx);
    p.VY = static_cast<int16_t>(Random(spreadY + 1) + (-spreadY) / 2 + by);
    p.Age = static_cast<int16_t>(Random(6) - 2);
    p.Rise = static_cast<int16_t>(Random(rise / 3) + (3 * rise) / 4);
    p.Gravity = RoundTo16(Random(gravity) / 3.0 + (3.0 * gravity) / 4.0);
  }
}

void TParticle::Update() {
  bool living = false;
  for (int i = 1; i <= Count; ++i) {
    TParticlePoint& p = Points[i];
    if (p.Alive == 0) continue;
    // A particle alive at the start counts as living in this update, even if it dies in it.
    living = true;
    p.X = Add16(p.X, p.VX);
    p.Y = Add16(p.Y, p.VY);
    p.Age = Add16(p.Age, 1);
    if (p.Z != 0) {
      p.Z = Add16(p.Z, p.Rise - p.Gravity * p.Age);
    } else {
      p.Alive = 0;  // it lay on the floor for one tick
    }
    if (p.Age == Lifetime && IgnoreLifetime == 0) p.Alive = 0;
    if (p.Z < 1) p.Z = 0;
  }
  Frame = kSelfDrawnFrame;
  if (!living) {
    Frame = 0;
    Remove();
  }
}
