// Stand-ins for what the script hands to parts of the game that are not written yet: enemy
// groups from definition blocks, the heroes' scripted states and the enemy
// shots the script places. Each does the least that keeps a level's script going.
#include <cstdio>

#include "actors/game_sprites_standins.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_script.h"

void PreloadScriptEnemyArt() {}

void CreateEnemiesStandIn(TScript& script, const std::string&, int16_t, int16_t) {
  // Enemies count as present until the next sprite loop finds none, so a wait for an empty
  // level ends on the next tick.
  GameLevel->Game->EnemiesPresent = 1;
  script.ResetNextEnemy();
}

void HeroSetStateStandIn(THero&, int16_t, int16_t) {}

// Without the scripted walk the hero arrives at once.
void HeroWalkToStandIn(THero& hero, int16_t targetX, int16_t targetY) {
  hero.X = targetX;
  hero.Y = targetY;
}

bool HeroIsWalkingStandIn(const THero&) { return false; }

void HeroLoseLifeStandIn(THero&) {}

void SpawnEnemyShotStandIn(int16_t, int16_t, int16_t, int16_t, int16_t, const std::string&) {}

void RetargetEnemyShotsStandIn(const std::string&, int16_t, int16_t) {}
