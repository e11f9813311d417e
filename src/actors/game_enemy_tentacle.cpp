// The tentacle: rooted in the ground, it sways in place, lashes at a hero in reach and
// otherwise dives into the ground and comes up again behind its target hero. Every tentacle
// that dies makes each living hydra flinch.
#include "actors/game_enemy_specials.h"
#include "actors/game_hero.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"

namespace {

constexpr int16_t kDiveSample = 26;
constexpr int16_t kSinkSample = 27;
constexpr int16_t kHitSample = 3;
constexpr int16_t kMissSample = 2;
constexpr int16_t kStandingHeight = 16;


// The sway of the idle picture over the 16-tick cycle: +0, +1, +2, +1.
constexpr int16_t kSway[4] = {0, 1, 2, 1};

}  // namespace

TETentacle::TETentacle() : TSpecialAlien(etTentacle) {}

void TETentacle::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esHurt: HurtTick(); break;
    case esDying: SinkTick(); break;
    case esAttack: AttackTick(); break;
    case esDive: RepositionTick(); break;
    default: break;  // no routine: it stays as it is until a hit
  }
}

void TETentacle::IdleTick() {
  StateTick = Add16(StateTick, 1);
  Z = kStandingHeight;
  if (StateTick >= 16) StateTick = 0;
  Frame = Picture(1 + kSway[(StateTick / 4) & 3]);
  // Strikes a hero in reach, dives towards its target now and then, or back into the view.
  if (StateTick == 0) Think(tmBurrower, Reach, 1, 0);
}

void TETentacle::RepositionTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  // Down into the ground and up again: the picture shrinks away, nothing shows while it is
  // under ground, and it grows back in reverse.
  if (Between(t, 3, 4) || Between(t, 35, 36)) {
    Frame = Picture(5);
  } else if (Between(t, 5, 6) || Between(t, 33, 34)) {
    Frame = Picture(6);
  } else if (Between(t, 7, 10) || Between(t, 31, 32)) {
    Frame = Picture(7);
  } else if (Between(t, 11, 30)) {
    Frame = 0;
  } else {
    Frame = Picture(4);
  }
  switch (t) {
    case 8:
    case 32: Z = 8; break;
    case 9:
    case 31: Z = 2; break;
    case 10: Z = -5; break;
    case 33: Z = kStandingHeight; break;
    default: break;
  }
  if (t == 7) Untouchable = 1;
  if (t == 8 || t == 31) PlaySound(kDiveSample);
  if (t == 20 && TargetHero > 0) {
    // Under ground it moves to the target point and comes up behind it, facing the way the
    // target hero faces or, one time in two, the other way; walls stop the steps back.
    X = static_cast<int16_t>(TargetX);
    Y = static_cast<int16_t>(TargetY);
    if (const THero* hero = Level().HeroAt(TargetHero)) {
      MirrorX = hero->MirrorX;
      if (Random(2) == 0) MirrorX = MirrorX != 0 ? 0 : 1;
    }
    for (int step = 0; step < 8; ++step) Move(HalfWidth, HalfDepth, -DirSign(Reach / 8), 0);
  }
  if (t == 38) SetState(esIdle, 14);  // the next decision two ticks later
}

void TETentacle::AttackTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (t <= 2) {
    Frame = Picture(8);
  } else if (t <= 5) {
    Frame = Picture(9);
  } else if (t == 7) {
    Frame = Picture(11);
  } else if (Between(t, 8, 10)) {
    Frame = Picture(12);
  } else {
    Frame = Picture(10);
  }
  if (t == 9) Strike(Reach, 15, Z + 27, kHitSample, kMissSample, 1);
  if (t == 12) SetState(esIdle, 0);
}

void TETentacle::HurtTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Z = kStandingHeight;
  Frame = Picture(13);
  if (Between(t, 2, 6)) {
    Frame = Picture(14);
  } else if (Between(t, 101, 102)) {
    Frame = Picture(15);
  } else if (Between(t, 103, 104)) {
    Frame = Picture(16);
  } else if (Between(t, 105, 106)) {
    Frame = Picture(17);
  } else if (Between(t, 107, 120)) {
    Frame = Picture(18);
  } else if (Between(t, 121, 122)) {
    Frame = Picture(16);
    Z = 5;
  } else if (Between(t, 123, 125)) {
    Frame = 0;
    Z = 10;
  }
  if (t > 100) {
    Untouchable = 1;
    DamageTotal = 0;
  }
  if (t == 107) LastHitKind = hkOrdinary;
  if (LastHitKind == hkFire) EmitBurnEffects();  // a knock-down's burning look lasts to tick 106
  if (t == 120) BlendMode = 0;
  if (t == 7) SetState(esIdle, static_cast<int16_t>(5 + Random(5)));  // the end of a flinch
  if (t == 120 && Energy < 1) {
    SetState(esDying, 0);
    // Its death makes every living hydra flinch.
    TLevel& level = Level();
    for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
      TEnemy* enemy = level.EnemyAt(slot);
      if (enemy != nullptr && enemy->IsEnemy() && enemy->EnemyType == etHydra) enemy->SetState(esHurt, 200);
    }
  }
  if (t == 125) SetState(esIdle, static_cast<int16_t>(5 + Random(5)));  // up again after a knock-down
}

void TETentacle::SinkTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Picture(18);
  if (t % 4 == 0) Z = Add16(Z, -1);
  if (t == 25) PlaySound(kSinkSample);
  if (t > 40) Blink();
  if (t == 60) Remove();
}
