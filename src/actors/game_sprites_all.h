// Every sprite class in one include: the shots, items, particles, heroes, enemies and the
// container, for the code that spawns or looks up sprites of any kind.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"
#include "engine/zex_string.h"

#include "actors/game_sprites_items.h"
#include "actors/game_sprites_particles.h"
#include "actors/game_sprites_shots.h"
#include "actors/game_sprites_weaponshots.h"
#include "actors/game_hero.h"
#include "actors/game_enemy.h"
#include "actors/game_enemy_container.h"
