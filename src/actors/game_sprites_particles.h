// Particle bursts: up to 64 sparks, smoke puffs, splinters or flames kept and drawn as one
// object in one slot. Each particle flies its own arc and dies when it lands or ages out; the
// burst frees its slot once none is left. Frame 9999 tells the level's tick that the burst draws
// itself (the renderer draws its living points).
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"
#include "engine/zex_table.h"

struct TParticlePoint {
  uint8_t Alive = 0;
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Z = 0;
  int16_t VX = 0;
  int16_t VY = 0;
  int16_t Age = 0;
  int16_t Rise = 0;
  int16_t Gravity = 0;
};

struct TParticleColor {
  double Red = 0;
  double Green = 0;
  double Blue = 0;
};

class TParticle : public TSprite {
 public:
  static constexpr int16_t kKind = skParticle;
  static constexpr int kMaxPoints = 64;

  TParticle();
  // Emits the particles around the burst's position. A count above 64 emits 64.
  void Emit(int16_t count, int16_t dirX, int16_t dirY, int16_t spreadX, int16_t spreadY, int16_t rise,
            int16_t gravity, int16_t lifetime, uint8_t shadow, double red, double green, double blue,
            uint8_t ignoreLifetime);
  void Update() override;

  FixedTable<TParticlePoint, kMaxPoints> Points;
  int16_t Count = 0;          // particles emitted
  int16_t Lifetime = 0;       // age at which a particle dies
  uint8_t IgnoreLifetime = 0; // particles live until they land
  TParticleColor Color;       // tint of every particle, passed to the renderer as it is
};
