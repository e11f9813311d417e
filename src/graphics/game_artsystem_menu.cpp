// The menu: the title picture, the main menu, the new-game choice, the hero selection, the
// options, and the hand-overs to the first level, to the intro story and to the end of the
// program. Every screen slides its plates in and out on MenuCounter: 0 to 99 coming in, 100
// waiting for input, 101 to 114 going out, then the next screen.
#include <algorithm>
#include <array>
#include <string>

#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_player.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"

namespace {

// Runs one tick of the menu as a state machine over MenuScreen, MenuCounter and MenuItem. DrawMenu
// first draws the current screen and does what is special to it, then advances the counter, and
// the shared handling of Escape, confirm, up and down runs only if the counter stands at 100.
// Apart from the title, which switches to the main menu itself, a change of screen goes through
// StartTransition and takes effect once the counter passes 114, so the old screen stays current
// while it slides away. The quit, start and intro screens draw nothing and hand over to other
// parts of the program.
enum MenuScreens : uint8_t {
  msTitle = 0,
  msMain = 1,
  msQuit = 2,
  msNewGame = 3,
  msHeroes = 4,
  msStart = 5,
  msOptions = 6,
  msIntro = 7,
};

// Speed, strength, constitution and weapon of heroes 1 to 3.
constexpr std::array<std::array<int16_t, 4>, 3> HeroStats = {{{2, 3, 3, 1}, {3, 1, 2, 3}, {3, 2, 2, 2}}};

// Absolute tile numbers: unlike the weather code, the menu adds no SheetBase entry to its tiles.
constexpr int16_t kHeader = 2;
constexpr int16_t kItemPlate = 3;
constexpr uint8_t kLoopMusic = 1;

// Players are numbered from 1. The result is null for a number outside the table as well as for an
// empty entry, so callers must test it; the table keeps ownership.
TPlayer* PlayerNo(int p) {
  TGame& game = Game();
  return game.Players.InRange(p) ? game.Players[p].get() : nullptr;
}

// Steps up by one and goes from high back to low: with 1 to 5, a 5 becomes 1. A value below low is
// only raised by one, not brought into the range.
int16_t Wrapped(int16_t value, int16_t low, int16_t high) {
  value = static_cast<int16_t>(value + 1);
  return value > high ? low : value;
}

std::string DifficultyName(int16_t difficulty) {
  switch (difficulty) {
    case 0: return "Easy";
    case 1: return "Normal";
    case 2: return "Hard";
    default: return "";
  }
}

}  // namespace

// MenuScreen and MenuItem are left alone, so the chosen plate stays highlighted on its way out.
// MenuItemCount, however, already belongs to the next screen from here on.
void TArtSystem::StartTransition(uint8_t nextScreen, int16_t nextItem, int16_t itemCount) {
  NextMenuScreen = nextScreen;
  NextMenuItem = nextItem;
  MenuItemCount = itemCount;
  MenuCounter = 101;
  MenuIdle = 0;
}

// Items 0 and -1 are entry states of the main menu, shown as if item 1 or item 3 were selected
// until DrawMenu turns them into those numbers.
uint8_t TArtSystem::GetItemStyle(int16_t item) const {
  if (item == MenuItem || (item == 1 && MenuItem == 0) || (item == 3 && MenuItem == -1)) return 1;
  return 2;
}

void TArtSystem::DrawStatBars(int16_t x, int16_t y, const std::array<int16_t, 4>& stats) {
  for (int k = 0; k < 4; ++k) {
    Screen().TileAt(static_cast<int16_t>(x - 15), static_cast<int16_t>(y - 15 + 10 * k),
                    static_cast<int16_t>(stats[k] + 9));
  }
}

void TArtSystem::DrawMenu() {
  if (GameLevel == nullptr) return;
  TLevel& level = *GameLevel;
  TGame& game = Game();
  TScreenCanvas& screen = Screen();
  // Idle time counts only ticks with an odd TickCycle, so the limits of 80 and 100 below are not
  // plain tick counts.
  if (level.TickCycle % 2 == 1) MenuIdle = static_cast<int16_t>(MenuIdle + 1);

  // The x of item plate i: in from the right one after another, out to the left.
  auto plateX = [this](int start, int i) {
    const int c = MenuCounter;
    // The clamp at 160 makes each plate wait its turn. With start 460, plate 0 arrives at count 5
    // and plate 2 at count 9; going out, plate 0 is at 100 at count 101, while plate 1 stays at
    // 160 until count 103.
    const int x = c < 101 ? std::max(160, start - 60 * c + 120 * i) : std::min(160, 160 - 60 * (c - 100) + 120 * i);
    return static_cast<int16_t>(x);
  };
  auto items = [&](int start, int top, const std::array<std::string, 4>& labels, int count) {
    for (int i = 0; i < count; ++i) {
      const int16_t x = plateX(start, i);
      const int16_t y = static_cast<int16_t>(35 * i + top);
      screen.TileAt(x, y, kItemPlate);
      screen.Label(2, labels[i], x, y, GetItemStyle(static_cast<int16_t>(i + 1)));
    }
  };
  const bool upOrDown = game.KeyUp != 0 || game.KeyDown != 0;

  switch (MenuScreen) {
    case msTitle: {
      // Fades by a tenth per count: 0.8 at 102 and 0 at 110, shortly before the switch at 112.
      const double alpha = MenuCounter > 100 ? 1 - 0.1 * (MenuCounter - 100) : 1;
      screen.Tile(1, -160, -120, alpha, 1, 1);
      if (game.KeyConfirm != 0 && MenuCounter < 101) MenuCounter = 101;
      // This comes before the common exit past 114, so NextMenuScreen and NextMenuItem play no
      // part in leaving the title.
      if (MenuCounter == 112) {
        MenuScreen = msMain;
        MenuCounter = 0;
        MenuItem = 0;
        // The title was entered with a count of one item (the end of a video or a story):
        // the main menu has its three, however it is reached.
        MenuItemCount = 3;
      }
      if (upOrDown) MenuIdle = 0;
      if (MenuIdle == 80) {
        MenuCounter = 101;
        MenuIdle = 0;
      }
      break;
    }
    case msMain: {
      int x = 160;
      // NextMenuScreen keeps its value from the last transition, so it means something only while
      // the counter is above 100.
      if (MenuCounter > 100 && (NextMenuScreen == msQuit || NextMenuScreen == msIntro)) {
        x = 60 * (MenuCounter - 100) + 160;
      } else if (MenuCounter < 100 && MenuItem < 1) {
        // Reaches 160 exactly at count 11, where the slide is cut short, so the header does not
        // jump.
        x = 60 * MenuCounter - 500;
      }
      screen.TileAt(static_cast<int16_t>(x), 50, kHeader);
      items(460, 120, {"Start new game", "Options", "Quit", ""}, 3);
      // Returning from another menu screen selects item 1 or 2, which leaves the music playing
      // instead of starting it again.
      if (MenuCounter == 1 && MenuItem < 1) game.PlayMusic(13, kLoopMusic);
      // All plates are at rest by now, so the remaining counts up to 100 are skipped. Items 0 and
      // -1 must become real ones here, as the confirm handling knows only 1 to 3.
      if (MenuCounter == 11) {
        MenuCounter = 100;
        if (MenuItem == -1) MenuItem = 3;
        if (MenuItem == 0) MenuItem = 1;
      }
      if (upOrDown) MenuIdle = 0;
      if (MenuIdle == 100) StartTransition(msIntro, 1, 1);
      break;
    }
    case msQuit:
      GameSystem->QuitRequested = 1;
      break;
    case msNewGame:
      screen.TileAt(160, 50, kHeader);
      items(400, 120, {"Start 1P game", "Start 2P game", "Back", ""}, 3);
      if (MenuCounter == 14) MenuCounter = 100;
      break;
    case msHeroes: {
      for (int h = 1; h <= 3; ++h) DrawStatBars(static_cast<int16_t>(80 * h), 210, HeroStats[h - 1]);
      screen.SmallText("Spd", 20, 200);
      screen.SmallText("Str", 20, 210);
      screen.SmallText("Con", 20, 220);
      screen.SmallText("Wpn", 20, 230);
      const bool leavingToStart = MenuCounter > 100 && NextMenuScreen == msStart;
      screen.TileAt(static_cast<int16_t>(leavingToStart ? 60 * (MenuCounter - 100) + 160 : 160), 50, kHeader);
      const int count = std::clamp<int>(game.PlayerCount, 0, game.Players.High);
      auto takenBy = [&](int h) {
        for (int p = 1; p <= count; ++p) {
          TPlayer* player = PlayerNo(p);
          if (player != nullptr && player->HeroType == h && player->HeroConfirmed != 0) return true;
        }
        return false;
      };
      for (int h = 1; h <= 3; ++h) {
        const bool taken = takenBy(h);
        if (MenuCounter < 101 || taken) {
          // Two tiles per hero, free and taken: hero 2 uses 6 and 7. Once the screen is leaving,
          // only taken heroes are still drawn.
          screen.TileAt(static_cast<int16_t>(80 * h), 185, static_cast<int16_t>(4 + 2 * (h - 1) + (taken ? 1 : 0)));
        }
      }
      if (MenuCounter == 100 || leavingToStart) {
        for (int p = 1; p <= count; ++p) {
          TPlayer* player = PlayerNo(p);
          if (player == nullptr) continue;
          const int16_t x = static_cast<int16_t>(80 * player->HeroType);
          if (player->HeroConfirmed == 0) {
            // Each player has a row of their own, 130 for player 1 and 150 for player 2, so two
            // players pointing at the same hero do not cover each other.
            screen.Label(2, std::to_string(p), x, static_cast<int16_t>(20 * p + 110), 0);
          } else {
            screen.Label(2, "P " + std::to_string(p), x, 185, 5);
          }
        }
      }
      if (MenuCounter == 100) {
        // Judged before this tick's input, so the last confirmation is drawn as a "P" label on the
        // next tick before the transition starts.
        bool allConfirmed = true;
        for (int p = 1; p <= count; ++p) {
          TPlayer* player = PlayerNo(p);
          if (player != nullptr && player->HeroConfirmed == 0) allConfirmed = false;
        }
        for (int p = 1; p <= count; ++p) {
          TPlayer* player = PlayerNo(p);
          if (player == nullptr || player->HeroConfirmed != 0) continue;
          if (player->Left != 0 && player->HeroType > 1) {
            player->HeroType = static_cast<int16_t>(player->HeroType - 1);
            player->Left = 0;
            game.PlaySound(59);
          }
          if (player->Right != 0 && player->HeroType < 3) {
            player->HeroType = static_cast<int16_t>(player->HeroType + 1);
            player->Right = 0;
            game.PlaySound(59);
          }
          // KeyConfirm confirms every waiting player in one tick. The hero is checked anew for
          // each, so if two point at the same one, the lower number gets it and the other must
          // move.
          if ((player->Pressed[1] != 0 || game.KeyConfirm != 0) && !takenBy(player->HeroType)) {
            player->HeroConfirmed = 1;
            game.PlaySound(73);
          }
        }
        if (allConfirmed) {
          StartTransition(msStart, 1, 1);
          game.StopMusic();
        }
      }
      if (MenuCounter == 10) MenuCounter = 100;
      break;
    }
    case msStart: {
      game.LevelNumber = 1;
      // An entry stays -1 where there is no player object. Entries beyond PlayerCount may still
      // hold a hero, which is why the count is passed along with them.
      std::array<int16_t, 3> heroes = {-1, -1, -1};
      for (int p = 1; p <= 3; ++p) {
        if (TPlayer* player = PlayerNo(p)) heroes[p - 1] = player->HeroType;
      }
      game.NewGame(game.Difficulty, game.PlayerCount, heroes);
      GameSystem->LoadLevel(GameSystem->Paths.Data + "1.lvl");
      break;
    }
    case msOptions: {
      screen.TileAt(160, 50, kHeader);
      items(400, 100,
            {"Difficulty: " + DifficultyName(game.Difficulty), "Lives: " + std::to_string(game.Lives),
             "Continues: " + std::to_string(game.Continues), "Back"},
            4);
      if (MenuCounter == 100 && MenuItem >= 1 && MenuItem <= 3 && (game.KeyLeft != 0 || game.KeyRight != 0)) {
        int16_t* value = MenuItem == 1 ? &game.Difficulty : MenuItem == 2 ? &game.Lives : &game.Continues;
        const int16_t low = MenuItem == 2 ? 1 : 0;
        const int16_t high = MenuItem == 1 ? 2 : 5;
        // Left and right stop at the limits, while confirm on the same item wraps around. The
        // sound plays even when the value cannot move.
        if (game.KeyLeft != 0 && *value > low) *value = static_cast<int16_t>(*value - 1);
        if (game.KeyRight != 0 && *value < high) *value = static_cast<int16_t>(*value + 1);
        game.PlaySound(59);
        game.KeyLeft = 0;
        game.KeyRight = 0;
      }
      if (MenuCounter == 14) MenuCounter = 100;
      break;
    }
    case msIntro:
      StartStory("intro", 0);
      break;
    default:
      break;
  }

  // Both 99 and 100 hold. The title has no jump to 100, so it rests at 99 and never gets the
  // shared input below by counting.
  if (MenuCounter < 99 || MenuCounter > 100) MenuCounter = static_cast<int16_t>(MenuCounter + 1);
  if (MenuCounter > 114) {
    MenuCounter = 0;
    MenuScreen = NextMenuScreen;
    MenuItem = NextMenuItem;
  }

  if (MenuCounter != 100) return;
  if (game.KeyEscape != 0) {
    if (MenuScreen == msMain) StartTransition(msQuit, 1, 1);
    if (MenuScreen == msNewGame || MenuScreen == msHeroes) StartTransition(msMain, 1, 3);
    if (MenuScreen == msOptions) StartTransition(msMain, 2, 3);
    game.PlaySound(60);
  }
  if (game.KeyConfirm != 0) {
    if (MenuScreen == msMain) {
      if (MenuItem == 1) StartTransition(msNewGame, 1, 3);
      if (MenuItem == 2) StartTransition(msOptions, 1, 4);
      if (MenuItem == 3) StartTransition(msQuit, 0, 1);
    } else if (MenuScreen == msNewGame) {
      if (MenuItem == 1 || MenuItem == 2) {
        StartTransition(msHeroes, 1, 1);
        // MenuItem is still 1 or 2 here, because StartTransition set only NextMenuItem.
        game.PlayerCount = MenuItem;
        for (int p = 1; p <= game.PlayerCount; ++p) {
          if (TPlayer* player = PlayerNo(p)) {
            // Different starting heroes let a single KeyConfirm on the hero screen confirm all
            // players.
            player->HeroType = static_cast<int16_t>(p);
            player->HeroConfirmed = 0;
          }
        }
      }
      if (MenuItem == 3) StartTransition(msMain, 1, 3);
    } else if (MenuScreen == msOptions) {
      if (MenuItem == 1) game.Difficulty = Wrapped(game.Difficulty, 0, 2);
      if (MenuItem == 2) game.Lives = Wrapped(game.Lives, 1, 5);
      if (MenuItem == 3) game.Continues = Wrapped(game.Continues, 0, 5);
      if (MenuItem == 4) StartTransition(msMain, 2, 3);
    }
    // Cleared on every screen that gets here, the hero selection included, so the same press is
    // not taken again on the next tick.
    game.KeyConfirm = 0;
    game.PlaySound(73);
  }
  if (game.KeyUp != 0 && MenuItem > 1) {
    game.PlaySound(59);
    if (TPlayer* player = PlayerNo(1)) player->Up = 0;
    MenuItem = static_cast<int16_t>(MenuItem - 1);
  }
  // The selection stops at the first and last item. The hero screen is entered with a count of 1,
  // so up and down do nothing there.
  if (game.KeyDown != 0 && MenuItem < MenuItemCount) {
    game.PlaySound(59);
    if (TPlayer* player = PlayerNo(1)) player->Down = 0;
    MenuItem = static_cast<int16_t>(MenuItem + 1);
  }
}
