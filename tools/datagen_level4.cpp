// The campaign's fourth level, data/4.lvl "Barracks" (the depot completes into it).
//
// One fixed view (the camera placed at 0, 0) on the street tileset: the barracks' front behind
// a yard. In the yard a crate stands 40 units in front of the first hero's start (an energy item
// inside), a hidden container has laid a weapon down, and a crate named "C2P" stands there only
// in games of two or more. 200 ticks after the title card a raft drifts in alone near the right
// edge under a kill wait, which ends when it is destroyed or has drifted out; a radio message
// follows. Once it is closed the barracks turn out: a beetle, a tentacle, a rough rider walking
// in from the right, exploding aliens from the left, a mutant rising from the ground, a small
// alien keeping a look-out, a marine on the grenade post, marines with guns (one firing from a
// scripted spot, one free), a marine running its scripted errand, a sergeant and a corporal,
// and a hand weapon thrown in for the unarmed. The level completes once they are all down.
#include <string>
#include <vector>

#include "datagen.h"
#include "datagen_level_file.h"

namespace datagen {
namespace {

// Street tileset pictures (level/textures/1.*) the barracks use: 1 night sky, 2 skyline,
// 3 street floor, 4 building front, 15 window row, 24 the breakable crate (25, 26 its hit and
// burst pictures).
constexpr int kSky = 1;
constexpr int kSkyline = 2;
constexpr int kFloor = 3;
constexpr int kBuilding = 4;
constexpr int kWindows = 15;
constexpr int kCrate = 24;

// Container contents: 2 the energy item healing 30, 22 hand weapon 2, 21 hand weapon 1.
constexpr int kEnergyItem = 2;
constexpr int kHandWeapon2 = 22;
constexpr int kHandWeapon1 = 21;

// The heroes' start; the crate stands 40 units in front of the first.
constexpr int kStartX = 60;
constexpr int kStartY = 190;

// An enemy block: its name, script type, fixed place (x below 0: none), weapon and energy (-1
// the kind's own).
struct Group {
  std::string Name;
  int Type;
  int X = -1, Y = -1;
  int Weapon = 0;
};

void AddBlock(std::vector<Entry>& script, const Group& group) {
  script.push_back({2, group.Name});
  script.push_back({15, "", group.Type});
  script.push_back({17, group.Name});
  if (group.X >= 0) script.push_back({18, "", group.X, group.Y});
  if (group.Weapon > 0) script.push_back({20, "", group.Weapon});
  script.push_back({71, ""});
}

Level BarracksLevel() {
  Level level;
  level.Title = "Barracks";
  level.Description =
      "The marines have thrown in their lot with the aliens. Clear the barracks yard before the night shift turns "
      "out.";
  level.TextureSet = 1;
  level.Music = 4;
  level.Sprites = {
      {10, 499, "CRATE", kStartX + 40, kStartY, 0, false, {std::to_string(kEnergyItem), std::to_string(kCrate)}},
      {11, 499, "CACHE", 250, 205, 0, false, {std::to_string(kHandWeapon2), "-1"}},
      {12, 499, "C2P", 160, 165, 0, false, {"1", std::to_string(kCrate)}},
  };
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", kSky, 256, 2, 0, 0, 1, 1);
  AddStrip(b, "SKYLINE", kSkyline, 256, 2, 20, 0, 1, 1);
  AddStrip(b, "BARRACKS", kBuilding, 128, 3, 2, 0, 1, 1);
  AddStrip(b, "WINDOWS", kWindows, 256, 2, 60, 0, 1, 1);
  AddStrip(b, "YARD", kFloor, 256, 2, 128, 0, 1, 1);
  AddStrip(b, "YARD", kFloor, 256, 2, 192, 0, 1, 1);
  level.Walls = {
      {"BACK", 2, true, -200, 130, 800, 130},
      {"FRONT", 1, true, -200, 235, 800, 235},
  };

  auto& s = level.Script;
  s = {
      {1, "_STARTUP"},
      {21, "", 0, 0},  // the view stays at the yard
      {22, "", 0, 0},
      // Player 2 first: in a game of one, the command for player 2 places player 1's hero,
      // and the next one puts it in front of the crate again.
      {83, "", 2, kStartX, kStartY + 25},
      {83, "", 1, kStartX, kStartY},
      {92, ""},
      {11, "", 200},
      {8, "RAFT", 0, 1, 0},
      {10, "", 1},  // destroyed, or drifted out of the view
      {68, "BARRACKS", 0},
      {8, "BEETLE", 0, 1, 0},
      {8, "TENTACLE", 0, 1, 0},
      {8, "RIDER", 0, 1, 6},      // walks in from the right
      {8, "KAMIKAZE", 0, 2, 5},   // run in from the left
      {8, "MUTANT", 0, 1, 9},     // rises from the ground
      {8, "LOOKOUT", 0, 1, 18},   // looks around
      {8, "POST", 0, 1, 11},      // throws a grenade every 52 ticks
      {8, "GUNNER", 0, 1, 16},    // fires from its spot, then leaves
      {8, "RIFLE", 0, 1, 0},
      {8, "RUNNER", 0, 1, 12},    // runs off and comes back
      {8, "SERGEANT", 0, 1, 1},
      {8, "CORPORAL", 0, 1, 0},
      {74, "", kHandWeapon1, 200, 170},
      {9, ""},
      {13, ""},
      {53, "", 5},
  };
  for (const Group& group : std::vector<Group>{
           {"RAFT", 9, 280, 200},
           {"BEETLE", 1, 140, 160},
           {"TENTACLE", 8, 230, 185},
           {"RIDER", 15},
           {"KAMIKAZE", 17},
           {"MUTANT", 6},
           {"LOOKOUT", 2, 295, 155},
           {"POST", 11, 285, 165},
           {"GUNNER", 11, 205, 150, 101},
           {"RIFLE", 11, 265, 212, 104},
           {"RUNNER", 11, 245, 200},
           {"SERGEANT", 12},
           {"CORPORAL", 18},
       }) {
    AddBlock(s, group);
  }
  return level;
}

}  // namespace

void GenerateLevel4(const std::string& root) { WriteLevel(root + "data/4.lvl", BarracksLevel()); }

}  // namespace datagen
