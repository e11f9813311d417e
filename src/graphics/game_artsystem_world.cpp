// The world of a play tick: the draw list and its depth sort, the animation phases of
// backdrops and decorations, the backdrop layers, and the sprites with their shadows, glows and
// water ripples. There is no depth buffer: the order of the draw list, between the back layer
// and the front layer, is the whole of the depth handling.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>

#include "actors/game_sprites_particles.h"
#include "actors/game_sprites_shots.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"

namespace {

// Tile offsets on the system sheet.
constexpr int kBackRipple = 107;    // 107/108 behind a wading sprite, 109/110 in front
constexpr int kParticleDot = 147;
constexpr int16_t kSampleWading = 26;
constexpr int16_t kGlowTile = 5;  // tileset tile laid under the heroes on glowing levels
constexpr int16_t kAlienWarriorKind = 103;  // the boss that glows at three points

// The floor a sprite's feet stand in on water levels lies 16 units above its Y.
constexpr int kWaterDepth = 16;

int16_t SystemTile(const TArtSystem& art, int offset) { return static_cast<int16_t>(art.SheetBase[1] + offset); }

int TileWidth(int16_t tile) {
  const TTileRect* rect = TileTable.Find(tile);
  return rect != nullptr ? rect->W : 0;
}

// The blend mode a fading image copies (0 for any other sprite).
uint8_t FadingCopyBlend(const TSprite& sprite) {
  const auto* fading = dynamic_cast<const TFadingImage*>(&sprite);
  return fading != nullptr ? fading->CopyBlend : 0;
}

// Colour, alpha and mode of a sprite by its blend mode.
struct TBlend {
  double Red = 1, Green = 1, Blue = 1, Alpha = 1;
  uint8_t Mode = tdmNormal;
};

TBlend BlendOf(const TSprite& sprite) {
  TBlend b;
  switch (sprite.BlendMode) {
    case bmHalf: b.Alpha = 0.5; break;
    case bmTwoThirds: b.Alpha = 0.67; break;
    case bmAdditive: b.Mode = tdmGlow; break;
    case bmAdditiveTwoThirds: b.Mode = tdmGlow, b.Alpha = 0.67; break;
    case bmAdditiveThird: b.Mode = tdmGlow, b.Alpha = 0.33; break;
    case bmAdditiveTenth: b.Mode = tdmGlow, b.Alpha = 0.1; break;
    case bmDarkRed: b.Red = 0.5, b.Green = 0.25, b.Blue = 0.25; break;
    case bmDark: b.Red = b.Green = b.Blue = 0.25; break;
    case bmAlpha:
      b.Alpha = sprite.Alpha;
      // The copied picture of a fading image is added when it copies an added picture; any
      // other sprite in this mode is drawn normally at its own alpha.
      if (const uint8_t copy = FadingCopyBlend(sprite); copy >= bmAdditive && copy <= bmAdditiveTenth) {
        b.Mode = tdmGlow;
      }
      break;
    case bmFlash75: b.Red = b.Green = b.Blue = 0.75, b.Alpha = 3.75; break;
    case bmFlash50: b.Red = b.Green = b.Blue = 0.5, b.Alpha = 2.5; break;
    case bmFlash25: b.Red = b.Green = b.Blue = 0.25, b.Alpha = 1.25; break;
    case bmFlash10: b.Red = b.Green = b.Blue = 0.1, b.Alpha = 0.5; break;
    default: break;
  }
  return b;
}

// Sorts keys[0..count) ascending and moves items[] along, into exactly the order a selection
// sort leaves: each position in turn, from the first, swaps with the leftmost least key of
// the rest. That order is not stable among equal keys, and it is the drawing order, so it is
// kept; this finds the same swaps without searching the rest for every position. Each run of
// equal keys keeps the set of positions that hold its key (as bits): a position's partner is
// the lowest position left in the run of the key that belongs there. At most 128 entries.
void SelectionSortOrder(int* keys, int16_t* items, int count) {
  constexpr int kPositionBits = 7;
  constexpr int kMaxEntries = 1 << kPositionBits;
  if (count > kMaxEntries) count = kMaxEntries;
  if (count < 2) return;
  // Key and position in one number, so that one sort gives both the final keys and the runs.
  std::array<int64_t, kMaxEntries> sorted{};
  for (int p = 0; p < count; ++p) sorted[p] = static_cast<int64_t>(keys[p]) * kMaxEntries + p;
  std::sort(sorted.begin(), sorted.begin() + count);
  std::array<uint8_t, kMaxEntries> runOfSorted{};  // the run (its first sorted index) of each sorted key
  std::array<uint8_t, kMaxEntries> runAt{};        // the run of the key now at each position
  std::array<std::array<uint64_t, 2>, kMaxEntries> holders{};  // per run: the positions holding its key
  for (int i = 0; i < count; ++i) {
    const bool sameKey = i > 0 && (sorted[i] >> kPositionBits) == (sorted[i - 1] >> kPositionBits);
    const uint8_t run = sameKey ? runOfSorted[i - 1] : static_cast<uint8_t>(i);
    const int p = static_cast<int>(sorted[i] & (kMaxEntries - 1));
    runOfSorted[i] = run;
    runAt[p] = run;
    holders[run][p >> 6] |= uint64_t{1} << (p & 63);
  }
  for (int i = 0; i + 1 < count; ++i) {
    // Every position before i has left its run: the lowest one left is the leftmost least.
    std::array<uint64_t, 2>& least = holders[runOfSorted[i]];
    const int choice = least[0] != 0 ? std::countr_zero(least[0]) : 64 + std::countr_zero(least[1]);
    least[choice >> 6] &= ~(uint64_t{1} << (choice & 63));
    if (choice == i) continue;
    // The key at i moves to choice.
    std::array<uint64_t, 2>& moved = holders[runAt[i]];
    moved[i >> 6] &= ~(uint64_t{1} << (i & 63));
    moved[choice >> 6] |= uint64_t{1} << (choice & 63);
    runAt[choice] = runAt[i];
    std::swap(items[i], items[choice]);
    std::swap(keys[i], keys[choice]);
  }
}

}  // namespace

void TArtSystem::SortDrawList() {
  if (DrawCount < 2 || GameLevel == nullptr) return;
  const int count = DrawCount <= DrawList.High ? DrawCount : DrawList.High;
  // Each entry's depth is looked up once.
  std::array<int, decltype(DrawList)::Count + 1> depths{};
  for (int i = 1; i <= count; ++i) {
    const TSprite* sprite = GameLevel->SpriteAt(DrawList[i]);
    depths[static_cast<std::size_t>(i)] = sprite != nullptr ? sprite->Y : 0;
  }
  SelectionSortOrder(depths.data() + 1, &DrawList[1], count);
}

int TArtSystem::GetAnimPhase(int kind) const {
  const int t = GameLevel != nullptr ? GameLevel->TickCycle : 0;
  switch (kind) {
    case apSlowBlink: return t > 4 ? 1 : 0;
    case apBlink: return t % 4 == 2 || t % 4 == 3 ? 1 : 0;
    case apFlicker: return t % 2 == 0 ? 1 : 0;
    case apRunOnce: return t < 7 ? (t - 1) / 2 : 1;
    case apSwing: return t % 4 == 3 ? 1 : t % 4;
    case apFourFrames: return (t - 1) / 2;
    case apFourFast: return t % 4;
    case apEightFrames: return t - 1;
    case apSparkle: return Random(8) == 0 ? 1 : 0;
    default: return 0;
  }
}

void TArtSystem::DrawLevelLayer(int layer) {
  if (GameLevel == nullptr) return;
  for (const TLevelBackground& background : GameLevel->Backgrounds) {
    if (background.Image <= 0 || background.Visible == 0 || background.Layer != layer) continue;
    const int phase = background.Animation > 0 ? GetAnimPhase(background.Animation) : 0;
    const int16_t tile = static_cast<int16_t>(background.Image + phase);
    const TTileRect* rect = TileTable.Find(tile);
    if (rect == nullptr) continue;
    // The picture's top-left corner at (ScreenX, ScreenY) of the screen.
    DrawTile(tile, false, false, background.ScreenX + rect->HotX - 160, background.ScreenY + rect->HotY - 120, 1, 0,
             1, 1, 1, 1, tdmNormal, true, 1, 1);
  }
  if (layer != 1) return;
  if (GameLevel->Attributes.Environment == ekWater) DrawFog();
  if (GameLevel->Attributes.Environment == ekRain) DrawRain();
}

void TArtSystem::DrawParticles(int16_t slot) {
  if (GameLevel == nullptr) return;
  const TLevel& level = *GameLevel;
  const auto* burst = GameLevel->SpriteAs<TParticle>(slot);
  if (burst == nullptr) return;
  const int16_t dot = SystemTile(*this, kParticleDot);
  for (int k = 1; k <= burst->Count; ++k) {
    const TParticlePoint* point = burst->Points.Find(k);
    if (point == nullptr) break;
    if (point->Alive == 0) continue;
    DrawTile(dot, false, false, point->X - level.CameraX - 160, point->Y - point->Z - level.CameraY - 120, 0.4,
             10.0 * k, burst->Color.Red, burst->Color.Green, burst->Color.Blue, 0.8, tdmNormal, true, 1, 1);
  }
}

void TArtSystem::DrawSprites() {
  if (GameLevel == nullptr) return;
  TLevel& level = *GameLevel;
  const int environment = level.Attributes.Environment;
  const int count = DrawCount <= DrawList.High ? DrawCount : DrawList.High;
  for (int i = 1; i <= count; ++i) {
    const int16_t slot = DrawList[i];
    TSprite* found = level.SpriteAt(slot);
    if (found == nullptr) continue;
    TSprite& s = *found;
    if (s.Frame <= 0) continue;
    if (s.Frame == kSelfDrawnFrame) {
      DrawParticles(slot);
      continue;
    }
    s.UpdateBounds();
    const TSpriteBounds& bounds = s.Bounds;
    const double sx = s.X - level.CameraX - 160;

    // Under and around the sprite, by environment.
    bool wading = false;
    int16_t ripple = 0;
    double rippleX = 0, rippleY = 0, rippleStretch = 0;
    if (s.Shadow != 0 && s.BlendMode != bmHidden) {
      auto drawShadow = [&](double alpha) {
        // The picture upside down about its hot spot, squashed to a fifth of its height and
        // laid on the ground point, however high the sprite is.
        const double lift = std::nearbyint((bounds.Bottom - (s.Y - s.Z)) * 0.2);
        DrawTile(s.Frame, s.MirrorX != 0, s.MirrorY == 0, sx, s.Y - level.CameraY - 120 + lift, 1, 0, 1, 1, 1, alpha,
                 tdmSilhouette, true, 1, 0.2);
      };
      switch (environment) {
        case ekShadows:
        case ekRain: drawShadow(0.5); break;
        case ekGlow: {
          drawShadow(0.3);
          const double gx = sx;
          const double gy = std::max<int>(s.Y, 160) - level.CameraY - 120;
          if (s.Kind >= skHero1 && s.Kind <= skHero3) {
            DrawTile(kGlowTile, false, false, gx, gy, 1, 0, 1, 1, 1, 0.3, tdmGlow, true, 1, 0.7);
          } else if (s.Kind == kAlienWarriorKind) {
            DrawTile(kGlowTile, false, false, gx, gy - 10, 1.5, 0, 1, 1, 1, 0.4, tdmGlow, true, 1, 0.7);
            DrawTile(kGlowTile, false, false, gx - 54, gy + 8, 1.5, 0, 1, 1, 1, 0.4, tdmGlow, true, 1, 0.7);
            DrawTile(kGlowTile, false, false, gx + 50, gy + 10, 1.5, 0, 1, 1, 1, 0.4, tdmGlow, true, 1, 0.7);
          }
          break;
        }
        case ekWater: {
          const uint8_t inWater = bounds.Bottom > s.Y - kWaterDepth ? 1 : 0;
          if (inWater != s.InWater && s.HalfWidth > 10 && level.Game != nullptr) level.Game->PlaySound(kSampleWading);
          s.InWater = inWater;
          if (inWater == 0) break;
          wading = true;
          ripple = SystemTile(*this, level.TickCycle % 4 <= 1 ? kBackRipple : kBackRipple + 2);
          rippleY = s.Y - level.CameraY - kWaterDepth - 120;
          rippleX = (bounds.Left + bounds.Right) / 2 - level.CameraX - 160;
          const int rippleWidth = TileWidth(ripple);
          // A ripple picture without width cannot be widened to the sprite: it is left out.
          rippleStretch = rippleWidth > 0 ? ((bounds.Right - bounds.Left) / 2.0) / (rippleWidth / 2.0) * 1.3 : 0;
          if (rippleStretch > 0) {
            DrawTile(ripple, false, false, rippleX, rippleY, 1, 0, 1, 1, 1, 0.3, tdmNormal, true, rippleStretch,
                     0.3 * rippleStretch + 0.5);
          }
          // The sprite is drawn only down to the water line: the share of its height above it,
          // nothing when all of it is below (a picture without height is drawn whole).
          if (bounds.Bottom > bounds.Top) {
            const double above = static_cast<double>(s.Y - kWaterDepth - bounds.Top) / (bounds.Bottom - bounds.Top);
            TileCrop = std::clamp(above, 0.0, 1.0);
          }
          break;
        }
        default: break;
      }
    }

    if (s.BlendMode != bmHidden) {
      const TBlend blend = BlendOf(s);
      DrawTile(s.Frame, s.MirrorX != 0, s.MirrorY != 0, sx, s.Y - s.Z - level.CameraY - 120, 1, 0, blend.Red,
               blend.Green, blend.Blue, blend.Alpha, blend.Mode, true, 1, 1);
    }
    TileCrop = 1.0;

    if (wading && rippleStretch > 0) {
      DrawTile(static_cast<int16_t>(ripple + 1), false, false, rippleX, rippleY + 1, 1, 0, 1, 1, 1, 0.3, tdmNormal,
               true, rippleStretch, 0.3 * rippleStretch + 0.5);
    }
  }
}
