// The enemies: TEnemy, the base of every enemy kind, every boss and the breakable container.
//
// Classes and the files that hold them:
//   TEnemy               game_enemy.cpp          the fields, entry, energy, weapons, hits
//                        game_enemy_states.cpp   the shared state routines (held, hurt, dying,
//                                                pick-up, the three entries, the train ride)
//                        game_enemy_attacks.cpp  targeting, thinking, walk targets, strikes,
//                                                the held hero, and the gun attacks
//   TContainer           game_enemy_container.h/.cpp  the breakable container
//   TEBeetle, TESmallAlien, TEAlienSoldier, TEClawAlien, TEMutant, TESpitAlien
//                        game_enemy_aliens.h/.cpp, game_enemy_aliens_moves.cpp  the alien fighters
//   TETentacle, TESmallAlienRaft, TERoughRider, TEExplodingAlien: the special aliens,
//                        game_enemy_specials.h (the tentacle in game_enemy_tentacle.cpp)
//   TEMarine, TEMarineSergeant, TEMarineCorporal: the soldiers, game_enemy_soldiers.h
//
// How a kind is built on TEnemy: its constructor sets EnemyType, Name, Score, Reach, the half
// sizes and whatever else differs from the base defaults (Grabbable for kinds that cannot be
// grabbed); its Update switches on State and calls one routine per state, the shared ones of
// this class with the kind's own pictures and numbers, its own for the rest. A state the kind
// does not dispatch leaves the enemy unchanged until a hit or the level script moves it on.
// Every routine raises StateTick first and acts at fixed tick values (the drop-in raises it
// inside its phases, and the gun attack's caller raises it). SetState is the only transition,
// so when one update makes several the last one wins.
//
// Slots kept in fields (TargetHero, HeldHero) may be 0, -1, or name a slot that has been
// emptied or reused since: they are always read through TLevel::HeroAt, never kept as pointers.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"

namespace platform {
class TextReader;
}
class THero;

// Enemy types: the script's type numbers of the kinds (the sprite kind is type + 100), the
// bosses 1001-1008 (sprite kinds 103, 107, 110, 113, 116, 119, 120, 121) and the container.
enum EnemyTypeCodes : int16_t {
  etBeetle = 1,
  etSmallAlien = 2,
  etAlienSoldier = 4,
  etClawAlien = 5,
  etMutant = 6,
  etTentacle = 8,
  etRaft = 9,
  etMarine = 11,
  etSergeant = 12,
  etSpitAlien = 14,
  etRoughRider = 15,
  etExplodingAlien = 17,
  etCorporal = 18,
  etAlienWarrior = 1001,
  etScytheAlien = 1002,
  etHydra = 1003,
  etMech = 1004,
  etSpider = 1005,
  etGeneral = 1006,
  etMadDog2 = 1007,
  etMadDog3 = 1008,
  etContainer = 9999,
};

// The enemy type of a sprite kind 101-121 (a boss kind gives its boss type); -1 for any other.
int16_t EnemyTypeOfKind(int32_t kind);
// The enemy type a script's type number 1-21 names (3, 7, 10, 13, 16, 19, 20, 21 are the
// bosses); the number itself for any other.
int16_t EnemyTypeOfScriptType(int32_t scriptType);

// Enemy states, shared by every class; each class handles only some of them.
enum EnemyStates : uint8_t {
  esIdle = 0,
  esWalk = 1,
  esHeld = 2,          // tick 100 and up: hit while held
  esHurt = 3,          // tick 0 flinch, 101 knock-down, 200 hydra flinch, 501 rise
  esDying = 4,
  esAttack = 5,
  esDropIn = 6,        // tick 0 fall, 101 leap in, 1000 start high up and fall
  esBossShoot = 7,
  esFadeIn = 8,
  esEmerge = 9,
  esPickUp = 10,
  esDive = 11,
  esRangedAttack = 12,
  esThrow = 13,
  esLeap = 14,
  esCharge = 15,
  esSpecialAttack = 16,
  esBossEntrance = 17,
  esRideTrain = 18,
  esGrenadePost = 19,
  esSequence = 20,
  esClimb = 21,
  esWebHold = 22,
  esDash = 23,
  esBarrage = 24,
  esLookAround = 25,
};

// Entry modes of TEnemy::Enter (the level script's spawn modes).
enum SpawnModes : int16_t {
  smStand = 0,
  smStandToo = 1,
  smDrop = 2,            // falls from height 300
  smFadeIn = 3,
  smMaterialise = 4,
  smWalkInRight = 5,     // walks 120 to the right, untouchable, through walls
  smWalkInLeft = 6,      // walks 120 to the left
  smDropHigh = 7,        // starts high up, fades in and falls
  smBossEntrance = 8,
  smRise = 9,
  smRideTrain = 10,
  smGrenadePost = 11,
  smSequence = 12,
  smBossEntrance2 = 13,
  smSequence100 = 14,
  smLeapIn = 15,
  smSequence200 = 16,
  smSequence300 = 17,
  smLookAround = 18,
};

enum HitKinds : uint8_t { hkOrdinary = 0, hkFire = 1 };

// What TEnemy::Think decides for.
enum ThinkModes : uint8_t { tmMelee = 0, tmBurrower = 1, tmSoldier = 2, tmKamikaze = 3 };

// Where TEnemy::Approach puts the walk target beside the target hero.
enum ApproachSides : uint8_t {
  asLeft = 0,
  asRight = 1,
  asOwnSide = 2,
  asRandomSide = 3,
  asFewerEnemies = 4,
  asShootingSpot = 5,
};

// The energy factors SetEnergy applies, by TGame::Difficulty 0-2 and by TGame::PlayerCount 1-3.
inline constexpr double EnemyEnergyByDifficulty[3] = {0.75, 1.0, 1.0};
inline constexpr double EnemyEnergyByPlayers[3] = {1.0, 1.5, 2.0};

class TEnemy : public TSprite {
 public:
  TEnemy();
  TEnemy* AsEnemy() override { return this; }

  int16_t EnemyType = -1;     // EnemyTypeCodes; set by each kind's constructor
  uint8_t Grabbable = 1;      // a hero may grab it
  int32_t Score = 0;          // points for the player whose blow or shot kills it
  int32_t Weapon = 0;         // WeaponCodes; 0 none
  int32_t Ammo = -1;          // ammunition that came with the weapon; -1 the weapon's full one
  int32_t MaxEnergy = -1;     // energy right after SetEnergy; the boss bar reads it
  int32_t BaseReach = 0;      // melee reach without a weapon (copied from Reach after Enter)
  int32_t Reach = 0;          // current melee reach
  int32_t DeathEvent = 0;     // script entry run when it dies; below 1 none
  int16_t HeldHero = 0;       // slot of the hero this enemy holds (bosses); 0 none
  uint8_t LastHitKind = hkOrdinary;
  uint8_t Untouchable = 0;    // blows, grabs and players' shots skip it
  uint8_t FreeMove = 0;       // walks pass through walls and are not broken off by heroes
  uint8_t State = esIdle;     // EnemyStates; written only by SetState
  int32_t TargetX = -99;      // walk target (-99 none yet); charge and leap: velocity x
  int32_t TargetY = 0;        // walk target y; charge and leap: velocity y
  int32_t DamageTotal = 0;    // accumulated damage since the last knock-down
  int16_t TargetHero = 0;     // slot of the hero it goes for; while held, the holder's slot
  int16_t StateTick = 0;      // tick counter of the current state
  uint16_t BaseFrame = 0;     // first tile of the enemy type's picture set

  // --- The base (game_enemy.cpp) ---

  bool IsHeld() const { return State == esHeld; }
  // The only state transition: also clears Untouchable, FreeMove, LastHitKind and BlendMode.
  void SetState(uint8_t state, int16_t tick);
  // Places a freshly spawned enemy at (x, y) and starts the entry of the spawn mode; faces left
  // in the right half of the view; loads the type's picture set (not for the container).
  // Spawners go: SpawnSprite, Enter, BaseReach := Reach, SetEnergy, then SetWeapon and facing.
  void Enter(int16_t x, int16_t y, int16_t spawnMode);
  // Energy and MaxEnergy from the given energy (-1: the type's default), scaled by difficulty
  // and by the number of players, each factor rounded on its own, halves to even; at most
  // 32767. A type without a default energy given -1 is dead from the start.
  void SetEnergy(int32_t energy);
  // Arms it: the reach becomes the weapon's reach plus BaseReach.
  void SetWeapon(int16_t weapon, int16_t ammo);
  // Throws the carried weapon out as a bonus item flying the way it faces.
  void DropWeapon();
  // One hit: lowers the energy, knocks down (when asked, when accumulated damage passes 24, or
  // at the killing hit) or flinches, and keeps a held enemy held. The killing hit plays the
  // type's death sample and tells the level script (the container stores its burst direction
  // instead). Untouchable is not tested here: attackers test it. Crediting the kill is the
  // attacker's business (energy exactly 0 after the hit). The death event may replace this
  // enemy in its slot; the object itself stays valid until the sprite loop ends.
  void TakeHit(int32_t damage, uint8_t knockdown, uint8_t accumulate, uint8_t hitKind);
  // One tick of the burning look: dark tint, a flame flicker and smoke at the picture's middle,
  // sparks on odd state ticks.
  void EmitBurnEffects();

  // Hooks for the kinds that TakeHit treats apart: the armoured mech takes no damage and keeps
  // its state; the container keeps the direction its item bursts out to.
  virtual bool IsArmoured() const { return false; }
  virtual void SetBurstDirection(uint8_t) {}

  // --- Shared state routines (game_enemy_states.cpp), one call per tick in their state ---
  // Pictures are tiles; "frame + n" is the n-th tile after the one passed.

  // State 2: held by a hero (frame heldFrame; idleFrame on the first tick; heldFrame + 1 while
  // hit); breaks free at tick 35 unless the holder's knee or throw has begun.
  void HeldTick(int16_t heldFrame, int16_t idleFrame);
  // State 3: flinch (tick 0), knock-down flight, bounce, lying, getting up (tick 101), with the
  // pictures frame to frame + 6; a knocked-down enemy without energy starts dying.
  void HurtTick(int16_t frame, int16_t flinchTicks, int16_t knockSpeed, int16_t lieTicks, int16_t landShake);
  // State 4: blinks out over 12 ticks (at once when not visible) and frees its slot.
  void DyingTick();
  // State 10: collects a bonus item of the class underfoot at tick 3, then idles.
  void PickUpTick(int16_t frame, uint8_t itemClass);
  // State 6: falls in (tick 0), leaps in (101) or starts high up and falls (1000).
  void DropInTick(int16_t frame, int16_t landShake);
  // State 8: steps out of the dark, 16 units towards the viewer.
  void FadeInTick(int16_t frame);
  // State 9: materialises.
  void EmergeTick(int16_t frame);
  // State 18: rides the shown "Train..." background until it stops, then jumps off.
  void RideTrainTick(int16_t frame, int16_t jumpFrame);

  // --- Targeting, thinking and strikes (game_enemy_attacks.cpp) ---
  // "Heroes in play" are the heroes of the active players 1 to TGame::PlayerCount, in player
  // order; a player without a hero in its slot has none. A hero is hittable with energy above
  // 0 and not untouchable; busy (attacking) heroes count only where asked for.

  // A hittable hero within reach + its half width in x and 8 in y: faces it and targets it
  // (the last such hero in player order wins).
  bool FindHeroInReach(int32_t reach, uint8_t includeBusy);
  // Hits every hittable hero within (rangeX, rangeY), no facing test; the sample plays (when
  // above 0) whether or not one was hit.
  bool HitHeroesAround(int16_t rangeX, int16_t rangeY, int16_t damage, int16_t sound, uint8_t includeBusy,
                       uint8_t knockdown);
  // A melee blow in front (range below 0: both sides) at every hittable hero, busy or not,
  // within |range| + its half width in x and 8 in y and lower than height - 5; a hit spark per
  // hero hit; hitSound or missSound (when above 0).
  bool Strike(int32_t range, int32_t damage, int32_t height, int32_t hitSound, int32_t missSound, uint8_t knockdown);
  // Chooses the target hero at random among the players whose heroes fewer than five living
  // enemies target already; 0 when none qualifies.
  void PickTarget(uint8_t includeBusy);
  // Well inside the view: 8 units from its sides in x, within it in y.
  bool IsWellInView() const;
  // Walk target at the nearest point inside the view's margins (no state change).
  void ReturnToView();
  // A random walk target nearby (leaning towards the view's middle), or a weapon of the item
  // class lying in view for an unarmed enemy (0: none looked for); enters the walk.
  void Wander(uint8_t itemClass);
  // A walk target beside the target hero (ApproachSides), at about `distance`; enters the
  // walk. Callers make sure there is a target hero.
  void Approach(uint8_t side, int32_t distance);
  // The idle state's decision (ThinkModes).
  void Think(uint8_t mode, int32_t reach, uint8_t includeBusy, uint8_t itemClass);
  // Enters the pick-up when a bonus item of the class lies underfoot.
  void LookForItem(uint8_t itemClass);
  // Keeps the held hero at the enemy's hands; forgets a hero that is no longer held.
  void CarryHeldHero(int16_t dx, int16_t dz);
  // Hits the held hero; lets go of it when release is set.
  void HitHeldHero(int16_t damage, uint8_t release);

  // --- Gun attacks (game_enemy_attacks.cpp) ---

  // One tick of the attack state with a gun: the caller sets StateTick := (Weapon - 100) x 100
  // at the attack's first tick and raises StateTick every tick before calling this. Fires the
  // gun's pattern (shots, flashes, beam or rocket) and draws the gun in the hands.
  void WeaponAttackTick(int16_t frame, int16_t fireFrame, int16_t restDx, int16_t restZ, int16_t fireDx,
                        int16_t fireZ);
};

