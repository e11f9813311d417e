// The level object: the level's attributes, the camera and view settings, the screen mode from
// game.ini, the game object, the script interpreter, and the four fixed tables of the level
// file: 300 script entries, 48 backgrounds, 32 walls and the 128 sprite slots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "actors/game_sprites.h"
#include "engine/zex_string.h"
#include "engine/zex_table.h"
#include "game/game_class_game.h"
#include "game/game_script.h"

class THero;
class TEnemy;

enum CameraModes : uint8_t { cmPlaced = 0, cmFollowHeroes = 1, cmPanToTarget = 2 };

// Parallax factor of a background axis: 0 fixed to the screen, 1 moves with the level.
enum ParallaxModes : int16_t {
  pmFixed = 0,
  pmNormal = 1,
  pmTwoThirds = 2,
  pmHalf = 3,
  pmThird = 4,
  pmOneAndHalf = 5,
  pmDouble = 6,
  pmTriple = 7,
};

enum WallKinds : int16_t { wkNone = 0, wkFrontEdge = 1, wkBackEdge = 2, wkObstacle = 5 };

struct TLevelAttributes {
  std::string Title;
  std::string Description;
  std::string EscapeEvent;  // script label run on Escape; empty = none
  FixedTable<std::string, 9> DescriptionLines;
  int16_t HeaderValueA = 0;
  int16_t HeaderValueB = 0;
  int16_t TextureSet = 0;
  int16_t Music = 0;        // theme played looped at level start; below 1 none
  int16_t Environment = 0;
  uint8_t BackgroundsMoving = 0;
};

// One script entry.
struct TLevelEvent {
  int16_t Command = 0;
  int16_t P1 = 0;
  int16_t P2 = 0;
  int16_t P3 = 0;
  ShortString<48> Name;
};

struct TLevelBackground {
  ShortString<24> Name;
  int16_t Image = 0;  // tile number; above 0 = shown
  int16_t X = 0;      // level position of the top-left corner
  int16_t Y = 0;
  int16_t ScreenX = 0;
  int16_t ScreenY = 0;
  int16_t Layer = 0;  // 0 behind the sprites, 1 in front
  int16_t ParallaxX = 0;
  int16_t ParallaxY = 0;
  int16_t Animation = 0;
  int16_t VX = 0;     // velocity per tick
  int16_t VY = 0;
  int16_t Wrap = 0;   // wrap distance, 0 none
  uint8_t Visible = 0;
};

struct TLevelWall {
  ShortString<24> Name;
  int16_t Kind = 0;  // WallKinds; above 0 = present
  int16_t X1 = 0;
  int16_t Y1 = 0;
  int16_t X2 = 0;
  int16_t Y2 = 0;
  uint8_t Solid = 0;
};

class TLevel {
 public:
  TLevel();
  ~TLevel();
  TLevel(const TLevel&) = delete;
  TLevel& operator=(const TLevel&) = delete;

  TLevelAttributes Attributes;
  TScript Script;
  int32_t TickCycle = 0;  // animation clock 1-8; 0 before the first tick
  int32_t CameraX = 0;    // top-left corner of the 320 x 240 view; -1 at level start
  int32_t CameraY = 0;
  int32_t CameraMinX = 0;
  int32_t CameraMaxX = 0;
  int32_t CameraMinY = 0;
  int32_t CameraMaxY = 0;
  int32_t ScrollLockX = 0;  // 1 never left, 2 never right
  int32_t ScrollLockY = 0;  // 3 never down, 4 never up
  int32_t PanSpeedX = 0;
  int32_t PanSpeedY = 0;
  int32_t PanTargetX = 0;
  int32_t PanTargetY = 0;
  uint8_t CameraMode = cmPlaced;  // CameraModes
  double ViewOffsetX = 0;
  double ViewOffsetY = 0;
  double ViewOffsetZ = 0;
  double ViewAngle = 0;
  double TintR = 1.0;
  double TintG = 1.0;
  double TintB = 1.0;
  uint8_t FullScreen = 0;
  int16_t ScreenWidth = 640;
  int16_t ScreenHeight = 480;
  int16_t ColorDepth = 32;
  std::unique_ptr<TGame> Game;
  uint8_t Loaded = 0;          // 0 while a level file loads, 1 after
  int16_t ReservedSlots = 0;   // highest slot holding a hero since the level was loaded
  FixedTable<TLevelEvent, 300> Events;
  FixedTable<TLevelBackground, 48> Backgrounds;
  FixedTable<TLevelWall, 32> Walls;
  // Never empty: a free slot holds an object of kind 0.
  FixedTable<std::unique_ptr<TSprite>, 128> Sprites;

  // Level start values.
  void Reset();
  void UpdateBackgroundScreen();
  void ParallaxScreenPos(int index);
  void MoveBackgrounds();
  void HideBackground(int index);

  // Replaces the object of a slot with a new object of the kind's class. The request is -1
  // (the highest free slot), 0 (the lowest free slot outside the reserved hero slots) or
  // 1-128 (that slot, whatever it holds). Returns the slot, or 0 when nothing was spawned (no
  // free slot, a request out of range or a kind the game does not know).
  int16_t SpawnSprite(int32_t request, int32_t kind, int16_t x, int16_t y, int16_t z, uint8_t mirrorX,
                      uint8_t mirrorY);
  // The same with an object made by the caller (the factory's products, and tests' own
  // classes); its Kind is set to the kind given.
  int16_t SpawnObject(int32_t request, std::unique_ptr<TSprite> object, int32_t kind, int16_t x, int16_t y,
                      int16_t z, uint8_t mirrorX, uint8_t mirrorY);
  // Spawns an object of class T (kind T::kKind) as SpawnSprite does and returns it, or nothing
  // when no slot was available. The caller sets the new object up through the pointer and then
  // goes on with its own `this`: the new object may have taken the caller's slot.
  template <typename T>
  T* Spawn(int32_t request, int16_t x, int16_t y, int16_t z, uint8_t mirrorX, uint8_t mirrorY) {
    static_assert(std::is_base_of_v<TSprite, T>, "only sprites live in the slots");
    static_assert(FitsSpriteBlock<T>, "a sprite class must fit the large sprite block: raise kLargeSpriteBlockSize");
    const int16_t slot = ChooseSlot(request);
    if (slot == 0) return nullptr;
    auto object = std::make_unique<T>();
    T* spawned = object.get();
    return PlaceInSlot(slot, std::move(object), T::kKind, x, y, z, mirrorX, mirrorY) != 0 ? spawned : nullptr;
  }
  // Places a hero of kind 1-3 in the lowest free slot and binds it to the player (1-3; -1
  // none). Returns the slot, 0 when none was free or the kind is no hero.
  int16_t SpawnHero(int32_t player, int32_t kind, int16_t x, int16_t y);
  // Puts a ready object into a slot as it is (the level loader's fresh sprites).
  void ReplaceSlot(int slot, std::unique_ptr<TSprite> object);
  // A slot's object has been removed (its kind set to 0): free-slot searches look again.
  void NoteSlotFreed() { knownTakenFrom_ = kNoneKnownTaken; }

  // One tick of all sprites and the draw list.
  void UpdateSprites();
  // The script has created enemies: the running sprite loop counts them as present, even
  // those in slots it has passed already.
  void NoteEnemiesCreated() { enemiesCreated_ = true; }
  // The whole game tick.
  void Tick();

  // Checked access by slot number: nothing for a slot outside 1-128, and for the typed
  // accessors nothing unless the slot holds an object of that class and kind.
  TSprite* SpriteAt(int32_t slot) {
    std::unique_ptr<TSprite>* place = Sprites.Find(slot);
    return place != nullptr ? place->get() : nullptr;
  }
  THero* HeroAt(int32_t slot);
  TEnemy* EnemyAt(int32_t slot);
  // An enemy, boss or container that is alive (energy above 0). Kind and energy are tested
  // before the class: the heroes' blows and shots ask this of every slot, many times a tick.
  TEnemy* LivingEnemyAt(int32_t slot) {
    TSprite* sprite = SpriteAt(slot);
    if (sprite == nullptr || !IsEnemyKind(sprite->Kind) || sprite->Energy <= 0) return nullptr;
    return sprite->AsEnemy();
  }
  template <typename T>
  T* SpriteAs(int32_t slot) {
    return dynamic_cast<T*>(SpriteAt(slot));
  }

 private:
  int16_t ChooseSlot(int32_t request) const;
  // Every slot from this one to the last was taken when a free-slot search last looked, and
  // none has been freed since (kNoneKnownTaken: nothing known). A full level is asked for a
  // slot many times a tick (after-images, beam pieces), and each search would walk all slots.
  static constexpr int kNoneKnownTaken = 1 << 20;
  mutable int knownTakenFrom_ = kNoneKnownTaken;
  // Puts a new object into the slot ChooseSlot gave (0: nothing placed) with its kind and place.
  int16_t PlaceInSlot(int16_t slot, std::unique_ptr<TSprite> object, int32_t kind, int16_t x, int16_t y, int16_t z,
                      uint8_t mirrorX, uint8_t mirrorY);
  // Keeps an object taken out of its slot until the end of the next sprite loop: the one
  // whose update is running, and any other that code further up the stack still works on (an
  // enemy whose killing hit ran a death event that gave its slot to a new enemy).
  void Release(std::unique_ptr<TSprite> old);

  std::vector<std::unique_ptr<TSprite>> released_;
  bool enemiesCreated_ = false;
};

extern TLevel* GameLevel;
// The game of the running level, for code outside the sprites (which have TSprite::Game).
inline TGame& Game() { return *GameLevel->Game; }

// The description word-wrapped as the level title card shows it: at most nine lines of the
// 129-pixel text memo, at least one (possibly empty). Widths are measured in the memo's font;
// a measure may be given (tests), and without the font a glyph counts 6 pixels.
using TextWidthMeasure = std::function<int(const std::string&)>;
FixedTable<std::string, 9> WrapDescription(const std::string& text, const TextWidthMeasure& measure = {});
