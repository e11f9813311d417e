// The system object: folders, quit and loading flags, sound and joystick settings, the
// fatal-error routine, the file check, game.ini and the special-move files, level loading,
// and the start-up sequence.
#pragma once

#include <cstdint>
#include <string>

#include "engine/zex_table.h"

class TLevel;

// The program's folders, each ending in '/'.
struct TSystemPath {
  std::string Root;
  std::string Data;
  std::string Level;
  std::string Sound;
  std::string Sprites;
  std::string Video;
};

class TSystem {
 public:
  TSystem();
  ~TSystem();
  TSystem(const TSystem&) = delete;
  TSystem& operator=(const TSystem&) = delete;

  TSystemPath Paths;
  uint8_t QuitRequested = 0;
  uint8_t Loading = 0;
  uint8_t SoundOn = 0;
  uint8_t MusicOn = 0;
  int16_t JoystickPlayer = 0;
  FixedTable<int16_t, 3> JoystickButtons;

  void StartUp();
  // Reports a failure that ends the game: stops the timers and the music, shows the error box
  // and sets the quit flag; returns to the caller, and the program ends after this tick.
  void FatalError(const std::string& message);
  void RequestShutdown();
  bool CheckFile(const std::string& path);
  // Opens a video in the media player; false (after the fatal error) when the file is missing.
  // A file the player cannot play is reported by the player and then simply never plays.
  bool OpenVideo(const std::string& path);
  static bool IsTrue(const std::string& text);

  void LoadIni();
  void LoadSpecialMoves();
  void LoadLevel(const std::string& path);

  // Builds the six folder paths below a program folder (ending in '/').
  void BuildPaths(const std::string& root);

 private:
  void OpenStartScreen();
};

// A window size from game.ini larger than the display's usable area is refused like the other
// absurd values: 640 x 480 is used, with a line on standard error. True when it was refused.
bool FitWindowToDisplay(TLevel& level, int usableWidth, int usableHeight);

// The fatal errors reported so far in this run; the exit status is non-zero after one.
int FatalErrorsSeen();
// A start that cannot go on as set up (the program closes without a fatal error of its own):
// the exit status is non-zero after one, too.
void NoteFailedStart();
int FailedStartsSeen();
// True once the run has failed: its exit status is then non-zero.
bool RunFailed();

extern TSystem* GameSystem;
extern TLevel* GameLevel;
