// The sample data's level files, data/<n>.lvl: what a level holds, and the writer every level
// generator uses. A level lists only the entries it fills; the writer pads every table to its
// full size (128 sprites, 48 backgrounds, 32 walls, 300 script entries).
#pragma once

#include <string>
#include <vector>

namespace datagen {

struct SpriteEntry {
  int Slot;
  int Kind;
  std::string Name;
  int X, Y, Z;
  bool MirrorX;
  std::vector<std::string> ClassLines;
};

struct Background {
  std::string Name;
  int Image, X, Y, Layer, ParallaxX, ParallaxY, Animation;
};

struct Wall {
  std::string Name;
  int Kind;
  bool Solid;
  int X1, Y1, X2, Y2;
};

struct Entry {
  int Command;
  std::string Name;
  int P1 = 0, P2 = 0, P3 = 0;
};

struct Level {
  std::string Title;
  std::string Description;
  int TextureSet = 1;
  int Music = 0;
  std::vector<SpriteEntry> Sprites;
  std::vector<Background> Backgrounds;
  std::vector<Wall> Walls;
  std::vector<Entry> Script;
};

// Writes the level file; a level whose lists do not fit the tables is an error.
void WriteLevel(const std::string& path, const Level& level);
// A strip of equal pictures side by side, one background entry each.
void AddStrip(std::vector<Background>& list, const std::string& name, int image, int width, int count, int y,
              int layer, int parallaxX, int parallaxY);

}  // namespace datagen
