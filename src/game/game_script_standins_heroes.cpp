// Stand-ins for what the script hands to the heroes, which are not written yet: their scripted
// states, the scripted walk and losing a life. Each does the least that keeps a level's script
// going.
#include "actors/game_hero.h"
#include "game/game_script.h"

void HeroSetStateStandIn(THero&, int16_t, int16_t) {}

// Without the scripted walk the hero arrives at once.
void HeroWalkToStandIn(THero& hero, int16_t targetX, int16_t targetY) {
  hero.X = targetX;
  hero.Y = targetY;
}

bool HeroIsWalkingStandIn(const THero&) { return false; }

void HeroLoseLifeStandIn(THero&) {}
