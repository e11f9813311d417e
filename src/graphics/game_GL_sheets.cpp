// Texture sheets and the tile table: the sprite sheets of loadfile.ini (slots 1 upwards,
// tiles from 101), sheets appended at run time (enemy pictures), and the level tileset
// (slot 0, tiles 1 to 100).
//
// Each sheet is three files beside each other: <name>.rsc (texture size and tile
// rectangles), <name>.tex (the colour picture, premultiplied: black where the mask is black)
// and <name>.bin (the mask, white where the picture covers what lies below; its red channel is
// used). A sheet whose files are present but unusable is refused with a message and loads
// nothing; a sheet without its .rsc is skipped quietly. A loaded sheet becomes one RGBA
// texture: the colour picture as it stands in the colour channels, the mask in alpha.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"

FixedTable<TTextureSlot, kMaxSheets + 1, 0> TextureSlots;
FixedTable<TTileRect, kMaxTiles> TileTable;
FixedTable<int16_t, kMaxSheets> SheetFirstTile;
FixedTable<ShortString<32>, kMaxSheets> SheetNames;
int16_t SheetCount = 0;
int16_t NextFreeTile = 0;

namespace {

// Run-time sheets that could not be loaded: asked for again, they are not tried again.
std::vector<std::string> MissingSheets;

void ReportSheetProblem(const std::string& text) {
  platform::ShowMessageBox("Error", text, platform::MsgIcon::Warning);
}

struct SheetImages {
  platform::RgbImage Color;
  platform::RgbImage Mask;
};

// The largest picture side the textures can take: the GL's own limit where a context exists.
int MaxTextureSide() {
  GLint side = 0;
  if (HasRenderContext()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side > 0 ? std::min<int>(side, platform::kMaxBitmapSide) : platform::kMaxBitmapSide;
}

bool LoadSheetImages(const std::string& base, SheetImages* images, std::string* error) {
  for (const char* extension : {".tex", ".bin"}) {
    const std::string path = base + extension;
    if (!platform::FileExists(path)) {
      *error = "\"" + path + "\" is missing";
      return false;
    }
    std::string why;
    auto image = platform::LoadBitmapFile(path, platform::RowOrder::BottomUp, &why, MaxTextureSide());
    if (!image || image->Width <= 0 || image->Height <= 0) {
      *error = why.empty() ? "\"" + path + "\" holds no picture" : why;
      return false;
    }
    (extension[1] == 't' ? images->Color : images->Mask) = std::move(*image);
  }
  // Picture and mask become the colour and alpha of one texture: they must match texel for
  // texel.
  if (images->Mask.Width != images->Color.Width || images->Mask.Height != images->Color.Height) {
    *error = "\"" + base + ".bin\" is " + std::to_string(images->Mask.Width) + " x " +
             std::to_string(images->Mask.Height) + ", its picture " + std::to_string(images->Color.Width) + " x " +
             std::to_string(images->Color.Height);
    return false;
  }
  return true;
}

void DeleteSlotTextures(TTextureSlot& slot) {
  if (HasRenderContext()) {
    // Tiles still waiting to be drawn may use the texture.
    FlushTiles();
    if (slot.ColorTexture != 0) glDeleteTextures(1, &slot.ColorTexture);
    if (slot.MaskTexture != 0 && slot.MaskTexture != slot.ColorTexture) glDeleteTextures(1, &slot.MaskTexture);
  }
  slot.ColorTexture = 0;
  slot.MaskTexture = 0;
}

// Uploads a sheet at its own size as one RGBA texture, bottom row first: red, green and blue
// from the colour picture as it stands (it is premultiplied by its mask already), alpha from
// the mask's red channel.
uint32_t MakeSheetTexture(const SheetImages& images, GLint filter) {
  const platform::RgbImage& colour = images.Color;
  const platform::RgbImage& mask = images.Mask;
  const std::size_t texels = static_cast<std::size_t>(colour.Width) * static_cast<std::size_t>(colour.Height);
  std::vector<uint8_t> rgba(texels * 4);
  for (std::size_t i = 0; i < texels; ++i) {
    rgba[i * 4] = colour.Pixels[i * 3];
    rgba[i * 4 + 1] = colour.Pixels[i * 3 + 1];
    rgba[i * 4 + 2] = colour.Pixels[i * 3 + 2];
    rgba[i * 4 + 3] = mask.Pixels[i * 3];
  }
  FlushTiles();
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, colour.Width, colour.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return name;
}

void BuildSlotTextures(int slotNumber, const SheetImages& images, GLint filter, uint8_t inset) {
  TTextureSlot& slot = TextureSlots[slotNumber];
  DeleteSlotTextures(slot);
  if (HasRenderContext()) {
    slot.ColorTexture = MakeSheetTexture(images, filter);
    slot.MaskTexture = slot.ColorTexture;
  }
  slot.Inset = inset;
}

enum class SheetResult { Loaded, Missing, Refused };

std::string RefusedNameText(const std::string& name) {
  return "Texture sheet name \"" + name + "\" refused: a sheet is named without a folder.";
}

// Reads folder/name.*: the pictures, and the tiles from firstTile up to at most lastTile into
// the tile table with the slot's texture size. Nothing changes unless every file is usable; a
// refused sheet's reason is given in *problem.
SheetResult ReadSheet(const std::string& folder, const std::string& name, int slot, int16_t firstTile, int lastTile,
                      SheetImages* images, int16_t* nextTile, std::string* problem) {
  const std::string base = folder + name;
  if (!platform::FileExists(base + ".rsc")) return SheetResult::Missing;
  std::string error;
  if (LoadSheetImages(base, images, &error)) {
    int16_t width = 0;
    int16_t height = 0;
    const int16_t next =
        ReadTileRects(base + ".rsc", static_cast<int16_t>(slot), firstTile, width, height, &error, lastTile);
    if (error.empty()) {
      TextureSlots[slot].Width = width;
      TextureSlots[slot].Height = height;
      *nextTile = next;
      return SheetResult::Loaded;
    }
  }
  *problem = "Texture sheet \"" + name + "\" not loaded: " + error + ".";
  return SheetResult::Refused;
}

void RecordSheet(int number, int16_t firstTile, const std::string& name) {
  SheetFirstTile[number] = firstTile;
  // Only the first 100 sheets have a base entry; later ones are found by name.
  if (ArtSystem != nullptr) {
    if (int16_t* base = ArtSystem->SheetBase.Find(number)) *base = firstTile;
  }
  SheetNames[number] = name;
}

std::string SpriteTextureFolder() { return GameSystem->Paths.Sprites + "textures/"; }

}  // namespace

int16_t ReadTileRects(const std::string& fileName, int16_t slot, int16_t firstTile, int16_t& texWidth,
                      int16_t& texHeight, std::string* error, int lastTile) {
  texWidth = 0;
  texHeight = 0;
  auto refuse = [&](const std::string& why) {
    if (error) *error = "\"" + fileName + "\" " + why;
    return firstTile;
  };
  if (error) error->clear();
  const auto bytes = platform::ReadWholeFile(fileName);
  if (!bytes) return refuse("cannot be read");
  if (bytes->size() < 4) return refuse("ends inside its texture size");
  platform::ByteReader reader(*bytes);
  const int16_t width = reader.I16();
  const int16_t height = reader.I16();
  if (width <= 0 || height <= 0) {
    return refuse("states a texture size of " + std::to_string(width) + " x " + std::to_string(height));
  }
  if (reader.Remaining() % 12 != 0) return refuse("ends inside a tile record");
  const std::size_t records = reader.Remaining() / 12;
  if (records == 0) return refuse("holds no tile");
  if (firstTile < 1 || static_cast<long long>(firstTile) + static_cast<long long>(records) - 1 > lastTile) {
    return refuse("holds " + std::to_string(records) + " tiles, more than fit from tile " + std::to_string(firstTile) +
                  " to tile " + std::to_string(lastTile));
  }
  int16_t tile = firstTile;
  for (std::size_t i = 0; i < records; ++i, ++tile) {
    TTileRect& rect = TileTable[tile];
    rect.X = reader.I16();
    rect.Y = reader.I16();
    rect.W = reader.I16();
    rect.H = reader.I16();
    rect.HotX = reader.I16();
    rect.HotY = reader.I16();
    rect.Slot = slot;
  }
  texWidth = width;
  texHeight = height;
  return tile;
}

std::vector<std::string> ReadSheetList(const std::string& fileName) {
  platform::TextReader reader(fileName);
  std::vector<std::string> names;
  // An empty file reads as one empty line.
  if (reader.Eof()) return {""};
  while (names.size() < static_cast<std::size_t>(kMaxSheets)) {
    names.push_back(reader.ReadText(32));
    if (names.back().empty() || reader.Eof()) break;
  }
  return names;
}

void LoadSpriteSheets(int16_t firstTile) {
  LoadingLine("Loading texture ini...");
  const std::vector<std::string> names = ReadSheetList(SpriteTextureFolder() + "loadfile.ini");
  LoadingLine(std::to_string(static_cast<int>(names.size()) - 1) + " textures to load");
  int16_t tile = firstTile;
  int count = 0;
  // However many sheets of the list are refused, a person answers one box.
  platform::ProblemList problems("Error");
  for (const std::string& name : names) {
    if (name.empty()) continue;
    if (!platform::IsPlainFileName(name)) {
      problems.Add(RefusedNameText(name));
      continue;
    }
    if (!platform::FileExists(SpriteTextureFolder() + name + ".rsc")) continue;
    const int number = count + 1;
    LoadingLine("Loading base data for file " + name + "...");
    SheetImages images;
    int16_t next = tile;
    std::string problem;
    if (ReadSheet(SpriteTextureFolder(), name, number, tile, kMaxTiles, &images, &next, &problem) !=
        SheetResult::Loaded) {
      problems.Add(problem);
      continue;
    }
    RecordSheet(number, tile, name);
    tile = next;
    count = number;
    LoadingLine("Building texture " + name + "...");
    BuildSlotTextures(number, images, GL_LINEAR, 1);
    LoadingLine(std::to_string(tile) + " Tiles loaded");
  }
  problems.Report();
  LoadingLine("Finished!");
  NextFreeTile = tile;
  SheetCount = static_cast<int16_t>(count);
  // Without sheets the game draws no text, no status display and no sprite: say so.
  if (count == 0) {
    std::fprintf(stderr, "sheets: \"%sloadfile.ini\" names no usable sheet; nothing can be drawn\n",
                 SpriteTextureFolder().c_str());
  }
}

int16_t LoadExtraSheet(const std::string& name) {
  if (std::find(MissingSheets.begin(), MissingSheets.end(), name) != MissingSheets.end()) return 0;
  auto remember = [&] {
    MissingSheets.push_back(name);
    return int16_t{0};
  };
  if (!platform::IsPlainFileName(name)) {
    ReportSheetProblem(RefusedNameText(name));
    return remember();
  }
  if (SheetCount >= kMaxSheets) {
    ReportSheetProblem("Texture sheet \"" + name + "\" not loaded: " + std::to_string(kMaxSheets) +
                       " sheets are loaded already.");
    return remember();
  }
  const int number = SheetCount + 1;
  // One tile number is left free between run-time sheets; none of them starts in the tileset.
  const int16_t first = static_cast<int16_t>(std::max<int>(NextFreeTile + 1, kTilesetTiles + 1));
  SheetImages images;
  int16_t next = first;
  std::string problem;
  const SheetResult result = ReadSheet(SpriteTextureFolder(), name, number, first, kMaxTiles, &images, &next, &problem);
  if (result != SheetResult::Loaded) {
    if (result == SheetResult::Refused) ReportSheetProblem(problem);
    return remember();
  }
  BuildSlotTextures(number, images, GL_LINEAR, 1);
  SheetCount = static_cast<int16_t>(number);
  RecordSheet(number, first, name);
  NextFreeTile = next;
  return first;
}

void LoadTileset(int16_t firstTile, int16_t number) {
  // Without a usable tileset the previous one stays; the sprite sheets are never touched.
  SheetImages images;
  int16_t next = firstTile;
  std::string problem;
  const std::string folder = GameSystem->Paths.Level + "textures/";
  switch (ReadSheet(folder, std::to_string(number), 0, firstTile, kTilesetTiles, &images, &next, &problem)) {
    case SheetResult::Loaded:
      BuildSlotTextures(0, images, GL_NEAREST, 0);
      break;
    case SheetResult::Missing:
      // The scene is drawn without its backdrops: say which tileset was missing.
      std::fprintf(stderr, "sheets: tileset \"%s%d.rsc\" does not exist; the previous tileset stays\n",
                   folder.c_str(), number);
      break;
    case SheetResult::Refused:
      ReportSheetProblem(problem);
      break;
  }
}

void ResetSheets() {
  for (TTextureSlot& slot : TextureSlots) {
    DeleteSlotTextures(slot);
    slot = TTextureSlot{};
  }
  TileTable.Fill(TTileRect{});
  SheetFirstTile.Fill(0);
  SheetNames.Fill(ShortString<32>{});
  SheetCount = 0;
  NextFreeTile = 0;
  MissingSheets.clear();
}
