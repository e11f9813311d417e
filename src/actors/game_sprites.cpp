#include "actors/game_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "actors/game_boss.h"
#include "actors/game_enemy_aliens.h"
#include "actors/game_enemy_soldiers.h"
#include "actors/game_enemy_specials.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_all.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_screens.h"

// ---------------------------------------------------------------------------------------------
// Sprite storage

#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_SPRITE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_SPRITE_BLOCKS 0
#endif
#endif
#ifndef VANTREL_SPRITE_BLOCKS
#define VANTREL_SPRITE_BLOCKS 1
#endif

namespace {

#if VANTREL_SPRITE_BLOCKS
// Blocks of one size on a free list. The list grows a chunk at a time and never shrinks: the
// level keeps about the same number of sprites alive all game long, so after the first ticks
// every spawn takes a block a release has given back. The chunks live as long as the program
// (the pools are never destroyed, so a sprite released during the program's end still finds
// its list).
class BlockPool {
 public:
  explicit BlockPool(std::size_t blockSize) : blockSize_(blockSize) {}

  void* Take() {
    if (free_ == nullptr) Grow();
    FreeBlock* block = free_;
    free_ = block->Next;
    return block;
  }
  void Give(void* block) {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->Next = free_;
    free_ = freed;
  }

 private:
  struct FreeBlock {
    FreeBlock* Next;
  };
  static constexpr std::size_t kBlocksPerChunk = 64;

  void Grow() {
    auto* chunk = static_cast<unsigned char*>(::operator new(blockSize_ * kBlocksPerChunk));
    for (std::size_t i = kBlocksPerChunk; i-- > 0;) Give(chunk + i * blockSize_);
  }

  std::size_t blockSize_;
  FreeBlock* free_ = nullptr;
};

BlockPool& SmallBlocks() {
  static BlockPool& pool = *new BlockPool(kSpriteBlockSize);
  return pool;
}
BlockPool& LargeBlocks() {
  static BlockPool& pool = *new BlockPool(kLargeSpriteBlockSize);
  return pool;
}
static_assert(kSpriteBlockSize % alignof(std::max_align_t) == 0 && kLargeSpriteBlockSize % alignof(std::max_align_t) == 0,
              "sprite blocks keep the alignment of the chunk they are cut from");
#endif

}  // namespace

void* TSprite::operator new(std::size_t size) {
#if VANTREL_SPRITE_BLOCKS
  if (size <= kSpriteBlockSize) return SmallBlocks().Take();
  if (size <= kLargeSpriteBlockSize) return LargeBlocks().Take();
#endif
  return ::operator new(size);
}

void TSprite::operator delete(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
#if VANTREL_SPRITE_BLOCKS
  // The size is the object's own (the destructor is virtual), the same that chose its block.
  if (size <= kSpriteBlockSize) return SmallBlocks().Give(block);
  if (size <= kLargeSpriteBlockSize) return LargeBlocks().Give(block);
#endif
  ::operator delete(block, size);
}

// ---------------------------------------------------------------------------------------------
// What every sprite class shares

bool TSprite::TickCycleOdd() { return (GameLevel->TickCycle & 1) != 0; }
TLevel& TSprite::Level() { return *GameLevel; }

void TSprite::Remove() {
  Kind = 0;
  if (GameLevel != nullptr) GameLevel->NoteSlotFreed();
}
TGame& TSprite::Game() { return *GameLevel->Game; }

void TSprite::PlaySound(int32_t sample) {
  if (sample > 0) Game().PlaySound(Clamp16(sample));
}

void TSprite::LoadParams(platform::TextReader&) {}
void TSprite::Update() {}

void TSprite::UpdateBounds() {
  const TScreenTile tile = GameScreens().Tile(Frame);
  int32_t left, right, top, bottom;
  if (MirrorX == 0) {
    left = X - tile.HotX;
    right = left + tile.W;
  } else {
    right = X + tile.HotX;
    left = right - tile.W;
  }
  if (MirrorY == 0) {
    top = Y - tile.HotY - Z;
    bottom = top + tile.H;
  } else {
    bottom = Y + tile.HotY - Z;
    top = bottom - tile.H;
  }
  Bounds.Left = static_cast<int16_t>(left);
  Bounds.Top = static_cast<int16_t>(top);
  Bounds.Right = static_cast<int16_t>(right);
  Bounds.Bottom = static_cast<int16_t>(bottom);
}

bool TSprite::IsVisible() const {
  const int32_t cameraX = GameLevel->CameraX;
  const int32_t cameraY = GameLevel->CameraY;
  // The lower edge is compared lowered by the height, so a high object whose picture is above
  // the view while it stands inside it still counts as visible.
  if (cameraX >= Bounds.Right) return false;
  if (cameraY - Z >= Bounds.Bottom) return false;
  if (Bounds.Left >= cameraX + 320) return false;
  if (Bounds.Top >= cameraY + 240) return false;
  return true;
}

bool TSprite::IsOutsideView(int32_t marginX, int32_t marginY) const {
  const int32_t cameraX = GameLevel->CameraX;
  const int32_t cameraY = GameLevel->CameraY;
  return X < cameraX - marginX || X > cameraX + 320 + marginX || Y < cameraY - marginY ||
         Y > cameraY + 240 + marginY;
}

bool TSprite::HitsWall(int32_t halfW, int32_t halfD, int32_t dx, int32_t dy) const {
  const int32_t px = X + dx;
  const int32_t py = Y + dy;
  for (const TLevelWall& wall : GameLevel->Walls) {
    if (wall.Kind <= 0 || wall.Solid == 0) continue;
    const int32_t xmin = std::min(wall.X1, wall.X2), xmax = std::max(wall.X1, wall.X2);
    const int32_t ymin = std::min(wall.Y1, wall.Y2), ymax = std::max(wall.Y1, wall.Y2);
    if (xmin - 1 < px + halfW && xmax + 1 > px - halfW && ymin - 1 < py + halfD && ymax + 1 > py - halfD) {
      return true;
    }
  }
  return false;
}

namespace {

// True when one of the path points comes within the half sizes of one of the samples taken
// every 5 units along the wall from its first end towards its second. The samples lie on the
// wall, at most 1 unit beyond its second end, so a wall whose box (widened by that unit) is
// out of reach of the whole path is passed over without sampling it.
bool PathMeetsWall(double fromX, double fromY, double stepX, double stepY, int steps, int32_t halfW,
                   int32_t halfD, const TLevelWall& wall) {
  const double ex = wall.X2 - wall.X1;
  const double ey = wall.Y2 - wall.Y1;
  const double length = std::sqrt(ex * ex + ey * ey);
  if (!(length > 0)) return false;  // both ends in one point: no direction, no samples

  const double toX = fromX + steps * stepX;
  const double toY = fromY + steps * stepY;
  const double reachX = halfW + 1 + 1;
  const double reachY = halfD + 1 + 1;
  if (std::max(fromX, toX) + reachX <= std::min(wall.X1, wall.X2) ||
      std::min(fromX, toX) - reachX >= std::max(wall.X1, wall.X2) ||
      std::max(fromY, toY) + reachY <= std::min(wall.Y1, wall.Y2) ||
      std::min(fromY, toY) - reachY >= std::max(wall.Y1, wall.Y2)) {
    return false;
  }

  const double ux = ex / length;
  const double uy = ey / length;
  for (int m = 0;; ++m) {
    const double qx = wall.X1 + 5.0 * m * ux;
    const double qy = wall.Y1 + 5.0 * m * uy;
    for (int k = 0; k <= steps; ++k) {
      if (std::fabs(fromX + k * stepX - qx) < halfW + 1 && std::fabs(fromY + k * stepY - qy) < halfD + 1) {
        return true;
      }
    }
    // The sample's distance to the second end, along the wall: the walk ends within 4 of it.
    if (std::fabs(length - 5.0 * m) < 4) break;
  }
  return false;
}

}  // namespace

bool TSprite::Move(int32_t halfW, int32_t halfD, int32_t dx, int32_t dy) {
  const double step = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  if (!(step > 0)) return false;
  bool blocked = HitsWall(halfW, halfD, dx, dy);
  if (blocked && IsEnemy()) {
    const auto* enemy = dynamic_cast<const TEnemy*>(this);
    if (enemy != nullptr && enemy->FreeMove != 0) blocked = false;
  }
  if (!blocked) {
    X = static_cast<int16_t>(X + dx);
    Y = static_cast<int16_t>(Y + dy);
    return false;
  }
  // The target box touches a wall's box: walk the path in unit steps, from the position
  // itself to floor(step) units along it, against the walls themselves, so that a box corner
  // does not stop a step that passes the wall. Any sample that meets a wall blocks the move.
  const double sx = dx / step;
  const double sy = dy / step;
  const int steps = static_cast<int>(std::floor(step));
  for (const TLevelWall& wall : GameLevel->Walls) {
    if (wall.Kind <= 0 || wall.Solid == 0) continue;
    if (PathMeetsWall(X, Y, sx, sy, steps, halfW, halfD, wall)) return true;
  }
  X = RoundTo16(X + steps * sx);
  Y = RoundTo16(Y + steps * sy);
  return false;
}

void TSprite::ClampToView(int32_t marginX, int32_t marginY) {
  const int32_t cameraX = GameLevel->CameraX;
  const int32_t cameraY = GameLevel->CameraY;
  if (X < cameraX + marginX) X = static_cast<int16_t>(cameraX + marginX);
  if (X > cameraX + 320 - marginX) X = static_cast<int16_t>(cameraX + 320 - marginX);
  if (Y < cameraY + marginY) Y = static_cast<int16_t>(cameraY + marginY);
  if (Y > cameraY + 240 - marginY) Y = static_cast<int16_t>(cameraY + 240 - marginY);
}

bool TSprite::IsCollectableBonus() const {
  if (Kind <= 8000 || Kind >= 8500) return false;
  const auto* item = dynamic_cast<const TBonusItem*>(this);
  return item != nullptr && item->Flying == 0;
}

// ---------------------------------------------------------------------------------------------
// The factory: one row per sprite kind. Kinds whose classes are still missing are made as the
// nearest class that exists; the comment names the class each row is waiting for.

namespace {

using SpriteCreator = std::unique_ptr<TSprite> (*)();

template <typename T>
std::unique_ptr<TSprite> Make() {
  static_assert(FitsSpriteBlock<T>, "a sprite class must fit the large sprite block: raise kLargeSpriteBlockSize");
  return std::make_unique<T>();
}

struct FactoryRow {
  int16_t Kind;
  SpriteCreator Create;
};

constexpr FactoryRow kSpriteFactory[] = {
    {0, Make<TSprite>},                // free slot
    {1, Make<THero1>},                 // THero1
    {2, Make<THero2>},                 // THero2
    {3, Make<THero3>},                 // THero3
    {101, Make<TEBeetle>},             // TEBeetle
    {102, Make<TESmallAlien>},         // TESmallAlien
    {103, Make<TBAlienWarrior>},       // TBAlienWarrior
    {104, Make<TEAlienSoldier>},       // TEAlienSoldier
    {105, Make<TEClawAlien>},          // TEClawAlien
    {106, Make<TEMutant>},             // TEMutant
    {107, Make<TBScytheAlien>},        // TBScytheAlien
    {108, Make<TETentacle>},           // TETentacle
    {109, Make<TESmallAlienRaft>},     // TESmallAlienRaft
    {110, Make<TBHydra>},              // TBHydra
    {111, Make<TEMarine>},             // TEMarine
    {112, Make<TEMarineSergeant>},     // TEMarineSergeant
    {113, Make<TBMech>},               // TBMech
    {114, Make<TESpitAlien>},          // TESpitAlien
    {115, Make<TERoughRider>},         // TERoughRider
    {116, Make<TBSpider>},             // TBSpider
    {117, Make<TEExplodingAlien>},     // TEExplodingAlien
    {118, Make<TEMarineCorporal>},     // TEMarineCorporal
    {119, Make<TBGeneral>},            // TBGeneral
    {120, Make<TBMadDog2>},            // TBMadDog2
    {121, Make<TBMadDog3>},            // TBMadDog3
    {499, Make<TContainer>},           // TContainer
    {5001, Make<TPlayerShot>},         // TPlayerShot
    {5002, Make<TImpact>},             // TImpact
    {5003, Make<TPlayerWeapon>},       // TPlayerWeapon
    {5004, Make<TWeaponShot>},         // TWeaponShot
    {5005, Make<TParticle>},           // TParticle
    {6001, Make<TEnemyShot>},          // TEnemyShot
    {8001, Make<TBonusItem>},          // TBonusItem
    {9001, Make<TFadingImage>},        // TFadingImage
    {9999, Make<TPatternSprite>},      // TPatternSprite
    {10000, Make<TEventLine>},         // TEventLine
};

const FactoryRow* FindFactoryRow(int32_t kind) {
  for (const FactoryRow& row : kSpriteFactory) {
    if (row.Kind == kind) return &row;
  }
  return nullptr;
}

}  // namespace

bool IsKnownSpriteKind(int32_t kind) { return FindFactoryRow(kind) != nullptr; }

std::unique_ptr<TSprite> CreateSprite(int32_t kind) {
  const FactoryRow* row = FindFactoryRow(kind);
  if (row == nullptr) return nullptr;
  return row->Create();
}
