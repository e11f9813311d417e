#include "game/game_script.h"

#include "game/game_class_level.h"
#include "game/game_class_system.h"

void TScript::Start() {
  PreloadScriptEnemyArt();
  ResetNextEnemy();
  SetWait(wmNone, 0);
  PC = -1;
  for (int i = 1; i <= GameLevel->Events.Count; ++i) {
    const TLevelEvent& entry = GameLevel->Events[i];
    if (entry.Command == 1 && entry.Name.str() == "_STARTUP") {
      PC = static_cast<int16_t>(i);
      Run();
    }
  }
  if (PC == -1) GameSystem->FatalError("No StartUp Event found!");
}

void TScript::SetWait(uint8_t mode, int16_t counter) {
  WaitMode = mode;
  WaitCounter = counter;
}

int16_t TScript::FindLabel(const std::string& name) {
  for (int i = 1; i <= GameLevel->Events.Count; ++i) {
    const TLevelEvent& entry = GameLevel->Events[i];
    if (entry.Command == 1 && entry.Name.str() == name) {
      PC = static_cast<int16_t>(i);
      return PC;
    }
  }
  PC = -1;
  GameSystem->FatalError("Event " + name + " not found!");
  return -1;
}

void TScript::ResetNextEnemy() { NextEnemy = TScriptNextEnemy{}; }
