#include "platform/bitmap.h"

#include <SDL.h>

#include <cstring>
#include <fstream>

#include "platform/files.h"

namespace platform {

std::optional<RgbImage> LoadBitmapFile(const std::string& path, RowOrder order, std::string* error) {
  SDL_Surface* loaded = SDL_LoadBMP(ResolvePath(path).c_str());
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
