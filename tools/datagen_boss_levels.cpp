// The campaign's boss levels 5 to 7, each ending in the level-completed screen and the next:
//   5 Alien Lair    a warrior falls in, a second one lands, then the scythe alien jumps in
//   6 Flooded Hall  the hydra waits on the right with a tentacle beside it; then the spider
//                   walks in
//   7 Hangar        at the level's left end the spider drops in again and retreats when badly
//                   hurt; then the mech walks in, calling marines, with the grenade launcher
//                   stand to the left
// All three use the street tileset (level/textures/1.*: 1 night sky, 2 skyline, 3 floor,
// 4 building front, 7 crate, 8 barrel, 11 pillar, 15 window row, 19 to 22 flood water, 23 rail)
// with the camera held still, so each fight has one stage.
#include <string>

#include "datagen.h"
#include "datagen_bosses.h"
#include "datagen_level_file.h"

namespace datagen {
namespace {

// Script type numbers of the bosses and kinds these levels bring on.
constexpr int kWarrior = 3;
constexpr int kScythe = 7;
constexpr int kTentacle = 8;
constexpr int kHydra = 10;
constexpr int kMarine = 11;
constexpr int kMech = 13;
constexpr int kSpider = 16;

// Spawn modes.
constexpr int kStand = 0;
constexpr int kDrop = 2;
constexpr int kBossEntrance = 8;
constexpr int kBossEntrance2 = 13;
constexpr int kLeapIn = 15;

// The heroes' start, the still camera, the title card and the go prompt.
void AddStart(Level& level, int environment) {
  level.Script.insert(level.Script.end(), {
      {1, "_STARTUP"},
      {44, "", 0, 0},  // the camera stands at the level's left end
      {83, "", 1, 60, 180},
      {83, "", 2, 60, 205},
  });
  if (environment > 0) level.Script.push_back({76, "", environment});
  level.Script.insert(level.Script.end(), {{92, ""}, {54, "", 0}, {11, "", 20}});
}

// A definition block for one boss with its bar, its name and, for the entrances that need one,
// its place.
void AddBossBlock(Level& level, const std::string& block, int type, const std::string& name, int x = -1, int y = -1) {
  level.Script.insert(level.Script.end(), {{2, block}, {15, "", type}, {16, ""}, {17, name}});
  if (x >= 0) level.Script.push_back({18, "", x, y});
  level.Script.push_back({71, ""});
}

// The floor band from the back edge at y 130 to the front edge at y `front`, across the level.
void AddBand(Level& level, int front) {
  level.Walls.push_back({"BACK", 2, true, -100, 130, 1000, 130});
  level.Walls.push_back({"FRONT", 1, true, -100, front, 1000, front});
}

Level AlienLair() {
  Level level;
  level.Title = "Alien Lair";
  level.Description = "Beneath the depot the walls are warm and wet. Something big is breathing down there.";
  level.TextureSet = 1;
  level.Music = 5;
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "WALLS", 4, 128, 4, 2, 0, 1, 1);
  AddStrip(b, "FLOOR", 3, 256, 2, 128, 0, 1, 1);
  AddStrip(b, "FLOOR", 3, 256, 2, 192, 0, 1, 1);
  AddStrip(b, "PILLARS", 11, 240, 2, 150, 1, 1, 1);
  AddBand(level, 235);
  AddStart(level, 0);
  level.Script.insert(level.Script.end(), {
      {8, "WARRIOR", 0, 1, kDrop},       // falls in somewhere in view
      {9, ""},
      {8, "WARRIOR2", 0, 1, kLeapIn},    // lands at once
      {9, ""},
      {8, "SCYTHE", 0, 1, kBossEntrance},  // lands 240 left and 40 down, at (280, 190)
      {9, ""},
      {13, ""},
      {53, "", 6},
  });
  AddBossBlock(level, "WARRIOR", kWarrior, "Alien Warrior");
  AddBossBlock(level, "WARRIOR2", kWarrior, "Alien Warrior", 240, 190);
  AddBossBlock(level, "SCYTHE", kScythe, "Scythe Alien", 520, 150);
  return level;
}

Level FloodedHall() {
  Level level;
  level.Title = "Flooded Hall";
  level.Description = "The pumps failed long ago. Whatever lives in the hall has grown heads to spare.";
  level.TextureSet = 1;
  level.Music = 6;
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "WINDOWS", 15, 256, 2, 70, 0, 1, 1);
  AddStrip(b, "FLOOR", 3, 256, 2, 128, 0, 1, 1);
  AddStrip(b, "FLOOR", 3, 256, 2, 192, 0, 1, 1);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 3; ++i) b.push_back({"FLOOD", 19, i * 128, 170 + row * 32, 0, 1, 1, 6});
  }
  AddBand(level, 235);
  AddStart(level, 1);  // water and fog
  level.Script.insert(level.Script.end(), {
      {8, "HYDRA", 0, 1, kStand},
      {8, "TENTACLE", 0, 1, kStand},
      {9, ""},
      {8, "SPIDER", 0, 1, kBossEntrance},  // walks 200 in from the right
      {9, ""},
      {13, ""},
      {53, "", 7},
  });
  AddBossBlock(level, "HYDRA", kHydra, "Hydra", 250, 175);
  level.Script.insert(level.Script.end(), {{2, "TENTACLE"}, {15, "", kTentacle}, {17, "Tentacle"}, {18, "", 150, 205}, {71, ""}});
  AddBossBlock(level, "SPIDER", kSpider, "Spider", 360, 180);
  return level;
}

Level Hangar() {
  Level level;
  level.Title = "Hangar";
  level.Description = "Engines, crates and a stand of grenade launchers. The machine the marines guard is awake.";
  level.TextureSet = 1;
  level.Music = 7;
  level.Sprites = {
      // The launcher stand, fired from its left side at the mech.
      {10, 9999, "Grenade Launcher", 150, 165, 0, false, {"7", "0"}},
      {11, 9999, "BARREL", 40, 150, 0, false, {"8", "0"}},
  };
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 4, 0, 0, 0, 0);
  AddStrip(b, "HANGAR", 4, 128, 8, 2, 0, 1, 1);
  AddStrip(b, "FLOOR", 3, 256, 4, 128, 0, 1, 1);
  AddStrip(b, "FLOOR", 3, 256, 4, 192, 0, 1, 1);
  AddStrip(b, "RAIL", 23, 64, 14, 236, 1, 1, 1);
  // The marines come in at x -50 and 880 anywhere from y 160 to 229.
  AddBand(level, 250);
  AddStart(level, 0);
  level.Script.insert(level.Script.end(), {
      {8, "SPIDER", 0, 1, kBossEntrance2},  // drops from the ceiling, retreats below 40
      {9, ""},
      {21, "", 0, 560},  // the mech's arena reaches to the right
      {8, "MECH", 0, 1, kBossEntrance},  // stands, then walks 300 in
      {9, ""},
      {13, ""},
      {53, "", 8},
  });
  AddBossBlock(level, "SPIDER", kSpider, "Spider", 160, 190);
  AddBossBlock(level, "MECH", kMech, "Mech", 600, 195);
  // Never created here: it makes the level load the marines' pictures, which the mech's
  // grenades and the marines it calls in use.
  level.Script.insert(level.Script.end(), {{2, "MARINE"}, {15, "", kMarine}, {17, "Marine"}, {71, ""}});
  return level;
}

}  // namespace

void GenerateBossLevels(const std::string& root) {
  WriteLevel(root + "data/5.lvl", AlienLair());
  WriteLevel(root + "data/6.lvl", FloodedHall());
  WriteLevel(root + "data/7.lvl", Hangar());
}

}  // namespace datagen
