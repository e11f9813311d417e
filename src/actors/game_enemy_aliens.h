// The alien fighters: the small alien (also the rider that jumps off a raft or a wrecked rough
// rider), the alien soldier, the claw alien, the mutant and the spit alien, and the beetle, a
// harmless creature without behaviour.
//
// The five fighters share one shape, TAlienFighter: an idle state that thinks at tick 15, a
// walk to the chosen target, a short melee combo, a weapon swing when they carry a weapon
// picked up from the floor, and the shared states of TEnemy with the kind's own pictures. The
// numbers that tell the kinds apart (names, scores, sizes, pictures, steps, blows) are one row
// each of the family's table in game_enemy_aliens.cpp. The moves that set four of them apart
// live in game_enemy_aliens_moves.cpp: the soldier's charge, the claw alien's flurry and leap,
// the spit alien's volley of spit, and the mutant's own hurt state (slide, death, rise).
#pragma once

#include <cstdint>

#include "actors/game_enemy.h"

// A weapon picture beside a fighter: offset ahead (negative behind), height, pose, and whether
// it is drawn facing the other way and upside down (raised behind the head).
struct TAlienWeaponPose {
  int16_t Dx;
  int16_t Z;
  int16_t Pose;
  uint8_t Flipped;
};

// One blow of a melee combo: at tick Tick, Strike(Range, Damage, Height, HitSound, MissSound,
// Knockdown); a miss of a blow with MissJump above 0 jumps the combo to that tick.
struct TAlienBlow {
  int16_t Tick;
  int16_t Range, Damage, Height, HitSound, MissSound;
  uint8_t Knockdown;
  int16_t MissJump;
};

// The numbers of one kind of the family. Pictures are offsets from the kind's BaseFrame.
struct TAlienFighterValues {
  const char* Name;
  int16_t EnemyType;
  int32_t Score;
  int16_t HalfWidth, HalfDepth;
  int32_t Reach;

  // Idle: breathing kinds show pictures 0, 1, 2, 1 over the 15 ticks, the others picture 0.
  // Think looks for items of ItemClass (0 never); the carried weapon is shown at the pose of
  // the idle picture.
  uint8_t Breathes;
  uint8_t ItemClass;
  uint8_t ShowsWeapon;
  TAlienWeaponPose IdleWeapon[3];

  // Walk: the tick runs 0 to WalkCycle - 1, the picture is WalkFrame (WalkArmedFrame with a
  // weapon) + tick div WalkDiv. Steps, dead zone and arrival distances in x and y.
  int16_t WalkCycle, WalkFrame, WalkArmedFrame, WalkDiv;
  int16_t StepX, StepY, DeadX, DeadY, ArriveX, ArriveY;
  uint8_t LooksForItems;
  // The carried weapon while walking, by tick div WalkDiv; with BusyCheck a hero in reach,
  // busy or not, stops the walk.
  TAlienWeaponPose WalkWeapon[6];
  uint8_t BusyCheck;

  // The shared states' pictures and numbers.
  int16_t HeldFrame;
  int16_t HurtFrame, HurtFlinchTicks, HurtKnockSpeed, HurtLieTicks, HurtLandShake;
  int16_t DropInFrame, DropInShake;
  int16_t FadeInFrame, EmergeFrame;
  int16_t PickUpFrame;  // -1: never picks anything up

  // The melee combo (state 5, unarmed): pictures by tick 1 to ComboLength (the first also
  // before the tick is raised), blows in the order they are tested, the tick it ends idle at
  // (at a random tick 0-4 or at 0).
  int16_t ComboLength;
  int16_t ComboPictures[14];
  TAlienBlow Blows[2];
  int16_t ComboEnd;
  uint8_t ComboRandomIdle;

  // The weapon swing (state 5 armed, ticks 101 to 108): the phase of each tick, pictures
  // SwingFrame + phase, the weapon's pose per phase, the bonus on the weapon's damage and the
  // blow's height. SwingFrame -1: the kind has no swing.
  int16_t SwingPhase[8];
  int16_t SwingFrame;
  TAlienWeaponPose SwingWeapon[4];
  int16_t SwingBonus, SwingHeight;
};

// The family's row of an enemy type (the beetle's row holds only its constructor values).
const TAlienFighterValues& AlienFighterValues(int16_t enemyType);

// The beetle: stands, shows its first picture, and reacts to nothing but losing energy; killed,
// it keeps its slot for good.
class TEBeetle : public TEnemy {
 public:
  static constexpr int16_t kKind = 101;
  TEBeetle();
  void Update() override;
};

// What the five fighters share.
class TAlienFighter : public TEnemy {
 protected:
  explicit TAlienFighter(int16_t enemyType);

  const TAlienFighterValues& Values() const { return AlienFighterValues(EnemyType); }
  int16_t Picture(int32_t offset) const { return static_cast<int16_t>(BaseFrame + offset); }

  // State 0: the picture, the thought at tick 15 (then the kind's own move decision), the
  // carried weapon.
  void IdleTick();
  // The kind's move decided right after thinking, which replaces what Think chose.
  virtual void DecideMove() {}
  // State 1: a step towards TargetX, TargetY, sliding along walls (through them with
  // FreeMove); idle on arrival, when blocked or when a hero comes into reach.
  void WalkTick();
  // State 5: the melee combo, or the weapon swing when armed.
  void ComboTick();
  // The weapon swing, ticks 101 to 108: the blow at 108 with the weapon's damage.
  void WeaponSwingTick();
  // The states every fighter takes from TEnemy, with the kind's pictures (held, hurt, dying,
  // drop in, fade in, materialise, pick up); any other state does nothing.
  void SharedStateTick();
  // The carried weapon beside the fighter for this tick.
  void ShowWeapon(const TAlienWeaponPose& pose);
};

class TESmallAlien : public TAlienFighter {
 public:
  static constexpr int16_t kKind = 102;
  TESmallAlien();
  void Update() override;

 protected:
  // State 14: the rider's jump off a raft or a wreck, backwards and towards the viewer.
  void JumpOffTick();
  // State 25: turns round every 16 ticks until a hit or the level script ends it.
  void LookAroundTick();
};

class TEAlienSoldier : public TAlienFighter {
 public:
  static constexpr int16_t kKind = 104;
  TEAlienSoldier();
  void Update() override;

 protected:
  // Now and then, with no hero in reach, charges the target hero.
  void DecideMove() override;
  // State 15: wind-up, a run of up to 24 ticks that knocks down the first hero it meets, and
  // the recoil after a hit.
  void ChargeTick();
};

class TEClawAlien : public TAlienFighter {
 public:
  static constexpr int16_t kKind = 105;
  TEClawAlien();
  void Update() override;

 protected:
  // Now and then, with no hero in reach, leaps at the target hero.
  void DecideMove() override;
  // State 5: up to seven claws and a finisher; a missed second, fourth or sixth claw ends it.
  void FlurryTick();
  // State 14: a 12-tick leap onto the target's place that lands on every hero around it.
  void LeapTick();
};

class TEMutant : public TAlienFighter {
 public:
  static constexpr int16_t kKind = 106;
  TEMutant();
  void Update() override;

 protected:
  // State 3, its own: the flinch, the knock-down with its slide along the floor, the death
  // animation, and the rise from the ground of its entry.
  void HurtTick();
};

class TESpitAlien : public TAlienFighter {
 public:
  static constexpr int16_t kKind = 114;
  TESpitAlien();
  void Update() override;

 protected:
  // Now and then, a hero within 200 in front starts a volley.
  void DecideMove() override;
  // State 12: three blobs of spit thrown at the target hero.
  void SpitTick();
};
