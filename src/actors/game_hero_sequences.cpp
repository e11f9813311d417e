// The cut-scene movements the level script starts (state 9, phase 100 n + 1 for sequence n):
// holding a pose, landing, leaping away, jumping onto and riding a moving train, jumping off,
// dropping down, climbing up, a short action, and firing the grenade launcher at the armoured
// boss. They read no controls.
#include <algorithm>
#include <string_view>

#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_pictures.h"
#include "actors/game_sprites_all.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"

namespace {

constexpr int16_t kArmouredBoss = 1004;
constexpr int16_t kGrenadeSheet = 11;      // the enemy picture set that holds the grenade
constexpr int16_t kGrenadePicture = 41;

// A background that carries a riding hero: shown, and named "Train" and more.
bool IsTrain(const TLevelBackground& background) {
  const std::string_view name = background.Name;
  return background.Image > 0 && name.size() > 4 && name.substr(0, 5) == "Train";
}

// The first tile of the loaded grenade picture set, 0 when it is not loaded.
int16_t GrenadePicture() {
  if (ArtSystem == nullptr) return 0;
  int16_t first = 0;
  for (int i = 1; i <= 50 && ArtSystem->EnemySheets.InRange(i); ++i) {
    const TEnemySheet& sheet = ArtSystem->EnemySheets[i];
    if (sheet.Kind == kGrenadeSheet && sheet.FirstTile > 0) first = Clamp16(static_cast<int32_t>(sheet.FirstTile) + kGrenadePicture);
  }
  return first;
}

}  // namespace

void THero::ScriptedSequence() {
  const THeroValues& values = Values();
  const int32_t entry = Phase;
  Frame = HeroPicture(0);
  auto advance = [&] { Phase += 1; return Phase; };

  if (entry >= 301 && entry <= 400) {
    // Sequence 3: hold a pose until the script moves on.
    Frame = HeroPicture(70);
  } else if (entry >= 401 && entry <= 500) {
    // Sequence 4: land and stand up.
    const int32_t p = advance();
    Frame = HeroPicture(values.CrouchFrame + (p >= 403 && p <= 412 ? 1 : 0));
    if (p == 415) SetState(hsStand, 0);
  } else if (entry >= 501 && entry <= 600) {
    // Sequence 5: an arc of 12 ticks to the level point (103, 177), then a fall out of sight;
    // it runs on into sequence 6.
    const int32_t p = advance();
    Frame = HeroPicture(values.AirFrame);
    if (p == 502) {
      TargetX = X;
      TargetY = Y;
    }
    if (p >= 502 && p <= 513) {
      X = Clamp16(X + static_cast<int64_t>(RoundTo32((103 - TargetX) / 12.0)));
      Y = Clamp16(Y + static_cast<int64_t>(RoundTo32((177 - TargetY) / 12.0)));
      Z = Clamp16(static_cast<int64_t>(Z) + 12 - 2 * (p - 501));
    }
    if (p >= 514 && p <= 530) {
      Z = Clamp16(static_cast<int64_t>(Z) - (p - 500));
      Shadow = 0;
    }
  } else if (entry >= 601 && entry <= 649) {
    // Sequence 6: the jump onto the train. The landing sets phase 650, which rides.
    const int32_t p = advance();
    Frame = HeroPicture(values.AirFrame);
    Z = Clamp16(static_cast<int64_t>(Z) + 33 - 3 * (p - 600));
    Y = Add16(Y, -1);
    if (p >= 606) Shadow = 0;
    if (p > 615 && Z < 86) {
      Z = 0;
      Y = Add16(Y, -85);
      Phase = 650;
    }
  } else if (entry >= 650 && entry <= 700) {
    // Riding: carried with the train's velocity (the last train listed wins); still without one.
    Phase = 650;
    int16_t dx = 0, dy = 0;
    for (const TLevelBackground& background : Level().Backgrounds) {
      if (!IsTrain(background)) continue;
      dx = background.VX;
      dy = background.VY;
    }
    X = Add16(X, dx);
    Y = Add16(Y, dy);
  } else if (entry >= 701 && entry <= 800) {
    // Sequence 7: a run-up to the left, then a leap to the right.
    const int32_t p = advance();
    if (p >= 701 && p <= 702) X = Add16(X, -1);
    if (p >= 707 && p <= 712) X = Add16(X, -2);
    if (p >= 713 && p <= 718) X = Add16(X, -4);
    if (p >= 719 && p <= 750) {
      Frame = HeroPicture(values.AirFrame);
      Z = Clamp16(static_cast<int64_t>(Z) + 18 - 3 * (p - 719));
      X = Add16(X, 9);
      if (Z < 1) SetState(hsStand, 0);
    }
  } else if (entry >= 801 && entry <= 900) {
    // Sequence 8: the grenade launcher fired at the armoured boss; the shell is used up.
    const int32_t p = advance();
    Frame = HeroPicture(values.CrouchFrame + (p >= 803 && p <= 808 ? 1 : 0));
    if (p == 805) FireLauncher();
    if (p == 811) SetState(hsStand, 0);
  } else if (entry >= 901 && entry <= 1000) {
    // Sequence 9: drop down.
    if (entry == 901) Z = 20;
    const int32_t p = advance();
    Frame = HeroPicture(values.AirFrame);
    Z = Clamp16(static_cast<int64_t>(Z) + 17 - 3 * (p - 900));
    X = Add16(X, HeroType - 1);
    Y = Add16(Y, 1);
    if (Z < 1) {
      Z = 0;
      SetState(hsStand, 0);
    }
  } else if (entry >= 1001 && entry <= 1100) {
    // Sequence 10: climb up from below, facing left.
    static constexpr int16_t kClimbX[3] = {2, 1, -1};
    static constexpr int16_t kClimbY[3] = {3, 2, 1};
    const int32_t p = advance();
    Frame = HeroPicture(values.AirFrame);
    MirrorX = 1;
    if (p == 1002) Z = -100;
    if (p >= 1001 && p <= 1006) Z = Add16(Z, 20);
    if (p >= 1007 && p <= 1017) {
      const int type = std::clamp<int>(HeroType, 1, 3) - 1;
      Z = Clamp16(static_cast<int64_t>(Z) + 20 - 4 * (p - 1007));
      X = Add16(X, kClimbX[type]);
      Y = Add16(Y, kClimbY[type]);
    }
    if (p >= 1018 && p <= 1019) Frame = HeroPicture(values.CrouchFrame);
    if (p == 1019) SetState(hsStand, 0);
  } else if (entry >= 1101 && entry <= 1200) {
    // Sequence 11: a short action, drawn from the first character's sheet whoever plays it.
    Frame = SheetPicture(shHero1, 108);
    const int32_t p = advance();
    if (p >= 1103 && p <= 1106) Frame = SheetPicture(shHero1, 109);
    if (p >= 1107 && p <= 1108) Frame = SheetPicture(shHero1, 110);
    if (p >= 1109 && p <= 1114) Frame = SheetPicture(shHero1, 111);
    if (p == 1107) X = Clamp16(static_cast<int64_t>(X) - DirSign(4));
    if (p == 1108) PlaySound(2);
    if (p == 1114) SetState(hsStand, 0);
  }
  // Any other phase: the standing picture, waiting for the script.
}

void THero::FireLauncher() {
  TLevel& level = Level();
  const TEnemy* boss = nullptr;
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    const TEnemy* enemy = level.LivingEnemyAt(slot);
    if (enemy != nullptr && enemy->EnemyType == kArmouredBoss) boss = enemy;
  }
  if (boss != nullptr) {
    const int16_t x = Clamp16(static_cast<int64_t>(X) + DirSign(71));
    const int16_t dx = RoundTo16((boss->X - X) / 18.0);
    const int16_t dy = RoundTo16((boss->Y - Y) / 18.0);
    // A puff of smoke at the launcher's mouth.
    if (auto* smoke = level.Spawn<TEnemyShot>(kSlotHighestFree, x, Y, 48, MirrorX, 0)) smoke->Setup(4, 0, 1, 0, 0, MirrorX);
    if (auto* grenade = level.Spawn<TWeaponShot>(kSlotHighestFree, x, Y, 48, MirrorX, 0)) {
      grenade->Setup(wstLauncherGrenade, GrenadePicture(), Slot, dx, dy, 0);
    }
  }
  Weapon = 0;
}
