/*
 * Gives new sprites their starting names, sizes and flags and reads the level-file values of
 * containers, decorations and event lines. Nothing here acts per tick. Each LoadParams takes its
 * values in a fixed order, so the reads must match the order in the file.
 */
#include "actors/game_sprites_standins.h"

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "platform/text_file.h"

namespace {

struct HeroValues {
  const char* Name;
  int16_t MaxEnergy;
};
constexpr HeroValues kHeroValues[3] = {{"Dorwyn", 120}, {"Tesmar", 100}, {"Ilvie", 100}};

}  // namespace

// A type outside 1 to 3 keeps the name _HERO and the class's default type and energy.
THero::THero(int16_t heroType) {
  Name = "_HERO";
  if (heroType >= 1 && heroType <= 3) {
    const HeroValues& values = kHeroValues[heroType - 1];
    Name = values.Name;
    MaxEnergy = values.MaxEnergy;
    HeroType = heroType;
  }
  HalfWidth = 20;
  HalfDepth = 5;
  Shadow = 1;
}

// A saved energy of 0 or more replaces the full value, and a negative one means none is saved:
// hero type 1 starts at 45 with 45 saved, at 120 with -1.
void THero::InitEnergy() {
  Energy = MaxEnergy;
  if (GameLevel == nullptr) return;
  const auto* player = GameLevel->Game->Players.Find(PlayerNo);
  if (player != nullptr && (*player)->SavedEnergy >= 0) Energy = (*player)->SavedEnergy;
}

TEnemy::TEnemy() { Name = "_ENEMY"; }

TContainer::TContainer() {
  Name = "_CONTAINER";
  EnemyType = 9999;
  Score = 50;
  HalfWidth = 10;
  HalfDepth = 4;
  Shadow = 1;
}

void TContainer::LoadParams(platform::TextReader& file) {
  Contents = static_cast<uint16_t>(file.ReadInt());
  Picture = static_cast<int16_t>(file.ReadInt());
}

TPlayerShot::TPlayerShot() { Name = "_PLAYERSHOT"; }

void TPlayerShot::Setup(int16_t shotType, int16_t counter, int16_t owner) {
  ShotType = shotType;
  Counter = counter;
  Owner = owner;
}

TBonusItem::TBonusItem() {
  Name = "_BONUS";
  ItemType = -1;
  Flying = 1;
  HalfWidth = 10;
  HalfDepth = 4;
  Shadow = 1;
}

TPatternSprite::TPatternSprite() { Name = "_PATTERNSPRITE"; }

void TPatternSprite::LoadParams(platform::TextReader& file) {
  BaseFrame = static_cast<int16_t>(file.ReadInt());
  Pattern = static_cast<int16_t>(file.ReadInt());
}

TEventLine::TEventLine() { Name = "_EVENTLINE"; }

void TEventLine::LoadParams(platform::TextReader& file) {
  Trigger = static_cast<int16_t>(file.ReadInt());
  // The limit of 24 matches the capacity of LabelName.
  LabelName = file.ReadText(24);
  Armed = TSystem::IsTrue(file.ReadLine()) ? 1 : 0;
}
