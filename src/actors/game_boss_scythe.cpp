// TBScytheAlien: a scythe fighter. It slashes, dashes at a target hero striking in front and
// behind, whirls its scythe leaving after-images, throws heroes down with a shock wave as it
// lands from a knock-down, and enters with a long jump in from the right.
#include <cmath>

#include "actors/game_boss.h"
#include "actors/game_hero.h"
#include "actors/game_sprites_shots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"

namespace {


constexpr int16_t kThud = 1;
constexpr int16_t kSwish = 2;
constexpr int16_t kSlashHit = 3;
constexpr int16_t kDeathCry = 18;

}  // namespace

TBScytheAlien::TBScytheAlien() : TBoss(etScytheAlien) {}

// State is read once per tick, so a SetState inside a routine takes effect on the next tick.
// NextTick raises the counter before returning it, so a state entered at tick 0 first sees t = 1.
void TBScytheAlien::BossTick() {
  RunInvulnerabilityTimer();
  switch (State) {
    case esIdle: Idle(); break;
    case esWalk: WalkTick(); break;
    case esHurt: Hurt(); break;
    case esDying: Die(); break;
    case esAttack: Slash(); break;
    case esCharge: Dash(); break;
    case esSpecialAttack: Spin(); break;
    case esBossEntrance: JumpIn(); break;
    default: break;
  }
}

// A 12-tick picture loop that decides only when the counter wraps to 0. Several transitions may be
// made in one call and the last wins: a dash replaces the walk Approach began, and a hero in reach
// replaces both.
void TBScytheAlien::Idle() {
  int16_t t = NextTick();
  if (t > 11) t = StateTick = 0;
  static constexpr int8_t kPictures[4] = {0, 1, 2, 1};
  SetPicture(t >= 0 ? kPictures[t / 3] : 0);
  if (t == 0) {
    PickTarget(1);
    if (Random(3) < 2 && TargetHeroObject() != nullptr) Approach(asOwnSide, Reach);
    if (const THero* hero = TargetHeroObject(); hero != nullptr && Random(4) == 0 && !FindHeroInReach(Reach, 1)) {
      // FindHeroInReach found nobody, so the target is still the one picked.
      const float dx = static_cast<float>(hero->X - X), dy = static_cast<float>(hero->Y - Y);
      const float d = std::sqrt(dx * dx + dy * dy);
      // The minimum distance also keeps the divisor away from zero. A hero 30 across and 40 deep
      // gives d = 50 and a dash of 7 by 5 units per tick.
      if (d > 20) {
        DashDX = RoundTo16(12.0f * dx / d);
        DashDY = RoundTo16(6.0f * dy / d);
        SetState(esCharge, 0);
      }
    }
  }
  // Tested on every idle tick, not just at the decision; one time in four it whirls instead of
  // slashing.
  if (FindHeroInReach(Reach, 1)) SetState(Random(4) == 3 ? esSpecialAttack : esAttack, 0);
}

void TBScytheAlien::Slash() {
  const int16_t t = NextTick();
  SetPicture(7);
  if (Between(t, 3, 6)) SetPicture(8);
  if (Between(t, 7, 8)) SetPicture(9);
  if (Between(t, 9, 11)) SetPicture(10);
  if (t == 7) Strike(90, 15, 40, kSlashHit, kSwish, 1);
  if (t == 11) SetState(esIdle, 0);
}

// Winds up until tick 15, moves on ticks 16 to 36, then stands until 44.
void TBScytheAlien::Dash() {
  const int16_t t = NextTick();
  if (Between(t, 8, 36)) {
    SetPicture(11 + (t % 8) / 2);
    if (t % 8 == 3 || t % 8 == 7) Shake(1);
  } else {
    SetPicture(12);
  }
  if (DashDX > 0) MirrorX = 0;
  if (DashDX < 0) MirrorX = 1;
  if (Between(t, 16, 36)) {
    Untouchable = 1;
    const int16_t fromX = X, fromY = Y;
    // Each axis moves on its own, and only a tick with no movement on either ends the dash early.
    Move(HalfWidth, HalfDepth, 0, DashDY);
    Move(HalfWidth, HalfDepth, DashDX, 0);
    // A blow in front, then one behind.
    Strike(100, 15, 30, 0, 0, 1);
    TurnAbout();
    Strike(30, 15, 30, 0, 0, 1);
    TurnAbout();
    if (X == fromX && Y == fromY) SetState(esIdle, 0);  // a wall in the way
  }
  if (t == 44) SetState(esIdle, 0);
}

void TBScytheAlien::Spin() {
  const int16_t t = NextTick();
  SetPicture(21);
  if (Between(t, 6, 24)) {
    Untouchable = 1;
    // Ten even ticks fall between 6 and 24, so the turns cancel out and it ends facing as it
    // began.
    if (t % 2 == 0) {
      TurnAbout();
    } else {
      SetPicture(22);
    }
    HitHeroesAround(125, 25, 15, 0, 1, 1);
    if (t % 4 == 0) PlaySound(kSwish);
    const int16_t imageX = Add16(X, Random(5) - 2);
    const int16_t imageZ = Add16(Z, Random(3));
    if (auto* image = Level().Spawn<TFadingImage>(-1, imageX, Y, imageZ, MirrorX, 0)) image->Setup(Frame, 0, 0.3, 0.08);
  }
  if (t == 30) SetState(esIdle, 0);
}

// TakeHit enters at 0 for a flinch or at 101 for a knock-down, whose first tick here is therefore
// 102.
void TBScytheAlien::Hurt() {
  const int16_t t = NextTick();
  SetPicture(15);
  if (Between(t, 2, 4)) SetPicture(16);
  if (t == 5) SetState(esIdle, 0);
  if (Between(t, 101, 109)) {
    Untouchable = 1;
    // Restarts the sum that makes TakeHit knock it down once it passes 24.
    DamageTotal = 0;
    MoveBack(3);
    if (Between(t, 101, 102)) SetPicture(16);
    if (Between(t, 103, 104)) SetPicture(17);
    if (Between(t, 105, 106)) SetPicture(18);
    if (Between(t, 107, 109)) SetPicture(19);
    if (t == 107) {
      // Landing, it throws the heroes around it down without hurting them.
      Shake(3);
      HitHeroesAround(60, 20, 0, 0, 1, 1);
    }
  }
  if (Between(t, 110, 120)) SetPicture(19);
  if (Between(t, 121, 123)) SetPicture(20);
  if (t == 123) {
    if (HardEnough() && (FindHeroInReach(125, 1) || Random(2) == 0)) {
      SetState(esSpecialAttack, 0);
    } else {
      // Starting at 10, the idle counter wraps on its second tick, so the next decision comes
      // quickly.
      SetState(esIdle, 10);
    }
    InvulnerableTicks = 30;
  }
  // Comes last so that dying overrides any transition above. TakeHit has no death sample for this
  // type, so the cry is played here.
  if (Energy <= 0) {
    SetState(esDying, 0);
    PlaySound(kDeathCry);
  }
}

void TBScytheAlien::Die() {
  const int16_t t = NextTick();
  SetPicture(23);
  if (Between(t, 3, 9)) SetPicture(24);
  if (Between(t, 10, 11)) SetPicture(25);
  if (Between(t, 12, 13)) SetPicture(26);
  if (Between(t, 14, 15)) SetPicture(27);
  if (t >= 16) SetPicture(28);
  // Slides back by 5, 4, 4, 3, 3, 2, 2, 1, 1, then after a pause by 6 on each of four ticks.
  if (Between(t, 1, 9)) MoveBack((11 - t) / 2);
  if (Between(t, 11, 14)) MoveBack(6);
  if (t == 14) Shake(4);
  DyingBlink();
}

void TBScytheAlien::JumpIn() {
  const int16_t t = NextTick();
  Untouchable = 1;
  FreeMove = 1;
  if (Between(t, 1, 20)) {
    SetPicture(8);
    MirrorX = 1;
    X = Add16(X, -12);
    Y = Add16(Y, 2);
    // Rises by 19, 17 and so on to a height of 100 at tick 10, then falls by the same amounts.
    Z = Add16(Z, 21 - 2 * t);  // back on the floor at tick 20
  }
  if (t == 20) {
    Shake(4);
    PlaySound(kThud);
  }
  if (Between(t, 21, 23)) SetPicture(10);
  if (t >= 24) SetPicture(0);
  if (t == 62) {
    // Must precede the Untouchable line below, because SetState clears that flag.
    SetState(esWalk, 0);
    TargetX = X - 370;
    TargetY = Y;
    Untouchable = 1;  // it walks in untouchable until its next state change
  }
}
