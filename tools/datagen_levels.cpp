// The sample levels data/1.lvl and data/2.lvl: every entry of the format is present (128
// sprites, 48 backgrounds, 32 walls, 300 script entries), with a "_STARTUP" label, backdrops
// with parallax, the walls of the walk band, and the sprites that carry lines of their own
// (containers, pattern sprites and event lines).
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen.h"
#include "datagen_level_file.h"

namespace datagen {
namespace {

std::string Flag(bool value) { return value ? "TRUE" : "FALSE"; }

}  // namespace

void WriteLevel(const std::string& path, const Level& level) {
  if (level.Backgrounds.size() > 48 || level.Walls.size() > 32 || level.Script.size() > 300) {
    throw std::runtime_error("sample level " + path + " does not fit the tables");
  }
  std::vector<std::string> lines = {level.Title, level.Description, std::to_string(level.TextureSet),
                                    std::to_string(level.Music), "0", "0"};
  for (int slot = 1; slot <= 128; ++slot) {
    const SpriteEntry* sprite = nullptr;
    for (const SpriteEntry& s : level.Sprites) {
      if (s.Slot == slot) sprite = &s;
    }
    if (sprite == nullptr) {
      lines.insert(lines.end(), {"0", "", "0", "0", "0", "FALSE", "FALSE"});
      continue;
    }
    lines.insert(lines.end(), {std::to_string(sprite->Kind), sprite->Name, std::to_string(sprite->X),
                               std::to_string(sprite->Y), std::to_string(sprite->Z), Flag(sprite->MirrorX),
                               "FALSE"});
    lines.insert(lines.end(), sprite->ClassLines.begin(), sprite->ClassLines.end());
  }
  for (std::size_t i = 0; i < 48; ++i) {
    const Background b = i < level.Backgrounds.size() ? level.Backgrounds[i] : Background{"", 0, 0, 0, 0, 1, 1, 0};
    lines.insert(lines.end(), {b.Name, std::to_string(b.Image), std::to_string(b.X), std::to_string(b.Y),
                               std::to_string(b.Layer), std::to_string(b.ParallaxX), std::to_string(b.ParallaxY),
                               std::to_string(b.Animation)});
  }
  for (std::size_t i = 0; i < 32; ++i) {
    const Wall w = i < level.Walls.size() ? level.Walls[i] : Wall{"", 0, false, 0, 0, 0, 0};
    lines.insert(lines.end(), {w.Name, std::to_string(w.Kind), Flag(w.Solid), std::to_string(w.X1),
                               std::to_string(w.Y1), std::to_string(w.X2), std::to_string(w.Y2)});
  }
  for (std::size_t i = 0; i < 300; ++i) {
    const Entry e = i < level.Script.size() ? level.Script[i] : Entry{0, ""};
    lines.insert(lines.end(), {std::to_string(e.Command), e.Name, std::to_string(e.P1), std::to_string(e.P2),
                               std::to_string(e.P3)});
  }
  WriteText(path, lines);
}

void AddStrip(std::vector<Background>& list, const std::string& name, int image, int width, int count, int y,
              int layer, int parallaxX, int parallaxY) {
  for (int i = 0; i < count; ++i) list.push_back({name, image, i * width, y, layer, parallaxX, parallaxY, 0});
}

namespace {

// Both levels use the street tileset (level/textures/1.*): 1 night sky 256 x 128, 2 skyline
// 256 x 96, 3 street floor 256 x 64, 4 building front 128 x 128, 6 lamp post, 7 crate,
// 11 pillar in front, 12 cloud band, 15 window row, 17/18 neon sign lit and dim, 19 to 22
// flood water, 23 steel rail, 24 to 26 the breakable crate whole, cracked and split.
//
// Weather and camera: the harbour lies in the rain (environment 3) with its clouds drifting and
// wrapping; the roofs stand flooded (environment 1, water with fog), their water drifting, and
// the camera pans over them before play starts. A crane beam hangs in front of the first lamp,
// so a picture of the start view shows backdrop, lamp and beam laid over one another.
Level HarbourLevel() {
  Level level;
  level.Title = "Harbour Gate";
  level.Description =
      "The night ferry never came back. Walk the harbour wall, break through the gate and find out who cut the "
      "lights.";
  level.TextureSet = 1;
  level.Music = 1;
  level.Sprites = {
      {10, 499, "CRATE", 420, 200, 0, false, {"1", "24"}},
      {11, 499, "CRATE", 860, 215, 0, false, {"41", "24"}},
      {20, 9999, "LAMP", 300, 140, 0, false, {"6", "0"}},  // still pictures: the next tile is the crate
      {21, 9999, "LAMP", 700, 140, 0, true, {"6", "0"}},
      {22, 9999, "BARREL", 560, 150, 0, false, {"8", "0"}},
      {30, 10000, "GATELINE", 950, 180, 0, false, {"0", "GATE", "TRUE"}},
  };
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "CLOUDS", 12, 256, 3, 8, 0, 4, 0);
  AddStrip(b, "SKYLINE", 2, 256, 5, 32, 0, 3, 0);
  AddStrip(b, "HARBOUR", 4, 128, 12, 2, 0, 1, 1);
  AddStrip(b, "QUAY", 3, 256, 6, 128, 0, 1, 1);
  AddStrip(b, "QUAY", 3, 256, 6, 192, 0, 1, 1);
  AddStrip(b, "PILLARS", 11, 480, 4, 150, 1, 5, 1);
  b.push_back({"NEON", 17, 40, 40, 0, 1, 1, 2});  // blinks: lit for two ticks, dim for two
  b.push_back({"CRANEBEAM", 23, 182, 145, 1, 1, 1, 0});  // ends at 310, over the lamp's left half
  b.push_back({"CRANEBEAM", 23, 246, 145, 1, 1, 1, 0});
  level.Walls = {
      // The walk band reaches past the level's left edge, where waves entering from the left
      // are placed.
      {"BACK", 2, true, -200, 130, 1600, 130},
      {"FRONT", 1, true, -200, 235, 1600, 235},
      {"BOLLARD", 5, true, 600, 180, 620, 188},
      {"GATE", 5, true, 1000, 130, 1010, 235},
  };
  level.Script = {
      {1, "_STARTUP"},
      {21, "", 0, 700},
      {22, "", 0, 0},
      {76, "", 3},  // rain
      {83, "", 1, 60, 190},
      {83, "", 2, 60, 215},
      {74, "", 2, 480, 205},   // energy item 2 on the quay
      {74, "", 23, 660, 200},  // weapon 3 (contents 23 = item 1003)
      {78, "CLOUDS", -1, 0},
      {81, "CLOUDS", 768},
      {92, ""},
      {54, "", 0},
      // The first wave walks in from the right some five seconds into play, once the start
      // view has been seen.
      {11, "", 100},
      {8, "WAVE1", 0, 3, 6},
      {9, ""},
      {34, "DOCKS", 1},  // player 1's hero speaks once the first wave is down
      {54, "", 0},
      {8, "WAVE2", 0, 2, 0},
      {10, "", 2},
      {11, "", 20},
      {9, ""},
      {21, "", 0, 1200},
      {54, "", 0},
      {71, ""},  // the event line at the gate takes over
      {1, "GATE"},
      {47, "GATELINE"},
      {42, "GATE"},
      {8, "BOSSWAVE", 0, 1, 1},
      {9, ""},
      {13, ""},
      {53, "", 2},
      {2, "WAVE1"},
      {15, "", 2},  // small aliens
      {17, "Dockhand"},
      {19, "", 100},
      {71, ""},
      {2, "WAVE2"},
      {15, "", 2},
      {20, "", 1},
      {71, ""},
      {2, "BOSSWAVE"},
      {15, "", 5},
      {16, ""},
      {17, "Harbourmaster"},
      {19, "", 1000},
      {71, ""},
  };
  return level;
}

Level RooftopLevel() {
  Level level;
  level.Title = "Rooftops";
  level.Description = "Up on the roofs the wind is cold and the trail is fresh.";
  level.TextureSet = 1;
  level.Music = 2;
  level.Sprites = {
      {5, 9999, "CHIMNEY", 500, 150, 0, false, {"6", "0"}},
      {6, 9999, "SIGN", 780, 145, 0, false, {"9", "0"}},
  };
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "CLOUDS", 12, 256, 3, 10, 0, 4, 0);
  AddStrip(b, "SKYLINE", 2, 256, 4, 40, 0, 2, 0);
  AddStrip(b, "WINDOWS", 15, 256, 5, 70, 0, 1, 1);
  AddStrip(b, "ROOF", 3, 256, 5, 128, 0, 1, 1);
  AddStrip(b, "ROOF", 3, 256, 5, 192, 0, 1, 1);
  // Two rows of flood water over the roof, shimmering through four phases.
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 10; ++i) b.push_back({"FLOOD", 19, i * 128, 168 + row * 32, 0, 1, 1, 6});
  }
  level.Walls = {
      {"BACK", 2, true, 0, 140, 1200, 140},
      {"FRONT", 1, true, 0, 232, 1200, 232},
  };
  level.Script = {
      {1, "_STARTUP"},
      // No pickups here: on the flooded roof an item lying in the water is hidden below the
      // water line.
      {21, "", 0, 900},
      {22, "", 0, 0},
      {76, "", 1},  // flooded: water and fog
      {83, "", 1, 60, 190},
      {83, "", 2, 60, 215},
      {78, "CLOUDS", -1, 0},
      {81, "CLOUDS", 768},
      {78, "FLOOD", -1, 0},
      {81, "FLOOD", 1280},
      {92, ""},
      // A look over the roofs and back before the fight.
      {43, "", 6, 0},
      {65, "", 420, 0},
      {66, ""},
      {43, "", 12, 0},
      {65, "", 0, 0},
      {66, ""},
      {54, "", 0},
      {8, "ROOFWAVE", 0, 2, 2},
      {9, ""},
      {68, "ROOFCLEAR"},
      {13, ""},
      {53, "", 3},  // on to the depot
      {2, "ROOFWAVE"},
      {15, "", 4},
      {19, "", 150},
      {71, ""},
  };
  return level;
}

}  // namespace

void GenerateLevels(const std::string& root) {
  WriteLevel(root + "data/1.lvl", HarbourLevel());
  WriteLevel(root + "data/2.lvl", RooftopLevel());
}

}  // namespace datagen
