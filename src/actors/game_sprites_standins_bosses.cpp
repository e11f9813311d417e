// Stand-ins for what the weapon shots hand to the bosses, which are not written yet. Each does
// the least that keeps a shot working; the boss's own file replaces it.
#include "actors/game_sprites_standins.h"
#include "actors/game_sprites_weaponshots.h"

// The armoured machine boss keeps no armour yet: the grenade's blow is a plain hit.
void TakeGrenadeHitUnarmoured(TEnemy& boss, int32_t damage) { boss.TakeHit(damage, 0, 0, 0); }
