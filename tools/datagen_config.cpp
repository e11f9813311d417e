// game.ini, the loading picture and the heroes' special-move files.
#include <cmath>
#include <utility>
#include <vector>
#include <filesystem>
#include <stdexcept>

#include "datagen.h"
#include "platform/bitmap.h"

namespace datagen {
namespace {

void WriteLoadingPicture(const std::string& path) {
  platform::RgbImage image;
  image.Width = 320;
  image.Height = 211;
  image.Order = platform::RowOrder::TopDown;
  image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height * 3);
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      uint8_t* p = &image.Pixels[(static_cast<std::size_t>(y) * image.Width + x) * 3];
      // A night sky fading into a dusky floor band, with a bright horizon line.
      const int sky = 20 + y / 3;
      p[0] = static_cast<uint8_t>(y > 150 ? 60 : sky / 2);
      p[1] = static_cast<uint8_t>(y > 150 ? 40 : sky / 2);
      p[2] = static_cast<uint8_t>(y > 150 ? 50 : sky * 2);
      if (y == 150 || y == 151) p[0] = 255, p[1] = 180, p[2] = 60;
      // A large "V" in the sky.
      const int cx = 160, top = 30, depth = 90;
      if (y >= top && y <= top + depth) {
        const int half = (top + depth - y) * 40 / depth;
        if (std::abs(std::abs(x - cx) - half) <= 4) p[0] = 230, p[1] = 60, p[2] = 40;
      }
    }
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (!platform::SaveBitmapFile(path, image)) throw std::runtime_error("cannot write " + path);
}

// The six special moves of every hero (the same for all three), each a power cost and up to
// eight input steps (kind, press), as README.md lists them:
//   1 down, forward, button 1 (60)         2 down, back, button 1 (120)
//   3 forward, forward released, forward, button 1 (180)
//   4 down, up, button 2 (240)             5 and 6 none (all-zero records)
// Step kinds: 1 forward, 2 back, 3 up, 4 down (the direction alone), 9 and 10 buttons 1 and 2
// pressed; press 1 held or pressed, 0 released.
void WriteSpecialMoves(const std::string& path) {
  struct Move {
    int32_t Cost;
    std::vector<std::pair<int, int>> Steps;
  };
  const Move moves[6] = {
      {60, {{4, 1}, {1, 1}, {9, 1}}},
      {120, {{4, 1}, {2, 1}, {9, 1}}},
      {180, {{1, 1}, {1, 0}, {1, 1}, {9, 1}}},
      {240, {{4, 1}, {3, 1}, {10, 1}}},
      {0, {}},
      {0, {}},
  };
  std::vector<uint8_t> bytes;
  for (int move = 1; move <= 6; ++move) {
    const Move& m = moves[move - 1];
    // The first 36 bytes of a record mean nothing to the game; a marker names the move.
    for (int i = 0; i < 36; ++i) bytes.push_back(static_cast<uint8_t>(i == 0 ? 'M' : i == 1 ? '0' + move : 0));
    PutLE32(bytes, m.Cost);
    for (std::size_t k = 0; k < 8; ++k) {
      PutLE16(bytes, k < m.Steps.size() ? m.Steps[k].first : 0);
      PutLE16(bytes, k < m.Steps.size() ? m.Steps[k].second : 0);
    }
  }
  WriteBytes(path, bytes);
}

}  // namespace

void GenerateConfig(const std::string& root) {
  WriteText(root + "game.ini", {
      "; Vantrel configuration",
      "[SCREENMODE]", "FALSE", "640", "480", "32",
      "[STARTUP]", "1", "1",
      "[STATUS]", "LEVEL", "TRUE",
      "[SOUNDSYSTEM]", "TRUE", "TRUE", "2000",
      "[KEYS]",
      "Player 1: Z X C and the arrow keys", "90", "88", "67", "37", "39", "38", "40",
      "Player 2: Q W E and J L I K", "81", "87", "69", "74", "76", "73", "75",
      "Player 3: no keys", "0", "0", "0", "0", "0", "0", "0",
      "[JOYSTICK]", "2", "0", "1", "2",
  });
  WriteLoadingPicture(root + "level/loading.bmp");
  for (int hero = 1; hero <= 3; ++hero) WriteSpecialMoves(root + "data/char" + std::to_string(hero) + ".smv");
}

}  // namespace datagen
