// The overlays drawn over the scene during play. The banners share one timing: the state's
// counter rises by one a tick from 0 to 5 (sliding in), holds at 5 until the game's tick moves
// it to 100 on a key, then rises again while the banner slides out; at its last value the
// overlay switches the game state. Positions are top-left units of the 320 x 240 screen.
#include <algorithm>
#include <string>

#include "actors/game_sprites_all.h"
#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_screens.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"

namespace {

constexpr int16_t kSampleGo = 9;


int16_t Raise(int16_t& counter) { return counter = static_cast<int16_t>(counter + 1); }

template <typename F>
void ForEachActivePlayer(F&& action) {
  TGame& game = Game();
  for (int i = 1; i <= game.PlayerCount && game.Players.InRange(i); ++i) {
    if (game.Players[i]->IsActive()) action(i, *game.Players[i]);
  }
}

// The main menu as the game-over banner and a "yes" to the quit question open it: sliding in
// its main screen with "Quit" marked.
void ReturnToMenu(TArtSystem& art) {
  TGame& game = Game();
  art.DarkenScreen();
  game.State = gsMenu;
  GameScreens().LoadTileset(1, 0);
  art.StartTransition(1, 3, 3);
  art.MenuScreen = 1;
  art.MenuItem = -1;
  art.MenuCounter = 0;
  game.ControlEnabled = 1;
}

// The banners' slide: in from the left over ticks 1 to 5, held at the centre, out to the right
// from 100 on. Moves the counter on and gives the banner's centre for this tick; false on a
// counter between the hold and the slide-out, where nothing is drawn.
bool SlideBanner(int16_t step, int16_t start, int16_t& p) {
  int16_t& c = Game().StateTicks;
  p = 160;
  if (c == 5) return true;
  if (c >= 5 && c <= 99) return false;
  Raise(c);
  p = static_cast<int16_t>(c < 6 ? step * c - start : (c - 100) * step + 160);
  return true;
}

}  // namespace

void TArtSystem::DrawLevelTitle() {
  TGame& game = Game();
  int16_t& c = game.StateTicks;
  const double v = c < 70 ? 0.2 : 0.2 + (c - 70) * 0.2;
  MultiplyScreen(v, v, v);
  Raise(c);
  const int16_t p = static_cast<int16_t>(c < 6 ? 60 * c - 140 : c <= 69 ? 160 : (c - 70) * 60 + 160);
  const TLevelAttributes& attributes = GameLevel->Attributes;
  DrawLabel(2, attributes.Title, p, 80, lsRed);
  // The description comes in from the right and leaves to the left; it ends at its first
  // empty line.
  for (int i = 1; i <= attributes.DescriptionLines.Count; ++i) {
    const std::string& line = attributes.DescriptionLines[i];
    if (line.empty()) break;
    DrawLabel(2, line, static_cast<int16_t>(320 - p), static_cast<int16_t>(20 * i + 100), lsGold);
  }
  if (c == 76) game.State = gsPlay;
}

void TArtSystem::DrawLevelCompleted() {
  TGame& game = Game();
  int16_t& c = game.StateTicks;  // raised by the game's tick before the call
  const double f = c > 10 ? 0.3 : 0.03 * c;
  MultiplyScreen(1 - f, 1 - 2 * f, 1 - 2 * f);

  int16_t p = static_cast<int16_t>(c > 7 ? 160 : 384 - 32 * c);
  DrawShadeBox(static_cast<int16_t>(p - 80), 50, static_cast<int16_t>(p + 80), 70);
  DrawLabel(2, "Level Completed!", p, 60, lsGold);

  // One plate per player with the hero's name, each a little after the one above.
  if (c > 10) {
    ForEachActivePlayer([&](int i, TPlayer& player) {
      const int16_t y = static_cast<int16_t>(25 * i + 70);
      const int16_t q = static_cast<int16_t>(std::min((c - 10) * 32 - 64 - 72 * (i - 1), 160));
      DrawShadeBox(static_cast<int16_t>(q - 120), static_cast<int16_t>(y - 10), static_cast<int16_t>(q + 120),
                   static_cast<int16_t>(y + 10));
      if (const THero* hero = GameLevel->HeroAt(player.HeroSlot)) {
        DrawLabel(0, hero->Name.str(), static_cast<int16_t>(q - 100), y, lsGold);
      }
    });
  }
  if (c >= 31 && c <= 57) {
    ForEachActivePlayer([&](int i, TPlayer& player) {
      if (c > 3 * (i - 1) + 26) DrawLabel(1, std::to_string(player.Score), 260, static_cast<int16_t>(25 * i + 70), lsWhite);
    });
  }
  if (c > 50) {
    p = static_cast<int16_t>(c > 57 ? 160 : 384 - (c - 50) * 32);
    DrawShadeBox(static_cast<int16_t>(p - 120), 170, static_cast<int16_t>(p + 120), 190);
    DrawLabel(0, "Bonus:", static_cast<int16_t>(p - 100), 180, lsGold);
    if (c < 58) DrawLabel(1, std::to_string(game.LevelBonus), static_cast<int16_t>(p + 100), 180, lsWhite);
  }
  if (c > 57) {
    // The bonus is paid out in ten steps of 500 to every player, whatever it held.
    if (c >= 71 && c <= 80) {
      game.LevelBonus = static_cast<int16_t>(game.LevelBonus - 500);
      ForEachActivePlayer([](int, TPlayer& player) { player.AddScore(500); });
    }
    ForEachActivePlayer([&](int i, TPlayer& player) {
      DrawLabel(1, std::to_string(player.Score), 260, static_cast<int16_t>(25 * i + 70), lsWhite);
    });
    DrawLabel(1, std::to_string(game.LevelBonus), 260, 180, lsWhite);
  }
  if (c > 90) {
    const int16_t y = static_cast<int16_t>(c > 95 ? 215 : 240 - 5 * (c - 90));
    DrawShadeBox(140, static_cast<int16_t>(y - 10), 180, static_cast<int16_t>(y + 10));
    DrawLabel(2, "Ok", 160, y, lsRed);
  }
  if (c > 105) c = 105;
}

void TArtSystem::ShowGoMessage(int16_t kind) {
  GoKind = kind;
  GoTimer = 30;
}

void TArtSystem::DrawGoMessage() {
  const int16_t t = static_cast<int16_t>(GoTimer - 1);
  GoTimer = t;
  const bool blinkOn = t % 6 > 2;
  switch (GoKind) {
    case gmGoRight:
      if (blinkOn) {
        DrawShadeBox(268, 90, 312, 110);
        DrawLabel(2, "go >", 290, 100, lsGold);
      }
      break;
    case gmGoLeft:
      if (blinkOn) {
        DrawShadeBox(8, 90, 52, 110);
        DrawLabel(2, "go >", 30, 100, lsGold);
      }
      break;
    case gmReady: {
      const int16_t p = static_cast<int16_t>(t >= 25 && t <= 30   ? 32 * (30 - t)
                                             : t >= 10 && t <= 15 ? 320 - 32 * (15 - t)
                                                                  : 160);
      DrawShadeBox(static_cast<int16_t>(p - 45), 90, static_cast<int16_t>(p + 45), 110);
      DrawLabel(2, t > 15 ? "ready?" : "kick ass!", p, 100, lsGold);
      break;
    }
    default: break;
  }
  if ((GoKind == gmGoRight || GoKind == gmGoLeft) && t % 6 == 5) Game().PlaySound(kSampleGo);
  if (t == 0) GoKind = gmNone;
}

// The red dimming under the pause, game-over and quit banners: deepening while they slide in,
// lifting while they slide out.
void TArtSystem::DimForPause() {
  const int16_t c = Game().StateTicks;
  const double x = c < 100 ? 0.1 * c : 0.5 - 0.1 * (c - 100);
  MultiplyScreen(1 - x, 1 - 1.5 * x, 1 - 1.5 * x);
}

void TArtSystem::DrawPause() {
  DimForPause();
  int16_t p = 160;
  if (SlideBanner(40, 40, p)) {
    DrawShadeBox(static_cast<int16_t>(p - 80), 110, static_cast<int16_t>(p + 80), 130);
    DrawLabel(2, "game paused", p, 120, lsGold);
  }
  if (Game().StateTicks == 105) Game().State = gsPlay;
}

void TArtSystem::DrawGameOver() {
  DimForPause();
  int16_t p = 160;
  if (SlideBanner(40, 40, p)) {
    DrawShadeBox(static_cast<int16_t>(p - 80), 110, static_cast<int16_t>(p + 80), 130);
    DrawLabel(2, "Game Over", p, 120, lsRed);
  }
  if (Game().StateTicks == 105) ReturnToMenu(*this);
}

void TArtSystem::DrawQuitDialog() {
  DimForPause();
  int16_t p = 160;
  if (SlideBanner(60, 140, p)) {
    DrawShadeBox(static_cast<int16_t>(p - 100), 100, static_cast<int16_t>(p + 100), 120);
    DrawLabel(2, "quit current game?", p, 110, lsRed);
    DrawShadeBox(static_cast<int16_t>(p - 40), 130, static_cast<int16_t>(p + 40), 170);
    DrawLabel(2, "yes", p, 140, GetItemStyle(1));
    DrawLabel(2, "no", p, 160, GetItemStyle(2));
  }
  if (Game().StateTicks != 105) return;
  // Only "yes" leaves the game; anything else goes back to play.
  if (MenuItem == 1) {
    ReturnToMenu(*this);
  } else {
    Game().State = gsPlay;
  }
}

void TArtSystem::DrawMessageBox() {
  TGame& game = Game();
  int16_t& c = game.StateTicks;
  // The speaker plate comes in from the left and the body from the right; they leave the other
  // way round. At the hold both sit centred.
  int16_t sx = 160;
  int16_t bx = 160;
  if (c < 5) {
    Raise(c);
    sx = static_cast<int16_t>(50 * c - 90);
    bx = static_cast<int16_t>(410 - 50 * c);
  } else if (c > 99) {
    Raise(c);
    sx = static_cast<int16_t>(50 * c - 4840);
    bx = static_cast<int16_t>(5160 - 50 * c);
  }
  const int16_t n = std::clamp<int16_t>(MessageLineCount, 0, static_cast<int16_t>(MessageLines.Count));
  const int16_t top = static_cast<int16_t>(220 - 20 * n);
  DrawShadeBox(static_cast<int16_t>(sx - 140), static_cast<int16_t>(top - 16), static_cast<int16_t>(sx + 140),
               static_cast<int16_t>(top - 5));
  DrawSmallText(MessageTitle.str(), static_cast<int16_t>(sx - 130), static_cast<int16_t>(top - 10));
  DrawShadeBox(static_cast<int16_t>(bx - 140), top, static_cast<int16_t>(bx + 140), static_cast<int16_t>(top + 20 * n));
  for (int i = 1; i <= n; ++i) {
    DrawLabel(0, MessageLines[i].str(), static_cast<int16_t>(bx - 130), static_cast<int16_t>(top + 10 + 20 * (i - 1)),
              lsGold);
  }
  if (c == 106) game.State = gsPlay;
}
