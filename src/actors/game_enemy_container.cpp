// TContainer: the breakable container. It stands at its anchor, jitters around it for nine
// ticks when struck, and after the killing hit slides away from the blow for six ticks,
// blinking, before it releases its item and frees its slot.
#include "actors/game_enemy_container.h"

#include "actors/game_sprites_items.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "platform/text_file.h"

namespace {

constexpr int32_t kHighestFreeSlot = -1;
constexpr int16_t kReleaseHeight = 25;  // where a visible container's item pops out
constexpr int16_t kStruckTicks = 9;
constexpr int16_t kShakingTicks = 5;    // the cracked pictures show on struck ticks below this
constexpr int16_t kBurstTicks = 6;

// Only games of two or more players have the containers of this name.
constexpr const char* kTwoPlayerName = "C2P";

}  // namespace

int16_t ContainerItemType(int32_t contents) {
  if (contents >= 1 && contents <= 20) return static_cast<int16_t>(contents);
  if (contents >= 21 && contents <= 40) return static_cast<int16_t>(contents + 980);
  if (contents >= 41 && contents <= 60) return static_cast<int16_t>(contents + 1060);
  return 0;
}

TContainer::TContainer() {
  Name = "_CONTAINER";
  EnemyType = etContainer;
  Score = 50;
  HalfWidth = 10;
  HalfDepth = 4;
  Shadow = 1;
  Grabbable = 0;
  SetEnergy(-1);
}

void TContainer::LoadParams(platform::TextReader& file) {
  // Both stored as their low 16 bits.
  Contents = static_cast<uint16_t>(file.ReadInt());
  Picture = static_cast<int16_t>(static_cast<uint16_t>(file.ReadInt()));
}

void TContainer::ReleaseContents() {
  // A code that names no item releases nothing.
  const int16_t item = ContainerItemType(Contents);
  if (item == 0) return;
  const int16_t direction = BurstDirection != 0 ? -1 : 1;
  const int16_t slot = GameLevel->SpawnSprite(kHighestFreeSlot, skBonusItem, X, Y, kReleaseHeight, 0, 0);
  TBonusItem* bonus = GameLevel->SpriteAs<TBonusItem>(slot);
  if (bonus == nullptr) return;
  if (Picture >= 0) {
    bonus->Setup(item, -1, direction, 1);
  } else {
    bonus->Z = 0;
    bonus->Setup(item, -1, direction, 0);
  }
}

void TContainer::Update() {
  if (Picture <= 0) {
    ReleaseContents();
    Remove();
    return;
  }
  Frame = Picture;
  switch (State) {
    case esIdle: StandTick(); break;
    case esHurt: StruckTick(); break;
    case esDying: BurstTick(); break;
    default: break;
  }
  if (Name.str() == kTwoPlayerName && GameLevel->Game->PlayerCount < 2) {
    Frame = 0;
    Remove();
  }
}

void TContainer::StandTick() {
  StateTick = 0;
  // From its second standing tick on, its depth reaches the lower edge of its picture.
  if (AnchorX >= 0) HalfDepth = static_cast<int16_t>(Bounds.Bottom - Y + 2);
  if (AnchorX == -1) AnchorX = X;
  X = AnchorX;
  MirrorX = 0;
}

void TContainer::StruckTick() {
  // Struck before its first standing tick, it shakes around where it stands.
  if (AnchorX == -1) AnchorX = X;
  // Every blow that leaves it standing shakes it for the same nine ticks, a knock-down blow too
  // (the hit gives that one the knock-down tick); only the killing hit goes on to the burst.
  if (StateTick > 100 && Energy > 0) StateTick = 0;
  StateTick = Add16(StateTick, 1);
  X = static_cast<int16_t>(AnchorX - 2 + Random(5));
  const bool cracking = StateTick < kShakingTicks;
  if (StateTick == kStruckTicks) SetState(esIdle, 0);
  if (cracking) Frame = Add16(Frame, Random(3));
  if (Energy < 1) SetState(esDying, 0);
  MirrorX = 0;
}

void TContainer::BurstTick() {
  Frame = Add16(Picture, 1);
  StateTick = Add16(StateTick, 1);
  if (StateTick % 2 != 0) Frame = 0;  // blinks
  // Slides 7, 6, 5, 4, 3, 2 units away from the side it faced at the killing hit.
  MirrorX = BurstDirection;
  Move(HalfWidth, HalfDepth, -DirSign(8 - StateTick), 0);
  if (StateTick == kBurstTicks) {
    ReleaseContents();
    Remove();
  }
  MirrorX = 0;
}
