// The game object: game state, difficulty, players, menu keys, level numbers, special moves,
// samples and music. (Minimal for now: what start-up and game.ini need.)
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/zex_table.h"
#include "game/game_class_player.h"
#include "game/game_class_specialmove.h"

// The first screen game.ini names in [STATUS].
enum StartScreens : int16_t { ssLevel = 0, ssTitle = 1, ssMenu = 2, ssIntro = 3, ssOutro = 4 };

class TGame {
 public:
  TGame();
  ~TGame();

  int16_t LevelNumber = 0;
  int16_t StartScreen = ssLevel;
  uint8_t EscapeQuits = 0;
  int16_t Difficulty = 1;
  int16_t PlayerCount = 1;
  FixedTable<std::unique_ptr<TPlayer>, 3> Players;
  // [hero type 1-3][move 1-6]
  FixedTable<FixedTable<TSpecialMove, 6>, 3> SpecialMoves;

  void NewGame(int16_t difficulty, int16_t playerCount, const std::array<int16_t, 3>& heroTypes);
  void KeyEvent(uint16_t key, uint8_t down);
  void Tick();

  // --- Audio (game_class_audio.cpp) ---
  FixedTable<uint32_t, 100> SampleHandles;  // 0 = not loaded
  uint32_t MusicStream = 0;
  int16_t MusicNumber = -1;
  int16_t SampleVolume = 2000;
  void InitAudio();
  void ShutdownAudio();
  void PlaySound(int16_t sample, int16_t unusedA = 0, int16_t unusedB = 0);
  void PlayMusic(int16_t theme, uint8_t mode);
  void StopMusic();
  // --- end of audio ---
};
