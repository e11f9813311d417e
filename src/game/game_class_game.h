// The game object: the game state machine run once per tick, difficulty, players, lives and
// continues, the menu key flags, the level numbers, the level bonus, the control and enemy
// flags, the special moves, the samples and music, and the data tables of weapons and enemies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/zex_table.h"
#include "game/game_class_player.h"
#include "game/game_class_specialmove.h"

// The first screen game.ini names in [STATUS].
enum StartScreens : int16_t { ssLevel = 0, ssTitle = 1, ssMenu = 2, ssIntro = 3, ssOutro = 4 };

enum GameStates : uint8_t {
  gsPlay = 0,
  gsPaused = 1,
  gsLoadLevel = 2,
  gsLevelCompleted = 3,
  gsTextMessage = 4,
  gsVideo = 5,
  gsMenu = 6,
  gsQuitQuestion = 7,
  gsGameOver = 8,
  gsLevelTitle = 9,
  gsStory = 10,
};

// Virtual-key codes the game itself reads.
enum GameKeys : uint16_t {
  vkReturn = 13,
  vkPause = 19,
  vkEscape = 27,
  vkLeft = 37,
  vkUp = 38,
  vkRight = 39,
  vkDown = 40,
  vkScreenshot = 83,  // S
};

class TGame {
 public:
  TGame();
  ~TGame();
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  uint8_t State = gsPlay;
  int16_t Difficulty = 1;     // 0 "Easy", 1 "Normal", 2 "Hard"
  int16_t PlayerCount = -1;   // players in the game, 1-3
  int16_t Lives = 3;          // lives of a new player
  int16_t Continues = 2;      // continues per game
  int16_t ContinuesLeft = 0;
  // Menu key flags: held while the key is down, except KeyPause, which lasts one tick.
  uint8_t KeyEscape = 0;
  uint8_t KeyConfirm = 0;
  uint8_t KeyPause = 0;
  uint8_t KeyUp = 0;
  uint8_t KeyDown = 0;
  uint8_t KeyLeft = 0;
  uint8_t KeyRight = 0;
  int16_t LevelNumber = 0;    // current level n: data/<n>.lvl
  int16_t PreviousLevel = -1;
  int16_t StateTicks = 0;     // ticks in the current screen state
  int16_t LevelBonus = 0;
  uint8_t EscapeQuits = 0;    // game.ini: Escape ends the program
  uint8_t ControlEnabled = 1; // players steer their heroes
  uint8_t EnemiesPresent = 0; // a living enemy other than a container exists
  int16_t StartScreen = ssLevel;
  FixedTable<std::unique_ptr<TPlayer>, 3> Players;
  // [hero type 1-3][move 1-6]
  FixedTable<FixedTable<TSpecialMove, 6>, 3> SpecialMoves;

  // One tick of the current game state.
  void Tick();
  // Starts a game; heroTypes holds at least playerCount entries.
  void NewGame(int16_t difficulty, int16_t playerCount, const std::array<int16_t, 3>& heroTypes);
  void RemovePlayer(int16_t player);
  void LevelCompleted();
  void GotoLevel(int16_t level);
  void BeforeLevelChange() {}

  // Shows the text message of a block of data/message.txt in the message box, spoken by the
  // hero type that the speaker mode and value give (game_class_messages.cpp).
  void ShowTextMessage(const std::string& name, uint8_t speakerMode, int16_t value);

  // One key event of the main window: the menu key flags, then the players' keys.
  void KeyEvent(uint16_t key, uint8_t down);
  // With a joystick player the menu keys last one tick (the joystick sets them afresh).
  void ClearJoystickMenuKeys();

  // The data tables; -1 for a code without a row.
  static int32_t EnemyBaseEnergy(int16_t enemyType);
  static int32_t WeaponDamage(int16_t weapon);
  static int32_t WeaponReach(int16_t weapon);
  static int32_t WeaponSound(int16_t weapon);
  static int32_t WeaponMaxAmmo(int16_t weapon);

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

 private:
  void DrawWorld();
  // The level's Escape event: runs the script from its label; false when there is none.
  bool RunEscapeEvent();
};
