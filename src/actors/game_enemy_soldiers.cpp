// The soldiers: the marine, the sergeant and the corporal, and what they share.
#include "actors/game_enemy_soldiers.h"

#include <cstdlib>

#include "actors/game_boss.h"
#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_items.h"
#include "actors/game_sprites_shots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"

namespace {

constexpr int16_t kHitSample = 3;
constexpr int16_t kMissSample = 2;
constexpr int16_t kHeavyHitSample = 5;
constexpr int16_t kJumpSample = 2;

// The launcher shell a dead marine leaves during the mech fight, and how many may lie about.
constexpr int16_t kLauncherShellItem = 1005;
constexpr int32_t kMostShellsLying = 3;



// The walking picture of the scripted runs: 3 + (tick mod 12) div 2.
int16_t RunPicture(int32_t t) { return static_cast<int16_t>(3 + (t % 12) / 2); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the soldiers share

TSoldier::TSoldier(int16_t enemyType) {
  EnemyType = enemyType;
  const TSoldierValues& values = Values();
  Name = values.Name;
  Score = values.Score;
  HalfWidth = values.HalfWidth;
  HalfDepth = values.HalfDepth;
  Reach = values.Reach;
  Shadow = 1;
}

const TSoldierValues& TSoldier::Values() const {
  for (const TSoldierValues& row : SoldierValues) {
    if (row.EnemyType == EnemyType) return row;
  }
  return SoldierValues[0];
}

void TSoldier::Overlay(int16_t dx, int16_t z, int16_t pose, uint8_t mirrorX, uint8_t mirrorY) {
  if (auto* weapon = Level().Spawn<TPlayerWeapon>(kSlotHighestFree, X, Y, 0, 0, 0)) {
    weapon->SetPose(static_cast<int16_t>(X + DirSign(dx)), Y, z, Clamp16(Weapon), pose, mirrorX, mirrorY);
  }
}

bool TSoldier::IdleCycle() {
  StateTick = Add16(StateTick, 1);
  if (StateTick >= 16) StateTick = 0;
  static constexpr int16_t kBreath[4] = {0, 1, 2, 1};
  Frame = Picture(kBreath[(StateTick / 4) & 3]);
  return StateTick == 0;
}

void TSoldier::ArmedIdlePicture() {
  if (Weapon <= 0) return;
  Frame = Picture(Values().ArmedIdleFrame);
  Overlay(Values().ArmedIdle);
}

void TSoldier::AttackHeroInReach() {
  if (Weapon < 100 && FindHeroInReach(Reach, 0)) SetState(esAttack, 0);
}

void TSoldier::WalkTick() {
  const TSoldierValues& values = Values();
  StateTick = Add16(StateTick, 1);
  if (StateTick >= 12) StateTick = 0;
  const int32_t t = StateTick;
  Frame = Picture(3 + t / 2);

  int32_t dx = 0, dy = 0;
  if (X - 4 > TargetX) dx = -values.StepX;
  if (TargetX > X + 4) dx = values.StepX;
  if (Y - 2 > TargetY) dy = -values.StepY;
  if (TargetY > Y + 2) dy = values.StepY;
  if (dx < 0) MirrorX = 1;
  if (dx > 0) MirrorX = 0;
  const int16_t fromX = X, fromY = Y;
  if (FreeMove != 0) {
    X = Add16(X, dx);
    Y = Add16(Y, dy);
  } else {
    // The depth step first, so that it slides along walls.
    Move(HalfWidth, HalfDepth, 0, dy);
    Move(HalfWidth, HalfDepth, dx, 0);
  }
  const bool arrived = std::abs(X - TargetX) < 3 && std::abs(Y - TargetY) < 2;
  if ((X == fromX && Y == fromY) || arrived) {
    SetState(esIdle, static_cast<int16_t>(Random(5)));
    if (Weapon == 0) LookForItem(bicAnyWeapon);  // a weapon underfoot is picked up
  }
  if (FindHeroInReach(Reach, 0) && FreeMove == 0) SetState(esIdle, 7);
  if (Weapon > 0) {
    Frame = Add16(Frame, values.ArmedWalkShift);
    Overlay(values.ArmedWalkDx[t / 2], values.ArmedWalkZ, 3, MirrorX, 0);
  }
}

void TSoldier::AttackTick() {
  const TSoldierValues& values = Values();
  Frame = Picture(9);
  // On entry an armed soldier skips the fists: a hand weapon swings from tick 51, a gun runs
  // its firing pattern in a block of 100 ticks of its own (101 for gun 101 ... 601 for 106).
  if (StateTick == 0 && Weapon > 0) {
    StateTick = Weapon <= 100 ? 50 : Clamp16((static_cast<int64_t>(Weapon) - 100) * 100);
  }
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (t > 100) {
    WeaponAttackTick(Picture(values.GunFrame), Picture(values.GunFireFrame), values.GunRestDx, values.GunRestZ,
                     values.GunFireDx, values.GunFireZ);
  } else if (t > 50) {
    SwingTick(t);
  } else {
    FistTick(t);
  }
}

void TSoldier::SwingTick(int32_t t) {
  const TSoldierValues& values = Values();
  if (Between(t, 51, 53)) {
    Frame = Picture(values.SwingFrame[0]);
    // Raised behind the head: the weapon picture faces the other way, upside down.
    const TWeaponPose& raised = values.Swing[0];
    Overlay(raised.Dx, raised.Z, raised.Pose, MirrorX != 0 ? 0 : 1, 1);
  } else if (Between(t, 54, 55)) {
    Frame = Picture(values.SwingFrame[1]);
    Overlay(values.Swing[1]);
  } else if (Between(t, 56, 58)) {
    Frame = Picture(values.SwingFrame[2]);
    Overlay(values.Swing[2]);
  }
  if (t == 58) {
    const int16_t weapon = Clamp16(Weapon);
    const int32_t reach = values.SwingExtraReach > 0 ? TGame::WeaponReach(weapon) + values.SwingExtraReach : Reach;
    Strike(reach, TGame::WeaponDamage(weapon) + 7, values.SwingHeight, TGame::WeaponSound(weapon), kMissSample, 1);
    SetState(esIdle, 0);
  }
}

void TSoldier::SequenceFire() {
  const TSoldierValues& values = Values();
  // The gun's pattern phases 0 to 5 over and over: the tick is set for the one call and then
  // put back. A soldier without a gun leaves the sequence there, and then keeps the tick the
  // idle state was entered with, so that it goes on thinking.
  const int16_t kept = StateTick;
  StateTick = Clamp16((static_cast<int64_t>(Weapon) - 100) * 100 + kept % 6);
  WeaponAttackTick(Picture(values.GunFrame), Picture(values.GunFireFrame), values.GunRestDx, values.GunRestZ,
                   values.GunFireDx, values.GunFireZ);
  if (State == esSequence) StateTick = kept;
}

void TSoldier::SharedStateTick() {
  const TSoldierValues& values = Values();
  switch (State) {
    case esHeld: HeldTick(Picture(values.HeldFrame), Picture(0)); break;
    case esHurt: HurtTick(Picture(values.HurtFrame), values.FlinchTicks, values.KnockSpeed, values.LieTicks, 0); break;
    case esDying: DyingTick(); break;
    case esDropIn: DropInTick(Picture(values.DropInFrame), 0); break;
    case esFadeIn: FadeInTick(Picture(0)); break;
    case esEmerge: EmergeTick(Picture(0)); break;
    case esPickUp: PickUpTick(Picture(values.PickUpFrame), bicAnyWeapon); break;
    case esRideTrain:
      if (values.TrainJumpFrame > 0) RideTrainTick(Picture(0), Picture(values.TrainJumpFrame));
      break;
    default: break;  // no routine: it stands still until a hit
  }
}

// ---------------------------------------------------------------------------------------------
// The marine

TEMarine::TEMarine() : TSoldier(etMarine) {}

void TEMarine::Update() {
  DropLauncherShell();
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esAttack: AttackTick(); break;
    case esGrenadePost: GrenadePostTick(); break;
    case esSequence: SequenceTick(); break;
    default: SharedStateTick(); break;
  }
}

void TEMarine::IdleTick() {
  if (IdleCycle()) {
    Think(tmSoldier, Reach, 0, bicAnyWeapon);
    AttackHeroInReach();
  }
  ArmedIdlePicture();
}

void TEMarine::FistTick(int32_t t) {
  if (t == 3) {
    Frame = Picture(10);
  } else if (Between(t, 4, 6)) {
    Frame = Picture(11);
  } else if (Between(t, 9, 10)) {
    Frame = Picture(12);
  } else if (Between(t, 11, 12)) {
    Frame = Picture(13);
  } else if (Between(t, 13, 15)) {
    Frame = Picture(14);
  }
  // A punch that misses ends the attack at once; one that lands is followed by a kick.
  if (t == 5 && !Strike(61, 9, 57, kHitSample, kMissSample, 0)) SetState(esIdle, 0);
  if (t == 12) Strike(48, 7, 57, kHitSample, kMissSample, 1);
  if (t == 15) SetState(esIdle, 0);
}

namespace {

// Whether the hero of an active player in the game stands less than dx away from x.
bool HeroNearerThan(int32_t x, int32_t dx) {
  TLevel& level = TSprite::Level();
  TGame& game = TSprite::Game();
  for (int p = game.Players.Low; p <= game.PlayerCount && p <= game.Players.High; ++p) {
    const TPlayer& player = *game.Players[p];
    if (!player.IsActive()) continue;
    const THero* hero = level.HeroAt(player.HeroSlot);
    if (hero != nullptr && std::abs(hero->X - x) < dx) return true;
  }
  return false;
}

}  // namespace

void TEMarine::GrenadePostTick() {
  StateTick = Add16(StateTick, 1);
  Frame = Picture(38);
  if (StateTick == 1 || StateTick == 25) PickTarget(1);
  if (StateTick == 50) {
    // A grenade lobbed at the target hero, unless there is none or the post lies far outside
    // the view; then the count starts again.
    const THero* hero = TargetHero > 0 ? Level().HeroAt(TargetHero) : nullptr;
    if (hero != nullptr && !IsOutsideView(300, 20)) {
      const int16_t hand = static_cast<int16_t>(X + DirSign(57));
      if (auto* puff = Level().Spawn<TEnemyShot>(kSlotHighestFree, hand, Y, 43, MirrorX, 0)) {
        puff->Setup(estPuff, 0, 0, 0, 0, MirrorX);
      }
      Frame = Picture(39);
      TEnemyShot* grenade = Level().Spawn<TEnemyShot>(kSlotHighestFree, hand, Y, 43, MirrorX, 0);
      const int16_t vx = RoundTo16((hero->X - X) / 27.0);
      const int16_t vy = RoundTo16((hero->Y - Y) / 27.0);
      if (vx < 0) MirrorX = 1;
      if (vx > 0) MirrorX = 0;
      if (grenade != nullptr) grenade->Setup(estLobbedGrenade, Picture(41), 0, vx, vy, MirrorX);
    } else {
      StateTick = 0;
    }
  }
  if (StateTick == 51) Frame = Picture(40);
  if (StateTick == 52) StateTick = 0;  // a throw every 52 ticks
  // A hero coming close sends it off the post, through the pick-up state into idle.
  if (StateTick < 50 && HeroNearerThan(X, 100)) SetState(esPickUp, 1);
}

void TEMarine::SequenceTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Picture(0);
  if (Between(t, 1, 100)) {
    // A: runs away to the left, looks round and comes back.
    if (Between(t, 1, 50)) {
      Frame = Picture(RunPicture(t));
      MirrorX = 1;
      if (Move(HalfWidth, HalfDepth, -4, 0)) StateTick = 50;  // stopped at the first wall
    }
    if (Between(t, 55, 56) || Between(t, 60, 61)) Frame = Picture(37);
    if (Between(t, 57, 59)) Frame = Picture(30);
    if (Between(t, 65, 80)) {
      Frame = Picture(RunPicture(t));
      MirrorX = 0;
      Move(HalfWidth, HalfDepth, 5, 0);
    }
    if (t == 90) MirrorX = 1;
    if (t == 95) SetState(esIdle, 0);
  } else if (Between(t, 101, 200)) {
    // B: steps down and runs off to the right, through walls.
    if (Between(t, 101, 113)) {
      Frame = Picture(RunPicture(t));
      MirrorX = 1;
      Y = Add16(Y, 1);
    }
    if (Between(t, 119, 124)) Frame = Picture(9);
    if (t == 130) MirrorX = 0;
    if (Between(t, 134, 150)) {
      Frame = Picture(RunPicture(t));
      X = Add16(X, 6);
    }
    if (t == 155) MirrorX = 1;
    if (t == 160) SetState(esIdle, 0);
  } else if (Between(t, 201, 300)) {
    // C: fires and leaves to the right.
    Frame = Picture(15);
    if (Between(t, 212, 250)) SequenceFire();
    if (Weapon > 0 && Frame == Picture(15)) Overlay(1, 53, 3, MirrorX, 0);
    if (t == 275) {
      TargetX = X + 400;
      TargetY = Y;
      SetState(esWalk, 0);
    }
  } else if (Between(t, 301, 400)) {
    // D: stands and leaves to the right; one placed facing left leaves at once.
    if (Between(t, 301, 324)) Frame = Picture(30);
    if (Between(t, 325, 326)) Frame = Picture(37);
    if ((t == 325 && MirrorX != 0) || t == 329) {
      TargetX = X + 500;
      TargetY = Y;
      SetState(esWalk, 0);
    }
  }
}

void TEMarine::DropLauncherShell() {
  if (Energy >= 1 || StateTick != 122) return;  // only the dead marine lying in its knock-down
  TLevel& level = Level();
  int32_t shells = 0;
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    const TBonusItem* item = level.SpriteAs<TBonusItem>(slot);
    if (item != nullptr && item->IsCollectableBonus() && item->ItemType == kLauncherShellItem) ++shells;
  }
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High && shells < kMostShellsLying; ++slot) {
    TEnemy* enemy = level.EnemyAt(slot);
    if (enemy == nullptr || !enemy->IsEnemy() || enemy->EnemyType != etMech) continue;
    auto* mech = dynamic_cast<TBMech*>(enemy);
    if (mech == nullptr) continue;
    mech->MarineKillCount = Add16(mech->MarineKillCount, 1);
    if (mech->MarineKillCount % 2 == 0) continue;  // every other marine leaves one
    if (auto* item = level.Spawn<TBonusItem>(kSlotHighestFree, X, Y, 25, MirrorX, 0)) {
      item->Setup(kLauncherShellItem, -1, 0, 1);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The sergeant

TEMarineSergeant::TEMarineSergeant() : TSoldier(etSergeant) {}

void TEMarineSergeant::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esAttack: AttackTick(); break;
    case esThrow: ThrowTick(); break;
    case esSequence: SequenceTick(); break;
    default: SharedStateTick(); break;
  }
}

void TEMarineSergeant::IdleTick() {
  if (IdleCycle()) {
    Think(tmSoldier, Reach, 0, bicAnyWeapon);
    AttackHeroInReach();
    // Now and then a grenade at a target hero not too far off; armed or not, this comes last.
    if (Random(4) == 0 && TargetHero > 0 && IsVisible()) {
      const THero* hero = Level().HeroAt(TargetHero);
      if (hero != nullptr && std::abs(hero->X - X) < 180 && hero->Untouchable == 0) {
        ThrowDX = RoundTo16((hero->X - X) / 16.0);
        ThrowDY = RoundTo16((hero->Y - Y) / 16.0);
        SetState(esThrow, 0);
      }
    }
  }
  ArmedIdlePicture();
}

void TEMarineSergeant::FistTick(int32_t t) {
  if (t == 3) {
    Frame = Picture(10);
  } else if (Between(t, 4, 6)) {
    Frame = Picture(11);
  } else if (Between(t, 7, 8)) {
    Frame = Picture(12);
  } else if (t == 9) {
    Frame = Picture(13);
  } else if (Between(t, 10, 12)) {
    Frame = Picture(14);
  }
  if (t == 6 && !Strike(44, 6, 66, kHitSample, kMissSample, 0)) SetState(esIdle, 0);
  if (t == 10) Strike(40, 8, 59, kHitSample, kMissSample, 1);
  if (t == 12) SetState(esIdle, 0);
}

void TEMarineSergeant::ThrowTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (ThrowDX < 0) MirrorX = 1;
  if (ThrowDX > 0) MirrorX = 0;
  Frame = Picture(15);
  if (Between(t, 3, 6)) Frame = Picture(16);
  if (Between(t, 7, 8)) Frame = Picture(17);
  if (t == 9) Frame = Picture(18);
  if (Between(t, 10, 12)) Frame = Picture(19);
  if (t == 9) {
    const int16_t hand = static_cast<int16_t>(X + DirSign(42));
    if (auto* grenade = Level().Spawn<TEnemyShot>(kSlotHighestFree, hand, Y, 62, MirrorX, 0)) {
      grenade->Setup(estGrenade, Picture(20), 0, ThrowDX, ThrowDY, MirrorX);
    }
  }
  if (t == 12) SetState(esIdle, 0);
}

void TEMarineSergeant::SequenceTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (!Between(t, 201, 300)) return;  // only the firing block acts; other ticks are counted
  Frame = Picture(22);
  if (Between(t, 212, 250)) SequenceFire();
  if (Weapon > 0 && Frame == Picture(22)) Overlay(Values().ArmedIdle);
  if (t == 280) {
    TargetX = X + 400;
    TargetY = Y;
    SetState(esWalk, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// The corporal

TEMarineCorporal::TEMarineCorporal() : TSoldier(etCorporal) {}

void TEMarineCorporal::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esAttack: AttackTick(); break;
    case esLeap: JumpKickTick(); break;
    case esDash: DashTick(); break;
    default: SharedStateTick(); break;
  }
}

void TEMarineCorporal::IdleTick() {
  if (IdleCycle()) {
    // In this order, the last transition winning.
    Think(tmSoldier, Reach, 0, bicAnyWeapon);
    if (FindHeroInReach(150, 1) && Random(3) == 0) SetState(esDash, 0);
    if (TargetHero > 0 && Random(4) == 0) {
      const THero* hero = Level().HeroAt(TargetHero);
      if (hero != nullptr && IsNear(130, 80, hero->X, hero->Y) && hero->Untouchable == 0 && hero->Busy == 0) {
        // The jump's velocity per tick.
        TargetX = RoundTo32((hero->X - X) / 12.0);
        TargetY = RoundTo32((hero->Y - Y) / 12.0);
        SetState(esLeap, 0);
      }
    }
    AttackHeroInReach();
  }
  ArmedIdlePicture();
}

void TEMarineCorporal::FistTick(int32_t t) {
  if (Between(t, 3, 5)) {
    Frame = Picture(10);
  } else if (Between(t, 6, 7)) {
    Frame = Picture(11);
  } else if (Between(t, 8, 10)) {
    Frame = Picture(12);
  } else if (Between(t, 11, 12) || Between(t, 17, 18)) {
    Frame = Picture(13);
  } else if (Between(t, 13, 16)) {
    Frame = Picture(14);
  }
  // Steps in with each of its three blows.
  if (t == 1) Move(HalfWidth, HalfDepth, DirSign(17), 0);
  if (t == 4 && !Strike(45, 5, 64, kHitSample, kMissSample, 0)) SetState(esIdle, 0);
  if (t == 6) Move(HalfWidth, HalfDepth, DirSign(22), 0);
  if (t == 9) Strike(37, 6, 61, kHitSample, kMissSample, 0);
  if (t == 14) Strike(55, 8, 49, kHeavyHitSample, kMissSample, 1);
  if (t == 18) SetState(esIdle, 0);
}

void TEMarineCorporal::DashTick() {
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  Frame = Picture(36);
  if (Between(t, 3, 4) || Between(t, 16, 17)) {
    Frame = Picture(37);
    Move(HalfWidth, HalfDepth, DirSign(5), 0);
  }
  if (Between(t, 5, 15)) {
    // The slide: it cannot be hit, and it sweeps the feet of heroes on the ground.
    Frame = Picture(38);
    Move(HalfWidth, HalfDepth, DirSign(11), 0);
    Strike(55, 15, 6, kHeavyHitSample, 0, 1);
  }
  if (t == 5) Untouchable = 1;
  if (t == 19) SetState(esIdle, 0);
}

void TEMarineCorporal::JumpKickTick() {
  StateTick = Add16(StateTick, 1);
  Untouchable = 1;
  Frame = Picture(39);
  if (TargetX < 0) MirrorX = 1;
  if (TargetX > 0) MirrorX = 0;
  const int32_t t = StateTick;
  if (Between(t, 7, 9)) Frame = Picture(40);
  if (Between(t, 10, 17)) Frame = Picture(41);
  if (Between(t, 21, 25)) Frame = Picture(43);
  if (Between(t, 51, 70)) {
    // The rebound off a hero it kicked, back to the ground.
    Frame = Picture(42);
    Move(HalfWidth, HalfDepth, -DirSign(4), 0);
    Z = Add16(Z, 10 - 3 * (t - 50));
    if (Z < 1) {
      Z = 0;
      StateTick = 21;
    }
  }
  if (t == 1) PlaySound(kJumpSample);
  if (Between(t, 12, 20) && Strike(36, 15, Z + 8, kHeavyHitSample, 0, 1)) StateTick = 50;
  if (StateTick < 21) {
    // The jump: an arc from the ground back to it at tick 15.
    Z = Add16(Z, 24 - 3 * StateTick);
    Move(HalfWidth, HalfDepth, 0, TargetY);
    Move(HalfWidth, HalfDepth, TargetX, 0);
  }
  if (StateTick == 15) StateTick = 20;  // landed
  if (StateTick == 25) SetState(esIdle, 0);
}
