// The boss gallery, data/90.lvl, outside the campaign: at the level's left end the bosses come
// on one after another, each with its bar, stay for about 150 ticks and are then ended by the
// script (a kill by name; the mech, which nothing the script does can hurt, is taken off the
// stage, and its marines are killed). The warrior and the spider come twice, once with each of
// their entrances. When the last has gone, a board in one plain colour covers the whole view.
//
// Its own tileset, level/textures/90.*: 1 a dark cave wall 256x160, 2 a stone floor 256x80,
// 3 the end board 320x240 in the gallery's board colour, 4 a blank 4x4 that shows nothing (the
// board's picture until the end: the script can only change a picture that is there).
#include <string>
#include <vector>

#include "datagen.h"
#include "datagen_bosses.h"
#include "datagen_level_file.h"
#include "datagen_sheet.h"

namespace datagen {
namespace {

constexpr int kGallery = 90;
constexpr int kWallTile = 1, kFloorTile = 2, kBoardTile = 3, kBlankTile = 4;

// Spawn modes.
constexpr int kStand = 0;
constexpr int kIdle = 1;
constexpr int kDrop = 2;
constexpr int kBossEntrance = 8;
constexpr int kBossEntrance2 = 13;
constexpr int kLeapIn = 15;

constexpr int kMarine = 11;

// How a boss leaves the gallery when its time is up.
enum class TEnd { Kill, TakeOff };

// One boss on the gallery's stage: its block, script type, name, where it is placed, the mode it
// enters with, the ticks it stays (its entrance included) and how it is ended.
struct TShowing {
  const char* Block;
  int Type;
  const char* Name;
  int X, Y;
  int Mode;
  int Ticks;
  TEnd End;
};

// The hero stands at the left (x 60); every boss comes on to its right and fights within the
// view.
const TShowing kShowings[] = {
    {"WARRIOR", 3, "Alien Warrior", 220, 190, kDrop, 135, TEnd::Kill},
    {"WARRIOR2", 3, "Alien Warrior", 230, 180, kLeapIn, 135, TEnd::Kill},
    {"SCYTHE", 7, "Scythe Alien", 480, 140, kBossEntrance, 135, TEnd::Kill},  // lands at (240, 180)
    {"HYDRA", 10, "Hydra", 250, 175, kStand, 135, TEnd::Kill},
    {"SPIDER", 16, "Spider", 400, 185, kBossEntrance, 135, TEnd::Kill},       // walks to x 200
    {"SPIDER2", 16, "Spider", 200, 190, kBossEntrance2, 135, TEnd::Kill},      // retreats when killed
    {"MECH", 13, "Mech", 380, 195, kBossEntrance, 170, TEnd::TakeOff},        // walks to x 80
    {"GENERAL", 19, "MadDog", 250, 185, kIdle, 135, TEnd::Kill},               // beaten, leaps away
    {"MADDOG2", 20, "MadDog", 240, 150, kBossEntrance, 135, TEnd::Kill},       // steps 40 down
    {"MADDOG3", 21, "MadDog", 150, 190, kBossEntrance, 150, TEnd::Kill},       // drops in, walks to x 250
};

void GenerateGalleryTileset(const std::string& base) {
  Sheet sheet(512, 512);
  const Rect wall = sheet.Add(256, 160, 0, 0);
  for (int y = 0; y < wall.H; ++y) {
    sheet.Fill(wall.X, wall.Y + y, wall.W, 1, {static_cast<uint8_t>(30 + y / 8), 20, static_cast<uint8_t>(28 + y / 6)});
  }
  for (int k = 0; k < 24; ++k) sheet.Disc(wall.X + (k * 53) % 256, wall.Y + (k * 31) % 150, 5, {70, 40, 60}, true);
  const Rect floor = sheet.Add(256, 80, 0, 0);
  sheet.Fill(floor.X, floor.Y, floor.W, floor.H, {60, 55, 50});
  sheet.Fill(floor.X, floor.Y, floor.W, 3, {110, 100, 90});
  for (int x = 0; x < 256; x += 40) sheet.Fill(floor.X + x, floor.Y + 20, 2, 60, {45, 40, 38});
  const Rect board = sheet.Add(320, 240, 0, 0);
  sheet.Fill(board.X, board.Y, board.W, board.H, {GalleryBoard.R, GalleryBoard.G, GalleryBoard.B});
  sheet.Add(4, 4, 0, 0);  // blank: no colour, no cover
  sheet.Save(base);
}

Level BossGallery() {
  Level level;
  level.Title = "Boss Gallery";
  level.Description = "Every boss of the campaign on one stage, one after another.";
  level.TextureSet = kGallery;
  level.Music = 8;
  auto& b = level.Backgrounds;
  AddStrip(b, "WALL", kWallTile, 256, 2, 0, 0, 0, 0);
  AddStrip(b, "FLOOR", kFloorTile, 256, 2, 128, 0, 1, 1);
  AddStrip(b, "FLOOR", kFloorTile, 256, 2, 192, 0, 1, 1);
  b.push_back({"BOARD", kBlankTile, 0, 0, 1, 0, 0, 0});  // in front of everything
  // The floor band; the mech's marines come in at x -50 and 880 anywhere from y 160 to 229.
  level.Walls.push_back({"BACK", 2, true, -100, 140, 1000, 140});
  level.Walls.push_back({"FRONT", 1, true, -100, 235, 1000, 235});

  auto& s = level.Script;
  s.insert(s.end(), {
      {1, "_STARTUP"},
      {44, "", 0, 0},  // the camera stands at the level's left end
      {83, "", 1, 60, 180},
      {83, "", 2, 60, 205},
      {11, "", 20},
  });
  for (const TShowing& showing : kShowings) {
    s.insert(s.end(), {{8, showing.Block, 0, 1, showing.Mode}, {11, "", showing.Ticks}});
    if (showing.End == TEnd::Kill) {
      s.push_back({82, showing.Name});
      s.push_back({59, ""});  // what it called up (the hydra's tentacles) goes with it
    } else {
      s.push_back({59, ""});  // its marines
      s.push_back({57, showing.Name});
    }
    s.insert(s.end(), {{9, ""}, {11, "", 10}});
  }
  s.insert(s.end(), {{25, "BOARD", kBoardTile}, {11, "", 30000}});

  for (const TShowing& showing : kShowings) {
    s.insert(s.end(), {{2, showing.Block}, {15, "", showing.Type}, {16, ""}, {17, showing.Name},
                       {18, "", showing.X, showing.Y}, {71, ""}});
  }
  // Never created here: it makes the level load the marines' pictures, which the mech's
  // grenades and the marines it calls in use.
  s.insert(s.end(), {{2, "MARINE"}, {15, "", kMarine}, {17, "Marine"}, {71, ""}});
  return level;
}

}  // namespace

void GenerateBossGallery(const std::string& root) {
  GenerateGalleryTileset(root + "level/textures/" + std::to_string(kGallery));
  WriteLevel(root + "data/" + std::to_string(kGallery) + ".lvl", BossGallery());
}

}  // namespace datagen
