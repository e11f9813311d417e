// TBMadDog2: MadDog as a brawler. He punches a hero in reach, tackles his target in a charge that
// ends in a finishing blow when it connects, pounds the ground beside a hero (from his idle
// state at "Normal" and "Hard" only, after getting up at every difficulty) and calls down a
// barrage, a chain of explosions that walks towards and past his target (from his idle state at
// every difficulty, after getting up only at "Normal" and "Hard"). He enters stepping down out of
// the dark.
#include <cmath>

#include "actors/game_boss.h"
#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"

namespace {


constexpr int16_t kThud = 1;
constexpr int16_t kSwish = 2;
constexpr int16_t kPunchHit = 3;

// The barrage's explosions: eight links after the first, 30 units apart.
constexpr int16_t kChainLinks = 8;
constexpr float kChainStep = 30.0f;

int16_t Rounded(float v) { return RoundTo16(v); }

// The ground distance from (x, y) to the hero; 1 where they stand on one spot.
float GroundDistance(int32_t x, int32_t y, const THero& hero) {
  const float dx = static_cast<float>(hero.X - x), dy = static_cast<float>(hero.Y - y);
  const float d = std::sqrt(dx * dx + dy * dy);
  return d > 0 ? d : 1.0f;
}

}  // namespace

TBMadDog2::TBMadDog2() : TBoss(etMadDog2) {}

void TBMadDog2::BossTick() {
  RunInvulnerabilityTimer();
  switch (State) {
    case esIdle: Idle(); break;
    case esWalk: WalkTick(); break;
    case esHurt: Hurt(); break;
    case esDying: Die(); break;
    case esAttack: Punch(); break;
    case esCharge: Tackle(); break;
    case esSpecialAttack: GroundPound(); break;
    case esBossEntrance: WalkIn(); break;
    case esBarrage: Barrage(); break;
    default: break;
  }
}

void TBMadDog2::Idle() {
  const int16_t before = StateTick;
  static constexpr int8_t kPictures[4] = {0, 1, 2, 1};
  SetPicture(before >= 0 && before < 16 ? kPictures[before / 4] : 0);
  NextTick();
  if (before >= 14) {
    // Once every 15 ticks he decides.
    StateTick = 0;
    PickTarget(1);
    if (TargetHeroObject() != nullptr && Random(2) == 0) Approach(asOwnSide, Reach);
    if (Random(3) == 0) {
      if (const THero* hero = TargetHeroObject(); hero != nullptr && hero->Untouchable == 0) SetState(esCharge, 0);
    }
    if (!IsWellInView()) ReturnToView();
    if (const THero* hero = TargetHeroObject(); hero != nullptr && IsNear(80, 25, hero->X, hero->Y) && HardEnough()) {
      SetState(esSpecialAttack, 0);
    }
    if (TargetHeroObject() != nullptr && Random(5) == 0) SetState(esBarrage, 0);
  }
  if (FindHeroInReach(Reach, 1)) SetState(esAttack, 0);
}

void TBMadDog2::Punch() {
  const int16_t t = NextTick();
  SetPicture(9);
  if (Between(t, 3, 5)) SetPicture(10);
  if (Between(t, 6, 7)) SetPicture(11);
  if (Between(t, 8, 9)) SetPicture(12);
  if (Between(t, 10, 13)) SetPicture(13);
  if (t == 8) Strike(70, 20, 70, kPunchHit, kSwish, 1);
  if (t == 13) SetState(esIdle, 0);
}

void TBMadDog2::GroundPound() {
  const int16_t t = NextTick();
  int n = 0;
  if (Between(t, 3, 5)) n = 1;
  if (Between(t, 6, 7)) n = 2;
  if (Between(t, 8, 9) || Between(t, 14, 15)) n = 3;
  if (Between(t, 10, 13)) n = 4;
  SetPicture(33 + n);
  if (t == 10) {
    HitHeroesAround(60, 23, 15, kThud, 1, 1);
    Shake(2);
  }
  if (t == 15) SetState(esIdle, 0);
}

void TBMadDog2::Barrage() {
  const int16_t t = NextTick();
  int n = 0;
  if (Between(t, 4, 10) || Between(t, 26, 27)) n = 1;
  if (Between(t, 11, 12) || Between(t, 24, 25)) n = 2;
  if (Between(t, 13, 23)) n = 3;
  SetPicture(33 + n);
  const THero* hero = TargetHeroObject();
  if ((t == 1 || t == 14) && hero != nullptr) MirrorX = X >= hero->X ? 1 : 0;
  if (t == 4) {
    // The signal flash over his shoulder.
    if (auto* flash = Level().Spawn<TEnemyShot>(kSlotHighestFree, Add16(X, -DirSign(28)), Add16(Y, 1), 118, 0, 0)) {
      flash->Setup(estChainFlash, static_cast<int16_t>(BaseFrame + 45), 0, 0, 0, 0);
    }
  }
  if (t == 14 && hero != nullptr) {
    // The first explosion halfway to the hero; the chain walks on towards it and past it.
    const float d = GroundDistance(X, Y, *hero);
    const int16_t x = Add16(X, Rounded(static_cast<float>(hero->X - X) / 2.0f));
    const int16_t y = Add16(Y, Rounded(static_cast<float>(hero->Y - Y) / 2.0f));
    const int16_t dx = Rounded(kChainStep * static_cast<float>(hero->X - X) / d);
    const int16_t dy = Rounded(kChainStep * static_cast<float>(hero->Y - Y) / d);
    if (auto* chain = Level().Spawn<TEnemyShot>(kSlotLowestFree, x, y, 0, 0, 0)) {
      chain->Setup(estExplosionChain, static_cast<int16_t>(BaseFrame + 38), kChainLinks, dx, dy, 0);
    }
  }
  if (t == 29) SetState(esIdle, 0);
}

// TargetX and TargetY hold the charge's velocity here. From tick 8 on he cannot be touched, the
// whole charge and its follow-through long, even when his invulnerability runs out meanwhile.
void TBMadDog2::Tackle() {
  const int16_t before = StateTick;
  const int16_t t = NextTick();
  SetPicture(21 + (before % 6 + 6) % 6);
  const THero* hero = TargetHeroObject();
  if (t == 1 && hero != nullptr) MirrorX = hero->X > X ? 0 : 1;
  if (Between(t, 1, 6)) SetPicture(22);
  if (t >= 8) Untouchable = 1;
  if (t == 12) {
    // Without a target hero the charge has no direction: he stands until it ends.
    TargetX = 0;
    TargetY = 0;
    if (hero != nullptr) {
      const float d = GroundDistance(X, Y, *hero);
      TargetX = Rounded(10.0f * static_cast<float>(hero->X - X) / d);
      TargetY = Rounded(5.0f * static_cast<float>(hero->Y - Y) / d);
    }
    if (TargetX > 0) MirrorX = 0;
    if (TargetX < 0) MirrorX = 1;
  }
  if (Between(t, 13, 100)) {
    Move(HalfWidth, HalfDepth, 0, TargetY);
    Move(HalfWidth, HalfDepth, TargetX, 0);
    if (Strike(50, 5, 60, 0, 0, 0)) StateTick = 100;
  }
  if (t == 40) SetState(esIdle, 0);  // the charge met nobody
  if (Between(t, 101, 103)) {
    // The slide after the contact.
    Move(HalfWidth, HalfDepth, 0, TargetY / 2);
    Move(HalfWidth, HalfDepth, TargetX / 2, 0);
  }
  if (Between(t, 101, 102)) SetPicture(11);
  if (Between(t, 103, 104)) SetPicture(12);
  if (Between(t, 105, 109)) SetPicture(13);
  if (t == 105) Strike(70, 19, 70, kPunchHit, kSwish, 1);
  if (t == 109) SetState(esIdle, 0);
}

void TBMadDog2::Hurt() {
  int16_t t = NextTick();
  SetPicture(14);
  if (Between(t, 2, 6)) SetPicture(15);
  if (t == 7) SetState(esIdle, 10);
  // Knocked down: thrown back in an arc that lands at tick 112, a bounce, lying, getting up.
  if (Between(t, 101, 112)) {
    DamageTotal = 0;
    Untouchable = 1;
    TargetHero = 0;
    SetPicture(17);
    MoveBack(6);
    Z = Add16(Z, 428 - 4 * t);
  }
  if (Between(t, 113, 114)) {
    SetPicture(18);
    LastHitKind = hkOrdinary;  // the flames are out
    if (t == 113) Shake(3);
  }
  if (Between(t, 115, 121)) {
    SetPicture(17);
    MoveBack(3);
    Z = Add16(Z, 354 - 3 * t);
  }
  if (Between(t, 122, 150)) {
    SetPicture(18);
    BlendMode = 0;
    if (t == 131) StateTick = t = 150;
  }
  if (Between(t, 151, 152)) SetPicture(19);
  if (Between(t, 153, 154)) SetPicture(20);
  if (LastHitKind == hkFire) EmitBurnEffects();
  if (t == 154) {
    // Up again, he hits back at once: a ground pound at a hero beside him at every difficulty,
    // a barrage at "Normal" and "Hard".
    SetState(esIdle, static_cast<int16_t>(Random(5)));
    PickTarget(1);
    if (const THero* hero = TargetHeroObject(); hero != nullptr && IsNear(80, 25, hero->X, hero->Y)) {
      SetState(esSpecialAttack, 0);
    }
    if (TargetHeroObject() != nullptr && Random(2) == 0 && HardEnough()) SetState(esBarrage, 0);
    InvulnerableTicks = 35;
    Untouchable = 1;
  }
  if (Energy <= 0) {
    SetPicture(14);
    Z = 0;
    SetState(esDying, 0);
  }
}

void TBMadDog2::Die() {
  const int16_t t = NextTick();
  SetPicture(27);
  if (Between(t, 5, 6)) SetPicture(28);
  if (Between(t, 7, 16)) SetPicture(29);
  if (Between(t, 17, 18)) SetPicture(30);
  if (Between(t, 19, 20)) SetPicture(31);
  if (Between(t, 21, 100)) SetPicture(32);
  if (t == 7) Shake(1);
  if (t == 21) Shake(2);
  DyingBlink();
}

// He walks down towards the viewer, stepping out of the dark.
void TBMadDog2::WalkIn() {
  const int16_t t = NextTick();
  Untouchable = 1;
  SetPicture(3 + (t % 12) / 2);
  Y = Add16(Y, 2);
  BlendMode = 0;
  if (Between(t, 1, 2)) BlendMode = 14;
  if (Between(t, 3, 4)) BlendMode = 13;
  if (Between(t, 5, 6)) BlendMode = 12;
  if (Between(t, 7, 8)) BlendMode = 11;
  if (t == 20) SetState(esIdle, 0);
}
