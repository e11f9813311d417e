// Stand-ins for the parts of the script interpreter that are not written yet: the command
// loop, the wait test and the enemy art preload. A level therefore starts, its "_STARTUP"
// labels are found, and play goes on without any script command being executed.
#include "game/game_script.h"

void TScript::Run() {}
void TScript::UpdateWait() {}
void PreloadScriptEnemyArt() {}
