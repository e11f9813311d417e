#include "platform/bitmap.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace platform {
namespace {

uint32_t Le32(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
         (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t Le16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }

// Checks the size a bitmap file's header claims; empty when it may be read, else the reason
// for refusing it. A header that cannot be read is left to the loader, which says what is wrong.
std::string CheckClaimedSize(const std::string& path, int maxSide) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::string();
  const auto fileSize = static_cast<unsigned long long>(file.tellg());
  file.seekg(0);
  uint8_t h[34] = {};
  file.read(reinterpret_cast<char*>(h), sizeof(h));
  const auto got = static_cast<std::size_t>(file.gcount());
  if (got < 26 || h[0] != 'B' || h[1] != 'M') return std::string();
  const uint32_t dataOffset = Le32(h + 10);
  const uint32_t headerSize = Le32(h + 14);
  long long width = 0, height = 0;
  unsigned bitsPerPixel = 0;
  uint32_t compression = 0;
  if (headerSize == 12) {  // the old core header: 16-bit sizes
    width = Le16(h + 18);
    height = Le16(h + 20);
    bitsPerPixel = Le16(h + 24);
  } else {
    if (got < 30) return std::string();
    width = static_cast<int32_t>(Le32(h + 18));
    height = static_cast<int32_t>(Le32(h + 22));
    if (height < 0) height = -height;  // rows stored top-down
    bitsPerPixel = Le16(h + 28);
    if (headerSize >= 20 && got >= 34) compression = Le32(h + 30);
  }
  if (width > maxSide || height > maxSide) {
    return "it claims a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than " + std::to_string(maxSide) + " x " + std::to_string(maxSide);
  }
  // Uncompressed rows have a known size: a file too short to hold them is cut off.
  const bool uncompressed = compression == 0 || compression == 3;
  if (uncompressed && width > 0 && bitsPerPixel > 0 && bitsPerPixel <= 32) {
    const unsigned long long rowBytes = (static_cast<unsigned long long>(width) * bitsPerPixel + 31) / 32 * 4;
    if (static_cast<unsigned long long>(dataOffset) + rowBytes * static_cast<unsigned long long>(height) > fileSize) {
      return "the file ends before the " + std::to_string(width) + " x " + std::to_string(height) +
             " picture its header claims";
    }
  }
  return std::string();
}

}  // namespace

std::optional<RgbImage> LoadBitmapFile(const std::string& path, RowOrder order, std::string* error, int maxSide) {
  const std::string resolved = ResolvePath(path);
  auto refuse = [&](const std::string& why) {
    if (error) *error = "Cannot load bitmap \"" + path + "\": " + why;
    return std::nullopt;
  };
  // Opening a FIFO or a device would block for good.
  if (!IsRegularFile(resolved)) {
    std::error_code ignored;
    return refuse(std::filesystem::exists(resolved, ignored) ? "it is not a regular file" : "it does not exist");
  }
  if (const std::string why = CheckClaimedSize(resolved, maxSide); !why.empty()) return refuse(why);
  SDL_Surface* loaded = SDL_LoadBMP(resolved.c_str());
  if (loaded == nullptr) {
    if (error) *error = std::string("Cannot load bitmap \"") + path + "\": " + SDL_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) {
    if (error) *error = std::string("Cannot convert bitmap \"") + path + "\": " + SDL_GetError();
    return std::nullopt;
  }
  RgbImage image;
  image.Width = rgb->w;
  image.Height = rgb->h;
  image.Order = order;
  image.Pixels.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
  SDL_LockSurface(rgb);
  const auto* source = static_cast<const uint8_t*>(rgb->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgb->w) * 3;
  for (int y = 0; y < rgb->h; ++y) {
    const int target = order == RowOrder::TopDown ? y : rgb->h - 1 - y;
    std::memcpy(&image.Pixels[target * rowBytes], source + static_cast<std::size_t>(y) * rgb->pitch, rowBytes);
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return image;
}

bool SaveBitmapFile(const std::string& path, const RgbImage& image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() < static_cast<std::size_t>(image.Width) * image.Height * 3) {
    return false;
  }
  // SDL writes 24-bit BMPs from a BGR24 surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.Width, image.Height, 24, SDL_PIXELFORMAT_BGR24);
  if (surface == nullptr) return false;
  SDL_LockSurface(surface);
  auto* target = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < image.Height; ++y) {
    const int row = image.Order == RowOrder::TopDown ? y : image.Height - 1 - y;
    for (int x = 0; x < image.Width; ++x) {
      const uint8_t* p = image.At(x, row);
      uint8_t* q = target + static_cast<std::size_t>(y) * surface->pitch + x * 3;
      q[0] = p[2];
      q[1] = p[1];
      q[2] = p[0];
    }
  }
  SDL_UnlockSurface(surface);
  // The file is made in memory and then written in one go, so that a failed write (a full disk)
  // is seen, to the last byte: SDL's own file writing does not report a failed close.
  const std::size_t rowBytes = (static_cast<std::size_t>(image.Width) * 3 + 3) / 4 * 4;
  std::vector<uint8_t> file(rowBytes * image.Height + 1024);
  SDL_RWops* memory = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  bool saved = memory != nullptr && SDL_SaveBMP_RW(surface, memory, 0) == 0;
  const Sint64 length = memory != nullptr ? SDL_RWtell(memory) : -1;
  if (memory != nullptr) SDL_RWclose(memory);
  SDL_FreeSurface(surface);
  if (!saved || length <= 0) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(length));
  out.close();
  return !out.fail();
}

}  // namespace platform
