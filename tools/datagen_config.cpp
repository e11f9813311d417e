// game.ini, the loading picture and the heroes' special-move files.
#include <cmath>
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

// Six special moves per hero: a power cost and up to eight input steps (kind, press).
void WriteSpecialMoves(const std::string& path, int hero) {
  std::vector<uint8_t> bytes;
  for (int move = 1; move <= 6; ++move) {
    for (int i = 0; i < 36; ++i) bytes.push_back(static_cast<uint8_t>(i == 0 ? 'M' : i == 1 ? '0' + move : 0));
    PutLE32(bytes, 10 * move + hero);
    const int steps = 2 + move % 3;
    for (int k = 1; k <= 8; ++k) {
      const int kind = k <= steps ? 1 + (move + k + hero) % 11 : 0;
      PutLE16(bytes, kind);
      PutLE16(bytes, k <= steps ? (k % 2) : 0);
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
  for (int hero = 1; hero <= 3; ++hero) WriteSpecialMoves(root + "data/char" + std::to_string(hero) + ".smv", hero);
}

}  // namespace datagen
