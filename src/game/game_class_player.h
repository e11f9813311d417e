// One player: the hero it steers, the button and direction states from its keys or the
// joystick, its key table from game.ini, and its score, lives, kill combo and the timers of
// its status-display pop-ups.
#pragma once

#include <cstdint>

#include "engine/zex_string.h"
#include "engine/zex_table.h"

class TGame;

class TPlayer {
 public:
  // The game the player belongs to gives the lives of a new game and the sound.
  explicit TPlayer(TGame* game = nullptr) : game_(game) {}

  int16_t HeroType = -1;      // 1-3; -1 = not playing
  int16_t HeroSlot = -1;      // slot of the player's hero; -1 none
  int16_t SavedEnergy = -1;   // hero energy carried into the next level; -1 full
  int16_t Lives = 0;
  int16_t LifeTimer = 0;      // 40 at an extra life
  int16_t ScoreTimer = 0;     // 15 at each score gain
  int16_t ScorePopup = 0;     // points summed while the score pop-up shows
  int16_t ComboKills = 0;
  int16_t ComboTimer = 0;     // 99 at each kill
  uint8_t HeroConfirmed = 0;
  FixedTable<uint8_t, 3> Pressed;  // button pressed this tick
  FixedTable<uint8_t, 3> Armed;    // button released since its last press
  FixedTable<uint8_t, 3> Held;     // button held
  uint8_t Up = 0;
  uint8_t Down = 0;
  uint8_t Left = 0;
  uint8_t Right = 0;
  FixedTable<int16_t, 3> ButtonKeys;     // virtual-key codes of buttons 1-3
  FixedTable<int16_t, 4> DirectionKeys;  // left, right, up, down
  ShortString<27> Name;
  int32_t Score = 0;
  int32_t Kills = 0;
  int32_t TargetSlot = 0;     // enemy this player hit last
  int32_t TargetTimer = 0;
  int32_t ComboTally = 0;     // 1, 4 or 15 per combo pop-up of level 1, 2, 3

  // A new game for this player.
  void Init(int16_t heroType);
  bool IsActive() const { return HeroType >= 0; }
  // A press counts once until the button is released again.
  void ButtonEvent(int button, bool down);
  void ClearPressed() { Pressed.Fill(0); }
  // Reads the joystick into this player and into the menu key flags (game_class_player_joystick.cpp).
  void PollJoystick();

  // Scoring: one extra life for a gain that passes a multiple of 20000, at most one per gain.
  void AddScore(int32_t points);
  // One kill; from the second kill within the combo time the combo bonus is paid.
  void RegisterKill();
  void AddExtraLife();
  void LoseLife() { Lives = static_cast<int16_t>(Lives - 1); }
  // Keeps the hero's energy for the next level.
  void SaveHeroEnergy();

 private:
  // Spawns a score pop-up (extra life or combo level) over the hero; false without a hero.
  bool SpawnPopup(int16_t z, int16_t picture);

  TGame* game_;
};
