// Stand-ins for what the script hands to the enemies, which are not written yet: enemy groups
// from definition blocks and the enemy shots the script places. Each does the least that keeps
// a level's script going.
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

void SpawnEnemyShotStandIn(int16_t, int16_t, int16_t, int16_t, int16_t, const std::string&) {}

void RetargetEnemyShotsStandIn(const std::string&, int16_t, int16_t) {}
