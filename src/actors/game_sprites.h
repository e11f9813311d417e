// The sprite base class: every game object (heroes, enemies, bosses, the container, shots,
// effects, pickups, decorations and trigger lines) is a TSprite living in one of the level's
// 128 slots. Objects refer to each other by slot number only. The class holds what the level's
// tick, the renderer, the level file and the script read from any object, and the geometry,
// wall, view and class tests that every subclass shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/zex_string.h"

namespace platform {
class TextReader;
}
class TEnemy;
class TGame;
class THero;
class TLevel;

// Sprite kind codes; the factory (CreateSprite) knows exactly these.
enum SpriteKinds : int16_t {
  skFree = 0,
  skHero1 = 1,
  skHero2 = 2,
  skHero3 = 3,
  skFirstEnemy = 101,  // enemy kinds and bosses: the script's enemy type + 100
  skLastEnemy = 121,
  skContainer = 499,
  skPlayerShot = 5001,
  skImpact = 5002,
  skPlayerWeapon = 5003,
  skWeaponShot = 5004,
  skParticle = 5005,
  skEnemyShot = 6001,
  skBonusItem = 8001,
  skFadingImage = 9001,
  skPatternSprite = 9999,
  skEventLine = 10000,
};

// Slot requests of a spawn: the lowest free slot above the heroes' own, or the highest free slot.
constexpr int32_t kSlotLowestFree = 0;
constexpr int32_t kSlotHighestFree = -1;

// The kind ranges: heroes 1 to 3; enemies, bosses and the container 101 to 499.
constexpr bool IsHeroKind(int32_t kind) { return kind >= skHero1 && kind <= skHero3; }
constexpr bool IsEnemyKind(int32_t kind) { return kind > 100 && kind < 500; }

// Whether a state tick or phase lies in [first, last]: the state routines act on ranges of them.
constexpr bool Between(int32_t value, int32_t first, int32_t last) { return value >= first && value <= last; }

// A frame number meaning "the object draws itself" (particle bursts): no tile bounds.
constexpr int16_t kSelfDrawnFrame = 9999;

// Sprites live in blocks of two fixed sizes taken from free lists, so that the many spawns of
// a tick (shots, overlays, after-images) reuse released blocks instead of the heap. Almost
// every class fits the small block; the few large ones (a particle burst keeps its 64 points
// inline) take the large one. The factory checks each class against these at compile time.
constexpr std::size_t kSpriteBlockSize = 512;
constexpr std::size_t kLargeSpriteBlockSize = 2048;
template <typename T>
constexpr bool FitsSpriteBlock = sizeof(T) <= kLargeSpriteBlockSize && alignof(T) <= alignof(std::max_align_t);

struct TSpriteBounds {
  int16_t Left = 0;
  int16_t Top = 0;
  int16_t Right = 0;
  int16_t Bottom = 0;
};

class TSprite {
 public:
  TSprite() = default;
  virtual ~TSprite() = default;
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // Sprite storage: fixed blocks from free lists (the heap itself in sanitizer builds, so that
  // a use after release is still caught). A class larger than the large block, which only a
  // test may define, goes to the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  ShortString<24> Name;
  int16_t Kind = 0;       // SpriteKinds; 0 = the slot is free
  int16_t Slot = 0;       // own slot, written by the spawn
  int16_t X = 0;          // horizontal level position
  int16_t Y = 0;          // depth on the floor; the draw order
  int16_t Z = 0;          // height above the floor
  int16_t Energy = -1;    // above 0 = alive (heroes and enemies)
  int16_t Frame = 0;      // tile number; 0 nothing drawn, 9999 draws itself
  int16_t HalfWidth = 0;  // collision half sizes
  int16_t HalfDepth = 0;
  uint8_t Shadow = 0;
  uint8_t InWater = 0;
  uint8_t MirrorX = 0;    // set: faces left
  uint8_t MirrorY = 0;
  TSpriteBounds Bounds;   // picture rectangle in level units, height applied
  uint8_t BlendMode = 0;  // 10 = opacity from Alpha
  double Alpha = 1.0;

  // Reads the kind's own lines of a sprite entry of the level file, after the common lines.
  virtual void LoadParams(platform::TextReader& file);
  // One tick of behaviour.
  virtual void Update();

  // Picture rectangle from the tile of Frame (its size and hot spot), mirrors applied.
  void UpdateBounds();
  // The picture, lowered by the height, overlaps the 320 x 240 view.
  bool IsVisible() const;
  // The floor position lies outside the view widened by the margins.
  bool IsOutsideView(int32_t marginX, int32_t marginY) const;
  // A forward offset in the direction the object faces.
  int32_t DirSign(int32_t v) const { return MirrorX != 0 ? -v : v; }
  // The box of half sizes at the offset position overlaps a solid wall's box (margin 1).
  bool HitsWall(int32_t halfW, int32_t halfD, int32_t dx, int32_t dy) const;
  // Moves by (dx, dy) unless walls block the way; true when blocked (position unchanged).
  bool Move(int32_t halfW, int32_t halfD, int32_t dx, int32_t dy);
  void ClampToView(int32_t marginX, int32_t marginY);
  // A living enemy, boss or container.
  bool IsEnemy() const { return Kind > 100 && Kind < 500 && Energy > 0; }
  // A bonus item lying on the floor, ready to be picked up.
  bool IsCollectableBonus() const;
  // The floor position lies within rangeX and rangeY of (px, py), edges included.
  bool IsNear(int32_t rangeX, int32_t rangeY, int32_t px, int32_t py) const {
    return std::abs(px - X) < rangeX + 1 && std::abs(py - Y) < rangeY + 1;
  }
  // The object as a hero or an enemy (boss, container), or nothing: what a dynamic_cast gives,
  // without its search of the class tree, for the level's typed slot lookups, many a tick.
  virtual THero* AsHero() { return nullptr; }
  virtual TEnemy* AsEnemy() { return nullptr; }
  // Frees the slot; the object stays in it until a spawn reuses it. Virtual so that an object
  // holding another (a boss holding a hero) can let go of it first.
  virtual void Remove();

  // What every sprite class shares.
  // The 16-bit wrap-around add of the stored coordinates and counters.
  static int16_t Add16(int16_t value, int32_t delta) { return static_cast<int16_t>(value + delta); }
  // The animation clock (TLevel::TickCycle) is odd this tick.
  static bool TickCycleOdd();
  static TLevel& Level();
  static TGame& Game();
  // Plays a sample; a number of 0 or below is none.
  static void PlaySound(int32_t sample);
};

// A new object of the kind's class with its own defaults, or nothing for a kind the game does
// not know.
std::unique_ptr<TSprite> CreateSprite(int32_t kind);
// True for the kinds CreateSprite knows.
bool IsKnownSpriteKind(int32_t kind);
