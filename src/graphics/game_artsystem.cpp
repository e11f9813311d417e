/*
 * Sets up the game window, finds or loads enemy sprite sheets, collects the slots to draw in a
 * tick, and draws labels, single tiles and shading. Screen positions arrive measured from the top
 * left corner of a 320 x 240 screen. Text and tiles are shifted by (-160, -120) before DrawText
 * and DrawTile, because DrawTile adds that offset back; x = 10 becomes -150 and lands at GL x 20.
 * Boxes go to ShadeBox unshifted, as it only doubles its coordinates.
 */
#include "graphics/game_artsystem.h"

#include <algorithm>
#include <cstdio>

#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "platform/files.h"
#include "platform/gl_context.h"
#include "platform/msgbox.h"

TArtSystem* ArtSystem = nullptr;

namespace {

// The text upper-cased, in one buffer kept for every label, so that drawing labels each tick
// allocates nothing once the buffer has grown to the longest label.
const std::string& UpperCased(const std::string& text) {
  // The next call overwrites this buffer, so the returned reference must be used before then. Only
  // a to z change; other bytes, accented letters included, pass through.
  static std::string upper;
  upper.assign(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

TArtSystem::TArtSystem() = default;

void TArtSystem::SetupForm() {
  if (Form1 == nullptr || GameLevel == nullptr) return;
  platform::Window& window = Form1->Window;
  window.ShowCursor(false);
  if (GameLevel->FullScreen == 0) {
    int usableWidth = 0;
    int usableHeight = 0;
    if (platform::UsableDisplayArea(window.NativeHandle(), &usableWidth, &usableHeight)) {
      FitWindowToDisplay(*GameLevel, usableWidth, usableHeight);
    }
    window.SetBorderless(false);
    window.SetClientSize(GameLevel->ScreenWidth, GameLevel->ScreenHeight);
    window.CentreOnDesktop();
  } else if (GameLevel->FullScreen == 1) {
    window.SetBorderless(true);
    window.SetPosition(0, 0);
    window.SetClientSize(GameLevel->ScreenWidth, GameLevel->ScreenHeight);
    window.SetCaption("!");
  }
  // The memo takes its size from the client area, so this must follow the resizing above.
  platform::Memo& memo = Form1->Memo_Loading;
  memo.Width = window.ClientWidth() - 64;
  memo.Height = window.ClientHeight() - memo.Top - 20;
  window.Repaint();
}

// Looks the sheet up by name, type 12 being "e12", and loads it on first use. Returns its first
// tile, or 0 when there is none.
int16_t TArtSystem::LoadEnemySheet(int16_t enemyType) {
  std::string name = "e";
  name += std::to_string(enemyType);
  int16_t first = 0;
  bool matched = false;
  for (int i = SheetNames.Low; i <= SheetNames.High; ++i) {
    if (SheetNames[i].str() == name) {
      first = SheetFirstTile[i];
      matched = true;
      break;
    }
  }
  if (!matched || first == 0) {
    // The enemies of that type would be drawn with whatever tiles lie at 0: say so once. A sheet
    // already known to be missing is not looked for again (enemies of its type enter all along).
    const bool known = std::find(MissingEnemySheets.begin(), MissingEnemySheets.end(), name) != MissingEnemySheets.end();
    if (!known && GameSystem != nullptr &&
        !platform::FileExists(GameSystem->Paths.Sprites + "textures/" + name + ".rsc")) {
      MissingEnemySheets.push_back(name);
      platform::ShowMessageBox("Warning", "Enemy sheet \"" + name + "\" not found!", platform::MsgIcon::Warning);
    }
    first = LoadExtraSheet(name);
    // Only enemy types with an entry are recorded (the boss types 1001 to 1008 have none).
    if (TEnemySheet* entry = EnemySheets.Find(enemyType)) {
      // Recorded even when loading failed; FirstTile is then 0.
      entry->Kind = enemyType;
      entry->FirstTile = first;
    }
  }
  return first;
}

void TArtSystem::LoadTileset(int16_t firstTile, int16_t number) { ::LoadTileset(firstTile, number); }

// Only the count is reset; old entries stay in the list but lie beyond DrawCount.
void TArtSystem::ClearDrawList() { DrawCount = 0; }

void TArtSystem::AddToDrawList(int16_t slot) {
  if (DrawCount >= DrawList.High) {
    static bool reported = false;
    if (!reported) {
      std::fprintf(stderr, "More than %d sprites to draw in one tick: the rest are left out.\n", DrawList.High);
      reported = true;
    }
    return;
  }
  // Counting up before storing puts the first slot at index 1, so the list is full when DrawCount
  // equals High.
  DrawCount += 1;
  DrawList[DrawCount] = slot;
}

void TArtSystem::DrawLabel(uint8_t align, const std::string& text, int16_t x, int16_t y, uint8_t style) {
  // DrawText has no case for other values and would start the text where it should end.
  if (align > 2) align = 0;
  const LabelColour colour = LabelStyleColour(style, GameLevel != nullptr ? GameLevel->TickCycle : 0);
  DrawText(align, static_cast<int16_t>(x - 160), static_cast<int16_t>(y - 120), colour.Red, colour.Green, colour.Blue,
           colour.Alpha, 0.8, 0, UpperCased(text), true);
}

void TArtSystem::DrawSmallText(const std::string& text, int16_t x, int16_t y) {
  DrawText(0, static_cast<int16_t>(x - 160), static_cast<int16_t>(y - 120), 1, 1, 1, 1, 0.8, 0, UpperCased(text),
           false);
}

// Keeps a fifth of the brightness: the quad's colour is 1 - 0.2 = 0.8, and the blending multiplies
// the screen by 1 - 0.8.
void TArtSystem::DarkenScreen() { MultiplyScreen(0.2, 0.2, 0.2); }

void TArtSystem::DrawShadeBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  ShadeBox(false, x1, y1, x2, y2, 0.5, 0.5, 0.5);
}

void TArtSystem::DrawTileAt(int16_t x, int16_t y, int16_t tile) {
  DrawTile(tile, false, false, x - 160, y - 120, 1, 0, 1, 1, 1, 1, tdmNormal, false, 1, 1);
}
