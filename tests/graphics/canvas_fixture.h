// The world scene with a recording canvas in place of the GL screen: every tile, label and
// clip a tick of the status display, the menu or a story screen draws is noted in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/game_sprites_all.h"
#include "graphics/game_artsystem_canvas.h"
#include "world_fixture.h"

namespace world_testing {

struct TDrawn {
  std::string What;  // "tile", "label", "small", "darken", "clip", "unclip"
  int Tile = 0;
  double X = 0, Y = 0, Alpha = 0, StretchX = 0, StretchY = 0;
  int Align = 0, Style = 0;
  std::string Text;
};

class RecordingCanvas : public TScreenCanvas {
 public:
  void Tile(int16_t tile, double x, double y, double alpha, double stretchX, double stretchY) override {
    Drawn.push_back({"tile", tile, x, y, alpha, stretchX, stretchY, 0, 0, ""});
  }
  void TileAt(int16_t x, int16_t y, int16_t tile) override { Drawn.push_back({"tileat", tile, double(x), double(y), 1, 1, 1, 0, 0, ""}); }
  void Label(uint8_t align, const std::string& text, int16_t x, int16_t y, uint8_t style) override {
    Drawn.push_back({"label", 0, double(x), double(y), 1, 1, 1, align, style, text});
  }
  void SmallText(const std::string& text, int16_t x, int16_t y) override {
    Drawn.push_back({"small", 0, double(x), double(y), 1, 1, 1, 0, 0, text});
  }
  void Darken() override { Drawn.push_back(Mark("darken")); }
  void Clip(int16_t, int16_t, int16_t, int16_t) override { Drawn.push_back(Mark("clip")); }
  void Unclip() override { Drawn.push_back(Mark("unclip")); }

  std::vector<TDrawn> Drawn;
  static TDrawn Mark(const char* what) {
    TDrawn d;
    d.What = what;
    return d;
  }
  // The labels drawn, in order.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const TDrawn& d : Drawn) {
      if (d.What == "label") labels.push_back(d.Text);
    }
    return labels;
  }
  const TDrawn* FindTile(int tile) const {
    for (const TDrawn& d : Drawn) {
      if ((d.What == "tile" || d.What == "tileat") && d.Tile == tile) return &d;
    }
    return nullptr;
  }
  const TDrawn* FindLabel(const std::string& text) const {
    for (const TDrawn& d : Drawn) {
      if (d.What == "label" && d.Text == text) return &d;
    }
    return nullptr;
  }
};

class CanvasFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Art().Canvas = &canvas;
  }
  void TearDown() override {
    Art().Canvas = nullptr;
    WorldFixture::TearDown();
  }

  // A hero of a type for a player, in a slot.
  THero& PutHero(int16_t slot, int player, int16_t heroType) {
    Level().SpawnObject(slot, CreateSprite(heroType), heroType, 100, 100, 0, 0, 0);
    THero& hero = *Level().HeroAt(slot);
    hero.PlayerNo = static_cast<int16_t>(player);
    TPlayer& p = *Game().Players[player];
    p.HeroType = heroType;
    p.HeroSlot = slot;
    return hero;
  }
  TEnemy& PutEnemy(int16_t slot, int16_t energy, int16_t maxEnergy) {
    Level().SpawnObject(slot, std::make_unique<TEnemy>(), 101, 150, 100, 0, 0, 0);
    TEnemy& enemy = *Level().EnemyAt(slot);
    enemy.Energy = energy;
    enemy.MaxEnergy = maxEnergy;
    return enemy;
  }

  RecordingCanvas canvas;
};

}  // namespace world_testing
