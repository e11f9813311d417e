// Counts the pixels of a screenshot (a 24-bit BMP, as the S key writes them) that lie within a
// window rectangle and are near a colour, for the end-to-end tests.
//   shot_colours FILE  X0 Y0 X1 Y1 R G B TOLERANCE  [X0 Y0 X1 Y1 R G B TOLERANCE ...]
// prints one count per query, one a line. The rectangle is in window pixels from the top left,
// X1 and Y1 excluded; a pixel is near when each channel differs by at most TOLERANCE.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

uint32_t Le32(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 10 || (argc - 2) % 8 != 0) {
    std::fprintf(stderr, "usage: %s FILE X0 Y0 X1 Y1 R G B TOLERANCE ...\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
    std::fprintf(stderr, "%s: not a bitmap\n", argv[1]);
    return 1;
  }
  const uint32_t offset = Le32(bytes, 10);
  const int32_t width = static_cast<int32_t>(Le32(bytes, 18));
  const int32_t height = static_cast<int32_t>(Le32(bytes, 22));
  const int bits = bytes[28] | bytes[29] << 8;
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (bits != 24 || width <= 0 || height == 0 || offset + row * static_cast<std::size_t>(std::abs(height)) > bytes.size()) {
    std::fprintf(stderr, "%s: not a whole 24-bit bitmap\n", argv[1]);
    return 1;
  }
  const bool bottomUp = height > 0;
  const int32_t h = std::abs(height);
  for (int q = 2; q + 8 <= argc; q += 8) {
    int v[8];
    for (int i = 0; i < 8; ++i) v[i] = std::atoi(argv[q + i]);
    long count = 0;
    for (int y = std::max(v[1], 0); y < std::min(v[3], h); ++y) {
      const std::size_t line = offset + row * static_cast<std::size_t>(bottomUp ? h - 1 - y : y);
      for (int x = std::max(v[0], 0); x < std::min(v[2], width); ++x) {
        const uint8_t* p = &bytes[line + static_cast<std::size_t>(x) * 3];
        if (std::abs(p[2] - v[4]) <= v[7] && std::abs(p[1] - v[5]) <= v[7] && std::abs(p[0] - v[6]) <= v[7]) ++count;
      }
    }
    std::printf("%ld\n", count);
  }
  return 0;
}
