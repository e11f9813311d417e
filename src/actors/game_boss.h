// The bosses: TBoss, what the eight boss fights share, and the bosses built on it.
//
// Classes and the files that hold them:
//   TBoss            game_boss.cpp           the constructor values, the invulnerability timer,
//                                            the walk, the dying blink, letting go of a held
//                                            hero, and small helpers every boss uses
//   TBAlienWarrior   game_boss_warrior.cpp   the clawed brute that leaps onto heroes
//   TBScytheAlien    game_boss_scythe.cpp    the scythe fighter that dashes and whirls
//   TBHydra          game_boss_hydra.cpp     the many-headed beast that bites, spits and raises
//                                            tentacles, and never walks
//   TBMech           game_boss_mech.cpp      the armoured walking machine only launcher grenades
//                                            hurt, with its gun sweep, grenades and marines
//   TBSpider         game_boss_spider.cpp    the spider of floor and ceiling: bite, web hold,
//                                            ceiling dash with eggs, pounce; a second appearance
//                                            that retreats when badly hurt
//   TBGeneral        game_boss_general.cpp   the soldier with a gun and grenades who leaps away
//                                            instead of dying, and walks off in a scene
//   TBMadDog2        game_boss_maddog2.cpp   the brawler: punch, tackle, ground pound, barrage
//   TBMadDog3        game_boss_maddog3.cpp   the final stage: hurts on touch, grabs, missiles,
//                                            flamethrower and the super flame, hurt only in its
//                                            flinch and in the middle of the super flame
//
// How a boss is built on TBoss:
//   - Its constructor passes its enemy type to TBoss, which applies the type's row of BossValues
//     (name, score, type, half sizes, shadow, reach; no boss can be grabbed), then sets the
//     class's own fields. Energy comes later from the spawner's SetEnergy (the type's default
//     energy scaled by difficulty and players, or the level script's own).
//   - It overrides BossTick, never Update: TBoss::Update runs BossTick between two checks of the
//     held hero (below). BossTick does the boss's own order of work: the invulnerability timer
//     (RunInvulnerabilityTimer) before or after the state routine as the boss has it, contact
//     damage, then a switch on State calling one private routine per state. A state the boss
//     does not handle does nothing: it stands still until a hit or the level script moves it on.
//   - Every routine raises StateTick first (NextTick) and acts on the new value at fixed ticks;
//     SetState is the only transition, so the last one of an update wins. TakeHit puts a boss in
//     state 3 at tick 0 (flinch) or 101 (knock-down, also the killing hit), so its hurt routine
//     first sees 1 or 102. TakeHit plays no death sample for a boss: each plays its own.
//   - Walking (state 1) is WalkTick with the boss's row of BossWalks; a boss whose walk meets a
//     hero otherwise than by entering state 5 overrides OnWalkReach. The dying state ends with
//     DyingBlink (blinks from tick 81, frees the slot at 100) unless the boss leaves otherwise.
//   - A boss that holds a hero (HeldHero) names its hold state in BossValues. Whenever it is
//     found outside that state, without energy, or is removed, the hero it held is set down:
//     hero state 0 at height 0. So a hit, a script kill or a removal never leaves a hero hanging.
//   - TargetHero and HeldHero may be 0 or stale: reach the hero only through TargetHeroObject
//     and HeldHeroObject (nothing when the slot holds no hero) and skip what needs it. Spawns
//     may give nothing: skip their set-up.
//   - Reals stored into fields go through RoundTo16 (engine/math_round.h), computed in single
//     precision as the game's arithmetic is.
//   - Every boss has its factory row (kind 100 + script type) pointing at its class, its
//     signature colour in the sample data's boss table, and its file game_boss_<name>.cpp.
#pragma once

#include <cstdint>

#include "actors/game_enemy.h"

class THero;

// The state number no boss uses: a boss that never holds a hero names it as its hold state.
inline constexpr uint8_t kNoHoldState = 255;

// What a boss's constructor sets, by enemy type. Kind is the boss's sprite kind.
struct TBossValues {
  int16_t EnemyType;
  int16_t Kind;
  const char* Name;
  int32_t Score;
  int16_t HalfWidth;
  int16_t HalfDepth;
  int32_t Reach;
  uint8_t HoldState;  // the state in which it may hold a hero; kNoHoldState none
};

inline constexpr TBossValues BossValues[] = {
    {etAlienWarrior, 103, "AlienWarrior", 1500, 40, 8, 110, kNoHoldState},
    {etScytheAlien, 107, "ScytheAlien", 1500, 40, 8, 85, kNoHoldState},
    {etHydra, 110, "Hydra", 2000, 60, 8, 80, kNoHoldState},
    {etMech, 113, "Mech", 2000, 40, 8, 70, kNoHoldState},
    {etSpider, 116, "Spider", 3000, 65, 10, 120, esWebHold},
    {etGeneral, 119, "MadDog", 3000, 25, 5, 100, kNoHoldState},
    {etMadDog2, 120, "MadDog", 5000, 25, 6, 70, kNoHoldState},
    {etMadDog3, 121, "MadDog", 10000, 90, 12, 98, esAttack},
};

// The row of an enemy type, or nothing for a type that is no boss.
const TBossValues* FindBossValues(int32_t enemyType);

// The numbers of a boss's walk (state 1). The tick t runs 1..LastTick and then becomes WrapTo;
// the picture is FirstPicture + Steps[(t - TickShift) / TickDivisor]. On the footstep ticks the
// screen shakes by StepShake and StepSample plays (0: none). The boss steps by StepX / StepY
// towards the walk target while it lies more than ToleranceX / ToleranceY away, and stops when
// it stays put or comes nearer than StopX and StopY. Reach is the reach at which it meets a
// hero (0: the boss's Reach).
struct TBossWalk {
  int16_t EnemyType;
  int16_t LastTick;
  int16_t WrapTo;
  int16_t FirstPicture;
  int16_t TickShift;
  int16_t TickDivisor;
  int8_t Steps[6];
  int16_t StepTicks[2];
  int16_t StepShake;
  int16_t StepSample;
  int16_t StepX, StepY;
  int16_t ToleranceX, ToleranceY;
  int16_t StopX, StopY;
  int32_t Reach;
};

// Every boss walks but the hydra.
inline constexpr TBossWalk BossWalks[] = {
    {etAlienWarrior, 12, 1, 22, 1, 2, {0, 1, 2, 3, 4, 5}, {5, 11}, 3, 0, 4, 2, 2, 1, 4, 2, 0},
    {etScytheAlien, 11, 0, 3, 0, 3, {0, 1, 2, 3, 3, 3}, {5, 11}, 1, 0, 6, 3, 2, 1, 5, 3, 0},
    {etMech, 17, 0, 1, 0, 3, {0, 1, 2, 3, 4, 5}, {6, 15}, 2, 22, 4, 2, 3, 2, 5, 3, 0},
    {etSpider, 7, 0, 2, 0, 2, {0, 1, 2, 3, 3, 3}, {0, 0}, 0, 0, 7, 4, 3, 2, 5, 3, 0},
    {etGeneral, 11, 0, 3, 0, 2, {0, 1, 2, 3, 4, 5}, {0, 0}, 0, 0, 5, 3, 3, 2, 5, 3, 60},
    {etMadDog2, 11, 0, 3, 0, 2, {0, 1, 2, 3, 4, 5}, {0, 0}, 0, 0, 4, 2, 2, 1, 5, 3, 0},
    {etMadDog3, 11, 0, 3, 0, 3, {0, 1, 2, 1, 1, 1}, {0, 0}, 0, 0, 5, 2, 3, 2, 5, 3, 0},
};

// The walk of an enemy type, or nothing for one that does not walk.
const TBossWalk* FindBossWalk(int32_t enemyType);

class TBoss : public TEnemy {
 public:
  explicit TBoss(int16_t enemyType);

  // The held-hero check, BossTick, and the check again.
  void Update() final;
  // Frees the slot; a held hero is set down first.
  void Remove() override;

  // The invulnerability timer (the mech has none and leaves it 0).
  int16_t InvulnerableTicks = 0;

 protected:
  // One tick of the boss: its own order of work and the routine of its state.
  virtual void BossTick() = 0;
  // Step 6 of the walk: with a hero within reach (busy heroes included) the boss goes for it.
  // The default enters state 5 at tick 0.
  virtual void OnWalkReach(int32_t reach);

  // While the timer runs it keeps the boss untouchable, a tick at a time; the tick on which it
  // reaches 0 clears Untouchable.
  void RunInvulnerabilityTimer();
  // One tick of state 1 with the boss's walk numbers (nothing for a boss without a walk).
  void WalkTick();
  // The end of the dying routines: from tick 81 the body blinks (blend 1 on odd ticks, 0 on
  // even ones); at tick 100 it frees its slot.
  void DyingBlink();
  // Sets the held hero down (hero state 0, height 0) when it is still held, and forgets it.
  void ReleaseHeldHero();

  // Raises the state tick (16 bits, wrapping) and returns the new value.
  int16_t NextTick();
  // Picture n of the boss's sheet.
  void SetPicture(int32_t n);
  // The target hero or the held hero, or nothing when the slot holds no hero.
  THero* TargetHeroObject() const;
  THero* HeldHeroObject() const;
  // TGame::Difficulty above 0 ("Normal" or "Hard") enables some attacks.
  static bool HardEnough();
  static void Shake(int16_t strength);
  // Steps n units against the facing (walls stop it).
  void MoveBack(int32_t n);
  void TurnAbout() { MirrorX = MirrorX != 0 ? 0 : 1; }

 private:
  const TBossValues* values_ = nullptr;
  const TBossWalk* walk_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The alien bosses

class TBAlienWarrior : public TBoss {
 public:
  static constexpr int16_t kKind = 103;
  TBAlienWarrior();

  int16_t LeapDX = 0;  // the leap's step per tick
  int16_t LeapDY = 0;

 protected:
  void BossTick() override;

 private:
  void Idle();
  void Attack();
  void Leap();
  void Hurt();
  void Die();
  void DropIn();
};

class TBScytheAlien : public TBoss {
 public:
  static constexpr int16_t kKind = 107;
  TBScytheAlien();

  int16_t DashDX = 0;  // the dash's step per tick
  int16_t DashDY = 0;

 protected:
  void BossTick() override;

 private:
  void Idle();
  void Slash();
  void Dash();
  void Spin();
  void Hurt();
  void Die();
  void JumpIn();
};

class TBHydra : public TBoss {
 public:
  static constexpr int16_t kKind = 110;
  TBHydra();

 protected:
  void BossTick() override;

 private:
  void Idle();
  void Decide();
  void Bite();
  void Spit();
  void Hurt();
  void Die();
};

// ---------------------------------------------------------------------------------------------
// The machine bosses

class TBMech : public TBoss {
 public:
  static constexpr int16_t kKind = 113;
  TBMech();
  // Blows, shots and the script's kills leave it unhurt while the armour is on.
  bool IsArmoured() const override { return Armoured != 0; }
  // The launcher grenade's blow: 100 damage with the armour off for that one hit.
  void TakeGrenadeHit(int32_t damage);

  uint8_t Armoured = 1;
  int16_t MarineKillCount = 0;  // raised by dying marines, which leave launcher shells by it
  int16_t AimX = 0;             // the gun sweep's aim point and its step per tick
  int16_t AimY = 0;
  int16_t AimStepX = 0;
  int16_t AimStepY = 0;

 protected:
  void BossTick() override;

 private:
  void Idle();
  void CallMarine();
  void Punch();
  void Shoot();
  void SweepGun(int16_t t);
  void LobGrenade(int16_t t);
  void Hurt();
  void Die();
  void WalkIn();
};

class TBSpider : public TBoss {
 public:
  static constexpr int16_t kKind = 116;
  TBSpider();

  uint8_t OnCeiling = 0;  // hanging from the ceiling: untouchable, upside down
  uint8_t PhaseTwo = 0;   // the second appearance, dropped from the ceiling
  int16_t DashDX = 0;     // the ceiling dash's step per tick
  int16_t DashDY = 0;

 protected:
  void BossTick() override;
  // On the floor only: a bite, or a web one time in two (never in the second appearance).
  void OnWalkReach(int32_t reach) override;

 private:
  void Idle();
  void Bite();
  void Climb();
  void Dash();
  void Web();
  void Hurt();
  void Die();
  void Entrance();
};

// ---------------------------------------------------------------------------------------------
// The three stages of MadDog

class TBGeneral : public TBoss {
 public:
  static constexpr int16_t kKind = 119;
  TBGeneral();

 protected:
  void BossTick() override;

 private:
  void Idle();
  void Shoot();
  void ThrowGrenade();
  void Hurt();
  void Escape();
  void WalkOff();
  void FaceTarget();
};

class TBMadDog2 : public TBoss {
 public:
  static constexpr int16_t kKind = 120;
  TBMadDog2();

 protected:
  void BossTick() override;

 private:
  void Idle();
  void Punch();
  void GroundPound();
  void Barrage();
  void Tackle();
  void Hurt();
  void Die();
  void WalkIn();
};

class TBMadDog3 : public TBoss {
 public:
  static constexpr int16_t kKind = 121;
  TBMadDog3();

  int16_t AttackCounter = 0;  // picks the next attack: missiles, flamethrower, super flame, ...

 protected:
  void BossTick() override;

 private:
  void Idle();
  void Grab();
  void Missiles();
  void Flamethrower();
  void SuperFlame();
  void Hurt();
  void Die();
  void DropIn();
  void FaceTarget(const THero& hero);
};
