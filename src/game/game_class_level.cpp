#include "game/game_class_level.h"

#include <cmath>
#include <cstdio>

#include "actors/game_sprites_all.h"
#include "engine/math_round.h"
#include "game/game_class_system.h"
#include "game/game_screens.h"
#include "game/main.h"
#include "platform/text_measure.h"

TLevel::TLevel() : Game(std::make_unique<TGame>()) {
  for (auto& slot : Sprites) slot = std::make_unique<TSprite>();
  // A tick replaces a few dozen objects at most; a level load replaces all 128.
  released_.reserve(2 * Sprites.Count);
}

// The members go in reverse order: the sprites first, then the game, then the script.
TLevel::~TLevel() = default;

void TLevel::Reset() {
  CameraX = -1;
  CameraY = -1;
  CameraMinX = CameraMaxX = CameraMinY = CameraMaxY = 0;
  ScrollLockX = ScrollLockY = 0;
  PanSpeedX = PanSpeedY = 0;
  CameraMode = cmFollowHeroes;

  Attributes.Environment = 0;
  Attributes.BackgroundsMoving = 0;
  Attributes.EscapeEvent.clear();

  Game->EnemiesPresent = 0;
  Game->State = gsPlay;
  Game->ControlEnabled = 1;
  Game->LevelBonus = 5000;
  Script.PerPlayer = 0;

  GameScreens().ShowGoMessage(-1);
  GameScreens().SetBossBar(-1, 0, "");

  Attributes.DescriptionLines = WrapDescription(Attributes.Description);
  if (Form1 != nullptr) {
    Form1->TextMemo.Lines.clear();
    for (const std::string& line : Attributes.DescriptionLines) {
      if (!line.empty()) Form1->TextMemo.Lines.push_back(line);
    }
  }

  if (Attributes.Music < 1) {
    Game->StopMusic();
  } else {
    Game->PlayMusic(Attributes.Music, 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Backgrounds

namespace {

double ParallaxFactor(int16_t mode) {
  switch (mode) {
    case pmFixed: return 0.0;
    case pmTwoThirds: return 2.0 / 3.0;
    case pmHalf: return 0.5;
    case pmThird: return 1.0 / 3.0;
    case pmOneAndHalf: return 1.5;
    case pmDouble: return 2.0;
    case pmTriple: return 3.0;
    default: return 1.0;
  }
}

// The camera's share of an axis, rounded to the nearest unit, halves to the even one.
int32_t ParallaxShift(int16_t mode, int32_t camera) {
  return RoundTo32(ParallaxFactor(mode) * static_cast<double>(camera));
}

}  // namespace

void TLevel::ParallaxScreenPos(int index) {
  TLevelBackground* background = Backgrounds.Find(index);
  if (background == nullptr) return;
  background->ScreenX = static_cast<int16_t>(background->X - ParallaxShift(background->ParallaxX, CameraX));
  background->ScreenY = static_cast<int16_t>(background->Y - ParallaxShift(background->ParallaxY, CameraY));
}

void TLevel::UpdateBackgroundScreen() {
  const TGameScreens& screens = GameScreens();
  for (int i = 1; i <= Backgrounds.Count; ++i) {
    TLevelBackground& background = Backgrounds[i];
    if (background.Image <= 0) continue;
    ParallaxScreenPos(i);
    const TScreenTile tile = screens.Tile(background.Image);
    background.Visible = background.ScreenX < 320 && background.ScreenY < 240 &&
                                 background.ScreenX + tile.W > 0 && background.ScreenY + tile.H > 0
                             ? 1
                             : 0;
  }
}

void TLevel::MoveBackgrounds() {
  const TGameScreens& screens = GameScreens();
  bool moving = false;
  for (TLevelBackground& background : Backgrounds) {
    if (background.Image <= 0 || (background.VX == 0 && background.VY == 0)) continue;
    background.X = static_cast<int16_t>(background.X + background.VX);
    background.Y = static_cast<int16_t>(background.Y + background.VY);
    moving = true;
    // A picture that has left the view by more than 50 units on the left jumps forward.
    if (background.Wrap > 0 && background.X + screens.Tile(background.Image).W < CameraX - 50) {
      background.X = static_cast<int16_t>(background.X + background.Wrap);
    }
  }
  Attributes.BackgroundsMoving = moving ? 1 : 0;
  UpdateBackgroundScreen();
}

void TLevel::HideBackground(int index) {
  TLevelBackground* background = Backgrounds.Find(index);
  if (background == nullptr) {
    std::fprintf(stderr, "level: background %d does not exist; nothing hidden\n", index);
    return;
  }
  background->Image = 0;
}

// ---------------------------------------------------------------------------------------------
// Sprite slots

int16_t TLevel::ChooseSlot(int32_t request) const {
  // The slots are walked as the array they are: this runs for every spawn, many a tick.
  const auto* slots = &*Sprites.begin();
  if (request == -1) {
    if (knownTakenFrom_ <= Sprites.Low) return 0;
    for (int slot = Sprites.High; slot >= Sprites.Low; --slot) {
      if (slots[slot - Sprites.Low]->Kind == 0) return static_cast<int16_t>(slot);
    }
    knownTakenFrom_ = Sprites.Low;
    return 0;
  }
  if (request == 0) {
    // Once the level runs, the heroes' slots stay theirs, so a respawned hero finds one.
    const int firstFree = std::max<int>(Loaded == 1 ? ReservedSlots + 1 : Sprites.Low, Sprites.Low);
    if (knownTakenFrom_ <= firstFree) return 0;
    for (int slot = firstFree; slot <= Sprites.High; ++slot) {
      if (slots[slot - Sprites.Low]->Kind == 0) return static_cast<int16_t>(slot);
    }
    knownTakenFrom_ = std::min(knownTakenFrom_, firstFree);
    return 0;
  }
  if (Sprites.InRange(request)) return static_cast<int16_t>(request);
  return 0;
}

void TLevel::Release(std::unique_ptr<TSprite> old) {
  if (old != nullptr) released_.push_back(std::move(old));
}

void TLevel::ReplaceSlot(int slot, std::unique_ptr<TSprite> object) {
  std::unique_ptr<TSprite>* place = Sprites.Find(slot);
  if (place == nullptr || object == nullptr) return;
  object->Slot = static_cast<int16_t>(slot);
  NoteSlotFreed();  // the new object may be an empty one
  std::unique_ptr<TSprite> old = std::move(*place);
  *place = std::move(object);
  Release(std::move(old));
}

int16_t TLevel::SpawnObject(int32_t request, std::unique_ptr<TSprite> object, int32_t kind, int16_t x, int16_t y,
                            int16_t z, uint8_t mirrorX, uint8_t mirrorY) {
  return PlaceInSlot(ChooseSlot(request), std::move(object), kind, x, y, z, mirrorX, mirrorY);
}

int16_t TLevel::PlaceInSlot(int16_t slot, std::unique_ptr<TSprite> object, int32_t kind, int16_t x, int16_t y,
                            int16_t z, uint8_t mirrorX, uint8_t mirrorY) {
  if (slot == 0 || object == nullptr) return 0;
  object->Kind = static_cast<int16_t>(kind);
  object->X = x;
  object->Y = y;
  object->Z = z;
  object->MirrorX = mirrorX;
  object->MirrorY = mirrorY;
  object->InWater = z <= 16 ? 1 : 0;
  ReplaceSlot(slot, std::move(object));
  return slot;
}

int16_t TLevel::SpawnSprite(int32_t request, int32_t kind, int16_t x, int16_t y, int16_t z, uint8_t mirrorX,
                            uint8_t mirrorY) {
  // The slot is chosen once: making the object changes no slot.
  const int16_t slot = ChooseSlot(request);
  if (slot == 0) return 0;
  std::unique_ptr<TSprite> object = CreateSprite(kind);
  if (object == nullptr) {
    std::fprintf(stderr, "level: sprite kind %d is unknown; nothing spawned\n", kind);
    return 0;
  }
  return PlaceInSlot(slot, std::move(object), kind, x, y, z, mirrorX, mirrorY);
}

int16_t TLevel::SpawnHero(int32_t player, int32_t kind, int16_t x, int16_t y) {
  if (kind < skHero1 || kind > skHero3) {
    std::fprintf(stderr, "level: hero kind %d is no hero; nothing placed\n", kind);
    return 0;
  }
  if (player >= 0 && !Game->Players.InRange(player)) {
    std::fprintf(stderr, "level: player %d does not exist; no hero placed\n", player);
    return 0;
  }
  const int16_t slot = SpawnSprite(0, kind, x, y, 0, 0, 0);
  THero* hero = HeroAt(slot);
  if (hero == nullptr) return 0;
  if (player < 0) {
    hero->PlayerNo = -1;
  } else {
    Game->Players[player]->HeroSlot = slot;
    hero->PlayerNo = static_cast<int16_t>(player);
  }
  hero->InitEnergy();
  if (slot > ReservedSlots) ReservedSlots = slot;
  return slot;
}

THero* TLevel::HeroAt(int32_t slot) {
  TSprite* sprite = SpriteAt(slot);
  if (sprite == nullptr || !IsHeroKind(sprite->Kind)) return nullptr;
  return sprite->AsHero();
}

TEnemy* TLevel::EnemyAt(int32_t slot) {
  TSprite* sprite = SpriteAt(slot);
  if (sprite == nullptr || !IsEnemyKind(sprite->Kind)) return nullptr;
  return sprite->AsEnemy();
}

void TLevel::UpdateSprites() {
  TGameScreens& screens = GameScreens();
  screens.ClearDrawList();
  bool enemies = false;
  enemiesCreated_ = false;
  NoteSlotFreed();  // whatever was done to the slots between ticks, the searches look afresh
  for (int slot = Sprites.Low; slot <= Sprites.High; ++slot) {
    TSprite* sprite = Sprites[slot].get();
    if (sprite->Kind <= 0) continue;
    sprite->Update();

    // From here on the slot's present object counts: the replacement, when there is one.
    TSprite* present = Sprites[slot].get();
    if (present->IsEnemy()) {
      const TEnemy* enemy = EnemyAt(slot);
      if (enemy != nullptr && enemy->EnemyType < 9999) enemies = true;
    }
    if (present->Frame > 0) {
      if (present->Frame != kSelfDrawnFrame) present->UpdateBounds();
      if (present->IsVisible()) screens.AddToDrawList(static_cast<int16_t>(slot));
    }
  }
  // Objects taken out of their slots during the loop (or since the last one) are released
  // only now that nothing runs on them.
  released_.clear();
  Game->EnemiesPresent = enemies || enemiesCreated_ ? 1 : 0;
  screens.SortDrawList();
}

void TLevel::Tick() {
  TickCycle = TickCycle == 8 ? 1 : TickCycle + 1;
  TGameScreens& screens = GameScreens();
  const auto endProgramWhenAsked = [] {
    if (GameSystem != nullptr && GameSystem->QuitRequested != 0) GameSystem->RequestShutdown();
  };
  try {
    screens.BeginFrame();
    Game->Tick();
    // A button press lasts one tick.
    for (int i = 1; i <= Game->PlayerCount && Game->Players.InRange(i); ++i) Game->Players[i]->ClearPressed();
    screens.EndFrame();
  } catch (...) {
    // A data file's error ends the tick early. A fatal error has already switched the tick
    // timer off, so nothing but this shut-down request would ever end the program.
    endProgramWhenAsked();
    throw;
  }
  endProgramWhenAsked();
}

// ---------------------------------------------------------------------------------------------
// Description

// The memo that wraps the description is 129 pixels wide, in the memo font of height 11. Lines
// break at spaces where the next word would pass that width; a word wider than a line is cut
// where it still fits. The title card shows nine lines; a description that wraps further keeps
// its first nine.
FixedTable<std::string, 9> WrapDescription(const std::string& text, const TextWidthMeasure& measure) {
  constexpr int kMemoWidth = 129;
  constexpr int kMemoFontHeight = 11;
  constexpr int kAverageGlyphWidth = 6;
  const auto width = [&](const std::string& line) {
    const int measured = measure ? measure(line) : platform::MemoTextWidth(line, kMemoFontHeight);
    return measured >= 0 ? measured : kAverageGlyphWidth * static_cast<int>(line.size());
  };
  const auto fits = [&](const std::string& line) { return width(line) <= kMemoWidth; };

  FixedTable<std::string, 9> lines;
  int count = 0;
  auto emit = [&](const std::string& line) {
    if (count < lines.Count) lines[++count] = line;
  };

  std::string current;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    if (!current.empty() && fits(current + ' ' + word)) {
      current += ' ';
      current += word;
      continue;
    }
    if (!current.empty()) emit(current);
    current.clear();
    // A word wider than a whole line goes in pieces, each as long as still fits (at least one
    // character, so the wrap always moves on).
    while (!fits(word)) {
      std::size_t cut = 1;
      while (cut < word.size() && fits(word.substr(0, cut + 1))) ++cut;
      emit(word.substr(0, cut));
      word.erase(0, cut);
    }
    current = word;
  }
  if (!current.empty() || count == 0) emit(current);
  return lines;
}
