// The alien fighters' shared shape: the family's table of numbers, the constructors, the idle
// state with its thought, the walk, the melee combo and the weapon swing, the dispatch of the
// shared states, and the small alien's own jump-off and look-around. The beetle lives here too.
#include "actors/game_enemy_aliens.h"

#include <cstdlib>

#include "actors/game_sprites_items.h"
#include "actors/game_sprites_shots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_tables.h"

namespace {

constexpr TAlienWeaponPose kNoPose{0, 0, 0, 0};

// One row per kind; the beetle's row holds only what its constructor takes.
constexpr TAlienFighterValues kAlienFighters[] = {
    {"_BEETLE", etBeetle, 0, 30, 5, 0,
     0, 0, 0, {kNoPose, kNoPose, kNoPose},
     1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
     {kNoPose, kNoPose, kNoPose, kNoPose, kNoPose, kNoPose}, 0,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1,
     0, {}, {}, 0, 0,
     {}, -1, {kNoPose, kNoPose, kNoPose, kNoPose}, 0, 0},

    {"SmallAlien", etSmallAlien, 100, 30, 5, 45,
     0, bicHandWeapon, 1, {{-11, 9, 1, 0}, {-11, 9, 1, 0}, {-11, 9, 1, 0}},
     18, 0, 0, 3, 4, 2, 5, 2, 4, 2, 1,
     {{-11, 9, 1, 0}, {3, 9, 1, 0}, {20, 9, 1, 0}, {27, 9, 1, 0}, {20, 9, 1, 0}, {3, 9, 1, 0}}, 1,
     26, 12, 2, 8, 8, 0, 23, 1, 0, 0, 25,
     14, {6, 6, 7, 8, 8, 8, 9, 9, 10, 11, 11, 11, 9, 9},
     {{12, 45, 7, 40, 3, 2, 1, 0}, {6, 55, 7, 40, 3, 2, 0, 12}}, 14, 1,
     {0, 0, 1, 1, 1, 2, 3, 3}, 19, {{-12, 60, 3, 0}, {-45, 70, 1, 1}, {29, 63, 2, 0}, {56, 32, 1, 0}}, 7, 32},

    {"AlienSoldier", etAlienSoldier, 250, 30, 5, 75,
     1, bicHandWeapon, 1, {{11, 6, 2, 0}, {10, 7, 2, 0}, {9, 7, 2, 0}},
     12, 3, 3, 2, 5, 3, 5, 2, 4, 2, 1,
     {{8, 13, 2, 0}, {26, 17, 2, 0}, {38, 22, 2, 0}, {27, 16, 2, 0}, {9, 12, 2, 0}, {-7, 6, 2, 0}}, 1,
     37, 27, 2, 6, 6, 2, 34, 3, 3, 0, 36,
     13, {9, 9, 10, 11, 11, 11, 12, 12, 13, 13, 13, 14, 14},
     {{11, 75, 8, 42, 3, 2, 1, 0}, {6, 75, 7, 49, 3, 2, 0, 12}}, 13, 1,
     {0, 0, 0, 1, 1, 2, 2, 2}, 15, {{-31, 67, 1, 1}, {33, 73, 4, 0}, {68, 23, 1, 0}, kNoPose}, 7, 32},

    // The claw alien's attack is its flurry; it never picks anything up and shows no weapon.
    {"ClawAlien", etClawAlien, 200, 35, 5, 80,
     1, 0, 0, {kNoPose, kNoPose, kNoPose},
     12, 3, 3, 2, 5, 3, 5, 2, 4, 2, 0,
     {kNoPose, kNoPose, kNoPose, kNoPose, kNoPose, kNoPose}, 0,
     25, 18, 4, 7, 9, 0, 15, 1, 3, 0, -1,
     0, {}, {}, 0, 0,
     {}, -1, {kNoPose, kNoPose, kNoPose, kNoPose}, 0, 0},

    // The mutant's hurt state is its own; the hurt numbers here are unused.
    {"Mutant", etMutant, 50, 25, 5, 46,
     0, bicHandWeapon, 1, {{-7, 38, 1, 0}, {-7, 38, 1, 0}, {-7, 38, 1, 0}},
     16, 1, 24, 4, 2, 1, 2, 1, 3, 2, 1,
     {{-4, 37, 1, 0}, {-4, 37, 1, 0}, {-4, 37, 1, 0}, {-4, 37, 1, 0}, kNoPose, kNoPose}, 0,
     33, 11, 0, 0, 0, 0, 31, 0, 0, 0, 31,
     13, {5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10},
     {{7, 46, 10, 61, 23, 2, 1, 0}, {}}, 13, 0,
     {0, 0, 0, 1, 1, 2, 2, 2}, 28, {{-25, 75, 1, 1}, {9, 73, 4, 0}, {41, 59, 1, 0}, kNoPose}, 6, 59},

    // The spit alien's melee is a low bite that reaches only heroes lower than 15.
    {"SpitAlien", etSpitAlien, 150, 30, 5, 60,
     1, bicHandWeapon, 1, {{-2, 6, 2, 0}, {-4, 9, 2, 0}, {-5, 11, 2, 0}},
     12, 3, 3, 2, 5, 3, 5, 2, 4, 2, 1,
     {{17, 16, 2, 0}, {10, 21, 2, 0}, {5, 25, 2, 0}, {9, 22, 2, 0}, {17, 17, 2, 0}, {23, 15, 2, 0}}, 1,
     34, 23, 4, 7, 8, 1, 36, 1, 3, 0, 30,
     12, {9, 9, 10, 10, 10, 11, 11, 12, 12, 13, 13, 13},
     {{11, 60, 13, 20, 3, 2, 1, 0}, {}}, 12, 1,
     {0, 0, 0, 1, 1, 2, 2, 2}, 31, {{12, 79, 1, 1}, {50, 62, 4, 0}, {62, 31, 1, 0}, kNoPose}, 8, 31},
};

constexpr int16_t kThinkTick = 15;
constexpr int16_t kStopTick = 7;      // a hero came into reach: think 8 ticks later
constexpr int16_t kSwingStart = 101;
constexpr int16_t kSwingBlow = 108;


// The breathing kinds' idle picture: 0, 1, 2 and back to 1 over the 15 ticks.
int16_t BreathingPicture(int32_t t) {
  if (Between(t, 4, 7) || Between(t, 12, 15)) return 1;
  if (Between(t, 8, 11)) return 2;
  return 0;
}

}  // namespace

const TAlienFighterValues& AlienFighterValues(int16_t enemyType) {
  for (const TAlienFighterValues& values : kAlienFighters) {
    if (values.EnemyType == enemyType) return values;
  }
  return kAlienFighters[1];
}

// ---------------------------------------------------------------------------------------------
// The beetle

TEBeetle::TEBeetle() {
  const TAlienFighterValues& v = AlienFighterValues(etBeetle);
  Name = v.Name;
  EnemyType = v.EnemyType;
  Score = v.Score;
  HalfWidth = v.HalfWidth;
  HalfDepth = v.HalfDepth;
  Reach = v.Reach;
  Shadow = 1;
}

void TEBeetle::Update() {
  if (State == esIdle) Frame = static_cast<int16_t>(BaseFrame);
}

// ---------------------------------------------------------------------------------------------
// The fighters' shared shape

TAlienFighter::TAlienFighter(int16_t enemyType) {
  const TAlienFighterValues& v = AlienFighterValues(enemyType);
  Name = v.Name;
  EnemyType = v.EnemyType;
  Score = v.Score;
  HalfWidth = v.HalfWidth;
  HalfDepth = v.HalfDepth;
  Reach = v.Reach;
  Shadow = 1;
}

void TAlienFighter::ShowWeapon(const TAlienWeaponPose& pose) {
  TPlayerWeapon* weapon = Level().Spawn<TPlayerWeapon>(kSlotHighestFree, X, Y, 0, 0, 0);
  if (weapon == nullptr) return;
  const uint8_t mirrorX = pose.Flipped != 0 ? (MirrorX != 0 ? 0 : 1) : MirrorX;
  weapon->SetPose(static_cast<int16_t>(X + DirSign(pose.Dx)), Y, pose.Z, Clamp16(Weapon), pose.Pose, mirrorX,
                  pose.Flipped);
}

void TAlienFighter::IdleTick() {
  const TAlienFighterValues& v = Values();
  StateTick = Add16(StateTick, 1);
  const int16_t picture = v.Breathes != 0 ? BreathingPicture(StateTick) : 0;
  Frame = Picture(picture);
  if (StateTick == kThinkTick) {
    Think(tmMelee, Reach, 0, v.ItemClass);
    StateTick = 0;  // also when nothing was decided: it thinks again 15 ticks later
    DecideMove();
  }
  if (Weapon > 0 && v.ShowsWeapon != 0) ShowWeapon(v.IdleWeapon[picture]);
}

void TAlienFighter::WalkTick() {
  const TAlienFighterValues& v = Values();
  StateTick = Add16(StateTick, 1);
  if (StateTick >= v.WalkCycle || StateTick < 0) StateTick = 0;
  const int16_t phase = static_cast<int16_t>(StateTick / v.WalkDiv);
  Frame = Picture((Weapon > 0 ? v.WalkArmedFrame : v.WalkFrame) + phase);

  int32_t sx = 0, sy = 0;
  if (X - v.DeadX > TargetX) {
    sx = -v.StepX;
  } else if (TargetX > X + v.DeadX) {
    sx = v.StepX;
  }
  if (Y - v.DeadY > TargetY) {
    sy = -v.StepY;
  } else if (TargetY > Y + v.DeadY) {
    sy = v.StepY;
  }
  if (sx < 0) MirrorX = 1;
  if (sx > 0) MirrorX = 0;

  const int16_t fromX = X, fromY = Y;
  if (FreeMove == 0) {
    // The depth step first, so that a walk along a wall slides on.
    Move(HalfWidth, HalfDepth, 0, sy);
    Move(HalfWidth, HalfDepth, sx, 0);
  } else {
    X = Add16(X, sx);
    Y = Add16(Y, sy);
  }
  const bool stuck = X == fromX && Y == fromY;
  if (stuck || (std::abs(X - TargetX) < v.ArriveX && std::abs(Y - TargetY) < v.ArriveY)) {
    SetState(esIdle, static_cast<int16_t>(Random(5)));
    if (v.LooksForItems != 0) LookForItem(bicHandWeapon);
  }
  // A walk in from the side (free move) is not broken off by heroes.
  if (FindHeroInReach(Reach, 0) && FreeMove == 0) SetState(esIdle, kStopTick);
  if (Weapon > 0 && v.ShowsWeapon != 0) {
    ShowWeapon(v.WalkWeapon[phase < 6 ? phase : 0]);
    if (v.BusyCheck != 0 && FindHeroInReach(Reach, 1)) SetState(esIdle, kStopTick);
  }
}

void TAlienFighter::ComboTick() {
  const TAlienFighterValues& v = Values();
  Frame = Picture(v.ComboPictures[0]);
  StateTick = Add16(StateTick, 1);
  if (StateTick == 1 && Weapon > 0 && v.SwingFrame >= 0) StateTick = kSwingStart;
  if (StateTick >= kSwingStart) {
    WeaponSwingTick();
    return;
  }
  if (Between(StateTick, 1, v.ComboLength)) Frame = Picture(v.ComboPictures[StateTick - 1]);
  // A missed blow may jump the tick; the blows after it in the list see the new tick.
  for (const TAlienBlow& blow : v.Blows) {
    if (blow.Tick <= 0 || StateTick != blow.Tick) continue;
    const bool hit = Strike(blow.Range, blow.Damage, blow.Height, blow.HitSound, blow.MissSound, blow.Knockdown);
    if (!hit && blow.MissJump > 0) SetState(esAttack, blow.MissJump);
  }
  if (StateTick == v.ComboEnd) SetState(esIdle, v.ComboRandomIdle != 0 ? static_cast<int16_t>(Random(5)) : 0);
}

void TAlienFighter::WeaponSwingTick() {
  const TAlienFighterValues& v = Values();
  if (!Between(StateTick, kSwingStart, kSwingBlow)) return;
  const int16_t phase = v.SwingPhase[StateTick - kSwingStart];
  Frame = Picture(v.SwingFrame + phase);
  ShowWeapon(v.SwingWeapon[phase]);
  if (StateTick == kSwingBlow) {
    // Every weapon is swung as a club, guns too.
    const int16_t weapon = Clamp16(Weapon);
    Strike(Reach, TGame::WeaponDamage(weapon) + v.SwingBonus, v.SwingHeight, TGame::WeaponSound(weapon), 2, 1);
    SetState(esIdle, 0);
  }
}

void TAlienFighter::SharedStateTick() {
  const TAlienFighterValues& v = Values();
  switch (State) {
    case esHeld: HeldTick(Picture(v.HeldFrame), Picture(0)); break;
    case esHurt:
      HurtTick(Picture(v.HurtFrame), v.HurtFlinchTicks, v.HurtKnockSpeed, v.HurtLieTicks, v.HurtLandShake);
      break;
    case esDying: DyingTick(); break;
    case esDropIn: DropInTick(Picture(v.DropInFrame), v.DropInShake); break;
    case esFadeIn: FadeInTick(Picture(v.FadeInFrame)); break;
    case esEmerge: EmergeTick(Picture(v.EmergeFrame)); break;
    case esPickUp:
      if (v.PickUpFrame >= 0) PickUpTick(Picture(v.PickUpFrame), bicHandWeapon);
      break;
    default: break;  // no routine: it stays as it is until a hit or the script moves it on
  }
}

// ---------------------------------------------------------------------------------------------
// The kinds

TESmallAlien::TESmallAlien() : TAlienFighter(etSmallAlien) {}

void TESmallAlien::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esAttack: ComboTick(); break;
    case esLeap: JumpOffTick(); break;
    case esLookAround: LookAroundTick(); break;
    default: SharedStateTick(); break;
  }
}

void TESmallAlien::JumpOffTick() {
  Frame = Picture(23);
  Untouchable = 1;
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (Between(t, 1, 100)) {
    // Up and down in an arc, 5 units backwards and 2 towards the viewer a tick.
    Z = Add16(Z, 13 - 3 * t);
    if (Z < 1) {
      Z = 0;
      StateTick = 100;
    }
    Move(HalfWidth, HalfDepth, -DirSign(5), 2);
  } else if (Between(t, 101, 104)) {
    Frame = Picture(24);
    if (t == 104) SetState(esIdle, 0);
  }
}

void TESmallAlien::LookAroundTick() {
  StateTick = Add16(StateTick, 1);
  if (StateTick == 16) {
    StateTick = 0;
    MirrorX = MirrorX != 0 ? 0 : 1;
  }
  const int32_t t = StateTick;
  if (Between(t, 3, 6) || Between(t, 12, 15)) {
    Frame = Picture(29);
  } else if (Between(t, 7, 11)) {
    Frame = Picture(30);
  } else {
    Frame = Picture(28);
  }
}

TEAlienSoldier::TEAlienSoldier() : TAlienFighter(etAlienSoldier) {}

void TEAlienSoldier::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esAttack: ComboTick(); break;
    case esCharge: ChargeTick(); break;
    default: SharedStateTick(); break;
  }
}

TEClawAlien::TEClawAlien() : TAlienFighter(etClawAlien) {}

void TEClawAlien::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esAttack: FlurryTick(); break;
    case esLeap: LeapTick(); break;
    default: SharedStateTick(); break;
  }
}

TEMutant::TEMutant() : TAlienFighter(etMutant) {}

void TEMutant::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esAttack: ComboTick(); break;
    case esHurt: HurtTick(); break;
    default: SharedStateTick(); break;
  }
}

TESpitAlien::TESpitAlien() : TAlienFighter(etSpitAlien) {}

void TESpitAlien::Update() {
  switch (State) {
    case esIdle: IdleTick(); break;
    case esWalk: WalkTick(); break;
    case esAttack: ComboTick(); break;
    case esRangedAttack: SpitTick(); break;
    default: SharedStateTick(); break;
  }
}
