// Special-move input: the controls of each tick matched against the six input sequences of the
// hero's special-move file.
#include "actors/game_hero.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"

namespace {

// Step kinds of a special move; each is tested against the step's press flag.
enum MoveStepKinds : int16_t {
  mskForward = 1,      // neither up nor down held
  mskBack = 2,
  mskUp = 3,           // neither left nor right held
  mskDown = 4,
  mskForwardUp = 5,
  mskForwardDown = 6,
  mskBackUp = 7,
  mskBackDown = 8,
  mskButton1 = 9,      // buttons pressed this tick
  mskButton2 = 10,
  mskButton3 = 11,
};

}  // namespace

void THero::CheckSpecialMoves() {
  TGame& game = Game();
  // No cap here: with the update's own +1 the power may pass 300 by up to 5 within the tick.
  if (game.EnemiesPresent == 0) Power = Add16(Power, 5);

  auto* moves = game.SpecialMoves.Find(HeroType);
  if (moves != nullptr && (State == hsStand || State == hsWalk)) {
    const bool up = KeyState(haUp), down = KeyState(haDown);
    const bool left = KeyState(haLeft), right = KeyState(haRight);
    // A control equals the step's press flag when it is on and the flag set, or off and clear.
    auto matches = [&](const TSpecialMoveStep& step) {
      const bool press = step.Press != 0;
      const bool forward = MirrorX != 0 ? left : right;
      const bool back = MirrorX != 0 ? right : left;
      switch (step.Kind) {
        case mskForward: return forward == press && !up && !down;
        case mskBack: return back == press && !up && !down;
        case mskUp: return up == press && !left && !right;
        case mskDown: return down == press && !left && !right;
        case mskForwardUp: return forward == press && up == press;
        case mskForwardDown: return forward == press && down == press;
        case mskBackUp: return back == press && up == press;
        case mskBackDown: return back == press && down == press;
        case mskButton1:
        case mskButton2:
        case mskButton3: return KeyState(haButton1 + step.Kind - mskButton1) == press;
        default: return false;  // kind 0 ends a sequence and never matches
      }
    };
    for (int i = 1; i <= 6; ++i) {
      const TSpecialMove& move = (*moves)[i];
      // A move the hero cannot pay for is not tracked this tick.
      if (move.PowerCost > Power) continue;
      TMoveProgress& progress = MoveProgress[i];
      bool matched = false;
      do {
        if (progress.Timer > 0) {
          progress.Timer = Add16(progress.Timer, -1);
          if (progress.Timer == 0) progress.Matched = 0;
        }
        if (!move.Steps.InRange(progress.Matched + 1)) progress.Matched = 0;
        matched = matches(move.Steps[progress.Matched + 1]);
        if (!matched) break;
        progress.Matched = Add16(progress.Matched, 1);
        progress.Timer = 8;
        const bool complete = progress.Matched == TSpecialMove::StepCount || move.Steps[progress.Matched + 1].Kind == 0;
        if (complete) {
          SetState(hsSpecialMove, (i - 1) * 100);
          Power = Clamp16(static_cast<int64_t>(Power) - move.PowerCost);
          if (left) MirrorX = 1;
          if (right) MirrorX = 0;
          for (TMoveProgress& each : MoveProgress) each.Matched = 0;
        }
      } while (State != hsSpecialMove);
      // Several steps can match in one tick; later moves are still tested after a fire.
    }
  }
  if (State != hsStand && State != hsWalk) MoveProgress.Fill(TMoveProgress{});
}
