// The bosses in the sample data: each boss's signature colour, which every picture of its sheet
// carries as an 8 x 8 badge so that a screenshot tells which boss is on screen. They keep well
// clear of the heroes' pose codes (pure yellow, magenta and cyan), which are on screen whenever a
// hero is. The end-to-end
// tests read this table too (one row per line, in exactly this form).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

struct TBossColour {
  int16_t EnemyType;
  uint8_t R, G, B;
};

// clang-format off
inline constexpr TBossColour BossColours[] = {
    {1001, 0xFF, 0x00, 0x80},  // AlienWarrior
    {1002, 0x00, 0xFF, 0x80},  // ScytheAlien
    {1003, 0x80, 0x00, 0xFF},  // Hydra
    {1004, 0xFF, 0x80, 0x00},  // Mech
    {1005, 0x00, 0x80, 0xFF},  // Spider
    {1006, 0x80, 0xFF, 0x00},  // General
    {1007, 0xFF, 0x80, 0xFF},  // MadDog2
    {1008, 0x80, 0xFF, 0xFF},  // MadDog3
};
// clang-format on

// The one plain colour of the board that covers the boss gallery's view at its end.
inline constexpr TBossColour GalleryBoard = {0, 0x18, 0x28, 0x70};

// The colour of a boss type; black for a type without one.
constexpr TBossColour BossColour(int16_t enemyType) {
  for (const TBossColour& row : BossColours) {
    if (row.EnemyType == enemyType) return row;
  }
  return {enemyType, 0, 0, 0};
}

void GenerateBossSheets(const std::string& root);  // sprites/textures/e1001 ... (not in loadfile.ini)
void GenerateBossLevels(const std::string& root);  // data/5.lvl to data/7.lvl
void GenerateBossGallery(const std::string& root);  // data/90.lvl and its tileset
// The sound of a sample the boss fights play, at the sample rate, with its file name; false for
// a sample that is not theirs.
bool BossSample(int n, int rate, std::vector<double>* signal, std::string* name);

}  // namespace datagen
