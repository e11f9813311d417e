// TBSpider: a giant spider that moves between the floor and the ceiling, where it cannot be
// touched. It bites, spits a web strand that brings a hero to it to be held and bitten, dashes
// along the ceiling dropping eggs, and turns a knock-down into a pounce. Its second appearance
// drops from the ceiling, neither climbs nor spits webs from its idle state, and retreats up and
// out of the level once its energy is below 40.
#include <algorithm>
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
constexpr int16_t kHeldBite = 3;
constexpr int16_t kBite = 23;
constexpr int16_t kEggDrop = 28;

// The second appearance keeps to this stretch of the level while it pounces.
constexpr int16_t kPhaseTwoLeft = 80;
constexpr int16_t kPhaseTwoRight = 240;
// Below this the second appearance retreats.
constexpr int16_t kRetreatEnergy = 40;

}  // namespace

TBSpider::TBSpider() : TBoss(etSpider) {}

void TBSpider::BossTick() {
  RunInvulnerabilityTimer();
  if (PhaseTwo != 0 && Energy < kRetreatEnergy && State != esBossEntrance) SetState(esBossEntrance, 200);
  switch (State) {
    case esIdle: Idle(); break;
    case esWalk: WalkTick(); break;
    case esHurt: Hurt(); break;
    case esDying: Die(); break;
    case esAttack: Bite(); break;
    case esCharge: Dash(); break;
    case esBossEntrance: Entrance(); break;
    case esClimb: Climb(); break;
    case esWebHold: Web(); break;
    default: break;
  }
  if (OnCeiling != 0 && Kind != 0) {
    // The ceiling is higher the nearer the spider is to the viewer.
    Untouchable = 1;
    Z = Clamp16(Y + Y / 4 - 35);
  }
}

void TBSpider::OnWalkReach(int32_t reach) {
  if (OnCeiling != 0) return;
  if (FindHeroInReach(reach, 1)) SetState(Random(2) == 0 || PhaseTwo != 0 ? esAttack : esWebHold, 0);
}

void TBSpider::Idle() {
  const int16_t before = StateTick;
  static constexpr int8_t kPictures[4] = {0, 1, 2, 1};
  SetPicture(before >= 0 && before < 16 ? kPictures[before / 4] : 0);
  NextTick();
  if (before < 14) return;
  // Once every 15 ticks it decides.
  StateTick = 0;
  PickTarget(1);
  if (OnCeiling == 0) {
    if (Random(2) == 0 && TargetHeroObject() != nullptr) {
      Approach(asOwnSide, Reach);
      SetState(esWalk, 0);
    }
    if (FindHeroInReach(Reach, 1)) SetState(esAttack, 0);
    if (const THero* hero = TargetHeroObject(); hero != nullptr && Random(2) == 0 && IsNear(200, 6, hero->X, hero->Y) &&
                                                HardEnough() && hero->Untouchable == 0 && PhaseTwo == 0) {
      SetState(esWebHold, 0);
    }
    if (Random(4) == 0 && PhaseTwo == 0) SetState(esClimb, 0);
  } else {
    const THero* hero = TargetHeroObject();
    if (hero != nullptr) {
      TargetX = hero->X;
      TargetY = hero->Y;
      SetState(esWalk, 0);
    }
    if (hero != nullptr && Random(2) == 0) {
      const float dx = static_cast<float>(hero->X - X), dy = static_cast<float>(hero->Y - Y);
      float d = std::sqrt(dx * dx + dy * dy);
      if (d == 0) d = 1;
      DashDX = RoundTo16(10.0f * dx / d);
      DashDY = RoundTo16(5.0f * dy / d);
      SetState(esCharge, 0);
    }
    if (hero != nullptr && IsNear(50, 20, hero->X, hero->Y) && Random(2) == 0) SetState(esClimb, 0);
    if (Random(3) == 0) SetState(esClimb, 0);
  }
}

void TBSpider::Bite() {
  const int16_t t = NextTick();
  SetPicture(8);
  if (Between(t, 1, 3)) SetPicture(6);
  if (Between(t, 4, 5) || Between(t, 9, 10) || Between(t, 14, 15)) SetPicture(7);
  // Up to three bites; a miss skips to the last, throwing one.
  if ((t == 7 || t == 12) && !Strike(105, 8, 40, kBite, kSwish, 0)) StateTick = 16;
  if (t == 17) Strike(105, 12, 40, kBite, kSwish, 1);
  if (t == 20) SetState(esIdle, 0);
}

void TBSpider::Climb() {
  const int16_t t = NextTick();
  Untouchable = 1;
  SetPicture(9);
  if (Between(t, 3, 5)) SetPicture(10);
  if (Between(t, 6, 8)) SetPicture(11);
  if (t == 6) {
    if (OnCeiling != 0) {
      OnCeiling = 0;
      Z = 0;  // down on the floor
    } else {
      OnCeiling = 1;
    }
  }
  if (t == 9) {
    SetPicture(0);
    SetState(esIdle, 0);
    // It turns about and over.
    TurnAbout();
    MirrorY = MirrorY != 0 ? 0 : 1;
  }
}

void TBSpider::Dash() {
  const int16_t t = NextTick();
  if (DashDX > 0) MirrorX = 0;
  if (DashDX < 0) MirrorX = 1;
  SetPicture(2 + (t % 8) / 2);
  Move(HalfWidth, HalfDepth, 0, DashDY);
  Move(HalfWidth, HalfDepth, DashDX, 0);
  if (t % 5 == 0) {
    PlaySound(kEggDrop);
    if (auto* egg = Level().Spawn<TEnemyShot>(-1, Add16(X, -DirSign(35)), Y, Add16(Z, -50), 0, 0)) {
      egg->Setup(estDroppedObject, static_cast<int16_t>(BaseFrame + 22), 0, 0, 0, 0);
    }
  }
  if (t == 39) SetState(esClimb, 0);  // down again
}

void TBSpider::Web() {
  const int16_t t = NextTick();
  SetPicture(19);
  Untouchable = 1;
  if (t <= 100) {
    const THero* hero = TargetHeroObject();
    if (Between(t, 1, 4) && hero == nullptr) SetState(esIdle, 0);
    if (t == 5 && hero != nullptr) {
      MirrorX = hero->X < X ? 1 : 0;
      if (auto* strand = Level().Spawn<TEnemyShot>(0, Add16(X, DirSign(53)), Add16(Y, -1), 86, MirrorX, 0)) {
        strand->Setup(estWebStrand, static_cast<int16_t>(BaseFrame + 21), 4, hero->X, hero->Y, MirrorX);
        strand->SetTarget(0, 14);
      }
    }
    if (t == 26) SetState(esIdle, 0);  // the strand caught nobody
    return;
  }
  // Holding the hero the strand brought: five bites, then a sixth that lets go.
  CarryHeldHero(62, 81);
  if (t == 105 || t == 110 || t == 115 || t == 120 || t == 125 || t == 130) {
    SetPicture(20);
    CarryHeldHero(64, 80);
    HitHeldHero(t == 130 ? 12 : 5, t == 130 ? 1 : 0);
    PlaySound(kHeldBite);
  }
  if (HeldHero == 0) SetState(esIdle, 0);
}

void TBSpider::Hurt() {
  const int16_t t = NextTick();
  SetPicture(12);
  if (t >= 101) Untouchable = 1;
  if (Between(t, 2, 4)) SetPicture(13);
  if (t == 5) SetState(esIdle, 10);
  // A knock-down becomes a pounce.
  if (Between(t, 101, 108)) MoveBack(109 - t);
  if (Between(t, 102, 103)) SetPicture(13);
  if (Between(t, 104, 110)) {
    SetPicture(t >= 107 ? 17 : 14);
    Z = Add16(Z, 40);
  }
  if (Between(t, 111, 120)) {
    Shadow = 0;
    // Over its target hero; with none it hovers where it is.
    if (const THero* hero = TargetHeroObject()) {
      X = PhaseTwo != 0 ? std::clamp<int16_t>(hero->X, kPhaseTwoLeft, kPhaseTwoRight) : hero->X;
      Y = hero->Y;
    }
  }
  if (Between(t, 121, 127)) {
    SetPicture(t >= 125 ? 19 : 15);
    Z = Add16(Z, -40);
    Shadow = 1;
  }
  if (Between(t, 128, 133)) SetPicture(17);
  if (Between(t, 134, 135)) SetPicture(18);
  if (t == 128) {
    HitHeroesAround(100, 12, 16, kThud, 1, 1);
    Shake(7);
  }
  if (t == 135) {
    DamageTotal = 0;
    InvulnerableTicks = 20;
    SetState(esIdle, 13);
  }
  if (Energy <= 0) SetState(esDying, 0);
}

void TBSpider::Die() {
  const int16_t t = NextTick();
  SetPicture(26);
  if (Between(t, 3, 5)) SetPicture(27);
  if (Between(t, 6, 8)) SetPicture(28);
  if (Between(t, 9, 11)) SetPicture(29);
  if (t >= 12) SetPicture(30);
  if (Between(t, 1, 7)) MoveBack(8 - t);
  DyingBlink();
}

void TBSpider::Entrance() {
  const int16_t t = NextTick();
  Untouchable = 1;
  SetPicture(0);
  if (Between(t, 1, 100)) {
    // Walks in from the right.
    MirrorX = 1;
    const int phase = t % 16;
    if (Between(phase, 4, 7) || Between(phase, 12, 15)) SetPicture(1);
    if (Between(phase, 8, 11)) SetPicture(2);
    if (t == 40) {
      SetState(esWalk, 0);
      TargetX = X - 200;
      TargetY = Y;
    }
  }
  if (Between(t, 101, 150)) {
    // Drops from the ceiling: the second appearance.
    SetPicture(15);
    PhaseTwo = 1;
    if (t == 101) Z = 300;
    Z = Add16(Z, -4 * (t - 100));
    if (Z < 1) {
      Z = 0;
      Shake(10);
      StateTick = 150;
    }
  }
  if (Between(t, 151, 157)) SetPicture(17);
  if (Between(t, 158, 160)) SetPicture(18);
  if (t == 160) SetState(esIdle, 0);
  if (Between(t, 201, 250)) {
    // Retreats up and out of the level without dying.
    SetPicture(t <= 203 ? 17 : 15);
    if (t >= 204) Z = Add16(Z, 30);
    if (Z > 300) Remove();
  }
}
