// The special aliens: four kinds whose ways depart from the melee fighters'.
//
// Classes and the files that hold them:
//   TETentacle        game_enemy_tentacle.cpp   rooted in the ground: sways, lashes at a hero in
//                                               reach, dives and resurfaces behind its target;
//                                               its death makes every living hydra flinch
//   TESmallAlienRaft  game_enemy_specials.cpp   drifts right; destroyed, it sinks and its small
//                                               alien jumps off
//   TERoughRider      game_enemy_specials.cpp   a heavy vehicle: walks with a shaking screen, rams,
//                                               fires two aimed shots; wrecked, its rider jumps off
//   TEExplodingAlien  game_enemy_specials.cpp   runs at its target and blows itself up beside it
//
// None adds fields to TEnemy, none can be grabbed, and each has its own hurt handling. The
// constructors leave the energy to the creator's SetEnergy (the level script, or the hydra for
// the tentacles it raises).
#pragma once

#include <cstdint>

#include "actors/game_enemy.h"

// What the special aliens' constructors set besides the TEnemy defaults.
struct TSpecialAlienValues {
  int16_t Kind;
  int16_t EnemyType;
  const char* Name;
  int32_t Score;
  int16_t HalfWidth;
  int16_t HalfDepth;
  int32_t Reach;
};

inline constexpr TSpecialAlienValues SpecialAlienValues[] = {
    {108, etTentacle, "Tentacle", 150, 15, 5, 50},
    {109, etRaft, "SmallAlienRaft", 1000, 20, 5, 0},
    {115, etRoughRider, "RoughRider", 500, 45, 10, 120},
    {117, etExplodingAlien, "ExplodingAlien", 50, 35, 5, 20},
};

// The base the four share: the constructor values of the kind's row (not grabbable, shadow
// drawn), the picture helper and the walk step of the two walkers.
class TSpecialAlien : public TEnemy {
 protected:
  explicit TSpecialAlien(int16_t enemyType);

  // The n-th picture of the kind's set.
  int16_t Picture(int32_t n) const { return static_cast<int16_t>(BaseFrame + n); }
  // Hidden on odd state ticks, shown on even ones.
  void Blink() { BlendMode = StateTick % 2 != 0 ? 1 : 0; }
  // One step of a walk towards (TargetX, TargetY) by (stepX, stepY) outside the dead zone
  // (zoneX, zoneY); idle on arrival or when it could not move. Returns true when a hero not
  // busy is in reach while the walk is not a free one: the caller's reach reaction follows.
  bool WalkStep(int32_t stepX, int32_t stepY, int32_t zoneX, int32_t zoneY);
  // A small alien leaps off the raft or the wreck at (x, y, z), facing as given, in its
  // jump-off state with its own default energy; untouchable until that state ends.
  void SpawnRider(int16_t x, int16_t y, int16_t z, uint8_t mirrorX, bool faceRight);
};

class TETentacle : public TSpecialAlien {
 public:
  static constexpr int16_t kKind = 108;
  TETentacle();
  void Update() override;

 private:
  void IdleTick();
  void RepositionTick();  // the dive
  void AttackTick();      // the lash
  void HurtTick();
  void SinkTick();
};

class TESmallAlienRaft : public TSpecialAlien {
 public:
  static constexpr int16_t kKind = 109;
  TESmallAlienRaft();
  void Update() override;

 private:
  void DriftTick();
  void HurtTick();
  void SinkTick();
  // One unit on with the drift, stopped by walls.
  void Drift();
};

class TERoughRider : public TSpecialAlien {
 public:
  static constexpr int16_t kKind = 115;
  TERoughRider();
  void Update() override;

 private:
  void IdleTick();
  void WalkTick();
  void AttackTick();  // the ram
  void ShootTick();
  void HurtTick();
  void DyingTick();
  // One shot aimed at the target hero.
  void FireAimedShot();
};

class TEExplodingAlien : public TSpecialAlien {
 public:
  static constexpr int16_t kKind = 117;
  TEExplodingAlien();
  void Update() override;

 private:
  void IdleTick();
  void WalkTick();
  void HurtTick();
  void ExplodeTick();
};
