#include "actors/game_enemy.h"

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "platform/text_file.h"

TEnemy::TEnemy() { Name = "_ENEMY"; }

void TEnemy::TakeHit(int32_t damage, uint8_t, uint8_t, uint8_t) {
  const int16_t before = Energy;
  Energy = static_cast<int16_t>(Energy - damage);
  if (Energy < 1 && before > 0) Energy = 0;
}

void TEnemy::SetState(uint8_t state, int16_t tick) {
  State = state;
  StateTick = tick;
  Untouchable = 0;
  FreeMove = 0;
  BlendMode = 0;
}

void TEnemy::SetWeapon(int16_t weapon, int16_t ammo) {
  Weapon = weapon;
  Ammo = ammo;
}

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
