#include "game/game_class_system.h"

// Level files come with the level object; until then the start level cannot be played.
void TSystem::LoadLevel(const std::string&) {
  FatalError("Level loading is not available in this version.");
}
