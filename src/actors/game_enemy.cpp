// TEnemy's base: construction, entry, energy, weapons and hits.
#include "actors/game_enemy.h"

#include <algorithm>
#include <limits>

#include "actors/game_sprites_all.h"
#include "actors/game_sprites_pictures.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_class_tables.h"
#include "game/game_screens.h"
#include "graphics/game_artsystem.h"
#include "platform/text_file.h"

namespace {


// The boss types of the boss sprite kinds; every other enemy kind is its script type + 100.
struct TBossKind {
  int16_t Kind;
  int16_t EnemyType;
};
constexpr TBossKind kBossKinds[] = {
    {103, etAlienWarrior}, {107, etScytheAlien}, {110, etHydra},   {113, etMech},
    {116, etSpider},       {119, etGeneral},     {120, etMadDog2}, {121, etMadDog3},
};

// Samples played at the killing hit.
constexpr int16_t kFireKillSample = 87;

// The type's death sample at its killing hit (0 none); ordinary hits of the aliens and
// soldiers pick one of five cries at random, a fire hit its burning cry.
int16_t DeathSample(int16_t enemyType, bool fire) {
  switch (enemyType) {
    case etSmallAlien:
    case etAlienSoldier:
    case etClawAlien:
    case etSpitAlien:
      return fire ? 84 : static_cast<int16_t>(62 + Random(5));
    case etMutant:
      return 68;
    case etMarine:
    case etSergeant:
      return fire ? 85 : static_cast<int16_t>(74 + Random(5));
    case etRoughRider:
      return 67;
    case etCorporal:
      return fire ? 86 : static_cast<int16_t>(79 + Random(5));
    default:
      return 0;
  }
}

// An energy factor by its index, 1.0 for an index outside the table.
double Factor(const double (&table)[3], int32_t index) { return index >= 0 && index < 3 ? table[index] : 1.0; }

}  // namespace

int16_t EnemyTypeOfKind(int32_t kind) {
  if (kind < skFirstEnemy || kind > skLastEnemy) return -1;
  for (const TBossKind& boss : kBossKinds) {
    if (boss.Kind == kind) return boss.EnemyType;
  }
  return static_cast<int16_t>(kind - 100);
}

int16_t EnemyTypeOfScriptType(int32_t scriptType) {
  if (scriptType >= 1 && scriptType <= 21) return EnemyTypeOfKind(scriptType + 100);
  return static_cast<int16_t>(std::clamp<int32_t>(scriptType, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

TEnemy::TEnemy() {
  Name = "_ENEMY";
  Energy = -1;
  SetState(esIdle, 0);
}

void TEnemy::SetState(uint8_t state, int16_t tick) {
  State = state;
  StateTick = tick;
  Untouchable = 0;
  FreeMove = 0;
  LastHitKind = hkOrdinary;
  BlendMode = 0;
}

void TEnemy::Enter(int16_t x, int16_t y, int16_t spawnMode) {
  X = x;
  Y = y;
  switch (spawnMode) {
    case smStand:
    case smStandToo:
      // The random start tick staggers the first thought of a group.
      SetState(esIdle, static_cast<int16_t>(Random(7)));
      break;
    case smDrop:
      SetState(esDropIn, 0);
      Z = 300;
      break;
    case smFadeIn: SetState(esFadeIn, 0); break;
    case smMaterialise: SetState(esEmerge, 0); break;
    case smWalkInRight:
    case smWalkInLeft:
      SetState(esWalk, 0);
      // After the transition, which clears the flags.
      TargetX = spawnMode == smWalkInRight ? x + 120 : x - 120;
      TargetY = y;
      Untouchable = 1;
      FreeMove = 1;
      break;
    case smDropHigh: SetState(esDropIn, 1000); break;
    case smBossEntrance: SetState(esBossEntrance, 0); break;
    case smRise: SetState(esHurt, 501); break;
    case smRideTrain: SetState(esRideTrain, 0); break;
    case smGrenadePost: SetState(esGrenadePost, 0); break;
    case smSequence: SetState(esSequence, 0); break;
    case smBossEntrance2: SetState(esBossEntrance, 100); break;
    case smSequence100: SetState(esSequence, 100); break;
    case smLeapIn: SetState(esDropIn, 101); break;
    case smSequence200: SetState(esSequence, 201); break;
    case smSequence300: SetState(esSequence, 301); break;
    case smLookAround: SetState(esLookAround, 0); break;
    default: break;  // no entry: the state from the constructor stays
  }
  // Placed in the right half of the view, or at its middle, it faces left.
  MirrorX = x >= Level().CameraX + 160 ? 1 : 0;
  if (EnemyType < etContainer) BaseFrame = static_cast<uint16_t>(GameScreens().LoadEnemySheet(EnemyType));
}

void TEnemy::SetEnergy(int32_t energy) {
  const TGame& game = Game();
  const int32_t e = energy == -1 ? TGame::EnemyBaseEnergy(EnemyType) : energy;
  // Two roundings, one per factor; held in 32 bits so that big energies do not wrap, then
  // held at the most the energy field takes.
  const int32_t byDifficulty = RoundTo32(e * Factor(EnemyEnergyByDifficulty, game.Difficulty));
  const int32_t byPlayers = RoundTo32(byDifficulty * Factor(EnemyEnergyByPlayers, game.PlayerCount - 1));
  Energy = Clamp16(byPlayers);
  MaxEnergy = Energy;
}

void TEnemy::SetWeapon(int16_t weapon, int16_t ammo) {
  Weapon = weapon;
  Ammo = ammo;
  Reach = TGame::WeaponReach(weapon) + BaseReach;
}

void TEnemy::DropWeapon() {
  if (auto* item = Level().Spawn<TBonusItem>(kSlotHighestFree, X, Y, 25, 0, 0)) {
    item->Setup(Clamp16(static_cast<int64_t>(Weapon) + wcBonusItemBase), Clamp16(Ammo), MirrorX != 0 ? -1 : 1, 1);
  }
  Weapon = 0;
  Reach = BaseReach;
}

void TEnemy::TakeHit(int32_t damage, uint8_t knockdown, uint8_t accumulate, uint8_t hitKind) {
  // The armoured mech takes nothing and keeps its state and tick.
  const bool armoured = EnemyType == etMech && IsArmoured();
  const uint8_t keptState = State;
  const int16_t keptTick = StateTick;
  if (armoured) damage = 0;

  const int32_t before = Energy;
  Energy = Clamp16(static_cast<int64_t>(Energy) - damage);
  if (accumulate != 0) {
    DamageTotal = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(DamageTotal) + damage, std::numeric_limits<int32_t>::max()));
    if (DamageTotal > 24) knockdown = 1;
  }

  if (Energy < 1 && before > 0) {
    const bool fire = hitKind == hkFire;
    PlaySound(DeathSample(EnemyType, fire));
    if (fire) PlaySound(kFireKillSample);
    Energy = 0;
    knockdown = 1;
    if (EnemyType >= etContainer) {
      SetBurstDirection(MirrorX);
    } else {
      // May run the death event, which may even give this slot to another object; this one
      // stays valid until the sprite loop ends, so the hit goes on with it.
      Level().Script.OnEnemyKilled(Slot);
    }
  }

  if (knockdown != 0) {
    SetState(esHurt, 101);
  } else if (State == esHeld) {
    SetState(esHeld, 100);
  } else {
    SetState(esHurt, 0);
  }
  if (State != esHeld) Z = 0;  // a held enemy stays at the hero's hands
  if (knockdown != 0 && Weapon > 0) DropWeapon();
  LastHitKind = hitKind;

  if (EnemyType == etRaft) MirrorX = 0;
  if (EnemyType == etHydra) MirrorX = 1;
  if (armoured) {
    State = keptState;
    StateTick = keptTick;
  }
}

void TEnemy::EmitBurnEffects() {
  UpdateBounds();
  BlendMode = 9;
  const int16_t px = static_cast<int16_t>((Bounds.Left + Bounds.Right) / 2);
  const int16_t py = static_cast<int16_t>((Bounds.Top + Bounds.Bottom) / 2);
  const int16_t ey = static_cast<int16_t>(Y + 2);
  const int16_t ez = static_cast<int16_t>(Y - py - 2);  // at the picture's middle, in front of it

  if (auto* flicker = Level().Spawn<TImpact>(kSlotHighestFree, px, ey, ez, MirrorX, 0)) flicker->SetKind(ikFlameFlicker);
  if (auto* smoke = Level().Spawn<TFadingImage>(kSlotHighestFree, px, ey, ez, MirrorX, 0)) {
    smoke->Setup(SheetPicture(shSystem, 125), 5, 0.17, 0.06);
  }
  if (StateTick % 2 != 0) {
    if (auto* sparks = Level().Spawn<TParticle>(kSlotLowestFree, px, ey, ez, 0, 0)) {
      sparks->Emit(20, 0, 0, 14, 2, 7, 1, 5, 0, 1.0, 0.7, 0.3, 0);
    }
  }
}
