/*
 * Keeps one player's button presses, score, lives and kill combo. RegisterKill pays its bonus
 * through AddScore, which calls AddExtraLife when a score mark is passed, and both combo and life
 * pop-ups come from SpawnPopup. Score, lives and kills count even without a hero in the level; the
 * pop-ups and the saved energy need one, found through GameLevel and HeroSlot. The display timers
 * are set here but not counted down.
 */
#include "game/game_class_player.h"

#include <algorithm>
#include <limits>

#include "actors/game_sprites_shots.h"
#include "actors/game_sprites_all.h"
#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"

namespace {

constexpr int32_t kPointsPerExtraLife = 20000;
constexpr int16_t kSampleExtraLife = 71;
constexpr int16_t kSampleCombo = 90;

}  // namespace

void TPlayer::Init(int16_t heroType) {
  HeroType = heroType;
  Name = "Player";
  SavedEnergy = -1;
  HeroSlot = -1;
  Score = 0;
  ComboTally = 0;
  Kills = 0;
  Lives = game_ != nullptr ? game_->Lives : 0;
  ClearPressed();
  Armed.Fill(1);
}

void TPlayer::ButtonEvent(int button, bool down) {
  if (!Pressed.InRange(button)) return;
  if (down) {
    // Further down events while the button is held, such as those PollJoystick sends on each call,
    // find Armed at 0 and leave Pressed alone; a release arms the button again.
    if (Armed[button] == 1) Pressed[button] = 1;
    Armed[button] = 0;
  } else {
    Armed[button] = 1;
    Pressed[button] = 0;
  }
}

void TPlayer::AddScore(int32_t points) {
  const int32_t old = Score;
  // The sum is held at the ends of the score's range: a score never wraps round to a negative.
  const int64_t sum = static_cast<int64_t>(Score) + points;
  Score = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
  if (points <= 0) return;
  // While the timer still runs, gains add up: 500 followed by 1000 shows 1500. Once it is 0 the
  // sum starts afresh.
  ScorePopup = static_cast<int16_t>(ScoreTimer == 0 ? points : static_cast<int64_t>(ScorePopup) + points);
  ScoreTimer = 15;
  // One life however many multiples a single gain passes.
  if (old / kPointsPerExtraLife < Score / kPointsPerExtraLife) AddExtraLife();
}

bool TPlayer::SpawnPopup(int16_t z, int16_t picture) {
  if (GameLevel == nullptr) return false;
  const THero* hero = GameLevel->HeroAt(HeroSlot);
  if (hero == nullptr) return false;
  const int16_t slot = GameLevel->SpawnSprite(0, skPlayerShot, hero->X, static_cast<int16_t>(hero->Y + 1), z, 0, 0);
  // The hero is not read again after the spawn: the pop-up took a free slot, never the hero's.
  if (auto* popup = GameLevel->SpriteAs<TPlayerShot>(slot)) {
    popup->Setup(pstPopup, 0, HeroSlot);
    popup->Aux = picture;
  }
  return true;
}

void TPlayer::AddExtraLife() {
  Lives = static_cast<int16_t>(Lives + 1);
  if (game_ != nullptr) game_->PlaySound(kSampleExtraLife);
  // The life is already counted and the sound played; this skips the pop-up and its timer.
  if (HeroSlot < 1 || (game_ != nullptr && game_->State == gsLevelCompleted)) return;
  if (!SpawnPopup(55, 0)) return;
  LifeTimer = 40;
}

void TPlayer::RegisterKill() {
  Kills += 1;
  ComboKills = static_cast<int16_t>(ComboKills + 1);
  ComboTimer = 99;
  if (ComboKills < 2) return;
  // Two kills give level 1, three give level 2, four or more stay at level 3.
  const int16_t level = static_cast<int16_t>(std::min(ComboKills - 1, 3));
  if (GameLevel != nullptr && GameLevel->HeroAt(HeroSlot) != nullptr) {
    // An older combo or life pop-up of this hero gives way to the new one.
    for (int slot = 1; slot <= GameLevel->Sprites.High; ++slot) {
      auto* shot = GameLevel->SpriteAs<TPlayerShot>(slot);
      if (shot != nullptr && shot->Kind == skPlayerShot && shot->ShotType == pstPopup && shot->Owner == HeroSlot) {
        shot->Remove();
      }
    }
    SpawnPopup(65, level);
  }
  if (game_ != nullptr) game_->PlaySound(kSampleCombo);
  // The bonus is paid after the old pop-ups are cleared, so the pop-up of a life won by this very
  // bonus is not removed by the loop above.
  switch (level) {
    case 1:
      AddScore(500);
      ComboTally += 1;
      break;
    case 2:
      AddScore(1000);
      ComboTally += 4;
      break;
    default:
      AddScore(2000);
      ComboTally += 15;
      break;
  }
}

void TPlayer::SaveHeroEnergy() {
  if (GameLevel == nullptr) return;
  // Without a hero the energy saved earlier stays as it was.
  if (const THero* hero = GameLevel->HeroAt(HeroSlot)) SavedEnergy = hero->Energy;
}
