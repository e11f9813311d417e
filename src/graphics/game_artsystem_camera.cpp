// The pieces of the art system that move the picture rather than draw objects: the weather over
// the front layer (fog on water levels, rain with drops that fall, splash and wrap around the
// view), the screen shake, and the camera that follows the heroes, keeps to the level script's
// limits and scroll locks, or pans to a scripted target.
#include <algorithm>
#include <cstdlib>

#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"

namespace {

// Tile offsets on the system sheet.
constexpr int kFirstDrop = 149;  // + the drop's frame: 0 to 2 falling, 3 to 7 splashing
constexpr int kCloud = 157;

constexpr int kViewWidth = 320;

// One tick of a rain drop: it falls until it is GroundOffset below the top of the view, then
// splashes through frames 3 to 7 and starts again just above the view; drops that leave the
// view on one side come back on the other.
void StepDrop(TRainDrop& drop, const TLevel& level) {
  if (drop.Falling != 0) {
    drop.X = static_cast<int16_t>(drop.X + drop.DX);
    drop.Y = static_cast<int16_t>(drop.Y + drop.DY);
    if (drop.Y > drop.GroundOffset + level.CameraY) {
      drop.Falling = 0;
      drop.Frame = 3;
    }
  } else {
    drop.Frame = static_cast<int16_t>(drop.Frame + 1);
    if (drop.Frame > 7) {
      drop.Frame = static_cast<int16_t>(Random(3));
      drop.Y = static_cast<int16_t>(level.CameraY - Random(20));
      drop.Falling = 1;
    }
  }
  if (drop.X < level.CameraX) drop.X = static_cast<int16_t>(drop.X + 320);
  if (drop.X > level.CameraX + 320) drop.X = static_cast<int16_t>(drop.X - 320);
  if (drop.Y < level.CameraY - 20) drop.Y = static_cast<int16_t>(drop.Y + 240);
  if (drop.Y > level.CameraY + 250) drop.Y = static_cast<int16_t>(drop.Y - 250);
}

// A cloud layer's offset: the value less the camera, brought into -320 to 0 by whole widths of
// the view (in one step, however far the camera has gone).
int CloudOffset(int value, int32_t cameraX) {
  int64_t c = static_cast<int64_t>(value) - cameraX;
  if (c > 0) c -= (c + kViewWidth - 1) / kViewWidth * kViewWidth;
  if (c < -kViewWidth) c += (-kViewWidth - c + kViewWidth - 1) / kViewWidth * kViewWidth;
  return static_cast<int>(c);
}

void ScrollClouds(TArtSystem& art) {
  art.CloudScroll = static_cast<int16_t>(art.CloudScroll - 1);
  if (art.CloudScroll < -kViewWidth) art.CloudScroll = static_cast<int16_t>(art.CloudScroll + kViewWidth);
}

// One cloud quad of the weather: scale 2, added, stretched twice across.
void DrawCloud(int16_t tile, double x, double y, bool flip, double red, double green, double blue, double alpha,
               double stretchY) {
  DrawTile(tile, false, flip, x, y, 2, 0, red, green, blue, alpha, tdmGlow, true, 2, stretchY);
}

// The mean position of the active players' heroes, or nothing when no active player has one.
bool HeroCentre(TLevel& level, int32_t& x, int32_t& y) {
  const TGame& game = *level.Game;
  int32_t sumX = 0, sumY = 0, count = 0;
  for (int i = 1; i <= game.PlayerCount && game.Players.InRange(i); ++i) {
    const TPlayer& player = *game.Players[i];
    if (!player.IsActive()) continue;
    const TSprite* hero = level.SpriteAt(player.HeroSlot);
    if (hero == nullptr) continue;
    sumX += hero->X;
    sumY += hero->Y;
    count += 1;
  }
  if (count == 0) return false;
  x = sumX / count;
  y = sumY / count;
  return true;
}

// One axis of the follow: steps of 8 towards the target, and the last few units at once.
void FollowAxis(int32_t& camera, int32_t target) {
  if (camera < target - 4) camera += 8;
  if (camera > target + 4) camera -= 8;
  if (std::abs(target - camera) < 5) camera = target;
}

}  // namespace

void TArtSystem::InitRain() {
  if (GameLevel == nullptr) return;
  const TLevel& level = *GameLevel;
  for (TRainDrop& drop : RainDrops) {
    drop.Frame = static_cast<int16_t>(Random(3));
    drop.X = static_cast<int16_t>(Random(320) + level.CameraX);
    drop.Y = static_cast<int16_t>(Random(200) + level.CameraY + 20);
    drop.Scale = Random(20) * 0.01 + 0.9;
    drop.Angle = -Random(15);
    drop.DX = static_cast<int16_t>(-1 - Random(4));
    drop.DY = static_cast<int16_t>(Random(4) + 12);
    drop.Red = Random(20) * 0.01 + 0.2;
    drop.Green = Random(20) * 0.01 + 0.2;
    drop.Blue = Random(20) * 0.01 + 0.3;
    drop.GroundOffset = static_cast<int16_t>(Random(120) + 120);
  }
  // The rain is already falling when the level starts.
  for (int round = 0; round < 50; ++round) {
    for (TRainDrop& drop : RainDrops) StepDrop(drop, level);
  }
  CloudScroll = static_cast<int16_t>(level.CameraX);
}

void TArtSystem::DrawFog() {
  if (GameLevel == nullptr) return;
  ScrollClouds(*this);
  const int a = CloudOffset(CloudScroll, GameLevel->CameraX);
  const int b = CloudOffset(320 - CloudScroll, GameLevel->CameraX);
  const int16_t cloud = static_cast<int16_t>(SheetBase[1] + kCloud);
  DrawCloud(cloud, a - 160, 120, true, 1, 0.9, 0.5, 0.4, 1.8);
  DrawCloud(cloud, a - 160, -120, true, 1, 0.9, 0.5, 0.5, 1.8);
  DrawCloud(cloud, b - 160, 160, false, 0.8, 0.9, 0.4, 0.3, 1.9);
  DrawCloud(cloud, b - 160, -160, false, 0.8, 0.9, 0.4, 0.4, 2.2);
}

void TArtSystem::DrawRain() {
  if (GameLevel == nullptr) return;
  const TLevel& level = *GameLevel;
  ScrollClouds(*this);
  const int a = CloudOffset(CloudScroll, level.CameraX);
  const int b = CloudOffset(320 - CloudScroll, level.CameraX);
  const int16_t cloud = static_cast<int16_t>(SheetBase[1] + kCloud);
  DrawCloud(cloud, a - 160, 120, false, 1, 1, 1, 0.3, 1.4);
  DrawCloud(cloud, b - 160, 160, false, 1, 1, 1, 0.15, 1.9);
  for (TRainDrop& drop : RainDrops) {
    StepDrop(drop, level);
    DrawTile(static_cast<int16_t>(SheetBase[1] + kFirstDrop + drop.Frame), false, false, drop.X - 160 - level.CameraX,
             drop.Y - 120 - level.CameraY, drop.Scale, drop.Angle, drop.Red, drop.Green, drop.Blue, 0.5, tdmGhost, true,
             1, 1);
  }
}

void TArtSystem::ShakeScreen(int16_t strength) {
  ShakeCount = strength;
  // A shake replaced by none ends at once: no further tick of it would clear the offsets.
  if (ShakeCount <= 0 && GameLevel != nullptr) {
    TLevel& level = *GameLevel;
    level.ViewOffsetX = level.ViewOffsetY = level.ViewOffsetZ = 0;
    level.ViewAngle = 0;
  }
}

void TArtSystem::ApplyShake() {
  if (GameLevel == nullptr) return;
  TLevel& level = *GameLevel;
  const int n = ShakeCount;
  if (n > 0) {
    // GL units: a strength of 10 moves the picture by at most 0.2 of a GL unit.
    level.ViewOffsetX = (Random(2 * n + 1) - n) * 0.02;
    level.ViewOffsetY = (Random(2 * n + 1) - n) * 0.02;
    ShakeCount = static_cast<int16_t>(ShakeCount - 1);
  }
  if (ShakeCount == 0) {
    level.ViewOffsetX = level.ViewOffsetY = level.ViewOffsetZ = 0;
    level.ViewAngle = 0;
  }
}

void TArtSystem::UpdateCamera() {
  if (GameLevel == nullptr) return;
  TLevel& level = *GameLevel;
  switch (level.CameraMode) {
    case cmPlaced:
      level.UpdateBackgroundScreen();
      level.CameraMode = cmFollowHeroes;
      return;

    case cmFollowHeroes: {
      int32_t heroX = 0, heroY = 0;
      // With no active hero to follow the camera stays where it is.
      if (!HeroCentre(level, heroX, heroY)) return;
      int32_t tx = heroX - 160;
      int32_t ty = heroY - 200;
      if (level.ScrollLockX == 1) tx = std::max(tx, level.CameraX);
      if (level.ScrollLockX == 2) tx = std::min(tx, level.CameraX);
      if (level.ScrollLockY == 3) ty = std::min(ty, level.CameraY);
      if (level.ScrollLockY == 4) ty = std::max(ty, level.CameraY);
      // In this order, so that a maximum below the minimum wins.
      tx = std::max(tx, level.CameraMinX);
      ty = std::max(ty, level.CameraMinY);
      tx = std::min(tx, level.CameraMaxX);
      ty = std::min(ty, level.CameraMaxY);
      if (tx == level.CameraX && ty == level.CameraY) return;
      FollowAxis(level.CameraX, tx);
      FollowAxis(level.CameraY, ty);
      level.UpdateBackgroundScreen();
      return;
    }

    case cmPanToTarget: {
      // An axis whose pan speed is below 1 (a level starts with 0, and a pan needs no speed
      // command before it) reaches its target at once: with no speed it would never arrive,
      // and a negative one would run away from the target.
      const auto within = [](int32_t camera, int32_t target, int32_t speed) {
        return speed < 1 || std::abs(static_cast<int64_t>(camera) - target) < static_cast<int64_t>(speed) + 1;
      };
      if (within(level.CameraX, level.PanTargetX, level.PanSpeedX) &&
          within(level.CameraY, level.PanTargetY, level.PanSpeedY)) {
        level.CameraX = level.PanTargetX;
        level.CameraY = level.PanTargetY;
        level.CameraMode = cmPlaced;
      } else {
        if (level.PanSpeedX < 1) {
          level.CameraX = level.PanTargetX;
        } else {
          if (level.PanTargetX > level.CameraX) level.CameraX += level.PanSpeedX;
          if (level.CameraX > level.PanTargetX) level.CameraX -= level.PanSpeedX;
        }
        if (level.PanSpeedY < 1) {
          level.CameraY = level.PanTargetY;
        } else {
          if (level.CameraY < level.PanTargetY) level.CameraY += level.PanSpeedY;
          if (level.CameraY > level.PanTargetY) level.CameraY -= level.PanSpeedY;
        }
      }
      level.UpdateBackgroundScreen();
      return;
    }

    default: return;
  }
}
