/*
 * Carries a hero through damage, capture, death and return, and frames each character's update.
 * TakeDamage leads into the hurt state. Dying counts down to LoseLife, which picks the respawn
 * drop or the continue countdown, and that countdown ends in another drop or in the hero's
 * removal. Update runs BeginTick, one state handler and EndTick. SetState clears Untouchable, Busy
 * and BlendMode, so code that wants one of them set writes it after the transition.
 */
#include "actors/game_hero.h"

#include <algorithm>
#include <cstdlib>

#include "actors/game_sprites_pictures.h"
#include "actors/game_sprites_all.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"

namespace {

constexpr int16_t kGameOverTheme = 14;
constexpr int16_t kSampleContinue = 7;

// The slam of the respawn landing on every enemy of the level.
constexpr int32_t kLandingDamage = 15;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and the character's numbers

THero::THero() {
  Energy = -1;
  Name = "_HERO";
  SetState(hsStand, 0);
}

namespace {

// What the three characters' constructors share: their numbers, half size and shadow, a full
// gauge. Energy stays -1 until the level places the hero.
void BecomeCharacter(THero& hero, int16_t heroType) {
  // The table counts from 0 and hero types from 1; nothing is clamped here, so heroType must be 1
  // to 3.
  const THeroValues& values = HeroValues[heroType - 1];
  hero.Name = values.Name;
  hero.MaxEnergy = values.MaxEnergy;
  hero.HeroType = heroType;
  hero.SetState(hsStand, 0);
  hero.HalfWidth = 20;
  hero.HalfDepth = 5;
  hero.Shadow = 1;
  hero.Gauge = 100;
}

}  // namespace

THero1::THero1() { BecomeCharacter(*this, 1); }
THero2::THero2() { BecomeCharacter(*this, 2); }
THero3::THero3() { BecomeCharacter(*this, 3); }

const THeroValues& THero::Values() const {
  return HeroType >= 1 && HeroType <= 3 ? HeroValues[HeroType - 1] : HeroValues[0];
}

int16_t THero::HeroPicture(int32_t offset) const {
  // Type 1 draws from sheet 2 and type 3 from sheet 4; a hero without a type (-1) is clamped to 1
  // and also gets sheet 2.
  return SheetPicture(static_cast<int16_t>(std::clamp<int32_t>(HeroType, 1, 3) + 1), offset);
}

TPlayer* THero::Player() const {
  // Looked up afresh on each call; callers test for null, as there may be no level or no entry
  // under PlayerNo.
  if (GameLevel == nullptr) return nullptr;
  auto* entry = Game().Players.Find(PlayerNo);
  return entry != nullptr ? entry->get() : nullptr;
}

TEnemy* THero::HeldEnemyObject() const {
  TEnemy* enemy = Level().LivingEnemyAt(HeldEnemy);
  // The slot number alone proves nothing: the enemy there may have broken free or be in another
  // hero's hands.
  if (enemy == nullptr || !enemy->IsHeld() || enemy->TargetHero != Slot) return nullptr;
  return enemy;
}

// ---------------------------------------------------------------------------------------------
// State, weapon and controls

void THero::SetState(uint8_t state, int32_t phase) {
  State = state;
  Phase = phase;
  // A press queued in the old state must not trigger a follow-up in the new one. Re-entering the
  // same state clears it too.
  ButtonQueued.Fill(0);
  Untouchable = 0;
  Busy = 0;
  ShowHitEffect = 0;
  BlendMode = 0;
}

void THero::SetWeapon(int16_t weapon, int16_t ammo) {
  Weapon = weapon;
  Ammo = ammo;
}

bool THero::KeyState(int32_t action) const {
  const TPlayer* player = Player();
  if (player == nullptr) return false;
  switch (action) {
    case haUp: return player->Up != 0;
    case haDown: return player->Down != 0;
    case haLeft: return player->Left != 0;
    case haRight: return player->Right != 0;
    case haButton1:
    case haButton2:
    // Pressed and Held count from 1: haButton2 (6) gives 6 - 5 + 1 = 2.
    case haButton3: return player->Pressed[action - haButton1 + 1] != 0;
    case haHold1:
    case haHold2:
    case haHold3: return player->Held[action - haHold1 + 1] != 0;
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Damage, being held

void THero::TakeDamage(int32_t amount, bool knockdown) {
  Z = 0;
  ShowHitEffect = 0;
  const double factor = HeroDamageFactor[std::clamp<int32_t>(Game().Difficulty, 0, 2)];
  // A blow of 20 costs 15 at difficulty 0 and 25 at difficulty 2. The subtraction is done in 64
  // bits and clamped, so a huge amount cannot wrap round.
  Energy = Clamp16(static_cast<int64_t>(Energy) - RoundTo32(amount * factor));
  if (Energy < 1) {
    PlaySound(Values().DeathCry);
    Energy = 0;
    // A killing blow always counts as a knock-down, so the hurt state starts at phase 101 and a
    // carried weapon is dropped.
    knockdown = true;
  }
  // Tested before SetState below overwrites State; HeldEnemy is cleared last because
  // HeldEnemyObject reads it.
  if (State == hsHolding) {
    // The held enemy is let go on the ground, unless it is gone already.
    if (TEnemy* enemy = HeldEnemyObject()) {
      enemy->SetState(0, 0);
      enemy->Z = 0;
      enemy->MirrorY = 0;
    }
    HeldEnemy = 0;
  }
  SetState(hsHurt, knockdown ? 101 : 0);
  if (knockdown && Weapon > 0) DropWeapon();
}

void THero::TakeDamageWhileGrabbed(int32_t amount, bool knockdown) {
  // TakeDamage puts the hero on the ground, so the height at which the enemy holds it is saved
  // first.
  const int16_t height = Z;
  TakeDamage(amount, knockdown);
  // TakeDamage raised only its own copy of knockdown. Without this line a hero killed in the grip
  // would go back to being held instead of staying in the hurt state.
  if (Energy < 1) knockdown = true;
  if (!knockdown) {
    SetState(hsHeld, 100);
    Z = height;
  } else {
    Frame = HeroPicture(0);
  }
}

void THero::GrabbedByEnemy(int16_t presses) {
  StrugglePresses = presses;
  StruggleSide = 0;
  // A hero already held keeps its current picture; only the count, the side and the phase start
  // again.
  if (State != hsHeld) Frame = HeroPicture(Values().HeldFrame);
  SetState(hsHeld, 0);
}

void THero::Struggle(int16_t standFrame, int16_t heldFrame) {
  Frame = heldFrame;
  // Phase runs in three bands: 1 to 10 is the waiting loop, 51 and 52 follow a counted press, and
  // 101 to 104 follow a blow from the holder. Each band ends by returning to 0.
  Phase += 1;
  if (Phase == 51 || Phase == 52) Frame = Add16(heldFrame, 2);
  if (Phase >= 101 && Phase <= 104) Frame = Add16(heldFrame, 1);
  // The marks last until a SetState. A counted press therefore wipes a mark made early for the
  // other side, which has to be pressed again. With 3 presses, left, right, left frees the hero.
  if (KeyState(haLeft)) ButtonQueued[1] = 1;
  if (KeyState(haRight)) ButtonQueued[3] = 1;
  // Only the side due next counts, so a press must alternate.
  if ((ButtonQueued[1] != 0 && StruggleSide == 0) || (ButtonQueued[3] != 0 && StruggleSide == 1)) {
    StrugglePresses = Add16(StrugglePresses, -1);
    StruggleSide = StruggleSide == 0 ? 1 : 0;
    SetState(hsHeld, 50);
  }
  if (Phase == 10 || Phase == 52 || Phase == 104) SetState(hsHeld, 0);
  // Set after the transitions above, which clear both. The release below clears them again, so a
  // freed hero stands there touchable.
  Busy = 1;
  Untouchable = 1;
  if (StrugglePresses == 0) {
    Z = 0;
    SetState(hsStand, 0);
    Frame = standFrame;
  }
}

// ---------------------------------------------------------------------------------------------
// Death, respawn and continue

void THero::Dying(int16_t frame) {
  Untouchable = 1;
  Frame = frame;
  Phase += 1;
  BlendMode = Phase % 2 != 0 ? 0 : bmHidden;  // blinks
  // Phase 12 is even, so the hero is hidden at this point; the SetState inside LoseLife makes it
  // visible again.
  if (Phase == 12) LoseLife();
}

void THero::LoseLife() {
  TPlayer* player = Player();
  // Runs before Lives is read, so the choice below goes by the lives left after this death.
  if (player != nullptr) player->LoseLife();
  // A hero without a player has no lives to fall back on.
  if (player != nullptr && player->Lives > 0) {
    SetState(hsRespawnDrop, 0);
    Energy = MaxEnergy;
    Gauge = 100;
    Power = 300;
    Z = 300;
  } else {
    SetState(hsContinue, 0);
  }
  Untouchable = 1;
}

void THero::RespawnDrop(int16_t fallFrame, int16_t landFrame1, int16_t landFrame2) {
  Untouchable = 1;
  BlendMode = 0;
  Phase += 1;
  if (Phase >= 1 && Phase <= 100) {
    Frame = fallFrame;
    if (Phase > 10) Phase = 10;  // the fall speeds up by 3 a tick to 30 a tick
    // From 300 the first ten ticks take off 3 + 6 + ... + 30 = 165, leaving 135; at 30 a tick the
    // hero then lands on the fifteenth tick.
    Z = Add16(Z, -3 * Phase);
    if (Z <= 0) {
      Z = 0;
      if (HeroType == 1 && ArtSystem != nullptr) ArtSystem->ShakeScreen(2);
      // The landing slams every enemy of the level but the containers, wherever it stands.
      TPlayer* player = Player();
      for (int slot = Level().Sprites.Low; slot <= Level().Sprites.High; ++slot) {
        TEnemy* enemy = Level().LivingEnemyAt(slot);
        // Enemies that are untouchable at this moment are spared as well.
        if (enemy == nullptr || enemy->EnemyType >= 9999 || enemy->Untouchable != 0) continue;
        enemy->TakeHit(kLandingDamage, 1, 0, 0);
        // The slam hurts enemies even when the hero has no player; only the points and the kill
        // need one.
        if (player != nullptr && enemy->Energy == 0) {
          player->AddScore(enemy->Score);
          player->RegisterKill();
        }
      }
      // The next tick makes this 101, so the first landing picture shows for one tick and the
      // second for three, up to phase 103.
      Phase = 100;
      Frame = landFrame1;
    }
  }
  if (Phase >= 101 && Phase <= 103) {
    Frame = landFrame2;
    if (Phase == 103) SetState(hsStand, 0);
  }
  // Rewritten on every tick of the drop, so the countdown only gets going after the last one.
  // SetState at phase 103 clears Untouchable, and EndTick sets it again from this count in the
  // same update.
  BlinkTicks = 10;  // untouchable for 10 ticks after standing up
}

void THero::AwaitContinue() {
  TGame& game = Game();
  Z = 500;  // out of sight
  Shadow = 0;
  Phase += 1;
  // Phases up to 200 wait for the button, 201 to 220 lead to the respawn, and 221 to 260 lead to
  // removal. The limit of 200 matters when the last continue is spent: ContinuesLeft is then 0,
  // yet the accepted hero must not be sent to 221.
  if (Phase == 200 || (Phase <= 200 && game.ContinuesLeft == 0)) Phase = 221;
  // Presses in the first ten ticks are ignored.
  if (KeyState(haButton1) && game.ContinuesLeft > 0 && Phase >= 11 && Phase <= 199) {
    game.ContinuesLeft = Add16(game.ContinuesLeft, -1);
    if (TPlayer* player = Player()) player->Lives = game.Lives;
    PlaySound(kSampleContinue);
    Phase = 201;
  }
  if (Phase == 220) {
    SetState(hsRespawnDrop, 0);
    Energy = MaxEnergy;
    Gauge = 100;
    Power = 300;
    // This state switches the shadow off on every tick, so it has to come back on here, after that
    // line.
    Shadow = 1;
    Z = 300;
  }
  auto anyOtherPlayerActive = [&] {
    for (int p = 1; p <= game.PlayerCount && game.Players.InRange(p); ++p) {
      if (p != PlayerNo && game.Players[p]->IsActive()) return true;
    }
    return false;
  };
  auto startGameOver = [&] {
    game.State = gsGameOver;
    game.StateTicks = 0;
    game.PlayMusic(kGameOverTheme, 0);
  };
  if (Phase == 259 && !anyOtherPlayerActive()) startGameOver();
  if (Phase == 260) {
    if (Player() != nullptr) game.RemovePlayer(PlayerNo);
    // The check below, the last line and EndTick still use this object, so Remove must not free it
    // at once.
    Remove();
    // Two players who run out in the same tick each saw the other still playing at phase 259:
    // the one who leaves last ends the game.
    if (game.State != gsGameOver && !anyOtherPlayerActive()) startGameOver();
  }
  Untouchable = 1;
}

// ---------------------------------------------------------------------------------------------
// Scripted walk, healing, energy

void THero::WalkToTarget(int32_t stepX, int32_t stepY) {
  int32_t dx = 0, dy = 0;
  // An axis within 2 of its target rests while the other catches up.
  if (X - 2 > TargetX) dx = -stepX;
  if (TargetX > X + 2) dx = stepX;
  if (Y - 2 > TargetY) dy = -stepY;
  if (TargetY > Y + 2) dy = stepY;
  if (dx < 0) MirrorX = 1;
  if (dx > 0) MirrorX = 0;
  Move(HalfWidth, HalfDepth, 0, dy);
  Move(HalfWidth, HalfDepth, dx, 0);
  // With steps of 4 and 2 the hero snaps to the target once it is less than 4 away in x and less
  // than 3 in y, instead of stepping back and forth over it.
  if (std::abs(TargetX - X) < stepX / 2 + 2 && std::abs(TargetY - Y) < stepY / 2 + 2) {
    X = Clamp16(TargetX);
    Y = Clamp16(TargetY);
    SetState(hsStand, 0);
  }
}

void THero::Heal(int16_t itemType) {
  static constexpr int16_t kHealing[] = {15, 30, 60};
  int32_t energy = Energy;
  if (itemType >= 1 && itemType <= 3) energy += kHealing[itemType - 1];
  if (itemType == 4) energy += MaxEnergy;
  // At energy 100 of 120, item 2 gives 130, cut to 120. An unlisted item heals nothing but still
  // scores.
  Energy = static_cast<int16_t>(std::min<int32_t>(energy, MaxEnergy));
  if (TPlayer* player = Player()) player->AddScore(250);
}

void THero::InitEnergy() {
  // A level changed while the hero lay dying or waited for a continue saved energy 0: such a
  // hero starts the next level with full energy, not at 0 where nothing could hit it.
  const TPlayer* player = Player();
  Energy = player != nullptr && player->SavedEnergy > 0 ? player->SavedEnergy : MaxEnergy;
}

// ---------------------------------------------------------------------------------------------
// The hit effect

void THero::SpawnHitEffect() {
  UpdateBounds();
  BlendMode = bmDark;
  const int16_t cx = static_cast<int16_t>((Bounds.Left + Bounds.Right) / 2);
  const int16_t cy = static_cast<int16_t>((Bounds.Top + Bounds.Bottom) / 2);
  const int16_t y = Add16(Y, 2);
  // Turns the middle of the picture into a height above the ground: with Y 300 and a middle at
  // 245, z is 53.
  const int16_t z = Add16(Y, -cy - 2);
  if (auto* flame = Level().Spawn<TImpact>(kSlotHighestFree, cx, y, z, MirrorX, 0)) flame->SetKind(ikFlameFlicker);
  if (auto* smoke = Level().Spawn<TFadingImage>(kSlotHighestFree, cx, y, z, MirrorX, 0)) {
    smoke->Setup(SheetPicture(shSystem, 125), 5, 0.17, 0.06);
  }
  if (Phase % 2 != 0) {
    if (auto* sparks = Level().Spawn<TParticle>(kSlotLowestFree, cx, y, z, 0, 0)) {
      sparks->Emit(20, 0, 0, 14, 2, 7, 1, 5, 0, 1.0, 0.7, 0.3, 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The per-tick skeleton

void THero::BeginTick() {
  if (Values().RechargesGauge != 0 && TickCycleOdd() && Gauge < 100 && State != hsOwnWeapon) Gauge = Add16(Gauge, 1);
  if (Power < 300) Power = Add16(Power, 1);
  // A move started here changes State before the dispatch, so its handler already runs in this
  // update.
  if (Game().ControlEnabled != 0) CheckSpecialMoves();
}

// True also keeps the character's own switch from running, so when a shared handler changes the
// state, the new state's handler first runs on the next tick.
bool THero::RunSharedState() {
  const THeroValues& values = Values();
  switch (State) {
    case hsCarriedWeapon: UseWeapon(); return true;
    case hsSequence: ScriptedSequence(); return true;
    case hsDying: Dying(HeroPicture(values.DyingFrame)); return true;
    case hsRespawnDrop:
      RespawnDrop(HeroPicture(values.FallFrame), HeroPicture(values.LandFrame1), HeroPicture(values.LandFrame2));
      return true;
    case hsHeld: Struggle(HeroPicture(0), HeroPicture(values.HeldFrame)); return true;
    case hsContinue: AwaitContinue(); return true;
    default: return false;
  }
}

void THero::EndTick() {
  if (BlinkTicks > 0) {
    BlinkTicks = Add16(BlinkTicks, -1);
    // While the count runs it overrides whatever the handler set, and the tick that reaches 0
    // makes the hero touchable. From then on the handler's value stands.
    Untouchable = BlinkTicks > 0 ? 1 : 0;
  }
  // With controls off the clamp is skipped, so a scripted walk can pass the edge of the view.
  if (Game().ControlEnabled != 0) ClampToView(HalfWidth, HalfDepth);
}

void THero1::Update() {
  BeginTick();
  if (!RunSharedState()) {
    switch (State) {
      case hsStand: Stand(); break;
      case hsWalk: Walk(); break;
      case hsPunchChain: PunchChain(); break;
      case hsJumpAttack: JumpSlam(); break;
      case hsOwnWeapon: SwingWeapon(); break;
      case hsHurt: Hurt(); break;
      case hsPickUp: PickUp(); break;
      case hsHolding: HoldEnemy(); break;
      case hsSpecialMove: SpecialMove(); break;
      default: break;  // a state without a handler leaves the hero as it is
    }
  }
  EndTick();
}

// Differs from the first character's dispatch only in the handlers for the jump attack and the own
// weapon.
void THero2::Update() {
  BeginTick();
  if (!RunSharedState()) {
    switch (State) {
      case hsStand: Stand(); break;
      case hsWalk: Walk(); break;
      case hsPunchChain: PunchChain(); break;
      case hsJumpAttack: JumpKick(); break;
      case hsOwnWeapon: AutoGun(); break;
      case hsHurt: Hurt(); break;
      case hsPickUp: PickUp(); break;
      case hsHolding: HoldEnemy(); break;
      case hsSpecialMove: SpecialMove(); break;
      default: break;
    }
  }
  EndTick();
}

void THero3::Update() {
  BeginTick();
  if (!RunSharedState()) {
    switch (State) {
      case hsStand: Stand(); break;
      case hsWalk: Walk(); break;
      case hsPunchChain: PunchChain(); break;
      case hsJumpAttack: FlipKick(); break;
      case hsOwnWeapon: Shotgun(); break;
      case hsHurt: Hurt(); break;
      case hsPickUp: PickUp(); break;
      case hsHolding: HoldEnemy(); break;
      case hsSpecialMove: SpecialMove(); break;
      default: break;
    }
  }
  EndTick();
}
