// The status display: a panel per player at the top of the screen, the "ESC to skip" hint, the
// go prompt and the boss bar. Also the GL canvas the screens of the art system draw on.
#include <algorithm>
#include <string>

#include "actors/game_sprites.h"
#include "actors/game_sprites_all.h"
#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_player.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"

namespace {

// Tile takes positions from the centre of the 320 x 240 screen, while the label, text and clip
// calls count from its top-left corner: tile x -150 and label x 10 are the same column. All but
// Tile and the clip calls go through the global ArtSystem, which must be set before anything is
// drawn.
class TGLCanvas : public TScreenCanvas {
 public:
  void Tile(int16_t tile, double x, double y, double alpha, double stretchX, double stretchY) override {
    DrawTile(tile, false, false, x, y, 1, 0, 1, 1, 1, alpha, tdmNormal, false, stretchX, stretchY);
  }
  void TileAt(int16_t x, int16_t y, int16_t tile) override { ArtSystem->DrawTileAt(x, y, tile); }
  void Label(uint8_t align, const std::string& text, int16_t x, int16_t y, uint8_t style) override {
    ArtSystem->DrawLabel(align, text, x, y, style);
  }
  void SmallText(const std::string& text, int16_t x, int16_t y) override { ArtSystem->DrawSmallText(text, x, y); }
  void Darken() override { ArtSystem->DarkenScreen(); }
  void Clip(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override { SetClip(x1, y1, x2, y2); }
  void Unclip() override { ClearClip(); }
};

TGLCanvas glCanvas;

// A bar's share of full length. Energies above the maximum draw a full bar, and a maximum of 0
// or below draws none, so a bar never runs past its plate.
double Fraction(double value, double full) {
  if (full <= 0) return 0;
  // Energy below zero gives an empty bar too, never a negative stretch.
  return std::clamp(value / full, 0.0, 1.0);
}

// Tile numbers of the system sheet's status pictures, from the sheet's base.
constexpr int16_t kPanelPlate = 139;
constexpr int16_t kEnergyBar = 140;
constexpr int16_t kAmmoBar = 141;
constexpr int16_t kGaugeBar = 142;
constexpr int16_t kGaugeLowBar = 143;
constexpr int16_t kPowerBar = 144;
constexpr int16_t kSmallPlate = 145;
constexpr int16_t kBossPlate = 146;

// What one panel shows this tick. DrawHud settles it by overwriting: Score replaces Bars, and
// Lives replaces both.
enum class PanelShows { Bars, Score, Lives };

}  // namespace

TScreenCanvas& TArtSystem::Screen() { return Canvas != nullptr ? *Canvas : glCanvas; }

// Only stores the boss; DrawBossBar reads its energy afresh from the slot at each call and drops
// the slot once the boss is gone or dead.
void TArtSystem::SetBossBar(int16_t slot, int16_t maxEnergy, const std::string& name) {
  BossSprite = slot;
  BossMaxEnergy = maxEnergy;
  BossName = name;
}

// Besides drawing, this counts down the combo, score, life and target timers, so it must run once
// a tick: a second call would make them run out twice as fast.
void TArtSystem::DrawHud() {
  if (GameLevel == nullptr) return;
  TLevel& level = *GameLevel;
  TGame& game = *level.Game;
  TScreenCanvas& screen = Screen();
  const int16_t base = SheetBase[1];
  auto tile = [&](int16_t offset, double x, double y, double alpha, double stretchX) {
    screen.Tile(static_cast<int16_t>(base + offset), x, y, alpha, stretchX, 1);
  };

  const int count = std::clamp<int>(game.PlayerCount, 0, game.Players.High);
  for (int i = 1; i <= count; ++i) {
    TPlayer* player = game.Players[i].get();
    if (player == nullptr || !player->IsActive()) continue;
    THero* hero = level.HeroAt(player->HeroSlot);
    // The panel's left edge in centre units: -150 and 10 for up to two players, -155, -50 and 55
    // for three. Labels add 160 to it, so "Lives:" at px + 168 starts at 18 for the first of two
    // players.
    const int px = game.PlayerCount < 3 ? (i - 1) * 160 - 150 : (i - 1) * 105 - 155;

    if (player->ComboTimer > 0) player->ComboTimer = static_cast<int16_t>(player->ComboTimer - 1);
    if (player->ComboTimer == 0) player->ComboKills = 0;

    PanelShows shows = PanelShows::Bars;
    if (player->ScoreTimer > 0) {
      // The timer runs on even when the lives take the panel below, so a score popup can pass
      // unseen.
      player->ScoreTimer = static_cast<int16_t>(player->ScoreTimer - 1);
      shows = PanelShows::Score;
    }
    // Without a hero in its slot there are no bars to show: the lives stand in for them.
    if (hero == nullptr || hero->Energy == 0 || hero->State == 11 || game.State == gsLevelCompleted) {
      shows = PanelShows::Lives;
    }
    if (player->LifeTimer > 0) {
      player->LifeTimer = static_cast<int16_t>(player->LifeTimer - 1);
      shows = PanelShows::Lives;
    }

    // The hero is not null here or in the score branch, since a missing hero has already forced
    // Lives.
    if (shows == PanelShows::Bars) {
      tile(kPanelPlate, px - 1, -111, 0.7, 1);
      tile(kEnergyBar, px, -110, 1, Fraction(hero->Energy, hero->MaxEnergy));
      // The warning level depends on the hero type; types other than 1 and 2 keep the normal gauge
      // picture.
      const bool low = (player->HeroType == 1 && hero->Gauge < 48) || (player->HeroType == 2 && hero->Gauge < 30);
      tile(low ? kGaugeLowBar : kGaugeBar, px + 20, -101, 1, Fraction(hero->Gauge, 100));
      // Noted before the slot can be cleared below, so the ammo bar returns on the tick after the
      // target goes, not on the same one.
      const bool hadTarget = player->TargetSlot > 0;
      if (hadTarget) {
        TSprite* target = level.SpriteAt(player->TargetSlot);
        if (target != nullptr && target->Kind >= 101 && target->Kind <= 499) {
          TEnemy* enemy = level.EnemyAt(player->TargetSlot);
          // Without an enemy in the slot the maximum is 0, and Fraction then gives an empty bar.
          const double full = enemy != nullptr ? enemy->MaxEnergy : 0;
          tile(kSmallPlate, px + 19, -91, 0.7, 1);
          // The factor 0.8 fits the bar to the smaller plate: a target at half energy is drawn at
          // 0.4 of the picture's length.
          tile(kEnergyBar, px + 20, -90, 1, Fraction(target->Energy, full) * 0.8);
          player->TargetTimer -= 1;
          if (player->TargetTimer <= 0) player->TargetSlot = 0;
        } else {
          player->TargetSlot = 0;
        }
      }
      if (!hadTarget && hero->Weapon > 0) {
        tile(kSmallPlate, px + 19, -91, 0.7, 1);
        tile(kAmmoBar, px + 20, -90, 1, Fraction(hero->Ammo, TGame::WeaponMaxAmmo(hero->Weapon)) * 0.8);
      }
      // The cap is written back to the hero, so it limits the stored power and not just the bar.
      if (hero->Power > 300) hero->Power = 300;
      tile(kPowerBar, px + 20, -97, 1, Fraction(hero->Power, 300));
    } else if (shows == PanelShows::Score) {
      screen.Label(1, "+ " + std::to_string(player->ScorePopup), static_cast<int16_t>(px + 252), 8, lsRed);
      screen.Label(1, std::to_string(player->Score), static_cast<int16_t>(px + 252), 24, lsGold);
    } else if (hero != nullptr && hero->State == 14 && hero->Phase > 0) {
      if (hero->Phase >= 221) {
        screen.Label(2, "Game Over", static_cast<int16_t>(px + 210), 16, lsRed);
      } else {
        screen.Label(0, "Continue?", static_cast<int16_t>(px + 162), 8, lsLightGrey);
        screen.Label(1, std::to_string(game.ContinuesLeft), static_cast<int16_t>(px + 258), 8, lsRed);
        // The number blinks and falls by one every 20 phases: 10 at phase 1, 8 at phase 40, 1 at
        // phase 199. It stops at 200, before a 0 could show.
        if (level.TickCycle < 4 && hero->Phase < 200) {
          screen.Label(2, std::to_string(10 - hero->Phase / 20), static_cast<int16_t>(px + 210), 24, lsGold);
        }
      }
    } else {
      screen.Label(0, "Lives:", static_cast<int16_t>(px + 168), 16, lsGold);
      screen.Label(1, std::to_string(player->Lives), static_cast<int16_t>(px + 253), 16, lsRed);
    }
  }

  if (!level.Attributes.EscapeEvent.empty() && level.TickCycle < 5) screen.Label(1, "ESC to skip", 300, 40, lsGrey);
  if (GoKind >= 0) DrawGoMessage();
  if (BossSprite >= 0) DrawBossBar();
}

void TArtSystem::DrawBossBar() {
  // Slot 0 and negative slots are never looked up; they count as no boss.
  TSprite* boss = BossSprite >= 1 && GameLevel != nullptr ? GameLevel->SpriteAt(BossSprite) : nullptr;
  if (boss == nullptr || !boss->IsEnemy()) {
    BossSprite = -1;
    return;
  }
  TScreenCanvas& screen = Screen();
  const int16_t base = SheetBase[1];
  screen.Tile(static_cast<int16_t>(base + kBossPlate), -151, 109, 0.7, 1, 1);
  // A full bar is 2.97 times the picture's length, and half energy gives 1.485.
  screen.Tile(static_cast<int16_t>(base + kEnergyBar), -150, 110, 1, Fraction(boss->Energy, BossMaxEnergy) * 2.97,
              0.95);
  screen.SmallText(BossName.str(), 10, 224);
  // Checked after drawing, so a beaten boss still shows its empty bar for one last tick.
  if (boss->Energy < 1) BossSprite = -1;
}
