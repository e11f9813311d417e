// TEnemy's perception and attacks: heroes in reach, target choice, the idle state's decision,
// walk targets, melee strikes, the hero held by a boss, and the gun attacks of armed soldiers.
#include <algorithm>
#include <cstdlib>

#include "actors/game_enemy.h"
#include "actors/game_sprites_all.h"
#include "actors/game_sprites_weaponshots.h"
#include "engine/math_round.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_class_tables.h"

namespace {

// Marks an enemy without a walk target in TargetX; Approach leaves such enemies out when it counts
// the sides.
constexpr int32_t kNoWalkTarget = -99;

// Calls f(hero, player number) for the heroes in play: the hero in the slot of every active
// player 1 to TGame::PlayerCount, in player order. A player whose slot holds no hero has none.
template <typename F>
void ForEachHeroInPlay(F&& f) {
  TLevel& level = *GameLevel;
  TGame& game = *level.Game;
  // Both limits are tested, so a PlayerCount above the array's range cannot index past its end.
  for (int p = game.Players.Low; p <= game.PlayerCount && p <= game.Players.High; ++p) {
    const TPlayer& player = *game.Players[p];
    if (!player.IsActive()) continue;
    if (THero* hero = level.HeroAt(player.HeroSlot)) f(*hero, p);
  }
}

// Busy is not tested here because the callers differ: Strike ignores it, while the reach and area
// checks let includeBusy decide.
bool Hittable(const THero& hero) { return hero.Energy > 0 && hero.Untouchable == 0; }

}  // namespace

// More than a query: each hero in reach overwrites MirrorX and TargetHero, so with several of them
// the highest player number wins. When none is in reach, both fields keep their values.
bool TEnemy::FindHeroInReach(int32_t reach, uint8_t includeBusy) {
  bool found = false;
  ForEachHeroInPlay([&](THero& hero, int) {
    if (!Hittable(hero) || (hero.Busy != 0 && includeBusy == 0)) return;
    if (!IsNear(reach + hero.HalfWidth, 8, hero.X, hero.Y)) return;
    MirrorX = hero.X <= X ? 1 : 0;  // faces it; left when they stand at the same x
    TargetHero = hero.Slot;
    found = true;
  });
  return found;
}

// Unlike Strike, this checks neither facing nor height, so it hits on both sides at once.
// TargetHero stays as it was, and the sound plays whether or not anyone was hit.
bool TEnemy::HitHeroesAround(int16_t rangeX, int16_t rangeY, int16_t damage, int16_t sound, uint8_t includeBusy,
                             uint8_t knockdown) {
  bool hit = false;
  ForEachHeroInPlay([&](THero& hero, int) {
    if (!Hittable(hero) || (hero.Busy != 0 && includeBusy == 0)) return;
    if (!IsNear(rangeX, rangeY, hero.X, hero.Y)) return;
    // Taken before TakeDamage, so nothing the blow does to the hero's position can change which
    // way the hero is turned.
    const bool rightOfUs = hero.X > X;
    hero.TakeDamage(damage, knockdown != 0);
    hero.MirrorX = rightOfUs ? 1 : 0;  // turns towards the enemy
    hit = true;
  });
  PlaySound(sound);
  return hit;
}

// Hits every hero that qualifies, not just the nearest. A negative range has the same length as a
// positive one but drops the facing test, so it strikes behind as well. The return value lets
// callers chain blows, as the soldiers' fist attacks do when they stop after a first miss.
bool TEnemy::Strike(int32_t range, int32_t damage, int32_t height, int32_t hitSound, int32_t missSound,
                    uint8_t knockdown) {
  bool hit = false;
  ForEachHeroInPlay([&](THero& hero, int) {
    if (!Hittable(hero) || !IsNear(std::abs(range) + hero.HalfWidth, 8, hero.X, hero.Y)) return;
    // A hero at exactly the same x is neither right nor left of the enemy, so only a negative
    // range can hit them.
    const bool inFront = (MirrorX == 0 && hero.X > X) || (MirrorX != 0 && hero.X < X) || range < 0;
    // Jumping over a blow works through this test: the corporal's slide passes height 6, which
    // leaves Z < 1, so a hero even one unit up is missed.
    if (!inFront || !(hero.Z < height - 5)) return;
    const int32_t heroX = hero.X;
    hero.TakeDamage(damage, knockdown != 0);
    hero.MirrorX = heroX > X ? 1 : 0;
    // Halfway between the tip of the reach and the hero: facing right at x 100 with range 61 and
    // the hero at 150, the spark appears at (100 + 61 + 150) / 2 = 155.
    const int16_t sparkX = static_cast<int16_t>((X + DirSign(range) + heroX) / 2);
    if (auto* spark = Level().Spawn<TImpact>(kSlotHighestFree, sparkX, Add16(Y, 20), static_cast<int16_t>(height + 20), 0, 0)) {
      spark->SetKind(ikHitSpark);
    }
    TargetHero = hero.Slot;
    hit = true;
  });
  // One sound per strike, however many heroes were hit.
  PlaySound(hit ? hitSound : missSound);
  return hit;
}

// Spreads the enemies over the heroes: picks at random among the qualifying heroes that fewer than
// five enemies target. TargetHero stays 0 if there is none, so callers must test it.
void TEnemy::PickTarget(uint8_t includeBusy) {
  TLevel& level = Level();
  TGame& game = *level.Game;
  // Has to come before the count below, which skips enemies without a target; otherwise this enemy
  // would count its own old choice.
  TargetHero = 0;
  // How many living enemies target each player's hero; 9999 for a player that does not qualify.
  int32_t count[4] = {0, 9999, 9999, 9999};
  for (int p = 1; p <= 3; ++p) {
    if (p > game.PlayerCount || !game.Players[p]->IsActive()) continue;
    const THero* hero = level.HeroAt(game.Players[p]->HeroSlot);
    if (hero == nullptr || (hero->Busy != 0 && includeBusy == 0)) continue;
    count[p] = 0;
  }
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    const TEnemy* enemy = level.EnemyAt(slot);
    if (enemy == nullptr || !enemy->IsEnemy() || enemy->TargetHero <= 0) continue;
    const THero* target = level.HeroAt(enemy->TargetHero);
    // Adding to a 9999 entry does no harm, since it stays far above the limit of five.
    if (target != nullptr && target->PlayerNo >= 1 && target->PlayerNo <= 3) count[target->PlayerNo] += 1;
  }
  int32_t qualifying = 0;
  for (int p = 1; p <= 3; ++p) qualifying += count[p] < 5 ? 1 : 0;
  if (qualifying == 0) return;
  // Picks the k-th qualifying player. With counts 2, 9999 and 0, two qualify; for k = 2, player 1
  // lowers k to 1, player 2 is passed over without touching k, and player 3 brings it to 0 and is
  // chosen.
  int32_t k = Random(qualifying) + 1;
  for (int p = 1; p <= 3; ++p) {
    if (count[p] < 5 && --k == 0) {
      TargetHero = game.Players[p]->HeroSlot;
      return;
    }
  }
}

// With the camera at 0, 0 this accepts x from 8 to 312 and y from 0 to 240.
bool TEnemy::IsWellInView() const {
  const int32_t cx = Level().CameraX, cy = Level().CameraY;
  return cx + 7 < X && X < cx + 313 && cy <= Y && Y <= cy + 240;
}

// Only sets the walk target; the caller must enter the state that moves there. With the camera at
// 0 and HalfWidth 10, an enemy at x -30 gets TargetX 10 and one at 350 gets 310.
void TEnemy::ReturnToView() {
  const int32_t cx = Level().CameraX, cy = Level().CameraY;
  TargetX = X;
  TargetY = Y;
  if (X > cx + 280 - HalfWidth) TargetX = cx + 320 - HalfWidth;
  if (X < cx + 40 + HalfWidth) TargetX = cx + HalfWidth;
  if (Y > cy + 220 - HalfDepth) TargetY = cy + 240 - HalfDepth;
  if (Y < cy + 20 + HalfDepth) TargetY = cy + HalfDepth;
}

void TEnemy::Wander(uint8_t itemClass) {
  TLevel& level = Level();
  const int32_t cx = level.CameraX, cy = level.CameraY;
  // Wandering leans towards the middle of the view.
  int32_t lowX = X > cx + 160 ? X - 160 : X - 50;
  int32_t highX = X > cx + 160 ? X + 50 : X + 160;
  int32_t lowY = Y - 25, highY = Y + 25;
  // Clamping keeps the whole body in view. With the camera at 0, X 200 and HalfWidth 10, the range
  // is 40 to 250, so TargetX falls between 40 and 249.
  lowX = std::max(lowX, cx + HalfWidth);
  highX = std::min(highX, cx + 320 - HalfWidth);
  lowY = std::max(lowY, cy + HalfDepth);
  highY = std::min(highY, cy + 240 - HalfDepth);
  TargetX = lowX + Random(highX - lowX);
  TargetY = lowY + Random(highY - lowY);
  if (Weapon == 0 && itemClass != 0) {
    // A weapon lying in view draws an unarmed enemy; the last one in slot order wins.
    for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
      const TBonusItem* item = level.SpriteAs<TBonusItem>(slot);
      if (item == nullptr || !item->IsCollectableBonus() || item->IsOutsideView(30, 10) || !item->IsOfClass(itemClass)) {
        continue;
      }
      TargetX = item->X;
      TargetY = item->Y;
    }
  }
  SetState(esWalk, 0);
}

// Needs TargetHero set beforehand, normally by PickTarget. Without a hero in that slot it returns
// with state and walk target unchanged.
void TEnemy::Approach(uint8_t side, int32_t distance) {
  TLevel& level = Level();
  const THero* hero = level.HeroAt(TargetHero);
  if (hero == nullptr) return;
  const int32_t hx = hero->X, hy = hero->Y;
  // Random scatter, so that enemies do not all stop at the same spot: for distance 40 it is 8,
  // which puts the target 33 to 40 units from the hero.
  const int32_t spread = std::max(distance / 5, 2);
  TargetX = hx;
  TargetY = hy - 5 + Random(8);
  int s = -1;  // 0 left of the hero, 1 right of it, -1 no side
  switch (side) {
    case asLeft:
    case asRight:
      s = side;
      break;
    case asOwnSide:
      s = hx < X ? 1 : 0;
      break;
    case asRandomSide:
      s = Random(2) == 0 ? 0 : 1;
      break;
    case asFewerEnemies: {
      int32_t left = 0, right = 0;
      for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
        const TEnemy* other = level.EnemyAt(slot);
        // Only others after the same hero count, and only those with a walk target.
        if (other == nullptr || slot == Slot || !other->IsEnemy() || other->TargetHero != TargetHero ||
            other->TargetX == kNoWalkTarget) {
          continue;
        }
        // Others are counted by where they are heading, not where they stand; a target level with
        // the hero counts as left.
        if (other->TargetX > hx) {
          ++right;
        } else {
          ++left;
        }
      }
      // On a tie it stays on the side it is already on, which avoids crossing past the hero for
      // nothing.
      if (left == right) {
        s = hx < X ? 1 : 0;
      } else {
        s = left > right ? 1 : 0;
      }
      break;
    }
    case asShootingSpot: {
      int32_t low = level.CameraX, high = level.CameraX + 320;
      // Keeps at least 50 units from the hero on its own side: with the camera at 0, the hero at
      // 100 and the enemy at 200, the spot lies between 150 and 319.
      if (hx < X) low = hx + 50;
      if (hx > X) high = hx - 50;
      // With the hero close to the edge the range turns inside out; this gives Random a span of 10
      // instead of a negative one.
      if (low > high) high = low + 10;
      TargetX = low + Random(high - low);
      SetState(esWalk, 0);
      // Returns before the side offsets below, but keeps the TargetY set above, so the shooter
      // ends up near the hero's depth.
      return;
    }
    default:
      break;
  }
  if (s == 0) TargetX -= distance - Random(spread);
  if (s == 1) TargetX += distance - Random(spread);
  // Going round to the far side, it passes in front of the hero.
  if ((s == 0 && hx < X) || (s == 1 && hx > X)) TargetY = hy + 16;
  SetState(esWalk, 0);
}

// A later SetState replaces an earlier one, so the order of the checks in each mode is its
// priority. Reordering them changes behaviour even where the conditions stay the same.
void TEnemy::Think(uint8_t mode, int32_t reach, uint8_t includeBusy, uint8_t itemClass) {
  TLevel& level = Level();
  // Looks the hero up anew on each call, because FindHeroInReach may have replaced the choice
  // PickTarget made.
  const auto target = [&]() { return TargetHero > 0 ? level.HeroAt(TargetHero) : nullptr; };
  switch (mode) {
    case tmMelee:
      PickTarget(0);
      if (!IsWellInView()) {
        ReturnToView();
        SetState(esWalk, 0);
      }
      // Comes after the return to view and overrides it: an enemy near the edge still attacks a
      // hero in reach.
      if (FindHeroInReach(reach, includeBusy)) {
        SetState(esAttack, 0);
        return;
      }
      if (target() != nullptr) {
        if (Random(2) == 0) {
          Approach(asFewerEnemies, reach);
        } else {
          Wander(itemClass);
        }
      } else if (Random(3) == 0) {
        Wander(itemClass);
      }
      return;

    case tmBurrower:
      PickTarget(1);
      if (!IsWellInView()) {
        ReturnToView();
        SetState(esDive, 0);
      }
      if (FindHeroInReach(reach, includeBusy)) {
        SetState(esAttack, 0);
        return;
      }
      if (const THero* hero = target(); hero != nullptr && Random(3) == 0) {
        // Surfaces within 8 units of the hero sideways and 3 in depth.
        TargetX = hero->X - 8 + Random(17);
        TargetY = hero->Y - 3 + Random(7);
        SetState(esDive, 0);
      }
      return;

    case tmSoldier:
      PickTarget(0);
      if (!IsWellInView()) {
        ReturnToView();
        SetState(esWalk, 0);
        // Unlike the other modes, a soldier out of view does nothing else this time, so no attack
        // or wandering replaces the walk back.
        return;
      }
      if (Weapon > 100) {
        // The reach check runs before the roll, so the soldier turns to the hero and takes them as
        // target even when it does not shoot.
        if (FindHeroInReach(320, includeBusy) && Random(3) == 0) {
          SetState(esAttack, 0);  // shoot
        } else if (target() != nullptr) {
          if (Random(2) == 0) {
            Approach(asShootingSpot, 0);
          } else {
            Wander(itemClass);
          }
        } else if (Random(2) == 0) {
          Wander(itemClass);
        }
        // Overrides whatever was chosen above: with a hero this close, a gunman attacks without a
        // roll.
        if (FindHeroInReach(80, includeBusy)) SetState(esAttack, 0);
      } else {
        if (FindHeroInReach(reach, includeBusy)) {
          SetState(esAttack, 0);
          return;
        }
        if (Random(2) == 0) Wander(itemClass);
        // Rolled separately from the wandering and after it, so with a target it approaches half
        // the time, wanders a quarter and stays idle a quarter.
        if (target() != nullptr && Random(2) == 0) Approach(asFewerEnemies, Reach);
      }
      return;

    case tmKamikaze:
      PickTarget(includeBusy);
      if (!IsWellInView()) {
        ReturnToView();
        SetState(esWalk, 0);
      }
      if (target() != nullptr) Approach(asOwnSide, Reach);
      // Placed after Approach so that the explosion wins over the walk just started.
      if (FindHeroInReach(Reach, includeBusy)) SetState(esDying, 0);  // it blows itself up
      return;

    default:
      return;
  }
}

// Takes the first match in slot order and only enters the pick-up state; the item itself is left
// untouched here.
void TEnemy::LookForItem(uint8_t itemClass) {
  TLevel& level = Level();
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    const TBonusItem* item = level.SpriteAs<TBonusItem>(slot);
    if (item != nullptr && item->IsCollectableBonus() && item->IsNear(10, 5, X, Y) && item->IsOfClass(itemClass)) {
      SetState(esPickUp, 0);
      return;
    }
  }
}

void TEnemy::CarryHeldHero(int16_t dx, int16_t dz) {
  THero* hero = HeldHero > 0 ? Level().HeroAt(HeldHero) : nullptr;
  // The hold lasts only while the hero's own state is 13. Clearing HeldHero when it ends also
  // turns later HitHeldHero calls into no-ops.
  if (hero == nullptr || hero->State != 13) {
    HeldHero = 0;  // it broke free or was knocked away
    return;
  }
  hero->X = static_cast<int16_t>(X + DirSign(dx));
  hero->Y = Add16(Y, -1);
  hero->Z = static_cast<int16_t>(Z + dz - 1);
  hero->MirrorX = MirrorX != 0 ? 0 : 1;  // faces the enemy
}

void TEnemy::HitHeldHero(int16_t damage, uint8_t release) {
  if (HeldHero <= 0) return;
  if (THero* hero = Level().HeroAt(HeldHero)) hero->TakeDamageWhileGrabbed(damage, release != 0);
  // Cleared even if the slot no longer holds a hero, so CarryHeldHero stops moving whoever is
  // there.
  if (release != 0) HeldHero = 0;
}

// ---------------------------------------------------------------------------------------------
// Gun attacks

namespace {

// The beam's pieces reach to the view's edge 20 units apart; a soldier far outside the view
// would ask for more pieces than there are slots, so a beam has at most this many after its
// first.
constexpr int32_t kMostBeamPieces = 17;
constexpr int16_t kBeamGun = 105;
constexpr int16_t kBeamHead = 2002;
constexpr int16_t kBeamReach = 44;
constexpr uint8_t kSideEnemies = 0;
constexpr uint8_t kSideHeroes = 1;

}  // namespace

// Reads StateTick but leaves advancing it to the caller, which also puts it in the gun's block:
// (Weapon - 100) * 100 + 1 onwards, so 301 for gun 103. The branches go by tick, not by gun
// number; a tick outside them just draws the gun.
void TEnemy::WeaponAttackTick(int16_t frame, int16_t fireFrame, int16_t restDx, int16_t restZ, int16_t fireDx,
                              int16_t fireZ) {
  Frame = frame;
  if (Weapon <= 0) {
    SetState(esIdle, 0);
    return;
  }
  TLevel& level = Level();
  // Kept in a local so that the tests below still see this tick's value after a SetState.
  const int32_t t = StateTick;
  const int16_t gun = Clamp16(Weapon);
  const int32_t reach = TGame::WeaponReach(gun);
  const int16_t muzzleX = static_cast<int16_t>(X + DirSign(reach + fireDx));
  const auto flash = [&](int16_t z, uint16_t kind) {
    if (auto* shot = level.Spawn<TPlayerShot>(kSlotHighestFree, muzzleX, Y, z, MirrorX, 0)) shot->Setup(pstGun, kind, Slot);
  };
  const auto weaponShot = [&](int16_t x, int16_t z, int16_t type, int16_t counter, uint8_t side) {
    if (auto* shot = level.Spawn<TWeaponShot>(kSlotHighestFree, x, Y, z, MirrorX, 0)) {
      shot->Setup(type, counter, Slot, 0, 0, side);
    }
  };
  // A shot: the muzzle flash and the bullet.
  const auto fire = [&]() {
    Frame = fireFrame;
    flash(Add16(fireZ, 3), 1);
    weaponShot(muzzleX, Add16(fireZ, 3), gun, static_cast<int16_t>(t % 100), kSideHeroes);
  };

  if (t >= 101 && t <= 300) {
    // Guns 101 and 102: a shot every other tick.
    if (t % 100 == 1) PlaySound(TGame::WeaponSound(gun));
    // Gun 101 fires on ticks 101 to 109, five shots; gun 102 on 201 to 215, eight shots. Both stop
    // on an even tick, which has no shot.
    if (t % 2 != 0) fire();
    if (t == 110 || t == 216) SetState(esIdle, 0);
  } else if (t >= 301 && t <= 400) {
    // Gun 103: a burst of three.
    if (t % 100 == 1 || t % 100 == 4 || t % 100 == 7) {
      PlaySound(TGame::WeaponSound(gun));
      fire();
    }
    // The third shot falls on this same tick, so the burst is complete before the state changes.
    if (t == 307) SetState(esIdle, 0);
  } else if (t >= 401 && t <= 500) {
    // Gun 104: continuous fire, the bullet's height alternating with the animation clock.
    if (t == 401) PlaySound(TGame::WeaponSound(gun));
    Frame = fireFrame;
    const int16_t c = TickCycleOdd() ? 0 : 1;
    flash(Add16(fireZ, -1), static_cast<uint16_t>(c));
    // On alternate clock phases the bullet leaves one unit lower, matching the flash kind chosen
    // from the same c.
    weaponShot(muzzleX, Add16(fireZ, -c), gun, 0, kSideHeroes);
    if (t == 408) SetState(esIdle, 0);
  } else if (t >= 501 && t <= 600) {
    // Gun 105: a beam to the view's edge. Its pieces only show it; one strike deals the damage.
    if (t == 501) {
      const int32_t cameraX = level.CameraX;
      const int32_t toEdge = MirrorX == 0 ? std::abs(cameraX + 320 - (X + fireDx + kBeamReach))
                                          : std::abs(X - fireDx - kBeamReach - cameraX);
      // Facing right at x 100 with the camera at 0 and fireDx 20, 156 units remain to the edge,
      // which gives 156 / 20 + 1 = 8; the loop then spawns nine, as it includes k = 0.
      const int32_t pieces = std::min(toEdge / 20 + 1, kMostBeamPieces);
      for (int32_t k = 0; k <= pieces; ++k) {
        weaponShot(static_cast<int16_t>(X + DirSign(reach + fireDx + 20 * k)), Add16(fireZ, 1), kBeamGun, 0,
                   kSideEnemies);
      }
      PlaySound(TGame::WeaponSound(gun));
      weaponShot(muzzleX, Add16(fireZ, 1), kBeamHead, 0, kSideEnemies);
      // Runs once, on the first tick, so a hero is not hurt again while the beam shows. The
      // positive range limits it to heroes in front.
      Strike(320, TGame::WeaponDamage(gun), fireZ + 1, 0, 0, 0);
    }
    if (t <= 504) Frame = fireFrame;
    if (t == 508) SetState(esIdle, 0);
  } else if (t >= 601 && t <= 700) {
    // Gun 106: one rocket.
    if (t == 601) {
      PlaySound(TGame::WeaponSound(gun));
      Frame = fireFrame;
      weaponShot(muzzleX, Add16(fireZ, 1), gun, 0, kSideHeroes);
      flash(Add16(fireZ, 2), 1);
    }
    if (t == 606) SetState(esIdle, 0);
  }

  // The gun in the hands, every tick.
  if (auto* held = level.Spawn<TPlayerWeapon>(kSlotHighestFree, X, Y, 0, MirrorX, MirrorY)) {
    // Frame doubles as the record of whether a firing pose was set this tick, so this must stay
    // below the gun branches. Going back to idle does not return early, so the gun is drawn on the
    // last tick too.
    if (Frame == frame) {
      held->SetPose(static_cast<int16_t>(X + DirSign(restDx)), Y, restZ, gun, 0, MirrorX, 0);
    } else {
      held->SetPose(static_cast<int16_t>(X + DirSign(fireDx)), Y, fireZ, gun, 101, MirrorX, 0);
    }
  }
}
