// Ilvie, the third character: quick steps, a rapid-jab chain, a back-flip kick on button 3 and,
// on button 2, a pump shotgun whose four shells are the gauge (25 a shot, reloaded shell by
// shell).
#include <cmath>
#include <limits>

#include "actors/game_enemy.h"
#include "actors/game_hero.h"
#include "actors/game_hero_shapes.h"
#include "actors/game_sprites_shots.h"
#include "actors/game_sprites_weaponshots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"

using namespace hero_shapes;

namespace {

constexpr TStandShape kStand{18, 3, 4, 0, 54, 1, 62, 1, 0};
constexpr TWalkShape kWalk{1, 2, 5, 3, {19, 11, 4, 1, 5, 11, 20, 25}, 55, 62, 0, 0};
constexpr THurtShape kHurt{54, 6, 9, 4, 130, 0};

// Samples.
constexpr int16_t kSampleWhoosh = 2;
constexpr int16_t kSamplePunch = 3;
constexpr int16_t kSampleKick = 5;
constexpr int16_t kSampleShellIn = 16;
constexpr int16_t kSampleShotgun = 24;
constexpr int16_t kSamplePump = 25;

constexpr int16_t kShell = 25;  // one shell of the gauge
constexpr int kPellets = 7;

// Pictures (offsets on the hero's sheet).
constexpr TPhasePicture kHookPictures[] = {{23, 24, 1}, {25, 25, 2}, {26, 30, 3}, {31, 31, 2},
                                           {32, 35, 4}, {36, 36, 5}, {37, 38, 6}};  // from 18
constexpr TPhasePicture kElbowPictures[] = {{42, 42, 1}, {43, 44, 2}, {45, 46, 3}};  // from 25
constexpr TPhasePicture kKickPictures[] = {{63, 63, 1}, {64, 67, 2}, {68, 69, 3}};   // from 29
constexpr TPhasePicture kShotPictures[] = {{3, 4, 1},   {5, 6, 2},   {7, 7, 3},   {8, 8, 4},   {9, 10, 3},
                                           {11, 11, 5}, {12, 13, 6}, {14, 15, 7}, {16, 18, 6}, {19, 19, 5},
                                           {20, 20, 3}, {21, 22, 2}, {23, 24, 1}};  // from 33
constexpr TPhasePicture kReloadPictures[] = {{101, 102, 1}, {103, 104, 2}, {105, 106, 3}, {107, 108, 11},
                                             {149, 149, 11}, {150, 150, 5}, {157, 157, 5}, {151, 152, 6},
                                             {155, 156, 6}, {153, 154, 7}};  // from 33
constexpr int16_t kFlipHeights[6] = {0, 45, 60, 57, 52, 0};  // by (phase - 1) div 2

// The hold (state 8): where the held enemy is, and the picture (from 81).
struct THoldRow {
  int16_t First, Last;
  int16_t Picture;
  int16_t Dx, Dz;
};
constexpr THoldRow kHold[] = {
    {1, 2, 0, 22, 57},      {3, 99, 1, 23, 73},     {101, 101, 2, 30, 70},  {106, 106, 2, 30, 70},
    {102, 102, 3, 33, 68},  {105, 105, 3, 33, 68},  {103, 104, 4, 35, 66},  {201, 202, 5, 6, 81},
    {203, 206, 6, -14, 88}, {207, 207, 7, 26, 64},  {208, 209, 8, 38, 27},
};

}  // namespace

void THero3::Stand() { hero_shapes::Stand(*this, kStand); }
void THero3::Walk() { hero_shapes::Walk(*this, kWalk); }
void THero3::Hurt() { hero_shapes::Hurt(*this, kHurt); }

void THero3::PunchChain() {
  Phase += 1;
  const int32_t p = Phase;
  if (KeyState(haButton1)) ButtonQueued[1] = 1;
  if (p <= 2) TurnWithKeys(*this);
  const bool queued = ButtonQueued[1] != 0;
  if (p <= 18) {
    // Six rapid jabs in three pairs; the second pair needs a hit of the first and a press,
    // the third only the press.
    if (p >= 13) Busy = 1;
    ShowPicture(*this, 12, (p - 1) % 6);
    if (p % 3 == 0) MeleeHit(40, 2, 61, kSamplePunch, kSampleWhoosh, false, true);
    if (p == 6) SetState(HitLanded != 0 && queued ? hsPunchChain : hsStand, HitLanded != 0 && queued ? 6 : 0);
    if (p == 12) SetState(queued ? hsPunchChain : hsStand, queued ? 12 : 0);
    if (p == 18) SetState(queued ? hsPunchChain : hsStand, queued ? 20 : 0);
  } else if (p <= 40) {
    Busy = 1;
    ShowPicture(*this, 18, PictureAt(p, kHookPictures));
    if (p == 25 || p == 32) MeleeHit(45, 5, 57, kSampleKick, kSampleWhoosh, false, true);
    if (p >= 38) SetState(queued ? hsPunchChain : hsStand, queued ? 40 : 0);
  } else if (p <= 60) {
    Busy = 1;
    ShowPicture(*this, 25, PictureAt(p, kElbowPictures));
    if (p == 43) MeleeHit(30, 3, 55, kSamplePunch, kSampleWhoosh, false, true);
    if (p == 45) MeleeHit(33, 4, 70, kSamplePunch, kSampleWhoosh, false, true);
    if (p >= 46) SetState(queued ? hsPunchChain : hsStand, queued ? 60 : 0);
  } else {
    Busy = 1;
    ShowPicture(*this, 29, PictureAt(p, kKickPictures));
    if (p == 64) MeleeHit(52, 6, 64, kSampleKick, kSampleWhoosh, true, true);
    if (p >= 69) SetState(hsStand, 0);
  }
}

void THero3::Shotgun() {
  // Before the advance: no shell left, or no enemy left and a shell missing, loads instead.
  if (Phase == 1 && (Gauge == 0 || (Game().EnemiesPresent == 0 && Gauge < 100))) Phase = 100;
  Phase += 1;
  const int32_t p = Phase;
  if (Between(p, 1, 3) || Between(p, 8, 10)) TurnWithKeys(*this);
  if (KeyState(haButton2)) ButtonQueued[2] = 1;

  if (p <= 100) {
    ShowPicture(*this, 33, PictureAt(p, kShotPictures));
    if (p == 8) {
      // The shot: a muzzle flash and seven pellets spread a little in reach, height, climb and
      // drift.
      Gauge = Add16(Gauge, -kShell);
      if (auto* flash = Level().Spawn<TPlayerShot>(kSlotHighestFree, ForwardX(*this, 22), Y, 52, MirrorX, 0)) {
        flash->Setup(pstGun, 1, Slot);
      }
      PlaySound(kSampleShotgun);
      for (int i = 0; i < kPellets; ++i) {
        const int32_t reach = Random(7);
        const int32_t height = Random(5);
        const int32_t climb = Random(5);
        const int32_t drift = Random(3) - 1;
        if (auto* pellet = Level().Spawn<TPlayerShot>(kSlotHighestFree, ForwardX(*this, 5 + reach), Y,
                                                      static_cast<int16_t>(52 + height), MirrorX, 0)) {
          pellet->Setup(pstShotgun, static_cast<uint16_t>(1 + climb), Slot);
          pellet->Aux = static_cast<int16_t>(drift);
        }
      }
    }
    // A press from here to phase 20 fires the next shot at once.
    if (p == 13) ButtonQueued[2] = 0;
    if (p == 14) {
      PlaySound(kSamplePump);
      if (auto* casing = Level().Spawn<TPlayerShot>(kSlotHighestFree, ForwardX(*this, 12), Y, 64, MirrorX, 0)) {
        casing->Setup(pstShotgun, 101, Slot);
      }
    }
    if (p == 20 && ButtonQueued[2] != 0 && Gauge > 0) SetState(hsOwnWeapon, 7);
    if (p >= 24) SetState(hsStand, 0);
    return;
  }

  // The reload, shell by shell: each shell adds 25, and another 25 while the gauge is below 100.
  int16_t picture = PictureAt(p, kReloadPictures);
  if (Between(p, 109, 148)) {
    static constexpr int16_t kLoading[8] = {12, 12, 13, 13, 14, 14, 13, 13};
    picture = kLoading[(p - 109) % 8];
    if ((p - 109) % 8 == 3) {
      PlaySound(kSampleShellIn);
      Gauge = Add16(Gauge, kShell);
      if (Gauge < 100) Gauge = Add16(Gauge, kShell);
    }
    if (Gauge >= 100) Phase = 148;
  }
  ShowPicture(*this, 33, picture);
  if (p == 153) PlaySound(kSamplePump);
  // The pump's end, where a queued press fires again.
  if (p >= 157) SetState(hsOwnWeapon, 19);
}

void THero3::FlipKick() {
  Phase += 1;
  const int32_t p = Phase;
  if (p <= 2) TurnWithKeys(*this);
  ShowPicture(*this, 48, (p - 1) / 2);
  if (Between(p, 3, 12)) Z = kFlipHeights[(p - 1) / 2];
  // Backwards all the way, striking forward and then behind.
  Move(HalfWidth, HalfDepth, -DirSign(4), 0);
  if (p == 3) MeleeHit(60, 15, 58, kSampleKick, kSampleWhoosh, true);
  if (p == 9) {
    TurnAround(*this);
    MeleeHit(50, 12, 56, kSampleKick, kSampleWhoosh, true);
    TurnAround(*this);
  }
  if (p >= 12) SetState(hsStand, 0);
}

void THero3::PickUp() {
  Phase += 1;
  const int32_t p = Phase;
  ShowPicture(*this, 79, Between(p, 3, 5) ? 1 : 0);
  if (Weapon > 0 && (p == 1 || p == 2 || p == 6 || p == 7)) PoseCarriedWeapon(*this, 6, 29, 2);
  if (p == 5) CollectBonus();
  if (p >= 7) SetState(hsStand, 0);
}

void THero3::HoldEnemy() {
  Phase += 1;
  TEnemy* enemy = HeldEnemyObject();
  if (enemy == nullptr) {
    HeldEnemy = 0;
    SetState(hsStand, 0);
    Z = 0;
    return;
  }
  TurnWithKeys(*this);
  enemy->MirrorX = MirrorX != 0 ? 0 : 1;
  Busy = 1;
  if (KeyState(haButton1)) ButtonQueued[1] = 1;
  if (KeyState(haButton3)) ButtonQueued[3] = 1;
  const int32_t p = Phase;
  ShowPicture(*this, 81, 0);
  const THoldRow* row = nullptr;
  for (const THoldRow& r : kHold) {
    if (Between(p, r.First, r.Last)) row = &r;
  }
  if (row == nullptr) return;
  ShowPicture(*this, 81, row->Picture);
  PlaceHeldEnemy(row->Dx, row->Dz);
  if (State != hsHolding) return;

  if (Between(p, 3, 99)) {
    // Holding, without a loop: once, the held enemy's own hold starts again.
    if (p == 14) enemy->SetState(esHeld, 3);
    if (ButtonQueued[1] != 0) Phase = 100;  // a knee
    if (ButtonQueued[3] != 0) Phase = 200;  // the throw over the head
  } else if (p == 103) {
    StrikeHeldEnemy(7, kSampleKick, 30, 48, false);
  } else if (p == 106) {
    SetState(hsHolding, 14);
  } else if (Between(p, 203, 206)) {
    enemy->MirrorY = 1;
  } else if (p == 208) {
    ShakeScreen(3);
  } else if (p == 209) {
    enemy->MirrorY = 0;
    // The thrown enemy is let go and then struck again with whoever stands near, on both
    // sides.
    StrikeHeldEnemy(5, kSampleKick, -1, -1, true);
    MeleeHit(45, 12, 0, 0, 0, true);
    TurnAround(*this);
    MeleeHit(20, 12, 0, 0, 0, true);
    TurnAround(*this);
    SetState(hsPickUp, 5);
  }
}

void THero3::SpecialMove() {
  Busy = 1;
  TurnAtMoveStart(*this);
  Phase += 1;
  const int32_t p = Phase;
  if (Between(p, 1, 30)) {
    // Dash strikes: a dash with two small blows, then a leap that strikes on the way up.
    static constexpr TPhasePicture kPictures[] = {{3, 6, 1}, {7, 8, 2}, {9, 15, 3}, {16, 30, -1}};
    ShowPicture(*this, 91, PictureAt(p, kPictures));
    if (p <= 15) AfterImage(*this, 0.25, 0.08);
    if (p == 1) Move(HalfWidth, HalfDepth, 0, 4);
    int32_t forward = 0;
    if (Between(p, 3, 6)) forward = 16 - p;
    if (Between(p, 7, 8)) forward = 4;
    if (Between(p, 9, 15)) forward = 2;
    if (forward != 0) Move(HalfWidth, HalfDepth, DirSign(forward), 0);
    if ((p == 3 || p == 5) && MeleeHit(10, 2, 41, kSamplePunch, 0, false)) Phase = 6;
    if (Between(p, 7, 15)) {
      Z = Add16(Z, 20 - 3 * (p - 7));
      if (p % 2 != 0) MeleeHit(25, 8, Z + 41, kSamplePunch, 0, false, true);
    }
    if (Between(p, 16, 30)) {
      Z = Add16(Z, -5 * (p - 16));
      if (Z < 1) {
        Z = 0;
        SetState(hsStand, 0);
      }
    }
  } else if (Between(p, 101, 116)) {
    // Triple strike: three flashes high to low and one long blow reaching from behind.
    static constexpr TPhasePicture kPictures[] = {{103, 106, 1}, {107, 107, 2}, {108, 108, 3},
                                                  {109, 112, 4}, {113, 114, 5}, {115, 116, 6}};
    static constexpr int16_t kFlashDx[3] = {15, 27, 35};
    static constexpr int16_t kFlashZ[3] = {81, 55, 10};
    ShowPicture(*this, 95, PictureAt(p, kPictures));
    if (p == 108) Move(HalfWidth, HalfDepth, DirSign(33), 0);
    if (p == 109) Move(HalfWidth, HalfDepth, DirSign(15), 0);
    if (p == 113 || p == 115) Move(HalfWidth, HalfDepth, -DirSign(10), 0);
    if (Between(p, 107, 109)) {
      const int k = static_cast<int>(p - 107);
      AfterImage(*this, 0.2, 0.1);
      if (auto* flash = Level().Spawn<TWeaponShot>(kSlotHighestFree, ForwardX(*this, kFlashDx[k]), Y, kFlashZ[k],
                                                   MirrorX, 0)) {
        flash->Setup(wstFlash3, static_cast<int16_t>(k), Slot, 0, 0, 0);
      }
    }
    if (p == 109) {
      const int16_t x = X;
      X = ForwardX(*this, -30);
      MeleeHit(82, 33, 30, kSampleKick, kSampleWhoosh, true);
      X = x;
    }
    if (p == 116) SetState(hsStand, 0);
  } else if (Between(p, 201, 270)) {
    SlidingGrab();
  } else if (Between(p, 301, 310)) {
    // Thrown charge: at the nearest enemy ahead, or straight on.
    static constexpr TPhasePicture kPictures[] = {{303, 305, 1}, {306, 307, 2}, {308, 310, 3}};
    ShowPicture(*this, 111, PictureAt(p, kPictures));
    if (p == 308) {
      int16_t dx = static_cast<int16_t>(DirSign(10));
      int16_t dy = 0;
      double nearest = std::numeric_limits<double>::infinity();
      TLevel& level = Level();
      for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
        const TEnemy* enemy = level.LivingEnemyAt(slot);
        if (enemy == nullptr || !enemy->IsNear(200, 40, X, Y) || !InFront(enemy->X)) continue;
        const double stepX = (enemy->X - X) / 15.0;
        if (std::abs(stepX) < nearest) {
          nearest = std::abs(stepX);
          dx = RoundTo16(stepX);
          dy = RoundTo16((enemy->Y - Y) / 15.0);
        }
      }
      if (auto* charge = Level().Spawn<TWeaponShot>(kSlotHighestFree, X, Y, 60, MirrorX != 0 ? 0 : 1, 0)) {
        charge->Setup(wstThrownGrenade, 0, Slot, dx, dy, 0);
      }
      PlaySound(kSampleWhoosh);
    }
    if (p == 310) SetState(hsStand, 0);
  } else {
    // Moves 5 and 6 have no motion of their own: the hero stands again at once, the power paid.
    SetState(hsStand, 0);
  }
}

void THero3::SlidingGrab() {
  const int32_t p = Phase;
  if (p <= 220) {
    // The slide: it grabs the first enemy it reaches while shells are left (and no weapon is
    // in hand), else strikes it with a small blow that starts the kick flurry.
    ShowPicture(*this, 105, 0);
    AfterImage(*this, 0.25, 0.08);
    Move(HalfWidth, HalfDepth, DirSign(12 - (p - 200) / 2), 0);
    if (p == 210) SetState(hsStand, 0);
    if (Gauge > 0) {
      TryGrab(30);
      if (State == hsHolding) {
        SetState(hsSpecialMove, 220);
        Untouchable = 1;
      }
    }
    // The slide may have ended at phase 210: a blow struck then leaves the hero standing.
    if (Phase < 220 && MeleeHit(10, 3, 43, kSamplePunch, 0, false) && State == hsSpecialMove) Phase = 250;
  } else if (p <= 250) {
    // The point-blank shot at the grabbed enemy, held up high; with the enemy gone the hero
    // stands.
    static constexpr TPhasePicture kPictures[] = {{226, 227, 1}, {228, 229, 2}, {230, 233, 3}, {234, 234, 4}};
    ShowPicture(*this, 106, PictureAt(p, kPictures));
    if (p >= 228) {
      PlaceHeldEnemy(24, 77);
    } else {
      PlaceHeldEnemy(26, 84);
    }
    if (State != hsSpecialMove) return;
    if (p == 234) {
      if (auto* flash = Level().Spawn<TPlayerShot>(kSlotHighestFree, ForwardX(*this, 22), Y, 76, MirrorX, 0)) {
        flash->Setup(pstGun, 1, Slot);
      }
      StrikeHeldEnemy(47, 0, 35, 76, true);
      PlaySound(kSampleShotgun);
      Gauge = Add16(Gauge, -kShell);
      SetState(hsOwnWeapon, 9);  // the shotgun's pump follows
      Untouchable = 1;
    }
  } else {
    // The kick flurry after a slide that struck.
    static constexpr int16_t kPictures[4] = {0, 2, 4, 5};
    const int32_t k = (p - 250) % 4;
    ShowPicture(*this, 12, kPictures[k]);
    if (k == 1) MeleeHit(43, 3, 61, kSamplePunch, kSampleWhoosh, false, true);
    if (k == 3) MeleeHit(38, 4, 61, kSamplePunch, kSampleWhoosh, false, true);
    if (p == 270) SetState(hsStand, 0);
  }
}
