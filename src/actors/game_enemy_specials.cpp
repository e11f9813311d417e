// What the special aliens share, and three of them: the small alien's raft, the rough rider and
// the exploding alien. The tentacle has its own file.
#include "actors/game_enemy_specials.h"

#include <cstdlib>

#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "graphics/game_artsystem.h"

namespace {

constexpr int16_t kSmallAlienKind = 102;

constexpr int16_t kHitSample = 3;
constexpr int16_t kMissSample = 2;
constexpr int16_t kSinkSample = 27;
constexpr int16_t kRiderShotSample = 28;
constexpr int16_t kWreckLandSample = 1;
constexpr int16_t kBlastSample = 42;



void Shake(int16_t strength) {
  if (ArtSystem != nullptr) ArtSystem->ShakeScreen(strength);
}

const TSpecialAlienValues& ValuesOf(int16_t enemyType) {
  for (const TSpecialAlienValues& row : SpecialAlienValues) {
    if (row.EnemyType == enemyType) return row;
  }
  return SpecialAlienValues[0];
}

// The sway of the raft's picture over its 16-tick cycle: +0, +1, +2, +1.
constexpr int16_t kSway[4] = {0, 1, 2, 1};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared

TSpecialAlien::TSpecialAlien(int16_t enemyType) {
  const TSpecialAlienValues& values = ValuesOf(enemyType);
  Name = values.Name;
  EnemyType = values.EnemyType;
  Score = values.Score;
  HalfWidth = values.HalfWidth;
  HalfDepth = values.HalfDepth;
  Reach = values.Reach;
  Grabbable = 0;
  Shadow = 1;
}

bool TSpecialAlien::WalkStep(int32_t stepX, int32_t stepY, int32_t zoneX, int32_t zoneY) {
  int32_t dx = 0, dy = 0;
  if (X - zoneX > TargetX) dx = -stepX;
  if (TargetX > X + zoneX) dx = stepX;
  if (Y - zoneY > TargetY) dy = -stepY;
  if (TargetY > Y + zoneY) dy = stepY;
  if (dx < 0) MirrorX = 1;
  if (dx > 0) MirrorX = 0;
  const int16_t fromX = X, fromY = Y;
  if (FreeMove != 0) {
    X = Add16(X, dx);
    Y = Add16(Y, dy);
  } else {
    // The depth step first, so that it slides along walls.
    Move(HalfWidth, HalfDepth, 0, dy);
    Move(HalfWidth, HalfDepth, dx, 0);
  }
  const bool arrived = std::abs(X - TargetX) < 4 && std::abs(Y - TargetY) < 2;
  if ((X == fromX && Y == fromY) || arrived) SetState(esIdle, static_cast<int16_t>(Random(5)));
  return FindHeroInReach(Reach, 0) && FreeMove == 0;
}

void TSpecialAlien::SpawnRider(int16_t x, int16_t y, int16_t z, uint8_t mirrorX, bool faceRight) {
  const int16_t slot = Level().SpawnSprite(kSlotHighestFree, kSmallAlienKind, x, y, z, mirrorX, 0);
  TEnemy* rider = Level().EnemyAt(slot);
  if (rider == nullptr) return;
  rider->Enter(x, y, smStand);
  rider->BaseReach = rider->Reach;
  rider->SetEnergy(-1);
  rider->SetState(esLeap, 0);  // the small alien's jump-off
  rider->Untouchable = 1;
  if (faceRight) rider->MirrorX = 0;
}

// ---------------------------------------------------------------------------------------------
// The raft

TESmallAlienRaft::TESmallAlienRaft() : TSpecialAlien(etRaft) {}

void TESmallAlienRaft::Update() {
  switch (State) {
    case esIdle: DriftTick(); break;
    case esHurt: HurtTick(); break;
    case esDying: SinkTick(); break;
    default: break;  // no routine: it stays as it is until a hit
  }
  // The raft always faces right, and is gone once it has drifted well out of the view.
  MirrorX = 0;
  if (IsOutsideView(90, 20)) Remove();
}

void TESmallAlienRaft::Drift() { Move(HalfWidth, HalfDepth, DirSign(1), 0); }

void TESmallAlienRaft::DriftTick() {
  StateTick = Add16(StateTick, 1);
  Z = 16;
  if (StateTick >= 16) StateTick = 0;
  Frame = Picture(kSway[(StateTick / 4) & 3]);
  Drift();
}

void TESmallAlienRaft::HurtTick() {
  StateTick = Add16(StateTick, 1);
  Frame = Picture(3);
  Z = 16;
  // Every hit, a knock-down too, plays as a flinch.
  if (StateTick > 100) StateTick = 1;
  const int32_t t = StateTick;
  if (Between(t, 3, 4) || Between(t, 7, 8)) Frame = Picture(4);
  if (Between(t, 5, 6)) Frame = Picture(5);
  if (t == 10) SetState(esIdle, 0);
  if (Energy < 1) {
    // Destroyed: it sinks, and its small alien jumps off.
    SetState(esDying, 0);
    Frame = Picture(6);
    const int16_t riderX = static_cast<int16_t>(X - DirSign(12));
    SpawnRider(riderX, Add16(Y, 1), Add16(Z, 12), MirrorX, true);
  }
  Drift();
}

void TESmallAlienRaft::SinkTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Picture(6);
  if (Between(t, 5, 8)) Frame = Picture(7);
  if (Between(t, 9, 12)) Frame = Picture(8);
  if (Between(t, 13, 99)) Frame = Picture(9);
  if (t % 2 != 0) Z = Add16(Z, -1);
  if (t == 5) PlaySound(kSinkSample);
  if (t > 20) Blink();
  if (t == 40) Remove();
}

// ---------------------------------------------------------------------------------------------
// The rough rider

TERoughRider::TERoughRider() : TSpecialAlien(etRoughRider) {}

void TERoughRider::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esHurt: HurtTick(); break;
    case esDying: DyingTick(); break;
    case esAttack: AttackTick(); break;
    case esDropIn: DropInTick(Picture(12), 4); break;
    case esFadeIn: FadeInTick(Picture(3)); break;
    case esEmerge: EmergeTick(Picture(0)); break;
    case esRangedAttack: ShootTick(); break;
    default: break;  // no routine: it stays as it is until a hit
  }
}

void TERoughRider::IdleTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Picture(0);
  if (Between(t, 4, 7) || Between(t, 12, 15)) Frame = Picture(1);
  if (Between(t, 8, 11)) Frame = Picture(2);
  if (t == 15) {
    StateTick = 0;
    Think(tmMelee, Reach, 1, 0);
    // Now and then it opens fire on a target hero not too far off.
    if (TargetHero > 0) {
      const THero* hero = Level().HeroAt(TargetHero);
      if (hero != nullptr && hero->IsNear(200, 60, X, Y) && Random(3) == 0 && hero->Untouchable == 0) {
        SetState(esRangedAttack, 0);
      }
    }
  }
  // A hero in reach is rammed, whatever was decided.
  if (FindHeroInReach(Reach, 1)) SetState(esAttack, 0);
}

void TERoughRider::WalkTick() {
  StateTick = Add16(StateTick, 1);
  if (StateTick >= 12) StateTick = 0;
  const int32_t t = StateTick;
  Frame = t <= 8 ? Picture(3 + t / 3) : Picture(0);
  if (t == 3 || t == 9) Shake(1);  // its heavy steps
  if (WalkStep(7, 4, 7, 3)) SetState(esIdle, 7);
}

void TERoughRider::AttackTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Picture(6);
  if (Between(t, 4, 5) || Between(t, 9, 10)) Frame = Picture(7);
  if (Between(t, 6, 8)) Frame = Picture(8);
  if (Between(t, 11, 12)) Frame = Picture(9);
  if (t == 8) Strike(120, 18, 27, kHitSample, kMissSample, 1);
  if (t == 12) SetState(esIdle, static_cast<int16_t>(Random(5)));
}

void TERoughRider::FireAimedShot() {
  // The target hero is read afresh: its slot may have been emptied since the choice.
  const THero* hero = Level().HeroAt(TargetHero);
  if (hero == nullptr) return;
  const int16_t vx = RoundTo16((hero->X - X) / 17.0);
  const int16_t vy = RoundTo16((hero->Y - Y) / 17.0);
  PlaySound(kRiderShotSample);
  if (vx < 0) MirrorX = 1;
  if (vx > 0) MirrorX = 0;
  const int16_t muzzle = static_cast<int16_t>(X + DirSign(40));
  if (auto* shot = Level().Spawn<TEnemyShot>(kSlotHighestFree, muzzle, Y, 82, MirrorX, 0)) {
    shot->Setup(estAimedShot, Picture(20), 0, vx, vy, MirrorX);
  }
}

void TERoughRider::ShootTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Between(t, 1, 6) ? Picture(10) : Picture(6);
  if (t == 10 || t == 15) FireAimedShot();
  if (t == 20) SetState(esIdle, 0);
}

void TERoughRider::HurtTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Picture(9);
  if (t > 100) Untouchable = 1;
  if (Between(t, 2, 4)) {
    Frame = Picture(10);  // the flinch
  } else if (Between(t, 101, 114)) {
    // Knocked back: a short hop backwards onto the ground.
    DamageTotal = 0;
    Frame = Picture(t >= 111 ? 12 : 11);
    Move(HalfWidth, HalfDepth, -DirSign(6), 0);
    Z = Add16(Z, 216 - 2 * t);
    if (t == 114) {
      Shake(4);
      PlaySound(kWreckLandSample);
    }
  } else if (Between(t, 115, 120)) {
    Frame = Picture(13);
  } else if (Between(t, 121, 123)) {
    Frame = Picture(14);
  }
  if (Energy < 1) SetState(esDying, 0);  // wrecked at the first hurt tick after the killing hit
  if (StateTick == 5) SetState(esIdle, static_cast<int16_t>(10 + Random(3)));
  if (StateTick == 123) SetState(esIdle, 0);
}

void TERoughRider::DyingTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (t <= 2) {
    Frame = Picture(15);
  } else if (t <= 7) {
    Frame = Picture(16);
  } else if (t <= 9) {
    Frame = Picture(17);
  } else if (t <= 11) {
    Frame = Picture(18);
  } else if (t <= 999) {
    Frame = Picture(19);
  }
  // The wreck slides back in jolts.
  int32_t slide = 0;
  switch (t) {
    case 3: slide = 20; break;
    case 8: slide = 25; break;
    case 10: slide = 40; break;
    case 12: slide = 20; break;
    default: break;
  }
  if (slide != 0) Move(HalfWidth, HalfDepth, -DirSign(slide), 0);
  if (t == 12) Shake(4);
  if (t == 1) {
    // The rider jumps off; it faces the way its entry chose from the screen half.
    const int16_t riderX = static_cast<int16_t>(X - DirSign(20));
    SpawnRider(riderX, Add16(Y, 1), 75, MirrorX, false);
  }
  if (t > 30) Blink();
  if (t == 42) Remove();
}

// ---------------------------------------------------------------------------------------------
// The exploding alien

TEExplodingAlien::TEExplodingAlien() : TSpecialAlien(etExplodingAlien) {}

void TEExplodingAlien::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esHurt: HurtTick(); break;
    case esDying: ExplodeTick(); break;
    case esDropIn: DropInTick(Picture(6), 0); break;
    case esFadeIn: FadeInTick(Picture(0)); break;
    case esEmerge: EmergeTick(Picture(0)); break;
    default: break;  // no routine: it stays as it is until a hit
  }
}

void TEExplodingAlien::IdleTick() {
  StateTick = Add16(StateTick, 1);
  Frame = Picture(0);
  if (StateTick == 12) {
    StateTick = 0;
    // Runs at its own side of the target hero, and explodes once a hero is in reach.
    Think(tmKamikaze, Reach, 1, 0);
  }
}

void TEExplodingAlien::WalkTick() {
  StateTick = Add16(StateTick, 1);
  if (StateTick >= 12) StateTick = 0;
  Frame = Picture(StateTick / 2);
  if (WalkStep(9, 4, 5, 2)) SetState(esDying, 0);  // a hero in reach: it explodes
}

void TEExplodingAlien::HurtTick() {
  // Any knock-down, fatal or not, sets it off.
  if (StateTick > 100) Energy = 0;
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Between(t, 2, 5) ? Picture(7) : Picture(6);
  if (t == 7) SetState(esIdle, 10);
  if (Energy < 1) SetState(esDying, 0);
}

void TEExplodingAlien::ExplodeTick() {
  // Exploding, it is no enemy any more: nothing waits for it and nothing credits it.
  Energy = 0;
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (t <= 2) {
    Frame = Picture(8);
  } else if (t <= 12) {
    Frame = Picture(9 + (t - 3) / 2);
  } else if (t <= 99) {
    Frame = Picture(14);
  }
  if (t == 6) {
    // The blast hurts the heroes around it.
    if (auto* blast = Level().Spawn<TEnemyShot>(kSlotHighestFree, X, Y, 30, 0, 0)) {
      blast->Setup(estBlast, Picture(15), 0, 0, 0, 0);
    }
    PlaySound(kBlastSample);
  }
  if (t > 30) Blink();
  if (t == 52) Remove();
}
