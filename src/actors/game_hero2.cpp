// Tesmar, the second character: quick steps, no grab reach beyond touching, a punch-and-kick
// chain, a jumping kick on button 3 and an automatic gun on button 2 whose magazine is the
// gauge (3 a shot, reloaded to 100).
#include "actors/game_enemy.h"
#include "actors/game_hero.h"
#include "actors/game_hero_shapes.h"
#include "actors/game_sprites_shots.h"
#include "actors/game_sprites_weaponshots.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"

using namespace hero_shapes;

namespace {

constexpr TStandShape kStand{24, 4, 0, 1, 50, 0, 58, 1, 0};
constexpr TWalkShape kWalk{1, 1, 5, 3, {1, 4, 6, 10, 12, 10, 8, 3}, 53, 58, 0, 0};
constexpr THurtShape kHurt{50, 6, 8, 4, 130, 0};

// Samples.
constexpr int16_t kSampleWhoosh = 2;
constexpr int16_t kSamplePunch = 3;
constexpr int16_t kSampleKick = 5;
constexpr int16_t kSampleReloaded = 15;
constexpr int16_t kSampleClick = 16;  // the empty magazine, and the magazine drawn
constexpr int16_t kSampleEnergyShot = 37;
constexpr int16_t kSampleGun = 61;

constexpr int16_t kGunShotCost = 3;

// Pictures (offsets on the hero's sheet).
constexpr TPhasePicture kCrossPictures[] = {{11, 11, 14}, {12, 13, 15}, {14, 14, 16}, {15, 16, 17}, {17, 18, 18}};
constexpr TPhasePicture kKickPictures[] = {{23, 23, 1},  {24, 25, 2}, {26, 27, 1}, {31, 31, -1},
                                           {33, 33, 1},  {34, 35, 2}, {36, 37, 1}};  // from 19
constexpr TPhasePicture kKneePictures[] = {{41, 41, 22}, {42, 43, 23}, {44, 45, 24},
                                           {46, 46, 25}, {47, 48, 26}, {49, 50, 27}};
constexpr TPhasePicture kReloadPictures[] = {{101, 102, 34}, {103, 104, 35}, {105, 106, 36}, {107, 109, 37},
                                             {110, 111, 38}, {112, 113, 39}, {114, 114, 40}, {115, 115, 41}};
constexpr TPhasePicture kJumpKickPictures[] = {{2, 2, 1},   {3, 3, 2},   {8, 8, 2},   {4, 4, 3},
                                               {7, 7, 3},   {9, 9, 3},   {12, 12, 3}, {5, 6, 4},
                                               {10, 11, 4}, {13, 13, 5}, {14, 14, 6}, {15, 16, 7}};
// The overhead throw's pictures from phase 206 on.
constexpr TPhasePicture kThrowPictures[] = {{206, 206, 22}, {207, 208, 23}, {209, 210, 24},
                                            {211, 211, 25}, {212, 213, 26}};

// The hold (state 8) up to the throw: where the held enemy is, and the picture (from 79).
struct THoldRow {
  int16_t First, Last;
  int16_t Picture;
  int16_t Dx, Dz;
};
constexpr THoldRow kHold[] = {
    {1, 2, 0, 35, 53},    {3, 4, 1, 33, 62},    {5, 6, 2, 32, 65},    {7, 10, 4, 33, 67},  {15, 99, 3, 33, 67},
    {101, 101, 8, 32, 66}, {103, 103, 8, 32, 66}, {105, 105, 8, 32, 66}, {102, 102, 9, 30, 65},
    {104, 104, 9, 30, 65},
};

// The fourth special move's punches, by phase mod 8: the flash (forward offset, height) and
// the blow (range, damage, impact height).
struct TFlurryPunch {
  int16_t FlashDx, FlashZ;
  int16_t Range, Damage, ImpactZ;
};
constexpr TFlurryPunch kFlurry[4] = {
    {25, 40, 85, 3, 46}, {17, 58, 78, 4, 53}, {-24, 50, 70, 3, 54}, {38, 60, 70, 4, 59}};

}  // namespace

void THero2::Stand() { hero_shapes::Stand(*this, kStand); }
void THero2::Walk() { hero_shapes::Walk(*this, kWalk); }
void THero2::Hurt() { hero_shapes::Hurt(*this, kHurt); }

void THero2::PunchChain() {
  Phase += 1;
  const int32_t p = Phase;
  if (KeyState(haButton1)) ButtonQueued[1] = 1;
  if (p <= 2) TurnWithKeys(*this);
  if (p >= 21) Busy = 1;
  const bool queued = ButtonQueued[1] != 0;
  if (p <= 10) {
    // The jab: a hit goes on to the cross without a new press.
    ShowPicture(*this, 12, p == 2 ? 1 : Between(p, 3, 4) ? 2 : 0);
    if (p == 3) MeleeHit(40, 3, 62, kSamplePunch, kSampleWhoosh, false, true);
    if (p == 4 && HitLanded != 0) SetState(hsPunchChain, 10);
    if (p >= 5) SetState(hsStand, 0);
  } else if (p <= 20) {
    ShowPicture(*this, 0, PictureAt(p, kCrossPictures, 15));
    if (p == 14) MeleeHit(45, 4, 56, kSamplePunch, kSampleWhoosh, false, true);
    if (p >= 18) SetState(queued ? hsPunchChain : hsStand, queued ? 20 : 0);
  } else if (p <= 40) {
    // Two kicks with a hop each.
    ShowPicture(*this, 19, PictureAt(p, kKickPictures));
    if (p == 23 || p == 26 || p == 33 || p == 36) Z = 4;
    if (Between(p, 24, 25) || Between(p, 34, 35)) Z = 6;
    if (p == 27 || p == 37) Z = 0;
    if (p == 25 || p == 35) MeleeHit(56, 5, 45, kSampleKick, kSampleWhoosh, false, true);
    if (p == 26 && queued) SetState(hsPunchChain, 30);  // straight to the second kick
    if (p == 29) SetState(hsStand, 0);
    if (p == 35 && queued) SetState(hsPunchChain, 40);
    if (p == 37) SetState(hsStand, 0);
  } else {
    // The knee, back on the ground.
    Z = 0;
    ShowPicture(*this, 0, PictureAt(p, kKneePictures, 27));
    if (p == 48) MeleeHit(43, 5, 61, kSampleKick, kSampleWhoosh, true, true);
    if (p >= 50) SetState(hsStand, 0);
  }
}

void THero2::AutoGun() {
  TurnWithKeys(*this);
  // Before the advance: with no enemy left a partly empty magazine is reloaded instead of
  // fired, and an empty one always.
  if (Phase == 1 && Game().EnemiesPresent == 0 && Gauge < 100) Phase = 100;
  if (Gauge == 0 && Phase < 22) Phase = 100;
  Phase += 1;
  const int32_t p = Phase;
  ShowPicture(*this, 0, Between(p, 1, 2) || Between(p, 23, 24) ? 0 : 28);
  if (Between(p, 3, 22)) {
    if (p % 2 == 0) {
      ShowPicture(*this, 0, 29);
    } else {
      // One shot: the muzzle flash and a bullet; the last one clicks empty.
      Busy = 1;
      Gauge = Add16(Gauge, -kGunShotCost);
      if (Gauge < 1) {
        Gauge = 0;
        PlaySound(kSampleClick);
      } else {
        PlaySound(kSampleGun);
      }
      if (auto* flash = Level().Spawn<TPlayerShot>(kSlotHighestFree, ForwardX(*this, 28), Y, 53, MirrorX, 0)) {
        flash->Setup(pstGun, static_cast<uint16_t>((p % 4) / 2), Slot);
      }
      const int32_t spread = Random(2);
      if (auto* bullet = Level().Spawn<TPlayerShot>(kSlotHighestFree, ForwardX(*this, 12 + spread), Y, 53, MirrorX, 0)) {
        bullet->Setup(pstGun, 101, Slot);
      }
      // A held button fires every second tick (phases 3, 5, 7, 5, 7, ...) until it is let go
      // or the magazine is empty.
      if (!KeyState(haHold2) || Gauge == 0) {
        Phase = 22;
      } else if (Phase > 5) {
        Phase = 3;
      }
    }
  }
  if (p == 24) SetState(hsStand, 0);
  if (Between(p, 101, 115)) {
    // The reload: the old magazine falls out, a full one goes in.
    Busy = 0;
    ShowPicture(*this, 0, PictureAt(p, kReloadPictures));
    if (p == 105) {
      PlaySound(kSampleClick);
      if (auto* magazine = Level().Spawn<TPlayerShot>(kSlotHighestFree, ForwardX(*this, 18), Y, 55, MirrorX, 0)) {
        magazine->Setup(pstGun, 201, Slot);
      }
    }
    if (p == 112) {
      Gauge = 100;
      PlaySound(kSampleReloaded);
    }
    if (p == 115) {
      if (KeyState(haHold2)) {
        Phase = 3;  // firing resumes
      } else {
        SetState(hsStand, 0);
      }
    }
  }
}

void THero2::JumpKick() {
  Phase += 1;
  const int32_t p = Phase;
  ShowPicture(*this, 42, PictureAt(p, kJumpKickPictures));
  if (p == 2) Z = 4;
  if (p == 3) Z = 24;
  if (Between(p, 6, 8)) Z = Add16(Z, 1);
  if (Between(p, 10, 12)) Z = Add16(Z, -1);
  if (p == 13) Z = 13;
  if (p == 14) Z = 7;
  if (p == 15) Z = 0;
  if (p == 5 || p == 10) MeleeHit(50, 12, Z + 29, kSampleKick, kSampleWhoosh, true);
  int32_t forward = 0;
  if (Between(p, 3, 4)) forward = 3;
  if (Between(p, 5, 6)) forward = 6;
  if (Between(p, 7, 12)) forward = 9;
  if (Between(p, 13, 14)) forward = 12;
  if (forward != 0) Move(HalfWidth, HalfDepth, DirSign(forward), 0);
  if (p >= 16) SetState(hsStand, 0);
}

void THero2::PickUp() {
  // Entered with a weapon in hand, the first two phases are skipped.
  if (Phase == 0 && Weapon > 0) Phase = 2;
  Phase += 1;
  const int32_t p = Phase;
  static constexpr int16_t kPictures[10] = {0, 0, 1, 2, 3, 3, 3, 3, 2, 1};
  ShowPicture(*this, 75, Between(p, 0, 9) ? kPictures[p] : 0);
  if (p == 7) CollectBonus();
  if (p == 8 && Weapon > 0) {
    PoseCarriedWeapon(*this, 8, 27, 2);
    SetState(hsStand, 0);
  }
  if (p >= 9) SetState(hsStand, 0);
}

void THero2::HoldEnemy() {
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
  ShowPicture(*this, 79, 0);

  if (Between(p, 201, 213)) {
    // The overhead lift and throw: up over the head, then down before the hero, who steps
    // forward with it and lands in the punch chain's last two phases.
    ShowPicture(*this, 0, p <= 205 ? 79 + 10 : PictureAt(p, kThrowPictures));
    const int32_t n = p - 200;
    const int32_t dx = p <= 208 ? 25 + 2 * (p - 201) : 39 - 2 * (p - 208);
    const int32_t dz = 80 + 25 * n - 2 * n * (n + 1);  // 80 plus the sum of 25 - 4k, k = 1 to n
    PlaceHeldEnemy(dx, dz);
    if (State != hsHolding) return;
    if (p >= 209) {
      Move(HalfWidth + 25, HalfDepth, DirSign(4), 0);
      Z = Add16(Z, 8 - 2 * (p - 208));
    }
    if (p == 213) {
      StrikeHeldEnemy(18, kSampleKick, 43, 61, true);
      SetState(hsPunchChain, 48);
    }
    return;
  }

  const THoldRow* row = nullptr;
  for (const THoldRow& r : kHold) {
    if (Between(p, r.First, r.Last)) row = &r;
  }
  if (row == nullptr) return;
  // The grip's last four pictures cycle.
  ShowPicture(*this, 79, Between(p, 7, 10) ? 4 + (p + 1) % 4 : row->Picture);
  PlaceHeldEnemy(row->Dx, row->Dz);
  if (State != hsHolding) return;
  if (p == 10) Phase = 14;
  if (Between(p, 15, 99)) {
    // Holding, without a loop: after phase 99 a knee follows by itself.
    if (ButtonQueued[1] != 0) Phase = 100;
    if (ButtonQueued[3] != 0) Phase = 200;
  }
  if (p == 102 || p == 104) StrikeHeldEnemy(4, kSamplePunch, 31, 58, false);
  if (p == 105 && State == hsHolding) SetState(hsHolding, 14);
}

void THero2::SpecialMove() {
  Busy = 1;
  TurnAtMoveStart(*this);
  Phase += 1;
  const int32_t p = Phase;
  if (Between(p, 1, 10)) {
    // Spin: up and down again, striking both sides at the top.
    static constexpr TPhasePicture kPictures[] = {{2, 3, 1}, {4, 7, 2}, {8, 9, 1}};
    ShowPicture(*this, 90, PictureAt(p, kPictures));
    if (p <= 7) AfterImage(*this, 0.25, 0.08);
    Z = Add16(Z, 22 - 4 * p);
    if (p == 5) {
      PlaySound(kSampleWhoosh);
      MeleeHit(53, 22, Z + 12, kSamplePunch, 0, true);
      TurnAround(*this);
      MeleeHit(53, 22, Z + 4, kSamplePunch, 0, true);
      TurnAround(*this);
    }
    if (p == 10) SetState(hsStand, 0);
  } else if (Between(p, 101, 106)) {
    // Energy blast: the shot and its glow.
    static constexpr TPhasePicture kPictures[] = {{102, 103, 1}, {104, 106, 2}};
    ShowPicture(*this, 93, PictureAt(p, kPictures));
    if (p == 101) {
      PlaySound(kSampleEnergyShot);
      if (auto* glow = Level().Spawn<TWeaponShot>(kSlotHighestFree, ForwardX(*this, 21), Y, 56, MirrorX, 0)) {
        glow->Setup(wstEnergyShot, 1, Slot, 0, 0, 0);
      }
      if (auto* shot = Level().Spawn<TWeaponShot>(kSlotHighestFree, ForwardX(*this, 31), Y, 55, MirrorX, 0)) {
        shot->Setup(wstEnergyShot, 0, Slot, 0, 0, 0);
      }
    }
    if (p == 106) SetState(hsStand, 0);
  } else if (Between(p, 201, 300)) {
    FlyingDive();
  } else if (Between(p, 301, 345)) {
    // Punch flurry: each punch struck in two lanes, y - 4 and y + 4, so that an enemy at the
    // hero's own depth takes it twice.
    static constexpr TPhasePicture kPictures[] = {{303, 304, 1}, {305, 307, 2}, {308, 308, 1}, {342, 343, 1}};
    ShowPicture(*this, 104, p >= 309 && p <= 341 && p % 2 != 0 ? 1 : PictureAt(p, kPictures));
    if (p >= 304) Untouchable = 1;
    if (p % 2 == 0 && Between(p, 310, 340)) {
      const int32_t k = p % 8;
      const TFlurryPunch& punch = kFlurry[k / 2];
      if (auto* flash = Level().Spawn<TWeaponShot>(kSlotHighestFree, ForwardX(*this, punch.FlashDx), Y, punch.FlashZ,
                                                   MirrorX, 0)) {
        flash->Setup(wstFlash2, static_cast<int16_t>(k / 2), Slot, 0, 0, 0);
      }
      const int16_t y = Y;
      for (const int32_t lane : {-4, 4}) {
        Y = Add16(y, lane);
        MeleeHit(punch.Range, punch.Damage, punch.ImpactZ, kSamplePunch, kSampleWhoosh, p >= 336);
      }
      Y = y;
      ShowPicture(*this, 104, k / 2 + 3);
    }
    if (p == 345) SetState(hsStand, 0);
  } else {
    // Moves 5 and 6 have no motion of their own: the hero stands again at once, the power paid.
    SetState(hsStand, 0);
  }
}

void THero2::FlyingDive() {
  const int32_t p = Phase;
  int16_t picture = 0;
  if (Between(p, 203, 206)) picture = 1;
  if (Between(p, 207, 208)) picture = 2;
  if (Between(p, 209, 280)) picture = 3;
  if (Between(p, 251, 280)) {
    static constexpr int16_t kFlurry[4] = {0, 1, 2, 1};
    picture = static_cast<int16_t>(3 + kFlurry[p % 4]);
  }
  if (Between(p, 281, 300)) picture = p <= 283 ? 2 : 1;
  ShowPicture(*this, 98, picture);
  AfterImage(*this, 0.2, 0.1);
  if (p <= 208) {
    // The rise to 88.
    Move(HalfWidth, HalfDepth, DirSign(p <= 206 ? 3 : 1), 0);
    Z = Add16(Z, 29 - 4 * (p - 200));
  } else if (p <= 250) {
    // The dive: a hit on the way down turns into the flurry.
    Move(HalfWidth, HalfDepth, DirSign(6), 0);
    Z = Add16(Z, -10);
    if (Between(Z, 31, 59) && MeleeHit(38, 7, Z, kSamplePunch, 0, false)) Phase = 250;
  } else if (p <= 280) {
    // The flurry, hovering; a miss ends it.
    bool hit = true;
    if (p % 4 == 0) hit = MeleeHit(40, 4, Z, kSampleKick, 0, false, true);
    if (p % 4 == 2) hit = MeleeHit(44, 4, Z + 4, kSampleKick, 0, false, true);
    if (!hit) Phase = 280;
  } else {
    // Backing off and down.
    Move(HalfWidth, HalfDepth, -DirSign(3), 0);
    Z = Add16(Z, 8 - 4 * (p - 280));
  }
  if (Z <= 0) {
    // Landed: the pick-up state's last phases.
    Z = 0;
    SetState(hsPickUp, 7);
  }
}
