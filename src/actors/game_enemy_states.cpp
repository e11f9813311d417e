// TEnemy's shared state routines: held by a hero, hurt, dying, picking up an item, the three
// entries (drop, fade in, materialise) and riding a train.
#include <string>

#include "actors/game_enemy.h"
#include "actors/game_sprites_all.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"

namespace {

void Shake(int16_t strength) {
  if (strength > 0 && ArtSystem != nullptr) ArtSystem->ShakeScreen(strength);
}


}  // namespace

void TEnemy::HeldTick(int16_t heldFrame, int16_t idleFrame) {
  Frame = heldFrame;
  StateTick = Add16(StateTick, 1);
  Untouchable = 1;
  const int32_t t = StateTick;
  if (t == 1) Frame = idleFrame;
  if (Between(t, 101, 200)) Frame = Add16(heldFrame, 1);
  // The holder's slot is read afresh: the hero may be gone.
  THero* holder = Level().HeroAt(TargetHero);
  if (t == 34 && holder != nullptr && holder->Phase > 99) StateTick = 2;  // its knee or throw goes on
  if (StateTick == 35) {
    if (holder != nullptr) {
      holder->SetState(0, 0);
      holder->HeldEnemy = 0;
    }
    SetState(esIdle, 11);
    Frame = idleFrame;
    Z = 0;
  }
  if (StateTick == 105 && State == esHeld) SetState(esHeld, 5);  // held again after the hit
}

void TEnemy::HurtTick(int16_t frame, int16_t flinchTicks, int16_t knockSpeed, int16_t lieTicks, int16_t landShake) {
  StateTick = Add16(StateTick, 1);
  Frame = frame;
  const int32_t t = StateTick;
  if (Between(t, 2, 50)) {
    Frame = Add16(frame, 1);
    if (t == flinchTicks + 1) StateTick = 50;
  } else if (t == 51) {
    SetState(esIdle, 11);
  } else if (Between(t, 101, 112)) {
    // Knocked down: flies backwards, stopped by walls, up to 60 and back to the floor.
    DamageTotal = 0;
    Untouchable = 1;
    TargetHero = 0;
    Frame = Add16(frame, 3);
    Move(HalfWidth, HalfDepth, -DirSign(knockSpeed), 0);
    Z = Add16(Z, 428 - 4 * t);
    if (t == 112) Shake(landShake);
  } else if (Between(t, 113, 114)) {
    Frame = Add16(frame, 4);
    LastHitKind = hkOrdinary;  // the burning look ends on landing
  } else if (Between(t, 115, 121)) {
    // The bounce: up to 18 and back.
    Frame = Add16(frame, 3);
    Move(HalfWidth, HalfDepth, -DirSign(knockSpeed / 2), 0);
    Z = Add16(Z, 354 - 3 * t);
  } else if (Between(t, 122, 150)) {
    Frame = Add16(frame, 4);
    BlendMode = 0;
    if (t == lieTicks + 122) {
      StateTick = 150;
      // One without energy never gets up. An enemy hit again after its killing hit lies
      // below 0, and dies all the same.
      if (Energy < 1) SetState(esDying, 0);
    }
  } else if (Between(t, 151, 152)) {
    Frame = Add16(frame, 5);
  } else if (Between(t, 153, 154)) {
    Frame = Add16(frame, 6);
  }
  if (LastHitKind == hkFire) EmitBurnEffects();
  if (State == esHurt && StateTick == 154) SetState(esIdle, static_cast<int16_t>(Random(5)));
}

void TEnemy::DyingTick() {
  if (StateTick < 12) StateTick = Add16(StateTick, 1);
  BlendMode = StateTick % 2 != 0 ? 1 : 0;  // blinks
  if (StateTick == 12) Remove();
  if (!IsVisible()) Remove();
}

void TEnemy::PickUpTick(int16_t frame, uint8_t itemClass) {
  Frame = frame;
  StateTick = Add16(StateTick, 1);
  if (StateTick != 3) return;
  TLevel& level = Level();
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    TBonusItem* item = level.SpriteAs<TBonusItem>(slot);
    if (item == nullptr || !item->IsCollectableBonus() || !item->IsNear(10, 5, X, Y) || !item->IsOfClass(itemClass)) {
      continue;
    }
    item->Collect(Slot);
    break;
  }
  SetState(esIdle, 0);
}

void TEnemy::DropInTick(int16_t frame, int16_t landShake) {
  Untouchable = 1;
  Frame = frame;
  const int32_t t = StateTick;  // the phase goes by the tick before this update's changes
  if (Between(t, 0, 10)) {
    // The fall from above, speeding up by 3 a tick up to 30.
    if (Z > 0) {
      if (StateTick < 10) StateTick = Add16(StateTick, 1);
      Z = Add16(Z, -3 * StateTick);
      if (Z < 1) {
        Z = 0;
        Shake(landShake);
        StateTick = 11;
      }
    }
  } else if (Between(t, 11, 14)) {
    Frame = Add16(frame, 1);
    StateTick = Add16(StateTick, 1);
    if (StateTick == 14) SetState(esIdle, 0);
  } else if (Between(t, 101, 150)) {
    // The leap in from the right, out of the dark.
    StateTick = Add16(StateTick, 1);
    switch (StateTick) {
      case 102:
        Z = 15;
        BlendMode = 14;
        break;
      case 103: BlendMode = 13; break;
      case 104: BlendMode = 12; break;
      case 105: BlendMode = 0; break;
      default: break;
    }
    X = Add16(X, -9);
    Y = Add16(Y, 2);
    Z = Add16(Z, 16 - 3 * (StateTick - 100));
    if (Z < 1) {
      Z = 0;
      StateTick = 151;
    }
  } else if (Between(t, 151, 155)) {
    StateTick = Add16(StateTick, 1);
    Frame = Add16(frame, 1);
    if (StateTick == 155) SetState(esIdle, 9);
  } else if (Between(t, 1000, 1009)) {
    // High up, out of the dark.
    StateTick = Add16(StateTick, 1);
    switch (StateTick) {
      case 1001: BlendMode = 14; break;
      case 1002: BlendMode = 13; break;
      case 1003: BlendMode = 12; break;
      case 1004: BlendMode = 11; break;
      case 1005:
        BlendMode = 0;
        StateTick = 1010;
        break;
      default: break;
    }
    Z = 250;
  } else if (Between(t, 1010, 1020)) {
    if (Z > 0) {
      if (StateTick < 1020) StateTick = Add16(StateTick, 1);
      Z = Add16(Z, -3 * (StateTick - 1010));
      if (Z < 1) {
        Z = 0;
        Shake(landShake);
        StateTick = 1021;
      }
    }
  } else if (Between(t, 1021, 1024)) {
    Frame = Add16(frame, 1);
    StateTick = Add16(StateTick, 1);
    if (StateTick == 1024) SetState(esIdle, 0);
  }
}

void TEnemy::FadeInTick(int16_t frame) {
  FreeMove = 1;
  Untouchable = 1;
  Frame = frame;
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (Between(t, 1, 8)) BlendMode = static_cast<uint8_t>(14 - (t - 1) / 2);  // 14, 14, 13, 13, ... 11
  Y = Add16(Y, 2);
  if (t == 8) SetState(esIdle, 13);
}

void TEnemy::EmergeTick(int16_t frame) {
  Untouchable = 1;
  Frame = frame;
  StateTick = Add16(StateTick, 1);
  static constexpr uint8_t kBlend[4] = {7, 6, 5, 2};  // additive 0.1, 0.33, 0.67, then alpha 0.5
  const int32_t t = StateTick;
  if (Between(t, 1, 8)) BlendMode = kBlend[(t - 1) / 2];
  if (t == 8) SetState(esIdle, 10);
}

void TEnemy::RideTrainTick(int16_t frame, int16_t jumpFrame) {
  Untouchable = 1;
  StateTick = Add16(StateTick, 1);
  MirrorX = 0;
  const int32_t t = StateTick;
  if (Between(t, 1, 100)) {
    Frame = frame;
    Shadow = 0;
    // The last shown background whose name begins with "Train" carries it.
    int32_t vx = 0, vy = 0;
    for (const TLevelBackground& background : Level().Backgrounds) {
      const std::string& name = background.Name.str();
      if (background.Image > 0 && name.size() >= 5 && name.compare(0, 5, "Train") == 0) {
        vx = background.VX;
        vy = background.VY;
      }
    }
    X = Add16(X, vx);
    Y = Add16(Y, vy);
    if (vx == 0 && vy == 0) StateTick = 100;  // the train has stopped
  } else if (Between(t, 101, 110)) {
    Frame = Add16(jumpFrame, 1);
  } else if (Between(t, 111, 150)) {
    if (t == 111) {
      // Off the train's plane, without moving on the screen.
      Y = Add16(Y, 100);
      Z = Add16(Z, 100);
    }
    Y = Add16(Y, 2);
    Frame = jumpFrame;
    Shadow = 1;
    Z = Add16(Z, 15 - 3 * (t - 110));
    if (Z < 1) {
      Z = 0;
      StateTick = 150;
    }
  } else if (Between(t, 151, 155)) {
    Frame = Add16(jumpFrame, 1);
    if (t == 155) SetState(esIdle, 0);
  }
}
