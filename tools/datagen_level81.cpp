// The test level data/81.lvl "Training Ground", outside the campaign: an empty yard where a
// hero tries out every weapon it can carry and everything it can do on its own. Start it with
// game.ini's [STARTUP] level 81.
//
//   - Player 1's hero stands at (60, 200), gun 101 at its feet.
//   - A post (a solid wall) stands at x 140 over depths 195 to 205, and the launcher shell lies
//     before it at (120, 200); the grenade-launcher stand (the street tileset's picture 28) is
//     just beyond, at (150, 200): a hero walking at it with the shell fires the launcher.
//   - Weapon 3 and guns 102 to 106 lie along depth 220.
//   - Weapon 6, which lasts 70 ticks once it lies, is given again every 200 ticks at (240, 180).
//   - No enemies: the gun and the launcher fire at nothing, the power bar refills quickly.
//
// The script's item command throws each item in the air from where it is given, and a weapon
// flies 63 units to the right before it lands; so each is given 63 units left of its place.
//
// Street tileset (level/textures/1.*): 1 night sky, 2 skyline, 3 street floor, 28 the
// grenade-launcher stand.
#include "datagen.h"
#include "datagen_level_file.h"

namespace datagen {
namespace {

constexpr int kLauncherStandPicture = 28;
constexpr int kWeaponFlight = 63;

// The item codes of the script's item command: 21-40 are hand weapons 1-20 (item + 980), 41-60
// guns (item + 1060).
constexpr int HandWeaponItem(int weapon) { return 20 + weapon; }
constexpr int GunItem(int gun) { return gun - 60; }

Entry PlaceItem(int item, int x, int y) { return {74, "", item, x - kWeaponFlight, y}; }

Level TrainingGroundLevel() {
  Level level;
  level.Title = "Training Ground";
  level.Description = "An empty yard with every weapon lying about. Try them all.";
  level.TextureSet = 1;
  level.Music = 0;
  level.Sprites = {
      {20, 9999, "Grenade Launcher", 150, 200, 0, false, {std::to_string(kLauncherStandPicture), "0"}},
  };
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "SKYLINE", 2, 256, 2, 20, 0, 0, 0);
  AddStrip(b, "YARD", 3, 256, 2, 128, 0, 1, 1);
  AddStrip(b, "YARD", 3, 256, 2, 192, 0, 1, 1);
  level.Walls = {
      {"BACK", 2, true, 0, 150, 320, 150},
      {"FRONT", 1, true, 0, 230, 320, 230},
      {"POST", 5, true, 140, 195, 140, 205},
  };
  level.Script = {
      {1, "_STARTUP"},
      {44, "", 0, 0},  // the camera placed at the origin, for good
      {76, "", 0},     // no weather
      {83, "", 1, 60, 200},
      {92, ""},  // the title card; the run goes on when it has gone
      PlaceItem(GunItem(101), 60, 200),
      PlaceItem(HandWeaponItem(5), 120, 200),  // the launcher shell
      PlaceItem(HandWeaponItem(3), 100, 220),
      PlaceItem(GunItem(102), 140, 220),
      PlaceItem(GunItem(103), 180, 220),
      PlaceItem(GunItem(104), 220, 220),
      PlaceItem(GunItem(105), 260, 220),
      PlaceItem(GunItem(106), 300, 220),
      {1, "RENEW"},
      PlaceItem(HandWeaponItem(6), 240, 180),
      {11, "", 200},
      {14, "RENEW"},
  };
  return level;
}

}  // namespace

void GenerateLevel81(const std::string& root) { WriteLevel(root + "data/81.lvl", TrainingGroundLevel()); }

}  // namespace datagen
