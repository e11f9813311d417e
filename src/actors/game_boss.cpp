// What every boss shares: its constructor values, the invulnerability timer, the walk, the
// dying blink and the rule that a boss never leaves a held hero hanging.
#include "actors/game_boss.h"

#include <cstdlib>

#include "actors/game_hero.h"
#include "actors/game_sprites_all.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"

const TBossValues* FindBossValues(int32_t enemyType) {
  for (const TBossValues& row : BossValues) {
    if (row.EnemyType == enemyType) return &row;
  }
  return nullptr;
}

const TBossWalk* FindBossWalk(int32_t enemyType) {
  for (const TBossWalk& row : BossWalks) {
    if (row.EnemyType == enemyType) return &row;
  }
  return nullptr;
}

// An enemy type without a row in BossValues leaves values_ null and the inherited name, score,
// sizes and reach as they were; one without a walk row leaves walk_ null, and WalkTick then does
// nothing.
TBoss::TBoss(int16_t enemyType) : values_(FindBossValues(enemyType)), walk_(FindBossWalk(enemyType)) {
  EnemyType = enemyType;
  Shadow = 1;
  Grabbable = 0;
  if (values_ != nullptr) {
    Name = values_->Name;
    Score = values_->Score;
    HalfWidth = values_->HalfWidth;
    HalfDepth = values_->HalfDepth;
    Reach = values_->Reach;
  }
}

void TBoss::Update() {
  // Without a values row the hold state is 255, which no boss uses, so the first check drops a
  // held hero.
  const uint8_t holdState = values_ != nullptr ? values_->HoldState : kNoHoldState;
  const auto letGoWhenNotHolding = [&]() {
    if (HeldHero != 0 && (State != holdState || Energy < 1)) ReleaseHeldHero();
  };
  // A hit, the web's hand-over or the level script may have changed the state since the last
  // tick; the state routine may change it again.
  letGoWhenNotHolding();
  BossTick();
  // A boss removed during BossTick has already let its hero go in Remove, so a slot with Kind 0
  // skips the second check.
  if (Kind != 0) letGoWhenNotHolding();
}

void TBoss::Remove() {
  ReleaseHeldHero();
  TEnemy::Remove();
}

void TBoss::ReleaseHeldHero() {
  // A hero that has already left hsHeld keeps its new state and height; only the boss's link to it
  // is cleared.
  if (THero* hero = HeldHeroObject(); hero != nullptr && hero->State == hsHeld) {
    hero->SetState(hsStand, 0);
    hero->Z = 0;
  }
  HeldHero = 0;
}

void TBoss::RunInvulnerabilityTimer() {
  // At 0 the timer leaves Untouchable alone, so a value set elsewhere stands.
  if (InvulnerableTicks <= 0) return;
  InvulnerableTicks = static_cast<int16_t>(InvulnerableTicks - 1);
  Untouchable = InvulnerableTicks > 0 ? 1 : 0;
}

void TBoss::OnWalkReach(int32_t reach) {
  if (FindHeroInReach(reach, 1)) SetState(esAttack, 0);
}

void TBoss::WalkTick() {
  if (walk_ == nullptr) return;
  const TBossWalk& w = *walk_;
  int16_t t = NextTick();
  // For the AlienWarrior row tick 12 gives step (12 - 1) / 2 = 5 and picture 27; tick 13 becomes
  // 1, step 0 and picture 22.
  if (t > w.LastTick) t = StateTick = w.WrapTo;
  const int32_t step = (t - w.TickShift) / w.TickDivisor;
  SetPicture(w.FirstPicture + (step >= 0 && step < 6 ? w.Steps[step] : 0));

  if (t == w.StepTicks[0] || t == w.StepTicks[1]) {
    Shake(w.StepShake);
    PlaySound(w.StepSample);
  }

  int32_t dx = 0, dy = 0;
  // The tolerance stops jitter around the target: with step 4 and tolerance 2, a target 3 away is
  // overshot by 1 and then left alone.
  if (TargetX > X + w.ToleranceX) dx = w.StepX;
  if (TargetX < X - w.ToleranceX) dx = -w.StepX;
  if (TargetY > Y + w.ToleranceY) dy = w.StepY;
  if (TargetY < Y - w.ToleranceY) dy = -w.StepY;
  if (dx < 0) MirrorX = 1;
  if (dx > 0) MirrorX = 0;

  const int16_t fromX = X, fromY = Y;
  Move(HalfWidth, HalfDepth, 0, dy);
  Move(HalfWidth, HalfDepth, dx, 0);
  if ((X == fromX && Y == fromY) || (std::abs(TargetX - X) < w.StopX && std::abs(TargetY - Y) < w.StopY)) {
    SetState(esIdle, 0);
  }
  // This comes after the stop check, so a hero in reach turns a fresh idle state into an attack
  // within the same tick.
  OnWalkReach(w.Reach > 0 ? w.Reach : Reach);
}

void TBoss::DyingBlink() {
  // StateTick is only read here, so the dying routine must have called NextTick first.
  const int16_t t = StateTick;
  if (t >= 81) BlendMode = t % 2 != 0 ? 1 : 0;
  if (t >= 100) Remove();
}

int16_t TBoss::NextTick() {
  StateTick = static_cast<int16_t>(StateTick + 1);
  return StateTick;
}

void TBoss::SetPicture(int32_t n) { Frame = static_cast<int16_t>(BaseFrame + n); }

THero* TBoss::TargetHeroObject() const { return TargetHero > 0 ? GameLevel->HeroAt(TargetHero) : nullptr; }

THero* TBoss::HeldHeroObject() const { return HeldHero > 0 ? GameLevel->HeroAt(HeldHero) : nullptr; }

bool TBoss::HardEnough() { return Game().Difficulty > 0; }

void TBoss::Shake(int16_t strength) {
  if (strength > 0 && ArtSystem != nullptr) ArtSystem->ShakeScreen(strength);
}

void TBoss::MoveBack(int32_t n) { Move(HalfWidth, HalfDepth, DirSign(-n), 0); }
