#include "game/game_class_level.h"

#include "game/game_class_system.h"

TLevel::TLevel() : Game(std::make_unique<TGame>()) {}

TLevel::~TLevel() = default;

void TLevel::Tick() {
  TickCycle = TickCycle % 8 + 1;
  Game->Tick();
  if (GameSystem != nullptr && GameSystem->QuitRequested != 0) GameSystem->RequestShutdown();
}
