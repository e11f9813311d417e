// The campaign's third level, data/3.lvl "Depot" (the rooftops complete into it), and the
// pictures it adds to the street tileset.
//
// The depot is one fixed view (the camera placed at 0, 0) on the street tileset: a goods train
// ("TrainCar", the freight train picture) rolls along behind the yard with two marines riding
// it. After the title card the waves come in every way an enemy enters: small aliens drop from
// above, alien soldiers with clubs step out of the dark, a claw alien materialises, a spit
// alien leaps in, the train stops and the marines jump off, and the foreman (a mutant with the
// boss bar) falls in from high up. A sign falls and lies in the yard, debris flies past, and a
// porter the script steers walks to its second point. Then the script knocks every enemy out
// (the foreman's and the claw alien's death events shake the view and throw debris), waits
// until none is left and they have blinked out, shows "DEPOT CLEAR", completes the level and
// goes on to level 4.
//
// Tiles it adds to the street tileset (level/textures/1.*), each with its hot spot at the middle
// of its lower edge: 29 to 34 the falling sign (its sway pictures 0 to 4 and 5 lying broken on
// the floor), 35 and 36 debris, 37 to 43 the porter (37 standing, 38 to 43 walking). They fill
// the free corner right of the flood water, below the crates and around the launcher stand.
#include <stdexcept>
#include <string>

#include "datagen.h"
#include "datagen_level_file.h"
#include "datagen_sheet.h"

namespace datagen {
namespace {

constexpr int kFreightTrain = 27;
constexpr int kSign = 29;
constexpr int kDebris = 35;
constexpr int kPorter = 37;
constexpr int kLastDepotTile = 43;

}  // namespace

// The colours the end-to-end test of the level looks for: the sign's board (falling) and its
// broken pieces (lying), the debris, the porter.
constexpr Rgb kSignBoard{0, 170, 150};
constexpr Rgb kSignBroken{0, 110, 96};
constexpr Rgb kDebrisColour{120, 110, 100};
constexpr Rgb kPorterColour{150, 40, 200};

void AddDepotTiles(Sheet& sheet) {
  if (static_cast<int>(sheet.TileCount()) + 1 != kSign) {
    throw std::runtime_error("the depot's tiles would start at " + std::to_string(sheet.TileCount() + 1) +
                             ", not at " + std::to_string(kSign));
  }
  // The sign swaying as it falls: the board leans by up to 4 texels a side, its text on it.
  // One column of six pictures right of the launcher stand.
  for (int sway = 0; sway < 5; ++sway) {
    const Rect r = sheet.AddAt(438, 30 + 26 * sway, 40, 24, 20, 23);
    const int lean = sway - 2;
    for (int row = 0; row < 18; ++row) {
      const int shift = lean * (row - 9) / 4;
      sheet.Fill(r.X + 3 + shift, r.Y + 2 + row, 34, 1, kSignBoard);
      sheet.Plot(r.X + 3 + shift, r.Y + 2 + row, kOutline);
      sheet.Plot(r.X + 36 + shift, r.Y + 2 + row, kOutline);
    }
    sheet.Text(r.X + 6, r.Y + 7, "DEPOT", 1, kWhite);
    sheet.Fill(r.X + 19, r.Y + 20, 2, 4, kOutline);  // the broken-off hanger
  }
  {
    // Lying on the floor, broken in two.
    const Rect r = sheet.AddAt(438, 30 + 26 * 5, 40, 24, 20, 23);
    sheet.Box({r.X + 1, r.Y + 16, 17, 7, 0, 0}, kSignBroken);
    sheet.Box({r.X + 21, r.Y + 15, 18, 8, 0, 0}, kSignBroken);
  }
  // Debris: a tumbling chunk in two positions.
  for (int turn = 0; turn < 2; ++turn) {
    const Rect r = sheet.AddAt(482, 30 + 14 * turn, 12, 12, 6, 11);
    if (turn == 0) {
      sheet.Box({r.X + 1, r.Y + 3, 10, 7, 0, 0}, kDebrisColour);
    } else {
      sheet.Box({r.X + 3, r.Y + 1, 7, 10, 0, 0}, kDebrisColour);
    }
  }
  // The porter: coveralls and a cap; standing, then six steps of a walk. Two columns of three
  // under the launcher stand, the last step beside the debris.
  for (int pose = 0; pose < 7; ++pose) {
    const Rect r = pose < 6 ? sheet.AddAt(390 + 23 * (pose / 3), 74 + 42 * (pose % 3), 22, 40, 11, 39)
                            : sheet.AddAt(482, 58, 22, 40, 11, 39);
    const int stride = pose == 0 ? 0 : (pose % 3) * 2 - 2;
    sheet.Fill(r.X + 7 - stride, r.Y + 26, 4, 14, kOutline);
    sheet.Fill(r.X + 13 + stride, r.Y + 26, 4, 14, kOutline);
    sheet.Box({r.X + 5, r.Y + 10, 14, 18, 0, 0}, kPorterColour);
    sheet.Disc(r.X + 12, r.Y + 6, 5, {240, 200, 160}, false);
    sheet.Fill(r.X + 7, r.Y + 1, 10, 3, kPorterColour);
  }
  if (static_cast<int>(sheet.TileCount()) != kLastDepotTile) throw std::runtime_error("the depot's tiles miscounted");
}

namespace {

Level DepotLevel() {
  Level level;
  level.Title = "Depot";
  level.Description = "The trail ends at the goods depot. Something unloads the night train, and it is not the night shift.";
  level.TextureSet = 1;
  level.Music = 3;
  // A crate in the yard that the walk goes round (the obstacle wall under it).
  level.Sprites = {{20, 9999, "YARDCRATE", 236, 178, 0, false, {"7", "0"}}};
  auto& b = level.Backgrounds;
  AddStrip(b, "SKY", 1, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "SKYLINE", 2, 256, 2, 20, 0, 0, 0);
  AddStrip(b, "SHEDS", 4, 128, 3, 0, 0, 1, 1);
  b.push_back({"TrainCar", kFreightTrain, -60, 70, 0, 1, 1, 0});
  AddStrip(b, "YARD", 3, 256, 2, 118, 0, 1, 1);
  AddStrip(b, "YARD", 3, 256, 2, 182, 0, 1, 1);
  // The band reaches beyond the view's sides, where enemies enter walking in from an edge.
  level.Walls = {
      {"BACK", 2, true, -200, 140, 600, 140},
      {"FRONT", 1, true, -200, 232, 600, 232},
      {"CRATE", 5, true, 226, 172, 246, 178},
  };
  level.Script = {
      {1, "_STARTUP"},
      {44, "", 0, 0},           // one fixed view
      {83, "", 1, 110, 195},  // mid-yard: the fight and its drops stay in view
      {83, "", 2, 110, 220},
      {78, "TrainCar", 2, 0},   // the train rolls with two marines riding it
      {8, "MARINE1", 0, 1, 10},
      {8, "MARINE2", 0, 1, 10},
      {92, ""},
      {84, "", 250, 186, kSign},
      {8, "DROPPERS", 0, 3, 2},
      {11, "", 20},
      {8, "LURKERS", 0, 2, 3},
      {11, "", 20},
      {8, "CLAW", 0, 1, 4},
      {11, "", 20},
      {8, "SPITTER", 0, 1, 15},
      {11, "", 10},
      {79, "TrainCar"},         // the train stops: the marines jump off
      {11, "", 20},
      {8, "FOREMAN", 0, 1, 7},
      {11, "", 20},
      {86, "", 300, 196, kDebris},
      {87, "PORTER", 40, 200, kPorter},
      {89, "PORTER", 140, 209},
      {11, "", 100},
      {59, ""},
      {9, ""},
      {11, "", 180},            // they all blink out before the message (the foreman dies slowly)
      {34, "DEPOT CLEAR"},
      {13, ""},
      {53, "", 4},  // on to the barracks
      {1, "CLAWDOWN"},
      {62, "", 6},
      {71, ""},
      {1, "FOREMANDOWN"},
      {62, "", 10},
      {86, "", 220, 190, kDebris},
      {71, ""},
      {2, "MARINE1"},
      {15, "", 11},
      {18, "", 40, 78},         // on the train's roof, 8 below its picture's top
      {71, ""},
      {2, "MARINE2"},
      {15, "", 11},
      {18, "", 120, 78},
      {71, ""},
      {2, "DROPPERS"},
      {15, "", 2},
      {71, ""},
      {2, "LURKERS"},
      {15, "", 4},
      {20, "", 1},              // clubs
      {71, ""},
      {2, "CLAW"},
      {15, "", 5},
      {70, "CLAWDOWN"},
      {71, ""},
      {2, "SPITTER"},
      {15, "", 14},
      {18, "", 280, 196},       // leaps in from there, 81 to the left
      {64, "", 1},
      {71, ""},
      {2, "FOREMAN"},
      {15, "", 6},
      {16, ""},
      {17, "FOREMAN"},
      {60, "", 200},
      {19, "", 2000},
      {70, "FOREMANDOWN"},
      {71, ""},
  };
  return level;
}

}  // namespace

void GenerateLevel3(const std::string& root) { WriteLevel(root + "data/3.lvl", DepotLevel()); }

}  // namespace datagen
