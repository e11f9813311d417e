// The level file data/<n>.lvl and its reader. The file is plain text, one value per line, read
// strictly in order: the header, 128 sprite entries (seven common lines and the lines of the
// kind's own class), 48 backgrounds, 32 walls and 300 script entries.
#include <cstdio>
#include <memory>

#include "actors/game_sprites.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_screens.h"
#include "graphics/game_GL.h"
#include "platform/text_file.h"

namespace {

// Everything the file holds, read completely before any of it reaches the level, so that a
// file that is malformed or ends early leaves the level as it was.
struct TLevelFile {
  std::string Title;
  std::string Description;
  int16_t TextureSet = 0;
  int16_t Music = 0;
  int16_t HeaderValueA = 0;
  int16_t HeaderValueB = 0;
  FixedTable<std::unique_ptr<TSprite>, 128> Sprites;
  FixedTable<TLevelBackground, 48> Backgrounds;
  FixedTable<TLevelWall, 32> Walls;
  FixedTable<TLevelEvent, 300> Events;
};

int16_t ReadShort(platform::TextReader& file) { return static_cast<int16_t>(file.ReadInt()); }

void ReadSprites(platform::TextReader& file, TLevelFile& level) {
  for (int slot = 1; slot <= level.Sprites.Count; ++slot) {
    const int firstLine = file.Line();
    const int32_t kind = file.ReadInt();
    std::unique_ptr<TSprite> sprite = CreateSprite(kind);
    if (sprite == nullptr) {
      // The kind's class would read its own lines: without it the rest of the file cannot be
      // read in step.
      const int kindLine = std::max(firstLine, file.Line() - 1);
      throw platform::DataFileError(file.FileName() + ", line " + std::to_string(kindLine) + ": sprite slot " +
                                    std::to_string(slot) + " has the unknown kind " + std::to_string(kind));
    }
    // As a spawn at height 0 would place it.
    sprite->Slot = static_cast<int16_t>(slot);
    sprite->Kind = static_cast<int16_t>(kind);
    sprite->InWater = 1;
    sprite->Name = file.ReadText(24);
    sprite->X = ReadShort(file);
    sprite->Y = ReadShort(file);
    sprite->Z = ReadShort(file);
    sprite->MirrorX = file.ReadBool() ? 1 : 0;
    sprite->MirrorY = file.ReadBool() ? 1 : 0;
    sprite->LoadParams(file);
    level.Sprites[slot] = std::move(sprite);
  }
}

void ReadBackgrounds(platform::TextReader& file, TLevelFile& level) {
  for (int i = 1; i <= level.Backgrounds.Count; ++i) {
    TLevelBackground& background = level.Backgrounds[i];
    background.Name = file.ReadText(24);
    const int imageLine = file.Line();
    background.Image = ReadShort(file);
    if (background.Image > kMaxTiles) {
      std::fprintf(stderr, "%s, line %d: background %d names tile %d beyond the tile table; it is not shown\n",
                   file.FileName().c_str(), imageLine, i, background.Image);
      background.Image = 0;
    }
    background.X = ReadShort(file);
    background.Y = ReadShort(file);
    background.Layer = ReadShort(file);
    background.ParallaxX = ReadShort(file);
    background.ParallaxY = ReadShort(file);
    background.Animation = ReadShort(file);
    background.VX = 0;
    background.VY = 0;
    background.Wrap = 0;
  }
}

void ReadWalls(platform::TextReader& file, TLevelFile& level) {
  for (TLevelWall& wall : level.Walls) {
    wall.Name = file.ReadText(24);
    wall.Kind = ReadShort(file);
    wall.Solid = file.ReadBool() ? 1 : 0;
    wall.X1 = ReadShort(file);
    wall.Y1 = ReadShort(file);
    wall.X2 = ReadShort(file);
    wall.Y2 = ReadShort(file);
  }
}

void ReadEvents(platform::TextReader& file, TLevelFile& level) {
  for (TLevelEvent& entry : level.Events) {
    entry.Command = ReadShort(file);
    entry.Name = file.ReadText(48);
    entry.P1 = ReadShort(file);
    entry.P2 = ReadShort(file);
    entry.P3 = ReadShort(file);
  }
}

std::unique_ptr<TLevelFile> ReadLevelFile(const std::string& path) {
  platform::TextReader file(path);
  auto level = std::make_unique<TLevelFile>();
  level->Title = file.ReadLine();
  level->Description = file.ReadLine();
  level->TextureSet = ReadShort(file);
  level->Music = ReadShort(file);
  level->HeaderValueA = ReadShort(file);
  level->HeaderValueB = ReadShort(file);
  ReadSprites(file, *level);
  ReadBackgrounds(file, *level);
  ReadWalls(file, *level);
  ReadEvents(file, *level);
  return level;
}

}  // namespace

void TSystem::LoadLevel(const std::string& path) {
  std::unique_ptr<TLevelFile> file;
  try {
    file = ReadLevelFile(path);
  } catch (const platform::DataFileError& error) {
    // The level as it was is not run either: the game ends in order after this tick.
    FatalError(error.what());
    return;
  }

  TLevel& level = *GameLevel;
  TGame& game = *level.Game;
  level.Loaded = 0;
  game.State = gsPlay;

  level.Attributes.Title = file->Title;
  level.Attributes.Description = file->Description;
  level.Attributes.TextureSet = file->TextureSet;
  level.Attributes.Music = file->Music;
  level.Attributes.HeaderValueA = file->HeaderValueA;
  level.Attributes.HeaderValueB = file->HeaderValueB;
  for (int slot = 1; slot <= level.Sprites.Count; ++slot) level.ReplaceSlot(slot, std::move(file->Sprites[slot]));
  level.Backgrounds = file->Backgrounds;
  level.Walls = file->Walls;
  level.Events = file->Events;
  file.reset();

  TGameScreens& screens = GameScreens();
  screens.NoteSceneChange();
  screens.InitRain();
  screens.LoadTileset(1, level.Attributes.TextureSet);

  level.Reset();

  level.ReservedSlots = 0;
  for (int i = 1; i <= game.PlayerCount && game.Players.InRange(i); ++i) {
    TPlayer& player = *game.Players[i];
    if (!player.IsActive()) continue;
    // Every level places its heroes anew; a hero that finds no slot leaves the player without
    // one rather than with the slot of the last level.
    player.HeroSlot = -1;
    level.SpawnHero(i, player.HeroType, -100, -100);
    player.LifeTimer = 0;
    player.ScoreTimer = 0;
    player.ComboKills = 0;
    player.ComboTimer = 0;
  }

  level.Loaded = 1;
  level.Script.Start();
  level.UpdateBackgroundScreen();
}
