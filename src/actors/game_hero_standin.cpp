// Stand-ins for the three characters' own states (stand, walk, punch chain, jump attack, own
// weapon, hurt, pick-up, holding and special moves) until each character's file has them. Each
// does the least that keeps a hero in play: the standing picture; the scripted walk with the
// character's steps while controls are off; a hurt hero without energy starts dying; every
// other state returns to standing at once.
#include "actors/game_hero.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"

namespace {

void StandIn(THero& hero) {
  hero.Phase += 1;
  hero.Frame = hero.HeroPicture(0);
  switch (hero.State) {
    case hsStand:
      break;
    case hsWalk:
      if (GameLevel->Game->ControlEnabled == 0) {
        if (hero.TargetX != -1) hero.WalkToTarget(hero.Values().WalkStepX, hero.Values().WalkStepY);
      } else {
        hero.SetState(hsStand, 0);
      }
      break;
    case hsHurt:
      hero.SetState(hero.Energy < 1 ? hsDying : hsStand, 0);
      break;
    default:
      hero.SetState(hsStand, 0);
      break;
  }
}

}  // namespace

void THero1::Stand() { StandIn(*this); }
void THero1::Walk() { StandIn(*this); }
void THero1::PunchChain() { StandIn(*this); }
void THero1::JumpSlam() { StandIn(*this); }
void THero1::SwingWeapon() { StandIn(*this); }
void THero1::Hurt() { StandIn(*this); }
void THero1::PickUp() { StandIn(*this); }
void THero1::HoldEnemy() { StandIn(*this); }
void THero1::SpecialMove() { StandIn(*this); }

void THero2::Stand() { StandIn(*this); }
void THero2::Walk() { StandIn(*this); }
void THero2::PunchChain() { StandIn(*this); }
void THero2::JumpKick() { StandIn(*this); }
void THero2::AutoGun() { StandIn(*this); }
void THero2::Hurt() { StandIn(*this); }
void THero2::PickUp() { StandIn(*this); }
void THero2::HoldEnemy() { StandIn(*this); }
void THero2::SpecialMove() { StandIn(*this); }

void THero3::Stand() { StandIn(*this); }
void THero3::Walk() { StandIn(*this); }
void THero3::PunchChain() { StandIn(*this); }
void THero3::FlipKick() { StandIn(*this); }
void THero3::Shotgun() { StandIn(*this); }
void THero3::Hurt() { StandIn(*this); }
void THero3::PickUp() { StandIn(*this); }
void THero3::HoldEnemy() { StandIn(*this); }
void THero3::SpecialMove() { StandIn(*this); }
