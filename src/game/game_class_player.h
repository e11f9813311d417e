// One player: hero kind and slot, keys, buttons, directions, score and lives.
// (Minimal for now: the key table that game.ini fills.)
#pragma once

#include <cstdint>

#include "engine/zex_table.h"

class TPlayer {
 public:
  FixedTable<int16_t, 3> ButtonKeys;     // virtual-key codes of buttons 1-3
  FixedTable<int16_t, 4> DirectionKeys;  // left, right, up, down
  int16_t HeroType = 0;
  uint8_t Active = 0;

  // Reads the joystick into this player and into the menu key flags (game_class_player_joystick.cpp).
  void PollJoystick();
};
