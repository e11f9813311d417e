// The campaign's last level, 8 Command Post: MadDog's three stages, one after another on one
// still stage at the level's left end.
//   - the general stands, turns and walks off to the right (a scene: he cannot be touched);
//   - he comes back to fight, and beaten leaps away to the back of the level;
//   - MadDog2 steps down out of the dark and fights to his death;
//   - the final stage drops in from above, roars and walks in; its body stays where it falls.
// Then the level completes and the outro video plays, followed by the outro story.
// The street tileset (level/textures/1.*: 1 night sky, 4 building front, 3 floor, 11 pillar,
// 15 window row; 7 crate and 8 barrel as decorations).
#include <string>

#include "datagen.h"
#include "datagen_bosses.h"
#include "datagen_level_file.h"

namespace datagen {
namespace {

// Script type numbers of the three stages.
constexpr int kGeneral = 19;
constexpr int kMadDog2 = 20;
constexpr int kMadDog3 = 21;

// Spawn modes.
constexpr int kStandToo = 1;
constexpr int kBossEntrance = 8;

// A definition block for one stage at its place, with its boss bar (the walk-off too: MadDog is
// on the stage from the start).
void AddStage(Level& level, const std::string& block, int type, const std::string& name, int x, int y) {
  level.Script.insert(level.Script.end(), {{2, block}, {15, "", type}, {16, ""}, {17, name}, {18, "", x, y}, {71, ""}});
}

Level CommandPost() {
  Level level;
  level.Title = "Command Post";
  level.Description = "MadDog's last stand: the command post at the heart of it all. He will not go quietly.";
  level.TextureSet = 1;
  level.Music = 8;
  level.Sprites = {
      {10, 9999, "CRATE", 30, 145, 0, false, {"7", "0"}},
      {11, 9999, "BARREL", 295, 140, 0, false, {"8", "0"}},
  };
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "POST", 4, 128, 4, 2, 0, 1, 1);
  AddStrip(b, "WINDOWS", 15, 256, 2, 70, 0, 1, 1);
  AddStrip(b, "FLOOR", 3, 256, 2, 128, 0, 1, 1);
  AddStrip(b, "FLOOR", 3, 256, 2, 192, 0, 1, 1);
  AddStrip(b, "PILLARS", 11, 240, 2, 150, 1, 1, 1);
  level.Walls = {
      {"BACK", 2, true, -100, 130, 1000, 130},
      {"FRONT", 1, true, -100, 235, 1000, 235},
  };
  level.Script = {
      {1, "_STARTUP"},
      {44, "", 0, 0},  // the camera stands at the level's left end
      {83, "", 1, 60, 180},
      {83, "", 2, 60, 205},
      {92, ""},
      {54, "", 0},
      // The general walks off: the script waits until he has left the view.
      {8, "GENERAL_SCENE", 0, 1, kBossEntrance},
      {9, ""},
      {8, "GENERAL", 0, 1, kStandToo},
      {9, ""},  // beaten, he no longer counts while he leaps away
      {8, "MADDOG2", 0, 1, kBossEntrance},  // steps 40 down out of the dark
      {9, ""},
      {8, "MADDOG3", 0, 1, kBossEntrance},  // drops in and walks 100 to the right
      {9, ""},
      {13, ""},
      {85, ""},
  };
  AddStage(level, "GENERAL_SCENE", kGeneral, "MadDog", 270, 175);
  AddStage(level, "GENERAL", kGeneral, "MadDog", 250, 185);
  AddStage(level, "MADDOG2", kMadDog2, "MadDog", 240, 150);
  AddStage(level, "MADDOG3", kMadDog3, "MadDog", 110, 190);
  return level;
}

}  // namespace

void GenerateLevel8(const std::string& root) { WriteLevel(root + "data/8.lvl", CommandPost()); }

}  // namespace datagen
