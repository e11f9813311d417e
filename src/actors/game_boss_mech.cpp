// TBMech: an armoured walking machine. Blows and shots do nothing to it; only the launcher
// grenade a hero fires from a launcher stand takes 100 energy a time. It punches, sweeps its
// four-barrelled gun across a hero (at "Normal" and "Hard"), lobs grenades, and calls in
// marines, whose dying ones leave the launcher shells.
#include <cmath>
#include <cstdlib>

#include "actors/game_boss.h"
#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_shots.h"
#include "actors/game_sprites_weaponshots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "graphics/game_artsystem.h"

namespace {


constexpr int16_t kThud = 1;
constexpr int16_t kSwish = 2;
constexpr int16_t kGunfire = 36;

constexpr int16_t kMarineKind = 111;
// The grenade's picture on the marine's sheet.
constexpr int16_t kGrenadePicture = 41;

// The four barrels in turn: forward offset and height of each muzzle.
struct TMuzzle {
  int16_t Dx;
  int16_t Z;
};
constexpr TMuzzle kMuzzles[4] = {{2, 154}, {17, 150}, {4, 149}, {19, 145}};

// The first tile of the marine's sheet when it has been loaded, else 0.
int16_t MarineSheet() {
  int16_t first = 0;
  if (ArtSystem == nullptr) return 0;
  for (int i = 1; i <= 50; ++i) {
    if (const TEnemySheet* sheet = ArtSystem->EnemySheets.Find(i); sheet != nullptr && sheet->Kind == etMarine) {
      first = sheet->FirstTile;
    }
  }
  return first;
}

}  // namespace

// The launcher grenade reaches the mech through this after its type test.
void TakeGrenadeHitUnarmoured(TEnemy& boss, int32_t damage) {
  if (auto* mech = dynamic_cast<TBMech*>(&boss)) {
    mech->TakeGrenadeHit(damage);
  } else {
    boss.TakeHit(damage, 0, 0, 0);
  }
}

TBMech::TBMech() : TBoss(etMech) {}

void TBMech::TakeGrenadeHit(int32_t damage) {
  const uint8_t armoured = Armoured;
  Armoured = 0;
  TakeHit(damage, 0, 0, 0);
  Armoured = armoured;
}

void TBMech::BossTick() {
  switch (State) {
    case esIdle: Idle(); break;
    case esWalk: WalkTick(); break;
    case esHurt: Hurt(); break;
    case esDying: Die(); break;
    case esAttack: Punch(); break;
    case esBossShoot: Shoot(); break;
    case esBossEntrance: WalkIn(); break;
    default: break;
  }
}

void TBMech::Idle() {
  SetPicture(0);
  const int16_t before = StateTick;
  NextTick();
  if (before < 14) return;
  // Once every 15 ticks it decides.
  StateTick = 0;
  PickTarget(1);
  if (const THero* hero = TargetHeroObject(); hero != nullptr && (Random(3) == 0 || IsOutsideView(100, 0))) {
    TargetX = hero->X;
    TargetY = hero->Y;
    SetState(esWalk, 0);
  }
  if (FindHeroInReach(Reach, 1)) SetState(esAttack, 0);
  if (const THero* hero = TargetHeroObject(); hero != nullptr && hero->Untouchable == 0) {
    const int32_t dx = hero->X - X, dy = hero->Y - Y;
    if (Random(6) == 0 && HardEnough() && std::abs(dx) < 300 && hero->Busy == 0) {
      SetState(esBossShoot, 0);
      float d = std::sqrt(static_cast<float>(dx) * dx + static_cast<float>(dy) * dy);
      if (d < 1) d = 1;
      AimStepX = RoundTo16(10.0f * dx / d);
      AimStepY = RoundTo16(10.0f * dy / d);
      // The aim starts ten steps short of the hero and walks through it.
      AimX = Clamp16(hero->X - 10 * AimStepX);
      AimY = Clamp16(hero->Y - 10 * AimStepY);
    }
    if (Random(6) == 0 && std::abs(dx) < 200) SetState(esBossShoot, 100);
  }
  if (Random(3) == 0) CallMarine();
}

void TBMech::CallMarine() {
  TLevel& level = Level();
  // A marine the script placed counts too.
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    const TEnemy* enemy = level.EnemyAt(slot);
    if (enemy != nullptr && enemy->IsEnemy() && enemy->EnemyType == etMarine) return;
  }
  const int16_t slot = level.SpawnSprite(-1, kMarineKind, X, Y, 0, MirrorX, 0);
  TEnemy* marine = level.EnemyAt(slot);
  if (marine == nullptr) return;
  // The two doors of the arena.
  if (X < 400) {
    marine->Enter(-50, static_cast<int16_t>(180 + Random(50)), smWalkInRight);
  } else {
    marine->Enter(880, static_cast<int16_t>(160 + Random(70)), smWalkInLeft);
  }
  marine->BaseReach = marine->Reach;
  marine->SetEnergy(30);
  marine->Score = 0;
}

void TBMech::Punch() {
  const int16_t before = StateTick;
  const int16_t t = NextTick();
  if (before < 4) {
    SetPicture(0);
  } else {
    SetPicture(7);
    if (Between(t, 7, 8)) SetPicture(8);
    if (Between(t, 9, 11)) SetPicture(9);
  }
  if (t == 9) Strike(70, 20, 80, kThud, kSwish, 1);
  if (t == 13) SetState(esIdle, 0);
}

void TBMech::Shoot() {
  const int16_t t = NextTick();
  SetPicture(0);
  if (Between(t, 1, 100)) SweepGun(t);
  if (Between(t, 101, 200)) LobGrenade(t);
}

void TBMech::SweepGun(int16_t t) {
  if (Between(t, 5, 17)) {
    AimX = Add16(AimX, AimStepX);
    AimY = Add16(AimY, AimStepY);
    if (t % 2 != 0) SetPicture(10);
    PlaySound(kGunfire);
    const TMuzzle& muzzle = kMuzzles[t % 4];
    if (auto* flash = Level().Spawn<TEnemyShot>(-1, Add16(X, DirSign(muzzle.Dx)), Y, muzzle.Z, MirrorX, 0)) {
      flash->Setup(estGroundBurst, static_cast<int16_t>(BaseFrame + 12), 0, 0, 0, MirrorX);
    }
    const int16_t burstX = Add16(AimX, Random(13) - 6);
    const int16_t burstY = Add16(AimY, Random(11) - 5);
    if (auto* burst = Level().Spawn<TEnemyShot>(-1, burstX, burstY, 0, MirrorX, 0)) {
      burst->Setup(estGroundBurst, static_cast<int16_t>(BaseFrame + 20), 1, 0, 0, MirrorX);
    }
  }
  if (AimX < X) MirrorX = 1;
  if (AimX > X) MirrorX = 0;
  if (t == 22) SetState(esIdle, 0);
}

void TBMech::LobGrenade(int16_t t) {
  if (t == 105 || t == 110) {
    SetPicture(11);
    if (const THero* hero = TargetHeroObject()) {
      const int16_t fx = RoundTo16(static_cast<float>(hero->X - X) / 22.0f);
      const int16_t fy = RoundTo16(static_cast<float>(hero->Y - Y) / 22.0f);
      if (fx < 0) MirrorX = 1;
      if (fx > 0) MirrorX = 0;
      const int16_t sheet = MarineSheet();
      const int16_t x = Add16(X, DirSign(t == 105 ? -20 : 8));
      const int16_t z = t == 105 ? 177 : 169;
      if (auto* grenade = Level().Spawn<TEnemyShot>(-1, x, Y, z, MirrorX, 0)) {
        grenade->Setup(estLobbedGrenade, sheet != 0 ? static_cast<int16_t>(sheet + kGrenadePicture) : 0, 0, fx, fy,
                       MirrorX);
        grenade->Tick = 2;
        // Without the marine's pictures the grenade flies unseen rather than as level tiles.
        if (sheet == 0) grenade->BlendMode = bmHidden;
      }
      if (auto* puff = Level().Spawn<TEnemyShot>(-1, x, Y, z, MirrorX, 0)) puff->Setup(estPuff, 0, 0, 0, 0, MirrorX);
    }
  }
  if (t == 115) SetState(esIdle, 0);
}

void TBMech::Hurt() {
  // It staggers; a knock-down never throws it.
  if (StateTick > 100) StateTick = 0;
  const int16_t t = NextTick();
  SetPicture(13);
  if (Between(t, 3, 6)) SetPicture(14);
  if (t == 6 && Energy <= 0) SetState(esDying, 0);
  if (t == 8) SetState(esIdle, 0);
}

void TBMech::Die() {
  const int16_t t = NextTick();
  SetPicture(15);
  if (Between(t, 4, 15)) SetPicture(16);
  if (Between(t, 16, 18)) SetPicture(17);
  if (Between(t, 19, 21)) SetPicture(18);
  if (t >= 22) SetPicture(19);
  if (t < 60) {
    // The wreck bursts: heavy impacts over the picture.
    int bursts = t <= 4 ? 2 : 1;
    if (t > 45 && t % 2 != 0) bursts = 0;
    const int32_t width = Bounds.Right - Bounds.Left;
    const int32_t height = Bounds.Bottom - Bounds.Top;
    for (int i = 0; i < bursts; ++i) {
      const int16_t x = Clamp16(Bounds.Left + 20 + Random(width - 40));
      const int16_t z = Clamp16(10 + Random(height - 30));
      const uint8_t mirrored = Random(2) == 1 ? 1 : 0;
      if (auto* impact = Level().Spawn<TImpact>(0, x, Y, z, mirrored, 0)) impact->SetKind(ikHeavyImpact);
    }
  }
  if (t == 4) Shake(10);
  if (t == 22) Shake(15);
  DyingBlink();
}

void TBMech::WalkIn() {
  SetPicture(0);
  if (NextTick() > 44) {
    SetState(esWalk, 0);
    TargetX = X - 300;
    TargetY = Y;
  }
}
