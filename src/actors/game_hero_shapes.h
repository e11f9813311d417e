// What the three characters' own state handlers share (game_hero_shapes.cpp): the shape of the
// stand, the walk and the hurt state, each run with one character's numbers, and the small
// steps that recur in every character's moves (turning with the keys, an after-image, the
// carried weapon in the hands, a picture looked up by phase, a blow struck on both sides).
// The characters' files (game_hero1.cpp to game_hero3.cpp) hold everything else.
#pragma once

#include <cstddef>
#include <cstdint>

#include "actors/game_hero.h"

namespace hero_shapes {

// A run of phases First..Last that shows the picture at Offset from a handler's base picture.
struct TPhasePicture {
  int16_t First;
  int16_t Last;
  int16_t Offset;
};

// The offset of the row that holds phase p, or `otherwise` when none does.
template <std::size_t N>
constexpr int16_t PictureAt(int32_t p, const TPhasePicture (&rows)[N], int16_t otherwise = 0) {
  for (const TPhasePicture& row : rows) {
    if (p >= row.First && p <= row.Last) return row.Offset;
  }
  return otherwise;
}

// The stand (state 0): a breathing loop of six pictures 0, 1, 2, 3, 2, 1, the carried weapon
// in the hands, and the controls.
struct TStandShape {
  int16_t Wrap;              // the phase that starts the loop again at 0
  int16_t PhasesPerBreath;   // phases each breathing picture shows
  // The carried weapon: forward Dx + DxPerBreath x breath, height Z - ZPerBreath x breath.
  int16_t WeaponDx, WeaponDxPerBreath, WeaponZ, WeaponZPerBreath;
  int16_t CarryFrames;       // added to the picture while a weapon is carried
  int16_t WalkPhase;         // the walk's phase when a direction starts it
  uint8_t GaugeTest;         // button 2 needs a gauge of kSwingGauge (the first character)
};

// The walk (state 1): eight steps of PhasesPerStep phases from FirstPhase, pictures 4 to 11.
struct TWalkShape {
  int16_t FirstPhase;
  int16_t PhasesPerStep;
  int16_t StepX, StepY;
  int16_t WeaponBob[8];      // the carried weapon's forward offset at each step
  int16_t WeaponZ;
  int16_t CarryFrames;
  uint8_t GaugeTest;
  int16_t GrabRange;
};

// The hurt state (state 5): a flinch from phase 0, a knockdown from phase 101.
struct THurtShape {
  int16_t Picture;           // base picture; +1 flinch, +3 thrown, +4 down, +5 and +6 getting up
  int16_t FlinchEnd;         // the flinch's last phase: back to standing
  int16_t ThrowBack;         // thrown back per tick (phases 102-112)
  int16_t BounceBack;        // bounced back per tick (phases 115-121)
  int16_t DyingTest;         // the last phase lying: energy gone starts dying
  uint8_t Shakes;            // the landing shakes the screen
};

// The gauge the first character's swing needs.
constexpr int16_t kSwingGauge = 48;

void Stand(THero& hero, const TStandShape& shape);
void Walk(THero& hero, const TWalkShape& shape);
void Hurt(THero& hero, const THurtShape& shape);

// Left held faces left, then right held faces right.
void TurnWithKeys(THero& hero);
// A special move's first three ticks (the phase before the advance within its block of 100)
// let the keys turn the hero.
void TurnAtMoveStart(THero& hero);
// The hero turns round.
inline void TurnAround(THero& hero) { hero.MirrorX = hero.MirrorX != 0 ? 0 : 1; }
// A fading copy of the hero's present picture in the lowest free slot.
void AfterImage(THero& hero, double extraAlpha, double step);
// The carried weapon drawn in the hands: forward dx, at height z, in the pose given.
void PoseCarriedWeapon(THero& hero, int32_t dx, int32_t z, int16_t pose);
// Shakes the screen (nothing without the art system).
void ShakeScreen(int16_t strength);
// The picture on the hero's sheet at the handler's base plus an offset.
inline void ShowPicture(THero& hero, int32_t base, int32_t offset) { hero.Frame = hero.HeroPicture(base + offset); }
// The x that lies dx ahead of the hero (behind it for a negative dx).
int16_t ForwardX(const THero& hero, int32_t dx);

}  // namespace hero_shapes
