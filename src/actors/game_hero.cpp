#include "actors/game_hero.h"

#include <algorithm>

#include "game/game_class_level.h"
#include "game/game_class_system.h"

namespace {

struct HeroValues {
  const char* Name;
  int16_t MaxEnergy;
};
constexpr HeroValues kHeroValues[3] = {{"Dorwyn", 120}, {"Tesmar", 100}, {"Ilvie", 100}};

}  // namespace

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

void THero::InitEnergy() {
  Energy = MaxEnergy;
  if (GameLevel == nullptr) return;
  const auto* player = GameLevel->Game->Players.Find(PlayerNo);
  if (player != nullptr && (*player)->SavedEnergy >= 0) Energy = (*player)->SavedEnergy;
}

void THero::Heal(int16_t itemType) {
  static constexpr int16_t kHealing[] = {15, 30, 60};
  int32_t energy = Energy;
  if (itemType >= 1 && itemType <= 3) energy += kHealing[itemType - 1];
  if (itemType == 4) energy += MaxEnergy;
  Energy = static_cast<int16_t>(std::min<int32_t>(energy, MaxEnergy));
  if (GameLevel == nullptr) return;
  if (auto* player = GameLevel->Game->Players.Find(PlayerNo)) (*player)->AddScore(250);
}

void THero::SetWeapon(int16_t weapon, int16_t ammo) {
  Weapon = weapon;
  Ammo = ammo;
}

void THero::SetState(uint8_t state, int32_t phase) {
  State = state;
  Phase = static_cast<int16_t>(phase);
  Untouchable = 0;
  Busy = 0;
  ShowHitEffect = 0;
  BlendMode = 0;
}

void THero::TakeDamage(int32_t amount, bool) {
  Z = 0;
  Energy = static_cast<int16_t>(std::max<int32_t>(Energy - amount, 0));
}

void THero::TakeDamageWhileGrabbed(int32_t amount, bool knockdown) { TakeDamage(amount, knockdown); }

void THero::GrabbedByEnemy(int16_t) { SetState(13, 0); }
