// Stand-ins for the sprite classes that are not written yet. Each holds only the fields and
// operations that the level, the players and the level file already rely on, with the defaults
// its real class will have; none of them acts in its update. The factory spawns every kind
// whose class is missing here as the nearest class that exists (TSprite for most). As each real
// class lands, its stand-in is deleted from this file and the factory table points at it.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"
#include "engine/zex_string.h"

// The classes that have landed live in their own headers; they are included here so that code
// written against the stand-ins keeps compiling.
#include "actors/game_sprites_items.h"
#include "actors/game_sprites_particles.h"
#include "actors/game_sprites_shots.h"
#include "actors/game_sprites_weaponshots.h"
#include "actors/game_hero.h"
#include "actors/game_enemy.h"
#include "actors/game_enemy_container.h"
