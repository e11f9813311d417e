// The soldiers: three human kinds that fight with fists and feet and use the game's hand weapons
// and guns, picked up from the floor or given by the level script. All can be grabbed.
//
// Classes and the files that hold them (all in game_enemy_soldiers.cpp):
//   TSoldier          what the three share: their numbers, the idle cycle, the walk, the attack
//                     (fists, the swing of a hand weapon, a gun's firing pattern), the weapon
//                     in the hands, and the shared states with their pictures
//   TEMarine          also the grenade post, four scripted sequences, and the launcher shells
//                     that dead marines leave during the mech fight
//   TEMarineSergeant  also an aimed grenade throw; the firing sequence
//   TEMarineCorporal  also a sliding dash and a jump kick
#pragma once

#include <cstdint>

#include "actors/game_enemy.h"
#include "actors/game_hero.h"  // TWeaponPose, the weapon in the hands

// A soldier kind's numbers: the constructor's values and the pictures and offsets by which the
// three kinds differ in the routines they share. Pictures are offsets in the kind's set.
struct TSoldierValues {
  int16_t Kind;
  int16_t EnemyType;
  const char* Name;
  int32_t Score;
  int16_t HalfWidth;
  int16_t HalfDepth;
  int32_t Reach;
  // Standing armed.
  int16_t ArmedIdleFrame;
  TWeaponPose ArmedIdle;
  // The walk's step; the dead zone is 4 by 2 for all three.
  int16_t StepX;
  int16_t StepY;
  // Walking armed: the pictures lie this far on, and the weapon swings by these offsets.
  int16_t ArmedWalkShift;
  int16_t ArmedWalkZ;
  int16_t ArmedWalkDx[6];
  // The swing of a hand weapon in three pictures; the first raises it behind the head (the
  // weapon picture mirrored both ways). Its blow reaches Reach, or the weapon's own reach plus
  // SwingExtraReach where that is above 0.
  int16_t SwingFrame[3];
  TWeaponPose Swing[3];
  int16_t SwingExtraReach;
  int16_t SwingHeight;
  // The gun attack's pictures and offsets (TEnemy::WeaponAttackTick).
  int16_t GunFrame;
  int16_t GunFireFrame;
  int16_t GunRestDx;
  int16_t GunRestZ;
  int16_t GunFireDx;
  int16_t GunFireZ;
  // The shared states.
  int16_t HeldFrame;
  int16_t HurtFrame;
  int16_t FlinchTicks;
  int16_t KnockSpeed;
  int16_t LieTicks;
  int16_t DropInFrame;
  int16_t PickUpFrame;
  int16_t TrainJumpFrame;  // 0: it does not ride trains
};

inline constexpr TSoldierValues SoldierValues[] = {
    {111, etMarine, "Marine", 150, 25, 5, 50,
     15, {1, 53, 3},
     4, 2,
     13, 54, {9, 6, 4, 5, 10, 11},
     {33, 34, 35}, {{-21, 71, 1}, {21, 70, 4}, {49, 57, 1}}, 0, 57,
     15, 22, 0, 53, -5, 53,
     31, 23, 3, 7, 12, 36, 30, 36},
    {112, etSergeant, "Marine Sergeant", 200, 25, 5, 45,
     22, {3, 52, 3},
     4, 2,
     20, 53, {8, 6, 5, 6, 7, 8},
     {38, 39, 40}, {{-16, 73, 1}, {25, 71, 4}, {50, 53, 1}}, 0, 57,
     22, 29, 3, 52, -4, 52,
     41, 30, 4, 7, 15, 43, 37, 43},
    {118, etCorporal, "Marine Corporal", 250, 25, 5, 70,
     22, {2, 58, 3},
     5, 3,
     20, 57, {5, 7, 7, 6, 5, 1},
     {30, 31, 32}, {{-13, 74, 1}, {24, 71, 4}, {43, 60, 1}}, 50, 60,
     22, 29, 2, 58, -3, 58,
     34, 15, 5, 8, 16, 42, 33, 0},
};

class TSoldier : public TEnemy {
 protected:
  explicit TSoldier(int16_t enemyType);

  const TSoldierValues& Values() const;
  // The n-th picture of the kind's set.
  int16_t Picture(int32_t n) const { return static_cast<int16_t>(BaseFrame + n); }
  // The weapon it holds, drawn for this tick: (dx ahead, height, pose), facing as given.
  void Overlay(int16_t dx, int16_t z, int16_t pose, uint8_t mirrorX, uint8_t mirrorY);
  void Overlay(const TWeaponPose& pose) { Overlay(pose.Dx, pose.Z, pose.Pose, MirrorX, 0); }

  // The idle picture cycle over 16 ticks; true on the tick it thinks (the cycle's 0).
  bool IdleCycle();
  // Standing armed: its armed picture and the weapon in its hands.
  void ArmedIdlePicture();
  // A soldier not holding a gun attacks a hero in reach (not busy).
  void AttackHeroInReach();
  // State 1: the walk to (TargetX, TargetY).
  void WalkTick();
  // State 5: the fists (each kind's own), the swing of a hand weapon or a gun's firing pattern.
  void AttackTick();
  virtual void FistTick(int32_t t) = 0;
  // One tick of a firing sequence's block: the gun's pattern phases 0 to 5 over and over.
  void SequenceFire();
  // The shared states (held, hurt, dying, the entries, pick-up, the train); nothing for a
  // state none of them serves.
  void SharedStateTick();

 private:
  void SwingTick(int32_t t);
};

class TEMarine : public TSoldier {
 public:
  static constexpr int16_t kKind = 111;
  TEMarine();
  void Update() override;

 private:
  void IdleTick();
  void FistTick(int32_t t) override;
  void GrenadePostTick();
  void SequenceTick();
  // During the mech fight a dead marine may leave a launcher shell where it lies.
  void DropLauncherShell();
};

class TEMarineSergeant : public TSoldier {
 public:
  static constexpr int16_t kKind = 112;
  TEMarineSergeant();
  void Update() override;

  int16_t ThrowDX = 0;  // velocity per tick of the grenade it is about to throw
  int16_t ThrowDY = 0;

 private:
  void IdleTick();
  void FistTick(int32_t t) override;
  void ThrowTick();
  void SequenceTick();
};

class TEMarineCorporal : public TSoldier {
 public:
  static constexpr int16_t kKind = 118;
  TEMarineCorporal();
  void Update() override;

 private:
  void IdleTick();
  void FistTick(int32_t t) override;
  void DashTick();
  void JumpKickTick();
};
