// The level object: attributes, camera, screen mode, the game object, the sprite slots and
// tables. (Minimal for now: the screen mode from game.ini and the game object.)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/game_class_game.h"

class TLevel {
 public:
  TLevel();
  ~TLevel();

  int32_t TickCycle = 0;
  uint8_t FullScreen = 0;
  int16_t ScreenWidth = 640;
  int16_t ScreenHeight = 480;
  int16_t ColorDepth = 32;
  std::unique_ptr<TGame> Game;

  void Tick();
};
