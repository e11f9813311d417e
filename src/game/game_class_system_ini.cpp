// game.ini and the special-move files.
#include <array>
#include <cstdio>
#include <string>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

// A value game.ini may not hold: said on standard error, naming the value kept instead (the
// default, or what an earlier section of the same kind set).
void RefuseValue(const std::string& what, int32_t value, const std::string& kept) {
  std::fprintf(stderr, "game.ini: %s %d is out of range; %s is used instead\n", what.c_str(), value, kept.c_str());
}

}  // namespace

// Reads game.ini line by line and compares each line with the section headers; lines that match
// none are passed over. A section that is absent leaves its settings as they were. Values have no
// names in the file, so each section must read exactly its own number of lines, or the following
// ones would be taken for the wrong setting.
void TSystem::LoadIni() {
  LoadingLine("Loading Ini file...");
  TGame& game = *GameLevel->Game;
  int16_t heroType = 1;
  const std::string path = Paths.Root + "game.ini";
  if (CheckFile(path)) {
    platform::TextReader ini(path);
    std::string current;
    // A word or label value line becomes the current line, which the headers later in the
    // fixed order are then compared with; number lines leave it as it is.
    auto word = [&]() -> const std::string& {
      current = ini.ReadLine();
      return current;
    };
    do {
      // An empty file yields one pass with an empty line, which matches no header.
      current = ini.Eof() ? std::string() : ini.ReadLine();
      if (current == "[SCREENMODE]") {
        GameLevel->FullScreen = IsTrue(word()) ? 1 : 0;
        // All three numbers are read before any is checked, so a refused one does not shift the
        // others. Each is judged alone: 200 x 480 keeps the former width but takes the height 480.
        const int32_t width = ini.ReadInt();
        const int32_t height = ini.ReadInt();
        const int32_t depth = ini.ReadInt();
        if (width < 320 || width > 16384) {
          RefuseValue("screen width", width, std::to_string(GameLevel->ScreenWidth));
        } else {
          GameLevel->ScreenWidth = static_cast<int16_t>(width);
        }
        if (height < 240 || height > 16384) {
          RefuseValue("screen height", height, std::to_string(GameLevel->ScreenHeight));
        } else {
          GameLevel->ScreenHeight = static_cast<int16_t>(height);
        }
        if (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32) {
          RefuseValue("colour depth", depth, std::to_string(GameLevel->ColorDepth));
        } else {
          GameLevel->ColorDepth = static_cast<int16_t>(depth);
        }
      }
      if (current == "[STARTUP]") {
        const int32_t level = ini.ReadInt();
        const int32_t hero = ini.ReadInt();
        // 32767 is the largest value an int16_t holds, so the cast below loses nothing.
        if (level < 0 || level > 32767) {
          RefuseValue("start level", level, std::to_string(game.LevelNumber));
        } else {
          game.LevelNumber = static_cast<int16_t>(level);
        }
        if (hero < 1 || hero > 3) {
          RefuseValue("hero type", hero, std::to_string(heroType));
        } else {
          heroType = static_cast<int16_t>(hero);
        }
      }
      if (current == "[STATUS]") {
        // This refers to current itself, which the next word() overwrites, so the comparisons must
        // finish before the EscapeQuits line is read. An unknown word leaves StartScreen
        // unchanged.
        const std::string& screen = word();
        if (screen == "LEVEL") game.StartScreen = ssLevel;
        if (screen == "TITLE") game.StartScreen = ssTitle;
        if (screen == "MENU") game.StartScreen = ssMenu;
        if (screen == "INTRO") game.StartScreen = ssIntro;
        if (screen == "OUTRO") game.StartScreen = ssOutro;
        game.EscapeQuits = IsTrue(word()) ? 1 : 0;
      }
      if (current == "[SOUNDSYSTEM]") {
        SoundOn = IsTrue(word()) ? 1 : 0;
        MusicOn = IsTrue(word()) ? 1 : 0;
        game.SampleVolume = static_cast<int16_t>(ini.ReadInt());
      }
      if (current == "[KEYS]") {
        // Each player's block takes eight lines: the label, three buttons, then left, right, up
        // and down. All three blocks must be present, 24 lines in all.
        for (int p = 1; p <= 3; ++p) {
          word();  // the block's label
          TPlayer& player = *game.Players[p];
          for (int b = 1; b <= 3; ++b) player.ButtonKeys[b] = static_cast<int16_t>(ini.ReadInt());
          for (int d = 1; d <= 4; ++d) player.DirectionKeys[d] = static_cast<int16_t>(ini.ReadInt());
        }
      }
      if (current == "[JOYSTICK]") {
        const int32_t joystickPlayer = ini.ReadInt();
        if (joystickPlayer < 0 || joystickPlayer > 3) {
          RefuseValue("joystick player", joystickPlayer,
                      JoystickPlayer == 0 ? std::string("0 (none)") : std::to_string(JoystickPlayer));
        } else {
          JoystickPlayer = static_cast<int16_t>(joystickPlayer);
        }
        // Read even when the player number was refused, to stay in step with the file. The codes
        // are not checked here; PollJoystick does that.
        for (int b = 1; b <= 3; ++b) JoystickButtons[b] = static_cast<int16_t>(ini.ReadInt());
      }
    } while (!ini.Eof());
  }
  // Also runs when game.ini is missing; the hero type is then the default 1.
  game.NewGame(1, 1, {heroType, 0, 0});
}

bool FitWindowToDisplay(TLevel& level, int usableWidth, int usableHeight) {
  // One side too large is enough: on a usable area of 1920 x 1040, a window of 800 x 1200 is
  // refused although its width fits. An exact fit is accepted.
  if (level.ScreenWidth <= usableWidth && level.ScreenHeight <= usableHeight) return false;
  // A window that large would not fit the desktop and would make every frame a huge one.
  std::fprintf(stderr,
               "game.ini: a window of %d x %d is larger than the display's usable area of %d x %d; 640 x 480 is "
               "used instead\n",
               level.ScreenWidth, level.ScreenHeight, usableWidth, usableHeight);
  // Both sides are replaced together, including one that would have fitted.
  level.ScreenWidth = 640;
  level.ScreenHeight = 480;
  return true;
}

void TSystem::LoadSpecialMoves() {
  TGame& game = *GameLevel->Game;
  for (int hero = 1; hero <= 3; ++hero) {
    const std::string path = Paths.Data + "char" + std::to_string(hero) + ".smv";
    // A missing file is no error: that hero's moves stay as they are. A file that exists but
    // cannot be read, or is too short, throws instead.
    if (!platform::FileExists(path)) continue;
    const auto bytes = platform::ReadWholeFile(path);
    if (!bytes) throw platform::DataFileError("Cannot read file \"" + path + "\"");
    // Six records need 6 * 72 = 432 bytes. Checking this up front keeps every offset below inside
    // the buffer; extra bytes at the end are ignored.
    if (bytes->size() < 6u * TSpecialMove::RecordSize) {
      throw platform::DataFileError("File \"" + path + "\" is too short: six records of 72 bytes were expected");
    }
    for (int move = 1; move <= 6; ++move) {
      // Moves count from 1 but offsets from 0, so move 3 starts at byte 144.
      game.SpecialMoves[hero][move] =
          TSpecialMove::Decode(bytes->data() + (move - 1) * TSpecialMove::RecordSize, TSpecialMove::RecordSize);
    }
  }
}
