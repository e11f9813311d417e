// The test level data/80.lvl "Freight Yard", outside the campaign: a freight train rolls
// through the yard behind the walk band, and once the title card has gone the level's script
// plays the hero's cut-scene movements with the players' controls off: it jumps down off a
// platform, holds a pose, jumps onto the moving train and rides it, is put back on the ground
// and walks to its place, and then the player takes over. Start it with game.ini's [STARTUP]
// level 80.
//
// Street tileset (level/textures/1.*): 1 night sky, 2 skyline, 3 street floor, 27 the freight
// train of four wagons, 256 x 48, its wagon roofs 8 below its top edge.
#include "datagen.h"
#include "datagen_level_file.h"

namespace datagen {
namespace {

// Where the train starts: it moves one unit a tick from the first tick of play, and lies under
// the hero (x 120) when it jumps on, about 230 ticks later.
constexpr int kTrainStartX = -210;
// The train's top edge: its roofs lie at depth 80, just below where a rider stands (79).
constexpr int kTrainY = 72;

Level FreightYardLevel() {
  Level level;
  level.Title = "Freight Yard";
  level.Description = "A freight train rolls through the yard at night. Jump on and ride it.";
  level.TextureSet = 1;
  level.Music = 0;
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "SKYLINE", 2, 256, 2, 20, 0, 0, 0);
  AddStrip(b, "YARD", 3, 256, 2, 128, 0, 1, 1);
  AddStrip(b, "YARD", 3, 256, 2, 192, 0, 1, 1);
  b.push_back({"Train1", 27, kTrainStartX, kTrainY, 0, 1, 1, 0});
  level.Walls = {
      {"BACK", 2, true, 0, 150, 320, 150},
      {"FRONT", 1, true, 0, 232, 320, 232},
  };
  level.Script = {
      {1, "_STARTUP"},
      {44, "", 0, 0},          // the camera placed at the origin, for good
      {76, "", 0},             // no weather
      {78, "Train1", 1, 0},    // the train rolls
      {92, ""},                // the title card; the run goes on when it has gone
      {35, ""},                // controls off
      {83, "", 1, 40, 180},    // player 1's hero
      {73, "", 1, 7},          // jump off the platform: 30 ticks
      {11, "", 31},
      {73, "", 1, 3},          // hold a pose
      {11, "", 200},
      {73, "", 1, 6},          // jump onto the train (16 ticks) and ride it
      {11, "", 176},
      {73, "", 1, 0},          // stand
      {83, "", 1, 100, 180},
      {37, "", 1, 200, 200},   // walk to its place
      {48, ""},
      {36, ""},                // controls on
      {71, ""},
  };
  return level;
}

}  // namespace

void GenerateLevel80(const std::string& root) { WriteLevel(root + "data/80.lvl", FreightYardLevel()); }

}  // namespace datagen
