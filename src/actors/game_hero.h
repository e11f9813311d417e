// The heroes: THero, the base of the three playable characters, and the characters THero1
// ("Dorwyn"), THero2 ("Tesmar") and THero3 ("Ilvie"), sprite kinds 1 to 3.
//
// Classes and the files that hold them:
//   THero        game_hero.cpp            fields, state change, controls, damage, death, respawn
//                                         and continue, being held, healing, energy at level
//                                         start, the scripted walk, the hit effect, and the
//                                         per-tick skeleton of the characters' updates
//                game_hero_moves.cpp      special-move input
//                game_hero_actions.cpp    blows, attack, grab, hold, strikes at the held enemy,
//                                         pick-up, dropping and throwing, guns, the carried
//                                         weapon (state 6) and the grenade-launcher stand
//                game_hero_sequences.cpp  the script's cut-scene sequences (state 9)
//   THero1-3     game_hero.cpp            constructors and Update (the skeleton, with each
//                                         character's pictures for the shared states)
//   THero1       game_hero1.cpp           the first character's own states (0-5, 7, 8, 12)
//   THero2       game_hero2.cpp           the second character's
//   THero3       game_hero3.cpp           the third character's
//                game_hero_shapes.*       what the three share: the shape of the stand, walk
//                                         and hurt states with each one's numbers, and the
//                                         small steps of their moves
//
// How a character is built on THero: its Update runs BeginTick, then the shared states (6, 9,
// 10, 11, 13, 14) through RunSharedState, its own handlers for the others, then EndTick. Every
// handler raises Phase first and acts on the new value; SetState is the only transition, so
// when one update makes several the last one wins. Pictures are HeroPicture(offset): the
// hero's own sheet (SheetBase[HeroType + 1]) plus an offset; offset 0 is the standing picture.
//
// Slots kept in fields (HeldEnemy, the player's HeroSlot and TargetSlot, a shot's Owner) may be
// 0, -1 or stale: they are read through the level's checked accessors each time, never kept as
// pointers, and again after anything that can run the level script (a killing hit runs the
// enemy's death event).
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"
#include "engine/zex_table.h"

class TEnemy;
class TPlayer;

// Hero states; the hundreds of Phase pick the sub-move in states 6, 9 and 12.
enum HeroStates : uint8_t {
  hsStand = 0,
  hsWalk = 1,            // with controls off: the scripted walk to TargetX, TargetY
  hsPunchChain = 2,
  hsJumpAttack = 3,      // button 3
  hsOwnWeapon = 4,       // button 2: the character's own weapon
  hsHurt = 5,            // phase 0 flinch, 101 knocked down
  hsCarriedWeapon = 6,   // phase 0 a hand weapon, (gun - 100) x 100 a gun
  hsPickUp = 7,
  hsHolding = 8,         // holding the enemy in HeldEnemy
  hsSequence = 9,        // a cut-scene sequence: phase 100 n + 1 plays sequence n
  hsDying = 10,
  hsRespawnDrop = 11,
  hsSpecialMove = 12,    // phase (move - 1) x 100
  hsHeld = 13,           // held by an enemy
  hsContinue = 14,       // the continue countdown
};

// The controls a hero asks its player about (KeyState).
enum HeroActions : int16_t {
  haUp = 1,
  haDown = 2,
  haLeft = 3,
  haRight = 4,
  haButton1 = 5,  // buttons 1-3 pressed this tick
  haButton2 = 6,
  haButton3 = 7,
  haHold1 = 8,    // buttons 1-3 held
  haHold2 = 9,
  haHold3 = 10,
};

// Matching state of one special move: the steps matched so far and the ticks left for the next.
struct TMoveProgress {
  int16_t Matched = 0;
  int16_t Timer = 0;
};

// One pose of the carried hand weapon: offset forward, height and picture of the weapon.
struct TWeaponPose {
  int16_t Dx;
  int16_t Z;
  int16_t Pose;
};

// The numbers of one character.
struct THeroValues {
  const char* Name;
  int16_t MaxEnergy;
  int16_t DeathCry;          // sample
  uint8_t RechargesGauge;    // the gauge refills by itself (first character)
  int16_t WalkStepX, WalkStepY;
  // Pictures of the shared states (offsets on the hero's sheet).
  int16_t DyingFrame;
  int16_t FallFrame, LandFrame1, LandFrame2;
  int16_t HeldFrame;
  int16_t AirFrame, CrouchFrame;
  // The carried hand weapon (state 6): swing pictures s + phase, the poses of phases 1 (drawn
  // mirrored the other way and flipped), 2, 3 and 4-5, the blow's extra reach and damage and
  // its impact height.
  int16_t SwingFrames;
  TWeaponPose SwingPoses[4];
  int16_t SwingReach, SwingDamage, SwingImpactZ;
  // A gun (state 6 from phase 101): pictures aiming and firing, where the gun rests and where
  // its muzzle is.
  int16_t GunAimFrame, GunFireFrame, GunRestDx, GunRestZ, GunMuzzleDx, GunMuzzleZ;
};

inline constexpr THeroValues HeroValues[3] = {
    {"Dorwyn", 120, 69, 1, 4, 2, 49, 41, 43, 44, 105, 41, 70, 65,
     {{-12, 98, 2}, {30, 96, 4}, {50, 64, 2}, {44, 38, 1}}, 44, 8, 39, 53, 65, 10, 61, 5, 63},
    {"Tesmar", 100, 88, 0, 5, 3, 54, 43, 76, 75, 115, 43, 77, 70,
     {{-23, 72, 1}, {12, 70, 4}, {32, 57, 2}, {39, 43, 1}}, 39, 7, 43, 58, 70, 0, 50, -3, 50},
    {"Ilvie", 100, 89, 0, 5, 3, 58, 90, 80, 79, 123, 90, 79, 74,
     {{-13, 74, 1}, {12, 86, 4}, {33, 70, 2}, {40, 50, 1}}, 40, 7, 51, 62, 74, 4, 54, 1, 54},
};

// The hero damage factor by TGame::Difficulty 0-2 ("Easy", "Normal", "Hard").
inline constexpr double HeroDamageFactor[3] = {0.75, 1.0, 1.25};

class THero : public TSprite {
 public:
  THero();
  THero* AsHero() override { return this; }

  int16_t PlayerNo = -1;    // player 1-3 who steers the hero; -1 none: every control is off
  int16_t HeroType = -1;    // 1-3
  int16_t MaxEnergy = 0;
  int16_t Gauge = 0;        // 0-100: charge or ammunition of the character's own weapon
  int16_t Power = 300;      // special-move power
  int16_t BlinkTicks = 0;   // untouchable countdown after a respawn or getting up
  int32_t Phase = 0;        // tick or phase of the current state
  int32_t TargetX = 0;      // target of the scripted walk; sequence 5 keeps its start here
  int32_t TargetY = 0;
  int16_t Weapon = 0;       // carried weapon (WeaponCodes), 0 none
  int16_t Ammo = 0;         // uses or rounds left of it
  int16_t HeldEnemy = 0;    // slot of the enemy held in state 8, 0 none
  int16_t StrugglePresses = 0;  // presses still needed to break free (state 13)
  int16_t StruggleSide = 0;     // side to press next: 0 left, 1 right
  FixedTable<TMoveProgress, 6> MoveProgress;
  uint8_t Untouchable = 0;  // enemies, enemy shots and weapon shots skip the hero
  uint8_t Busy = 0;         // attacking: many enemy attacks skip a busy hero
  uint8_t HitLanded = 0;    // the last MeleeHit struck something
  // Buttons 1-3 pressed during the state (a queued follow-up); in state 13 entry 1 marks left
  // held and entry 3 right held.
  FixedTable<uint8_t, 3> ButtonQueued;
  uint8_t ShowHitEffect = 0;  // set by shots that hurt the hero: the hurt state shows flames
  uint8_t State = hsStand;    // HeroStates

  // --- The core (game_hero.cpp) ---

  // The character's numbers (the first character's for a hero without a type).
  const THeroValues& Values() const;
  // A picture on the hero's own sheet.
  int16_t HeroPicture(int32_t offset) const;
  // The player steering the hero, or nothing (no player, or a number outside 1-3).
  TPlayer* Player() const;
  // The enemy held in state 8: alive, still held, and held by this hero; nothing otherwise.
  TEnemy* HeldEnemyObject() const;

  // The only state change: also clears the queued buttons, Untouchable, Busy, ShowHitEffect
  // and the blend mode (HitLanded stays).
  void SetState(uint8_t state, int32_t phase);
  // The carried weapon and its uses (a collected item).
  void SetWeapon(int16_t weapon, int16_t ammo);
  // The player's control (HeroActions); false without a player and for any other action.
  bool KeyState(int32_t action) const;
  // Damage from enemies and shots, scaled by difficulty: a hero taken below 1 dies (its cry,
  // energy 0, knocked down); a held enemy is let go; a knocked-down hero drops its weapon.
  void TakeDamage(int32_t amount, bool knockdown);
  // Damage from the enemy that holds the hero: without a knock-down the hero stays held at its
  // height (state 13, phase 100).
  void TakeDamageWhileGrabbed(int32_t amount, bool knockdown);
  // An enemy or a web seizes the hero: `presses` alternating presses free it.
  void GrabbedByEnemy(int16_t presses);
  // Dark tint, flames and smoke at the body's middle, sparks on odd phases.
  void SpawnHitEffect();
  // The end of dying: a respawn drop while the player has lives, else the continue countdown.
  void LoseLife();
  // One tick of the scripted walk towards TargetX, TargetY; stands once there.
  void WalkToTarget(int32_t stepX, int32_t stepY);
  // An energy item: 15, 30, 60 or full energy (items 1-4), 250 points for the player.
  void Heal(int16_t itemType);
  // Energy at level start: what the player carried from the last level, else full.
  void InitEnergy();
  void RestoreEnergy() { Energy = MaxEnergy; }

  // Shared state handlers, one call per tick in their state.
  void Dying(int16_t frame);        // state 10
  void AwaitContinue();             // state 14
  void RespawnDrop(int16_t fallFrame, int16_t landFrame1, int16_t landFrame2);  // state 11
  void Struggle(int16_t standFrame, int16_t heldFrame);                         // state 13

  // The per-tick skeleton of the characters' updates: gauge and power, special moves (before
  // the state handlers), the shared states, then the blink countdown and the clamp to the view.
  void BeginTick();
  // Runs the shared states 6, 9, 10, 11, 13 and 14; false for a state the character handles.
  bool RunSharedState();
  void EndTick();

  // --- Special-move input (game_hero_moves.cpp) ---

  // Matches the controls against the character's six special moves while it stands or walks;
  // a completed move it can pay for starts state 12. Power refills while no enemy is present.
  void CheckSpecialMoves();

  // --- Actions (game_hero_actions.cpp) ---

  // Strikes every living, touchable enemy not held by a hero within range (plus its half
  // width) in front and 8 in depth; true when one was struck. An enemy at the hero's very x is
  // not in front.
  bool MeleeHit(int32_t range, int32_t damage, int32_t impactZ, int32_t hitSound, int32_t missSound, bool knockdown,
                bool accumulate = false);
  // Button 1 in stand or walk: punch chain, hand weapon or gun; picking up wins.
  void Attack();
  // Grabs the first grabbable enemy in front within range (without a weapon in hand).
  void TryGrab(int16_t range);
  // Puts the held enemy at the hero's hands; with the enemy gone the hero stands.
  void PlaceHeldEnemy(int32_t dx, int32_t dz);
  // Strikes the held enemy; a blow that knocks it down or kills it ends the hold.
  void StrikeHeldEnemy(int32_t damage, int16_t sound, int16_t impactDx, int16_t impactZ, bool knockdown);
  // Collects the first collectable item underfoot (dropping the weapon for a new one).
  void CollectBonus();
  // The carried weapon flies off behind the hero as an item.
  void DropWeapon();
  // Throws weapon 3 or 6 after a swing that hit nothing.
  void ThrowWeapon(int16_t dx, int16_t z);
  // One tick of a gun in state 6 (phase 101 on): the gun's pattern of shots and its picture.
  void FireGun(int16_t aimFrame, int16_t fireFrame, int16_t restDx, int16_t restZ, int16_t muzzleDx,
               int16_t muzzleZ);
  // State 6: the carried weapon with the character's numbers.
  void UseWeapon();
  // With the launcher shell, the grenade-launcher stand approached from its open side starts
  // the launcher sequence.
  void CheckLauncherStand();
  // The target's x lies in the direction the hero faces (never at the hero's very x).
  bool InFront(int32_t x) const { return MirrorX != 0 ? x < X : x > X; }

  // --- Cut-scene sequences (game_hero_sequences.cpp) ---

  // State 9: the sequence in the hundreds of Phase.
  void ScriptedSequence();
  // The launcher sequence's shot: smoke and a grenade at the armoured boss, when there is one;
  // the shell is used up either way.
  void FireLauncher();
};

class THero1 : public THero {
 public:
  static constexpr int16_t kKind = skHero1;
  THero1();
  void Update() override;

 private:
  // The character's own states (game_hero1.cpp).
  void Stand();
  void Walk();
  void PunchChain();
  void JumpSlam();
  void SwingWeapon();
  void Hurt();
  void PickUp();
  void HoldEnemy();
  void SpecialMove();
};

class THero2 : public THero {
 public:
  static constexpr int16_t kKind = skHero2;
  THero2();
  void Update() override;

 private:
  // The character's own states (game_hero2.cpp).
  void Stand();
  void Walk();
  void PunchChain();
  void JumpKick();
  void AutoGun();
  void Hurt();
  void PickUp();
  void HoldEnemy();
  void SpecialMove();
  void FlyingDive();  // the third special move
};

class THero3 : public THero {
 public:
  static constexpr int16_t kKind = skHero3;
  THero3();
  void Update() override;

 private:
  // The character's own states (game_hero3.cpp).
  void Stand();
  void Walk();
  void PunchChain();
  void FlipKick();
  void Shotgun();
  void Hurt();
  void PickUp();
  void HoldEnemy();
  void SpecialMove();
  void SlidingGrab();  // the third special move
};
