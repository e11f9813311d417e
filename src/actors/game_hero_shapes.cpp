#include "actors/game_hero_shapes.h"

#include "actors/game_sprites_shots.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"

namespace hero_shapes {

namespace {

constexpr int16_t kBreathing[6] = {0, 1, 2, 3, 2, 1};
constexpr int16_t kCarryPose = 3;  // the weapon held at rest

// The buttons of the stand and the walk, tested in this order each tick so that a later one
// overrides an earlier one: attack, own weapon, jump attack.
void StartAttacks(THero& hero, uint8_t gaugeTest) {
  if (hero.KeyState(haButton1)) hero.Attack();
  if (hero.KeyState(haButton2) && (gaugeTest == 0 || hero.Gauge >= kSwingGauge)) hero.SetState(hsOwnWeapon, 0);
  if (hero.KeyState(haButton3)) hero.SetState(hsJumpAttack, 0);
}

}  // namespace

int16_t ForwardX(const THero& hero, int32_t dx) { return Clamp16(static_cast<int64_t>(hero.X) + hero.DirSign(dx)); }

void TurnWithKeys(THero& hero) {
  if (hero.KeyState(haLeft)) hero.MirrorX = 1;
  if (hero.KeyState(haRight)) hero.MirrorX = 0;
}

void TurnAtMoveStart(THero& hero) {
  if (hero.Phase % 100 < 3) TurnWithKeys(hero);
}

void AfterImage(THero& hero, double extraAlpha, double step) {
  if (auto* image = TSprite::Level().Spawn<TFadingImage>(kSlotLowestFree, hero.X, hero.Y, hero.Z, hero.MirrorX,
                                                          hero.MirrorY)) {
    image->Setup(hero.Frame, 0, extraAlpha, step);
  }
}

void PoseCarriedWeapon(THero& hero, int32_t dx, int32_t z, int16_t pose) {
  if (auto* shown = TSprite::Level().Spawn<TPlayerWeapon>(kSlotHighestFree, hero.X, hero.Y, 0, hero.MirrorX,
                                                           hero.MirrorY)) {
    shown->SetPose(ForwardX(hero, dx), hero.Y, Clamp16(z), hero.Weapon, pose, hero.MirrorX, hero.MirrorY);
  }
}

void ShakeScreen(int16_t strength) {
  if (ArtSystem != nullptr) ArtSystem->ShakeScreen(strength);
}

void Stand(THero& hero, const TStandShape& shape) {
  hero.Phase += 1;
  // The loop starts again at its end, and from any phase a state change may have left behind,
  // so that the breathing always has a picture.
  if (hero.Phase >= shape.Wrap || hero.Phase < 0) hero.Phase = 0;
  const int32_t step = hero.Phase / shape.PhasesPerBreath;
  const int16_t breath = step < 6 ? kBreathing[step] : 0;
  hero.Frame = hero.HeroPicture(breath);
  if (hero.Weapon > 0) {
    PoseCarriedWeapon(hero, shape.WeaponDx + shape.WeaponDxPerBreath * breath,
                      shape.WeaponZ - shape.WeaponZPerBreath * breath, kCarryPose);
    hero.Frame = hero.HeroPicture(breath + shape.CarryFrames);
  }
  if (TSprite::Game().ControlEnabled != 0) {
    if (hero.KeyState(haLeft) || hero.KeyState(haRight) || hero.KeyState(haUp) || hero.KeyState(haDown)) {
      hero.SetState(hsWalk, shape.WalkPhase);
    }
    StartAttacks(hero, shape.GaugeTest);
  }
  // A hero standing still ends its player's kill combo.
  if (hero.PlayerNo > 0) {
    if (TPlayer* player = hero.Player()) player->ComboTimer = 0;
  }
}

void Walk(THero& hero, const TWalkShape& shape) {
  TurnWithKeys(hero);
  hero.Phase += 1;
  const int32_t wrap = shape.FirstPhase + 8 * shape.PhasesPerStep;
  if (hero.Phase >= wrap || hero.Phase < shape.FirstPhase) hero.Phase = shape.FirstPhase;
  const int32_t step = (hero.Phase - shape.FirstPhase) / shape.PhasesPerStep;  // 0-7
  hero.Frame = hero.HeroPicture(4 + step);

  const bool controls = TSprite::Game().ControlEnabled != 0;
  int32_t dx = 0;
  int32_t dy = 0;
  if (controls) {
    if (hero.KeyState(haRight)) {
      dx = shape.StepX;
    } else if (hero.KeyState(haLeft)) {
      dx = -shape.StepX;
    }
    if (hero.KeyState(haDown)) {
      dy = shape.StepY;
    } else if (hero.KeyState(haUp)) {
      dy = -shape.StepY;
    }
    // Depth first, then across, so that a wall blocking one way still lets the hero slide
    // along it the other.
    if (dy != 0) hero.Move(hero.HalfWidth, hero.HalfDepth, 0, dy);
    if (dx != 0) hero.Move(hero.HalfWidth, hero.HalfDepth, dx, 0);
  } else if (hero.TargetX != -1) {
    hero.WalkToTarget(shape.StepX, shape.StepY);
  }

  if (hero.Weapon > 0) {
    PoseCarriedWeapon(hero, shape.WeaponBob[step], shape.WeaponZ, kCarryPose);
    hero.Frame = hero.HeroPicture(4 + step + shape.CarryFrames);
    if (hero.Weapon == 5) hero.CheckLauncherStand();
  }

  if (!controls) return;
  if (dx == 0 && dy == 0) hero.SetState(hsStand, 0);
  StartAttacks(hero, shape.GaugeTest);
  if (hero.State == hsWalk) hero.TryGrab(shape.GrabRange);
}

void Hurt(THero& hero, const THurtShape& shape) {
  hero.Phase += 1;
  const int32_t p = hero.Phase;
  int16_t offset = 0;
  if (p <= 100) {
    // The flinch.
    if (Between(p, 2, shape.FlinchEnd - 1)) offset = 1;
    if (p >= shape.FlinchEnd) hero.SetState(hsStand, 0);
  } else if (Between(p, 102, 112)) {
    // Thrown back, up and down to the floor again by phase 112.
    hero.Untouchable = 1;
    offset = 3;
    hero.Move(hero.HalfWidth + 15, hero.HalfDepth, -hero.DirSign(shape.ThrowBack), 0);
    hero.Z = TSprite::Add16(hero.Z, 24 - 4 * (p - 101));
  } else if (Between(p, 113, 114)) {
    offset = 4;
    hero.ShowHitEffect = 0;
    if (p == 113 && shape.Shakes != 0) ShakeScreen(2);
  } else if (Between(p, 115, 121)) {
    // A bounce.
    offset = 3;
    hero.Move(hero.HalfWidth + 15, hero.HalfDepth, -hero.DirSign(shape.BounceBack), 0);
    hero.Z = TSprite::Add16(hero.Z, 9 - 3 * (p - 115));
  } else if (Between(p, 122, shape.DyingTest)) {
    offset = 4;
    if (p == shape.DyingTest) {
      hero.BlendMode = 0;
      if (hero.Energy < 1) hero.SetState(hsDying, 0);
    }
  } else if (Between(p, shape.DyingTest + 1, shape.DyingTest + 2)) {
    offset = 5;
  } else if (Between(p, shape.DyingTest + 3, shape.DyingTest + 4)) {
    // Getting up.
    offset = 6;
    if (p == shape.DyingTest + 4) {
      hero.SetState(hsStand, 0);
      hero.BlinkTicks = 10;
    }
  } else if (p > shape.DyingTest + 4) {
    hero.SetState(hsStand, 0);
  }
  hero.Frame = hero.HeroPicture(shape.Picture + offset);
  if (hero.ShowHitEffect == 1) hero.SpawnHitEffect();
}

}  // namespace hero_shapes
