// TBHydra: a stationary many-headed beast facing left. Its body and its heads hurt on touch; it
// bites, spits in arcs at its target's spot and raises tentacles out of the floor in front of
// it, as many as the number of players and the difficulty allow. A knock-down does not move it:
// it only becomes untouchable for a while. A dying tentacle makes it flinch.
#include "actors/game_boss.h"

#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"

namespace {


constexpr int16_t kSwish = 2;
constexpr int16_t kBiteHit = 3;
constexpr int16_t kDeathRoar = 27;
constexpr int16_t kSpitSound = 28;
constexpr int16_t kFlinchCry = 29;

constexpr int16_t kTentacleKind = 108;
constexpr int16_t kStandingHeight = 6;

}  // namespace

TBHydra::TBHydra() : TBoss(etHydra) {}

void TBHydra::BossTick() {
  if (Energy > 0) {
    // The body, then the heads 60 units to its right.
    HitHeroesAround(45, 10, 8, 0, 1, 1);
    X = Add16(X, 60);
    HitHeroesAround(55, 30, 8, 0, 1, 1);
    X = Add16(X, -60);
  }
  switch (State) {
    case esIdle: Idle(); break;
    case esHurt: Hurt(); break;
    case esDying: Die(); break;
    case esAttack: Bite(); break;
    case esRangedAttack: Spit(); break;
    default: break;
  }
  RunInvulnerabilityTimer();
  MirrorX = 1;
}

void TBHydra::Idle() {
  Z = kStandingHeight;
  int16_t t = NextTick();
  if (t >= 25) t = StateTick = 0;
  static constexpr int8_t kPictures[5] = {0, 1, 2, 3, 2};
  SetPicture(t >= 0 ? kPictures[t / 5] : 0);
  if (t == 0 || t == 13) Decide();
}

void TBHydra::Decide() {
  PickTarget(1);
  if (Random(3) == 0) {
    // Every tentacle counts, its own or the script's, living or not.
    int32_t tentacles = 0;
    TLevel& level = Level();
    for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
      if (level.SpriteAt(slot)->Kind == kTentacleKind) ++tentacles;
    }
    const TGame& game = Game();
    if (tentacles < game.PlayerCount + game.Difficulty + 1) {
      const int16_t slot = level.SpawnSprite(-1, kTentacleKind, X, Y, 0, MirrorX, 0);
      if (TEnemy* tentacle = level.EnemyAt(slot)) {
        const int16_t x = Add16(X, DirSign(50 + Random(100)));
        const int16_t y = Add16(Y, -50 + Random(100));
        tentacle->Enter(x, y, smStand);
        tentacle->BaseReach = tentacle->Reach;
        tentacle->SetEnergy(40);
        tentacle->SetState(esDive, 10);  // burrowed, about to come up
        tentacle->Score = 0;
      }
    }
  }
  if (FindHeroInReach(Reach, 1)) {
    SetState(esAttack, 0);
  } else if (Random(8) == 0 && TargetHeroObject() != nullptr) {
    SetState(esRangedAttack, 0);
  }
}

void TBHydra::Bite() {
  const int16_t t = NextTick();
  SetPicture(4);
  if (Between(t, 3, 4)) SetPicture(5);
  if (Between(t, 5, 6)) SetPicture(6);
  if (Between(t, 7, 9)) SetPicture(7);
  if (t == 7) Strike(80, 17, Z + 45, kBiteHit, kSwish, 1);
  if (t == 9) SetState(esIdle, 0);
}

void TBHydra::Spit() {
  const int16_t t = NextTick();
  SetPicture(8);
  if (Between(t, 3, 7)) SetPicture(9);
  if (Between(t, 8, 13)) SetPicture(10);
  if (t == 8 || t == 10 || t == 12) {
    PlaySound(kSpitSound);
    // The target's spot now, even when it has fallen; a slot that holds no hero any more
    // gives no aim and no spit.
    if (const THero* hero = TargetHeroObject()) {
      if (auto* spit = Level().Spawn<TEnemyShot>(-1, Add16(X, DirSign(40)), Y, Add16(Z, 20), MirrorX, 0)) {
        // Lands near the spot after 20 ticks.
        const int32_t aimX = hero->X + Random(51) - 25;
        const int32_t aimY = hero->Y + Random(21) - 10;
        spit->Setup(estLobbedSpit, static_cast<int16_t>(BaseFrame + 11), 0,
                    RoundTo16(static_cast<float>(aimX - X) / 20.0f), RoundTo16(static_cast<float>(aimY - Y) / 20.0f),
                    MirrorX);
      }
    }
  }
  if (t == 13) SetState(esIdle, 0);
}

void TBHydra::Hurt() {
  Z = kStandingHeight;
  if (Between(StateTick, 100, 199)) {
    // A knock-down does not throw it: it flinches and stays untouchable for 40 ticks.
    StateTick = 0;
    DamageTotal = 0;
    InvulnerableTicks = 40;
    Untouchable = 1;
  }
  const int16_t t = NextTick();
  SetPicture(15);
  if (Between(t, 2, 4)) SetPicture(16);
  if (t == 5) SetState(esIdle, 0);
  if (Between(t, 201, 222)) {
    // A tentacle died: the hydra writhes.
    SetPicture(t % 4 == 2 || t % 4 == 3 ? 16 : 15);
    if (t == 201) PlaySound(kFlinchCry);
    if (t == 222) SetState(esIdle, 0);
  }
  if (Energy < 1) SetState(esDying, 0);
}

void TBHydra::Die() {
  const int16_t t = NextTick();
  SetPicture(16);
  if (Between(t, 5, 8)) SetPicture(17);
  if (Between(t, 9, 12)) SetPicture(18);
  if (Between(t, 13, 16)) SetPicture(19);
  if (t >= 17) SetPicture(20);
  if (t == 10) PlaySound(kDeathRoar);
  // It sinks into the floor to -10.
  if (t >= 11 && t % 2 != 0 && Z >= -9) Z = Add16(Z, -1);
  DyingBlink();
}
