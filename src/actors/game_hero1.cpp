// Dorwyn, the first character: the heaviest, with slow steps, a grab reach of 5, a four-stage
// punch chain, a leaping ground slam on button 3 and, on button 2, a burning spin of its own
// weapon fed by a gauge that refills by itself (the skeleton's first step).
#include <algorithm>

#include "actors/game_enemy.h"
#include "actors/game_hero.h"
#include "actors/game_hero_shapes.h"
#include "actors/game_sprites_particles.h"
#include "actors/game_sprites_shots.h"
#include "actors/game_sprites_weaponshots.h"
#include "game/game_class_level.h"

using namespace hero_shapes;

namespace {

constexpr TStandShape kStand{18, 3, 8, 0, 61, 1, 53, 0, 1};
constexpr TWalkShape kWalk{0, 2, 4, 2, {26, 20, 13, 10, 6, 7, 14, 18}, 63, 53, 1, 5};
constexpr THurtShape kHurt{45, 5, 6, 3, 128, 1};

// Samples.
constexpr int16_t kSampleSlam = 1;
constexpr int16_t kSampleWhoosh = 2;
constexpr int16_t kSamplePunch = 3;
constexpr int16_t kSampleBurn = 4;
constexpr int16_t kSampleHeavyPunch = 10;

// Pictures (offsets on the hero's sheet).
constexpr int16_t kPunchPictures[8] = {0, 1, 2, 2, 3, 4, 5, 5};  // from 12, for each jab pair
constexpr TPhasePicture kHookPictures[] = {{17, 17, 18}, {18, 18, 19}, {19, 19, 20}, {20, 22, 21}};
constexpr TPhasePicture kUppercutPictures[] = {{23, 24, 22}, {25, 26, 23}, {27, 28, 24},
                                               {29, 29, 25}, {30, 30, 26}, {31, 32, 27}};
constexpr TPhasePicture kSlamPictures[] = {{3, 4, 1},   {5, 6, 2},   {7, 10, 3},  {11, 13, 4},
                                           {14, 16, 5}, {17, 17, 6}, {18, 20, 7}, {21, 22, 8}};
constexpr TPhasePicture kSwingPictures[] = {{2, 2, 1}, {3, 3, 2}, {4, 18, 3}, {19, 19, 2}, {20, 20, 1}};

// The hold (state 8): where the held enemy is in each run of phases, and the picture.
struct THoldRow {
  int16_t First, Last;
  int16_t Picture;  // from 72
  int16_t Dx, Dz;
};
constexpr THoldRow kHold[] = {
    {1, 2, 0, 36, 61},      {3, 99, 1, 35, 73},     {101, 102, 2, 30, 73},  {103, 103, 3, 32, 71},
    {104, 105, 4, 30, 71},  {201, 205, 5, 31, 70},  {206, 207, 6, 32, 61},  {208, 211, 7, 34, 61},
    {212, 213, 8, 38, 37},
};

// The burning swing's stage by phase: 1 as it starts, 3 (striking) through phase 15, then
// fading out.
int16_t SwingStage(int32_t p) {
  if (p == 4 || p == 17) return 1;
  if (p == 16) return 2;
  if (p == 18) return 0;
  return 3;
}

}  // namespace

void THero1::Stand() { hero_shapes::Stand(*this, kStand); }
void THero1::Walk() { hero_shapes::Walk(*this, kWalk); }
void THero1::Hurt() { hero_shapes::Hurt(*this, kHurt); }

void THero1::PunchChain() {
  Phase += 1;
  const int32_t p = Phase;
  if (KeyState(haButton1)) ButtonQueued[1] = 1;
  if (p <= 2) TurnWithKeys(*this);
  if (p >= 9) Busy = 1;
  if (p <= 16) {
    // Two pairs of jabs; the second pair needs a jab of the first to have hit, and both need
    // button 1 again.
    const int32_t q = p <= 8 ? p : p - 8;
    ShowPicture(*this, 12, kPunchPictures[std::max<int32_t>(q, 1) - 1]);
    if (q == 4) MeleeHit(50, 4, 63, kSamplePunch, kSampleWhoosh, false, true);
    if (q == 8) {
      MeleeHit(50, 4, 57, kSamplePunch, kSampleWhoosh, false, true);
      const bool goOn = ButtonQueued[1] != 0 && (p == 16 || HitLanded != 0);
      SetState(goOn ? hsPunchChain : hsStand, goOn ? p : 0);
    }
  } else if (p <= 22) {
    ShowPicture(*this, 0, PictureAt(p, kHookPictures));
    if (p == 20) MeleeHit(65, 7, 49, kSamplePunch, kSampleWhoosh, false, true);
    if (p == 22 && ButtonQueued[1] == 0) SetState(hsStand, 0);
  } else {
    ShowPicture(*this, 0, PictureAt(p, kUppercutPictures, 22));
    if (p == 30) MeleeHit(80, 10, 50, kSampleHeavyPunch, kSampleWhoosh, true, true);
    if (p >= 32) SetState(hsStand, 0);
  }
}

void THero1::JumpSlam() {
  Busy = 1;
  Phase += 1;
  const int32_t p = Phase;
  ShowPicture(*this, 36, PictureAt(p, kSlamPictures));
  int32_t forward = 0;
  if (Between(p, 7, 10)) forward = 4;
  if (Between(p, 11, 12)) forward = 2;
  if (Between(p, 13, 16)) forward = 6;
  if (forward != 0) Move(HalfWidth, HalfDepth, DirSign(forward), 0);
  // A leap that lands at phase 17.
  if (Between(p, 7, 17)) Z = Add16(Z, 20 - 4 * (p - 7));
  if (p == 17) {
    const int16_t x = ForwardX(*this, 50);
    if (auto* flash = Level().Spawn<TImpact>(kSlotHighestFree, x, Y, 3, 0, 0)) flash->SetKind(ikSlamFlash);
    if (auto* dust = Level().Spawn<TParticle>(kSlotHighestFree, x, Y, 5, 0, 0)) {
      dust->Emit(40, static_cast<int16_t>(DirSign(3)), 0, 12, 4, 8, 3, 7, 0, 1.0, 0.8, 0.3, 1);
    }
    ShakeScreen(2);
    // The slam strikes both sides at once.
    MeleeHit(60, 24, 3, kSampleSlam, kSampleSlam, true);
    TurnAround(*this);
    MeleeHit(30, 21, 3, kSampleSlam, kSampleSlam, true);
    TurnAround(*this);
  }
  if (p >= 22) SetState(hsStand, 0);
}

void THero1::SwingWeapon() {
  Phase += 1;
  const int32_t p = Phase;
  ShowPicture(*this, 28, PictureAt(p, kSwingPictures));
  if (p <= 3) TurnWithKeys(*this);
  if (Between(p, 4, 18)) {
    const int16_t stage = SwingStage(p);
    if (auto* swing = Level().Spawn<TPlayerShot>(kSlotHighestFree, ForwardX(*this, 32), Y, 58, MirrorX, 0)) {
      swing->Setup(pstSwing, static_cast<uint16_t>(stage), Slot);
    }
    if (p == 4) PlaySound(kSampleBurn);
    Gauge = Add16(Gauge, -3);
    if (stage == 3 && p % 3 == 2) {
      if (auto* sparks = Level().Spawn<TParticle>(kSlotHighestFree, ForwardX(*this, 34), Y, 58, 0, 0)) {
        sparks->Emit(12, static_cast<int16_t>(DirSign(4)), 0, 2, 2, 2, 0, 5, 0, 1.0, 0.8, 0.0, 0);
      }
    }
  }
  if (p >= 21) SetState(hsStand, 0);
}

void THero1::PickUp() {
  Phase += 1;
  const int32_t p = Phase;
  int16_t picture = 70;
  if (Between(p, 3, 4)) picture = 71;
  if (Between(p, 11, 13)) picture = 80;  // getting up after a throw
  ShowPicture(*this, 0, picture);
  if (Weapon > 0 && (p == 1 || p == 2 || p == 5)) PoseCarriedWeapon(*this, 8, 28, 2);
  if (p == 4) CollectBonus();
  // Phases 11 to 15 are the recovery after a throw, entered at phase 11.
  if (p == 6 || p >= 15) SetState(hsStand, 0);
}

void THero1::HoldEnemy() {
  Phase += 1;
  TEnemy* enemy = HeldEnemyObject();
  if (enemy == nullptr) {
    // The enemy broke free, died or vanished: the hero lets go and is back on the ground.
    HeldEnemy = 0;
    SetState(hsStand, 0);
    Z = 0;
    return;
  }
  TurnWithKeys(*this);
  enemy->MirrorX = MirrorX != 0 ? 0 : 1;  // the held enemy always faces the hero
  Busy = 1;
  if (KeyState(haButton1)) ButtonQueued[1] = 1;
  if (KeyState(haButton3)) ButtonQueued[3] = 1;
  const int32_t p = Phase;
  ShowPicture(*this, 72, 0);
  const THoldRow* row = nullptr;
  for (const THoldRow& r : kHold) {
    if (Between(p, r.First, r.Last)) row = &r;
  }
  if (row == nullptr) return;
  ShowPicture(*this, 72, row->Picture);
  PlaceHeldEnemy(row->Dx, row->Dz);
  if (State != hsHolding) return;

  if (Between(p, 3, 99)) {
    // Holding: the loop has no time limit of its own; the enemy breaks free by its own rule.
    if (p == 20) Phase = 3;
    if (ButtonQueued[1] != 0) Phase = 100;  // a knee
    if (ButtonQueued[3] != 0) Phase = 200;  // the throw
  } else if (p == 104) {
    StrikeHeldEnemy(6, kSamplePunch, 24, 75, false);
  } else if (p == 105) {
    SetState(hsHolding, 3);
  } else if (Between(p, 201, 205)) {
    // The throw: up, over and down on the floor before the hero.
    Z = Add16(Z, 15);
    Move(HalfWidth + 25, HalfDepth, DirSign(3), 0);
  } else if (Between(p, 206, 207)) {
    Z = Add16(Z, 2);
    Move(HalfWidth + 25, HalfDepth, DirSign(2), 0);
    enemy->MirrorY = 1;
  } else if (Between(p, 208, 211)) {
    Z = Add16(Z, -22);
    Move(HalfWidth + 25, HalfDepth, DirSign(6), 0);
  } else if (Between(p, 212, 213)) {
    ShakeScreen(3);
    Z = 0;
    if (p == 213) {
      enemy->MirrorY = 0;
      // The landing strikes whoever stands near on both sides; the hero ends facing the
      // other way.
      MeleeHit(50, 5, 0, 0, 0, true);
      TurnAround(*this);
      MeleeHit(20, 5, 0, 0, 0, true);
      StrikeHeldEnemy(20, kSampleSlam, -1, -1, true);
      SetState(hsPickUp, 11);
    }
  }
}

void THero1::SpecialMove() {
  Busy = 1;
  TurnAtMoveStart(*this);
  Phase += 1;
  const int32_t p = Phase;
  if (Between(p, 1, 18)) {
    // Dash strike: a leap forward throwing blasts that hit for one tick each.
    static constexpr TPhasePicture kPictures[] = {{3, 5, 1}, {6, 7, 2}, {8, 12, 3}, {13, 17, 4}};
    ShowPicture(*this, 81, PictureAt(p, kPictures));
    AfterImage(*this, 0.25, 0.08);
    if (Between(p, 7, 12)) {
      Move(HalfWidth, HalfDepth, 0, -1);
      Move(HalfWidth, HalfDepth, DirSign(10), 0);
    }
    if (Between(p, 13, 15)) Move(HalfWidth, HalfDepth, DirSign(4), 0);
    if (Between(p, 8, 12)) {
      if (auto* blast = Level().Spawn<TWeaponShot>(kSlotHighestFree, ForwardX(*this, 40), Y, 53, MirrorX, 0)) {
        blast->Setup(wstBlast, p % 2 != 0 ? 0 : 1, Slot, 0, 0, 0);
      }
    }
    if (Between(p, 13, 17)) {
      if (auto* blast = Level().Spawn<TWeaponShot>(kSlotHighestFree, ForwardX(*this, 56), Y, 73, MirrorX, 0)) {
        blast->Setup(wstBlast, 2, Slot, 0, 0, 0);
      }
    }
    if (p == 18) SetState(hsStand, 0);
  } else if (Between(p, 101, 152)) {
    // Whirlwind: blows on alternate sides while the keys steer it, then it winds down.
    int16_t picture = 0;
    if (p <= 136) {
      const int32_t k = p % 6;
      static constexpr int16_t kSpin[6] = {3, 4, 4, 3, 5, 5};
      picture = kSpin[k];
      ShowPicture(*this, 86, picture);
      if (k == 0 || k == 3) MeleeHit(70, 23, 59, kSamplePunch, 0, true);
      if (k == 1) PlaySound(kSampleWhoosh);
      if (k == 2 || k == 5) TurnAround(*this);
      AfterImage(*this, 0.25, 0.08);
      if (KeyState(haUp)) Move(HalfWidth, HalfDepth, 0, -3);
      if (KeyState(haDown)) Move(HalfWidth, HalfDepth, 0, 3);
      if (KeyState(haLeft)) Move(HalfWidth, HalfDepth, -5, 0);
      if (KeyState(haRight)) Move(HalfWidth, HalfDepth, 5, 0);
    } else {
      static constexpr int16_t kWindDown[8] = {1, 2, 2, 1, 1, 0, 0, 1};
      ShowPicture(*this, 86, kWindDown[p % 8]);
    }
    if (p == 152) SetState(hsStand, 0);
  } else if (Between(p, 201, 212)) {
    // Heavy punch after a short dash.
    static constexpr TPhasePicture kPictures[] = {{203, 205, 1}, {206, 206, 2}, {207, 210, 3}, {211, 212, 2}};
    ShowPicture(*this, 92, PictureAt(p, kPictures));
    if (Between(p, 203, 206)) {
      AfterImage(*this, 0.25, 0.08);
      Move(HalfWidth, HalfDepth, DirSign(8), 0);
    }
    if (p == 207) {
      MeleeHit(65, 27, 60, kSampleSlam, kSampleSlam, true);
      if (auto* impact = Level().Spawn<TImpact>(kSlotHighestFree, ForwardX(*this, 40), Y, 60, MirrorX, 0)) {
        impact->SetKind(ikHeavyImpact);
      }
    }
    if (p == 212) SetState(hsStand, 0);
  } else if (Between(p, 301, 329)) {
    // The boomerang, thrown while the hero cannot be touched.
    static constexpr TPhasePicture kPictures[] = {{303, 304, 1}, {305, 329, 2}};
    ShowPicture(*this, 96, PictureAt(p, kPictures));
    if (p >= 304) Untouchable = 1;
    if (p == 305) {
      PlaySound(kSampleWhoosh);
      if (auto* boomerang = Level().Spawn<TWeaponShot>(kSlotHighestFree, ForwardX(*this, 77), Y, 48, MirrorX, 0)) {
        boomerang->Setup(wstBoomerang, 0, Slot, 0, 0, 0);
      }
    }
    if (p == 329) SetState(hsStand, 0);
  } else {
    // Moves 5 and 6 have no motion of their own: the hero stands again at once, the power paid.
    SetState(hsStand, 0);
  }
}
