// The stand-in for the enemy kinds and bosses whose own classes are not written yet. It shows
// the shared states with the first seven pictures of its type's sheet and never thinks: from
// idle it only leaves through a hit or the level script.
#include "actors/game_enemy.h"

namespace {

// Pictures of the stand-in on its type's sheet.
constexpr int16_t kStand = 0;   // also the hurt set's first picture (0 to 6)
constexpr int16_t kHeld = 1;    // 2 the held enemy being hit
constexpr int16_t kJump = 1;    // 2 the crouch before and after a jump

}  // namespace

TEnemyKindStandIn::TEnemyKindStandIn(int16_t enemyType) {
  EnemyType = enemyType;
  HalfWidth = 25;
  HalfDepth = 5;
  Shadow = 1;
}

void TEnemyKindStandIn::Update() {
  const auto picture = [this](int16_t offset) { return static_cast<int16_t>(BaseFrame + offset); };
  switch (State) {
    case esIdle: Frame = picture(kStand); break;
    case esHeld: HeldTick(picture(kHeld), picture(kStand)); break;
    case esHurt: HurtTick(picture(kStand), 2, 4, 8, 0); break;
    case esDying: DyingTick(); break;
    case esDropIn: DropInTick(picture(kStand), 0); break;
    case esFadeIn: FadeInTick(picture(kStand)); break;
    case esEmerge: EmergeTick(picture(kStand)); break;
    case esPickUp: PickUpTick(picture(kStand), 3); break;
    case esRideTrain: RideTrainTick(picture(kStand), picture(kJump)); break;
    default: break;  // no routine: it stays as it is
  }
}
