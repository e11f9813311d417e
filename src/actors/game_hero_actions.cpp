// What a hero does to the world: the melee blow that every punch, kick, swing and special blow
// goes through, the attack on button 1, grabbing, holding and striking an enemy, collecting
// items, dropping and throwing the carried weapon, guns, the carried weapon's state and the
// grenade-launcher stand.
#include <cstdlib>

#include "actors/game_hero.h"
#include "actors/game_sprites_all.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_class_tables.h"

namespace {

constexpr int16_t kSampleMiss = 2;
constexpr int16_t kSampleThrow = 2;
constexpr int16_t kFinalBoss = 1008;
constexpr int16_t kLauncherShell = 5;
constexpr int16_t kLauncherSequence = 801;

bool IsHandWeapon(int32_t weapon) { return weapon >= wcFirstHandWeapon && weapon < 100; }

}  // namespace

bool THero::MeleeHit(int32_t range, int32_t damage, int32_t impactZ, int32_t hitSound, int32_t missSound,
                     bool knockdown, bool accumulate) {
  TLevel& level = Level();
  bool hit = false;
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    // The place first: most enemies are out of reach of most blows.
    const TSprite* sprite = level.SpriteAt(slot);
    if (!sprite->IsEnemy() || !sprite->IsNear(range + sprite->HalfWidth, 8, X, Y) || !InFront(sprite->X)) continue;
    TEnemy* enemy = level.LivingEnemyAt(slot);
    if (enemy == nullptr || enemy->Untouchable != 0 || enemy->IsHeld()) continue;
    hit = true;
    // The player is looked up for each enemy: a killing hit runs the level script.
    if (TPlayer* player = Player()) {
      player->TargetSlot = slot;
      player->TargetTimer = 40;
    }
    if (State != hsSpecialMove) Power = Clamp16(static_cast<int64_t>(Power) + damage);
    enemy->MirrorX = MirrorX != 0 ? 0 : 1;  // it turns to the hero
    enemy->TakeHit(damage, knockdown ? 1 : 0, accumulate ? 1 : 0, 0);
    if (!knockdown) enemy->TargetHero = Slot;
    const int16_t sparkX = Clamp16((static_cast<int64_t>(X) + DirSign(range) + enemy->X) / 2);
    if (auto* spark = level.Spawn<TImpact>(kSlotHighestFree, sparkX, Add16(Y, 20), Clamp16(impactZ + 20), 0, 0)) {
      spark->SetKind(ikHitSpark);
    }
    if (enemy->Energy == 0) {
      if (TPlayer* player = Player()) {
        player->AddScore(enemy->Score);
        player->RegisterKill();
      }
    }
  }
  if (hit) {
    HitLanded = 1;
    PlaySound(hitSound);
  } else {
    PlaySound(missSound);
  }
  // A swing that lands wears the hand weapon once, however many it struck.
  if (hit && State == hsCarriedWeapon && IsHandWeapon(Weapon)) {
    Ammo = Add16(Ammo, -1);
    if (Ammo == 0) DropWeapon();
  }
  return hit;
}

void THero::Attack() {
  HitLanded = 0;
  if (Weapon == 0) {
    SetState(hsPunchChain, 0);
  } else if (Weapon < 100) {
    SetState(hsCarriedWeapon, 0);
  } else {
    SetState(hsCarriedWeapon, (Weapon - 100) * 100);
  }
  // Picking up wins over attacking.
  TLevel& level = Level();
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    const TSprite* item = level.SpriteAt(slot);
    if (item->IsCollectableBonus() && item->IsNear(15, 6, X, Y)) {
      SetState(hsPickUp, 0);
      break;
    }
  }
}

void THero::TryGrab(int16_t range) {
  if (Weapon != 0) return;
  TLevel& level = Level();
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    TEnemy* enemy = level.LivingEnemyAt(slot);
    if (enemy == nullptr || enemy->Untouchable != 0 || enemy->Grabbable == 0 || enemy->IsHeld()) continue;
    if (!enemy->IsNear(range + enemy->HalfWidth, 6, X, Y) || !InFront(enemy->X)) continue;
    HeldEnemy = static_cast<int16_t>(slot);
    SetState(hsHolding, 0);
    enemy->SetState(2, 0);
    enemy->TargetHero = Slot;
    enemy->MirrorX = MirrorX != 0 ? 0 : 1;
    return;
  }
}

namespace {

// The held enemy is gone (killed by the script, say, and its slot perhaps given to another
// object): the hero lets go of the slot and stands on the ground.
void LoseHeldEnemy(THero& hero) {
  hero.HeldEnemy = 0;
  hero.Z = 0;
  hero.SetState(hsStand, 0);
}

}  // namespace

void THero::PlaceHeldEnemy(int32_t dx, int32_t dz) {
  TEnemy* enemy = HeldEnemyObject();
  if (enemy == nullptr) return LoseHeldEnemy(*this);
  enemy->X = Clamp16(static_cast<int64_t>(X) + DirSign(dx));
  enemy->Y = Add16(Y, -1);  // drawn just behind the hero
  enemy->Z = Clamp16(static_cast<int64_t>(Z) + dz - 1);
}

void THero::StrikeHeldEnemy(int32_t damage, int16_t sound, int16_t impactDx, int16_t impactZ, bool knockdown) {
  TEnemy* enemy = HeldEnemyObject();
  if (enemy == nullptr) return LoseHeldEnemy(*this);
  if (TPlayer* player = Player()) {
    player->TargetSlot = HeldEnemy;
    player->TargetTimer = 40;
  }
  enemy->TakeHit(damage, knockdown ? 1 : 0, 1, 0);
  if (impactZ >= 0) {
    if (auto* spark = Level().Spawn<TImpact>(kSlotHighestFree, Clamp16(static_cast<int64_t>(X) + DirSign(impactDx)),
                                             Add16(Y, 20), Add16(impactZ, 20), 0, 0)) {
      spark->SetKind(ikHitSpark);
    }
  }
  if (enemy->Energy == 0) {
    if (TPlayer* player = Player()) {
      player->AddScore(enemy->Score);
      player->RegisterKill();
    }
  }
  // Knocked down or killed, the enemy is no longer held: the hold ends.
  if (!enemy->IsHeld()) {
    SetState(hsStand, 0);
    enemy->X = Clamp16(static_cast<int64_t>(X) + DirSign(10));
    HeldEnemy = 0;
  }
  PlaySound(sound);
}

void THero::CollectBonus() {
  TLevel& level = Level();
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    TBonusItem* item = level.SpriteAs<TBonusItem>(slot);
    if (item == nullptr || !item->IsCollectableBonus() || !item->IsNear(15, 6, X, Y)) continue;
    if (item->ItemType > bitHandWeaponBase && Weapon > 0) DropWeapon();
    item->Collect(Slot);
    return;
  }
}

void THero::DropWeapon() {
  if (auto* item = Level().Spawn<TBonusItem>(kSlotHighestFree, X, Y, 35, 0, 0)) {
    item->Setup(Clamp16(static_cast<int64_t>(Weapon) + bitHandWeaponBase), Ammo, MirrorX != 0 ? 1 : -1, 1);
  }
  Weapon = 0;
}

void THero::ThrowWeapon(int16_t dx, int16_t z) {
  TLevel& level = Level();
  if (Weapon == 3) {
    if (auto* shot = level.Spawn<TPlayerShot>(kSlotHighestFree, Clamp16(static_cast<int64_t>(X) + DirSign(dx - 10)), Y,
                                              Add16(z, 4), MirrorX, 0)) {
      shot->Setup(pstThrownWeapon3, 0, Slot);
    }
  } else if (Weapon == 6) {
    // Straight ahead, or at the final boss in front (the last one found).
    int32_t aim = DirSign(6);
    for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
      const TEnemy* boss = level.LivingEnemyAt(slot);
      if (boss == nullptr || boss->EnemyType != kFinalBoss || !boss->IsNear(220, 15, X, Y) || !InFront(boss->X)) continue;
      aim = (boss->X - X) / 16;
    }
    if (auto* shot = level.Spawn<TWeaponShot>(kSlotHighestFree, Clamp16(static_cast<int64_t>(X) + DirSign(dx)), Y, z,
                                              MirrorX, 0)) {
      shot->Setup(wstThrownWeapon6, 0, Slot, Clamp16(aim), 0, 0);
    }
    PlaySound(kSampleThrow);
  }
  Weapon = 0;
}

void THero::FireGun(int16_t aimFrame, int16_t fireFrame, int16_t restDx, int16_t restZ, int16_t muzzleDx,
                    int16_t muzzleZ) {
  TLevel& level = Level();
  const int16_t weapon = Weapon;
  const int32_t phase = Phase;
  if ((phase % 100 < 3 || HeroType == 2) && weapon != 105) {
    if (KeyState(haLeft)) MirrorX = 1;
    if (KeyState(haRight)) MirrorX = 0;
  }
  Busy = 1;
  Frame = aimFrame;
  const int16_t muzzleX = Clamp16(static_cast<int64_t>(X) + DirSign(TGame::WeaponReach(weapon) + muzzleDx));

  auto flash = [&](int16_t z, uint16_t counter) {
    if (auto* shot = level.Spawn<TPlayerShot>(kSlotHighestFree, muzzleX, Y, z, MirrorX, 0)) {
      shot->Setup(pstGun, counter, Slot);
    }
  };
  auto bullet = [&](int16_t x, int16_t z, int16_t type, int16_t counter) {
    if (auto* shot = level.Spawn<TWeaponShot>(kSlotHighestFree, x, Y, z, MirrorX, 0)) {
      shot->Setup(type, counter, Slot, 0, 0, 0);
    }
  };
  auto oneShot = [&] {
    Frame = fireFrame;
    Ammo = Add16(Ammo, -1);
    flash(Add16(muzzleZ, 3), 1);
    bullet(muzzleX, Add16(muzzleZ, 3), weapon, static_cast<int16_t>(phase % 100));
  };

  if ((phase >= 101 && phase <= 110) || (phase >= 201 && phase <= 216)) {
    if (phase % 100 == 1) PlaySound(TGame::WeaponSound(weapon));
    if (phase % 2 != 0) oneShot();
    if (phase == 110 || phase == 216) SetState(hsStand, 0);
  } else if (phase >= 301 && phase <= 307) {
    if (phase == 301 || phase == 304 || phase == 307) {
      PlaySound(TGame::WeaponSound(weapon));
      oneShot();
    }
    if (phase == 307) SetState(hsStand, 0);
  } else if (phase >= 401 && phase <= 408) {
    if (phase == 401) PlaySound(TGame::WeaponSound(weapon));
    Frame = fireFrame;
    Ammo = Add16(Ammo, -1);
    const int16_t c = TickCycleOdd() ? 0 : 1;
    flash(Add16(muzzleZ, -1), static_cast<uint16_t>(c));
    bullet(muzzleX, Add16(muzzleZ, -c), 104, 0);
    if (phase == 408) SetState(hsStand, 0);
  } else if (phase >= 501 && phase <= 508) {
    if (phase == 501) {
      // Beam pieces to the edge of the view, the beam's head at the muzzle, and one blow along
      // it all. The beam uses no ammunition.
      const int32_t n = MirrorX == 0 ? std::abs(level.CameraX + 320 - (X + muzzleDx + 44)) / 20 + 1
                                     : std::abs(X - muzzleDx - 44 - level.CameraX) / 20 + 1;
      const int32_t reach = TGame::WeaponReach(105) + muzzleDx;
      for (int32_t k = 0; k <= n; ++k) {
        bullet(Clamp16(static_cast<int64_t>(X) + DirSign(reach + 20 * k)), Add16(muzzleZ, 1), wstBeamPiece, 0);
      }
      PlaySound(TGame::WeaponSound(105));
      bullet(muzzleX, Add16(muzzleZ, 1), wstBeamHead, 0);
      MeleeHit(320, TGame::WeaponDamage(105), muzzleZ + 1, 0, 0, true, false);
    }
    if (phase >= 501 && phase <= 504) Frame = fireFrame;
    if (phase == 508) SetState(hsStand, 0);
  } else if (phase >= 601 && phase <= 606) {
    if (phase == 601) {
      PlaySound(TGame::WeaponSound(106));
      Frame = fireFrame;
      Ammo = Add16(Ammo, -1);
      bullet(muzzleX, Add16(muzzleZ, 1), wstRocket, 0);
      flash(Add16(muzzleZ, 2), 1);
    }
    if (phase == 606) SetState(hsStand, 0);
  }

  // The gun in the hands: at rest while aiming, at the muzzle while firing.
  if (auto* gun = level.Spawn<TPlayerWeapon>(kSlotHighestFree, X, Y, 0, MirrorX, MirrorY)) {
    if (Frame == aimFrame) {
      gun->SetPose(Clamp16(static_cast<int64_t>(X) + DirSign(restDx)), Y, restZ, weapon, 0, MirrorX, 0);
    } else {
      gun->SetPose(Clamp16(static_cast<int64_t>(X) + DirSign(muzzleDx)), Y, muzzleZ, weapon, 101, MirrorX, 0);
    }
  }
  // An empty gun flies off at once, even in the middle of a burst.
  if (Ammo == 0) {
    DropWeapon();
    SetState(hsStand, 0);
  }
}

void THero::UseWeapon() {
  const THeroValues& values = Values();
  Phase += 1;
  const int32_t p = Phase;
  if (Weapon >= wcFirstHandWeapon && Weapon <= 100) {
    if (p >= 1 && p <= 4) Frame = HeroPicture(values.SwingFrames + p);
    if (p >= 1 && p <= 5) {
      // Raised behind the head (drawn the other way round and flipped), swung over, held down.
      const TWeaponPose& pose = values.SwingPoses[p <= 3 ? p - 1 : 3];
      const uint8_t mirrorX = p == 1 ? (MirrorX != 0 ? 0 : 1) : MirrorX;
      const uint8_t mirrorY = p == 1 ? 1 : MirrorY;
      if (auto* shown = Level().Spawn<TPlayerWeapon>(kSlotHighestFree, X, Y, 0, MirrorX, MirrorY)) {
        shown->SetPose(Clamp16(static_cast<int64_t>(X) + DirSign(pose.Dx)), Y, pose.Z, Weapon, pose.Pose, mirrorX,
                       mirrorY);
      }
    }
    if (p == 5) {
      // Weapon 6 has no row of its own in the weapon tables; its numbers come out as the
      // tables' -1 plus the character's bonus.
      const int16_t weapon = Weapon;
      const bool hit = MeleeHit(TGame::WeaponReach(weapon) + values.SwingReach,
                                TGame::WeaponDamage(weapon) + values.SwingDamage, values.SwingImpactZ,
                                TGame::WeaponSound(weapon), kSampleMiss, true, false);
      SetState(hsStand, 0);
      if (!hit && (Weapon == 3 || Weapon == 6)) ThrowWeapon(39, 43);
    }
  } else if (p >= 101) {
    FireGun(HeroPicture(values.GunAimFrame), HeroPicture(values.GunFireFrame), values.GunRestDx, values.GunRestZ,
            values.GunMuzzleDx, values.GunMuzzleZ);
  }
}

void THero::CheckLauncherStand() {
  if (Weapon != kLauncherShell) return;
  TLevel& level = Level();
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    const TSprite* stand = level.SpriteAt(slot);
    if (stand->Kind != skPatternSprite || stand->Name.str() != "Grenade Launcher") continue;
    if (!stand->IsNear(50, 5, X, Y) || !InFront(stand->X)) continue;
    // The stand opens to the middle of the scene: from the left below x 400, from the right
    // above it.
    if (MirrorX == 0 && stand->X < 400) {
      SetState(hsSequence, kLauncherSequence);
      X = Add16(stand->X, -50);
    } else if (MirrorX != 0 && stand->X > 400) {
      SetState(hsSequence, kLauncherSequence);
      X = Add16(stand->X, 50);
    }
  }
}
