// One game tick of a level full of enemies, without a GL context. Enemies sit in every shared
// state (held by a hero and hit while held, flinching, knocked down and burning, dying, picking
// up a weapon, falling, leaping and dropping in from high up, fading in, materialising, riding
// a moving train and jumping off), six soldiers fire the six guns in turn (bursts, continuous
// fire, the beam to the view's edge with its strike, the rocket) and every enemy shot type
// flies, lands or bursts, the web strands seizing and handing on a hero. Whatever ends in a
// tick is started again before the next, and every free slot gets a new enemy shot, so all 128
// slots are busy and spawns come every tick. allocs_per_tick counts heap allocations while the
// level runs: it must stay 0.
#include <benchmark/benchmark.h>

#include <vector>

#include "actors/game_enemy.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_standins.h"
#include "bench_logic_level.h"
#include "bench_scene.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"

namespace {

// A soldier that fires its gun again and again, as the soldiers' attack state does.
class Gunner : public TEnemy {
 public:
  void Update() override {
    if (State != esAttack) {
      SetState(esAttack, static_cast<int16_t>((Weapon - 100) * 100));
    }
    StateTick = Add16(StateTick, 1);
    WeaponAttackTick(static_cast<int16_t>(BaseFrame), static_cast<int16_t>(BaseFrame + 1), 4, 20, 6, 22);
  }
};

// The shared states and how each is started again once it ends.
struct TStateStart {
  uint8_t State;
  int16_t Tick;
  int16_t Z;
};
constexpr TStateStart kStates[] = {
    {esHeld, 0, 20},    {esHeld, 100, 20},  {esHurt, 0, 0},        {esHurt, 101, 0},   {esDying, 0, 0},
    {esPickUp, 0, 0},   {esDropIn, 0, 300}, {esDropIn, 101, 0},    {esDropIn, 1000, 0}, {esFadeIn, 0, 0},
    {esEmerge, 0, 0},   {esRideTrain, 0, 0}, {esHurt, 101, 0},     {esHurt, 0, 0},     {esDropIn, 0, 300},
    {esFadeIn, 0, 0},
};
constexpr int kStateEnemies = sizeof(kStates) / sizeof(kStates[0]);
constexpr int kGunners = 6;

// Slots of the scene's enemies: a shot may take a slot whose enemy has blinked out, so the
// enemies are always found through their slots.
constexpr int kFirstStateSlot = 10;
constexpr int kFirstGunnerSlot = 30;

struct TEnemyScene {
  THero* Heroes[2] = {};
  int Tick = 0;
};

// The state enemy of slot 10 + i, placed afresh when its slot holds another object.
TEnemy& StateEnemy(int i) {
  TLevel& level = *GameLevel;
  const int slot = kFirstStateSlot + i;
  auto* enemy = dynamic_cast<TEnemyKindStandIn*>(level.SpriteAt(slot));
  if (enemy == nullptr) {
    auto fresh = std::make_unique<TEnemyKindStandIn>(etSmallAlien);
    enemy = fresh.get();
    level.SpawnObject(slot, std::move(fresh), 102, 0, 0, 0, 0, 0);
    enemy->SetState(esWalk, 0);  // started below
  }
  enemy->Kind = 102;
  return *enemy;
}

Gunner& GunnerAt(int i) {
  TLevel& level = *GameLevel;
  const int slot = kFirstGunnerSlot + i;
  auto* gunner = dynamic_cast<Gunner*>(level.SpriteAt(slot));
  if (gunner == nullptr) {
    auto fresh = std::make_unique<Gunner>();
    gunner = fresh.get();
    level.SpawnObject(slot, std::move(fresh), 111, 0, 0, 0, 0, 0);
  }
  gunner->Kind = 111;
  gunner->EnemyType = etMarine;
  gunner->Weapon = 101 + i;  // a knock-down drops it
  gunner->Energy = 500;
  gunner->MirrorX = 0;
  gunner->X = static_cast<int16_t>(10 + 20 * i);
  gunner->Y = static_cast<int16_t>(175 + 2 * i);
  return *gunner;
}

void SetUpLevel(TEnemyScene& scene) {
  TLevel& level = OpenLogicLevel(77, TTileRect{0, 0, 32, 48, 16, 44, 0}, 0, 130, 235);
  level.Backgrounds[1].Name = "TrainCar";
  level.Backgrounds[1].Image = 1;
  level.Backgrounds[1].VX = 1;
  level.Game->NewGame(1, 2, {1, 2, 0});
  EnterPlay(level, 0);
  for (int i = 0; i < 2; ++i) {
    scene.Heroes[i] = level.HeroAt(level.SpawnHero(i + 1, i + 1, static_cast<int16_t>(150 + 40 * i), 180));
  }
}

// The shot types and where each starts: height, parameter, velocity.
struct TShotStart {
  int16_t Type, Z, Param, DX, DY;
};
constexpr TShotStart kShots[] = {
    {estLobbedSpit, 40, 0, 2, 0},   {estGrenade, 30, 0, 2, 0},      {estLobbedGrenade, 20, 0, -2, 1},
    {estPuff, 20, 0, 0, 0},         {estGroundBurst, 0, 1, 0, 0},   {estThrownBlob, 20, 0, 3, 0},
    {estAimedShot, 60, 0, -4, 0},   {estWebStrand, 40, 0, 0, 0},    {estDroppedObject, 120, 0, 0, 0},
    {estBlast, 30, 0, 0, 0},        {estBullet, 30, 0, 0, 0},       {estSwayingObject, 150, 0, 0, 0},
    {estDroppingMissile, 100, 0, 0, 0}, {estArcingGrenade, 30, 0, 3, 0}, {estFlash, 20, 0, 0, 0},
    {estFireball, 120, 0, 4, 1},    {estFlameBeam, 30, 0, 0, 0},    {estFlyingDebris, 10, 0, 0, 0},
    {estWalker, 0, 0, 200, 200},    {estExplosionChain, 0, 3, 20, 0}, {estChainFlash, 20, 0, 0, 0},
};
constexpr int kShotTypes = sizeof(kShots) / sizeof(kShots[0]);

// Keeps the scene at its busiest: heroes alive and free, every state enemy back into its state
// when it has left it, and every free slot given a new enemy shot of the next type.
void KeepBusy(TEnemyScene& scene) {
  TLevel& level = *GameLevel;
  ++scene.Tick;
  for (THero* hero : scene.Heroes) {
    hero->Energy = hero->MaxEnergy;
    if (hero->State != hsStand) hero->SetState(hsStand, 0);
    hero->X = static_cast<int16_t>(150 + (hero->PlayerNo - 1) * 40);
    hero->Y = 180;
    hero->Z = 0;
  }
  for (int i = 0; i < kStateEnemies; ++i) {
    TEnemy& enemy = StateEnemy(i);
    const TStateStart& start = kStates[i];
    enemy.Energy = start.State == esDying ? 0 : 500;
    const bool inState = enemy.State == start.State && (start.State != esHurt || (enemy.StateTick >= 100) == (start.Tick >= 100));
    if (!inState) {
      enemy.SetState(start.State, start.Tick);
      enemy.X = static_cast<int16_t>(20 + 18 * i);
      enemy.Y = static_cast<int16_t>(150 + 4 * i);
      enemy.Z = start.Z;
      enemy.TargetHero = scene.Heroes[0]->Slot;
      if (start.State == esHurt && (i % 2) == 0) enemy.LastHitKind = hkFire;  // burning as it flies
    }
    if (start.State == esPickUp && enemy.Weapon != 0) enemy.DropWeapon();
    if (start.State == esDying && enemy.StateTick >= 12) enemy.SetState(esDying, 0);
  }
  for (int i = 0; i < kGunners; ++i) GunnerAt(i);
  for (int slot = level.Sprites.High; slot >= level.Sprites.Low; --slot) {
    if (level.Sprites[slot]->Kind != 0) continue;
    const TShotStart& s = kShots[(slot + scene.Tick) % kShotTypes];
    const int16_t x = static_cast<int16_t>(20 + (slot * 37 + scene.Tick * 5) % 280);
    const int16_t y = static_cast<int16_t>(150 + slot % 70);
    TEnemyShot* shot = level.Spawn<TEnemyShot>(slot, x, y, s.Z, static_cast<uint8_t>(slot & 1), 0);
    shot->Setup(s.Type, 1, s.Param, s.DX, s.DY, static_cast<uint8_t>(slot & 1));
    if (s.Type == estWebStrand) shot->SetTarget(0, 8);
  }
}

void BM_EnemiesTick(benchmark::State& state) {
  TEnemyScene scene;
  SetUpLevel(scene);
  for (int i = 0; i < 64; ++i) {  // into its stride: every kind of block in use and released
    KeepBusy(scene);
    GameLevel->Tick();
  }
  const long long before = HeapAllocations();
  long long ticks = 0;
  for (auto _ : state) {
    KeepBusy(scene);
    GameLevel->Tick();
    ++ticks;
  }
  ReportAllocationsPerTick(state, before, ticks);
  state.counters["busy_slots"] = BusySlots();
  CloseLogicLevel();
}
BENCHMARK(BM_EnemiesTick)->Unit(benchmark::kMicrosecond);

}  // namespace
