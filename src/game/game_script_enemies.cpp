// The level script's enemies: groups created from definition blocks and placed in the walk
// band the walls give, the picture sets preloaded at level start, and the enemy shots the
// script places (falling objects, flying debris, walkers).
#include <algorithm>
#include <cstdio>
#include <string>

#include "actors/game_enemy.h"
#include "actors/game_sprites_enemyshots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_screens.h"
#include "game/game_script.h"

namespace {

// Placement redraws a point until it is clear of obstacles, at most this often; then the last
// point drawn is taken (an obstacle may cover the whole band at an edge).
constexpr int kPlacementTries = 100;

constexpr int16_t kFirstScriptType = 1;
constexpr int16_t kLastScriptType = 21;

int16_t To16(int32_t v) { return Clamp16(v); }

}  // namespace

void PreloadScriptEnemyArt() {
  for (const TLevelEvent& entry : GameLevel->Events) {
    if (entry.Command != 15) continue;
    // Only the numbers that make enemies have picture sets.
    if (entry.P1 < kFirstScriptType || entry.P1 > kLastScriptType) continue;
    GameScreens().LoadEnemySheet(EnemyTypeOfScriptType(entry.P1));
  }
}

void TScript::GetWalkBand(uint8_t mode, int32_t x, int32_t& minY, int32_t& maxY) {
  minY = -1;
  maxY = 30000;
  if (mode == 1) {
    for (const TLevelWall& wall : GameLevel->Walls) {
      if ((wall.Kind != wkFrontEdge && wall.Kind != wkBackEdge) || wall.Solid == 0) continue;
      const bool spans = (wall.X1 < wall.X2 && wall.X1 <= x && x <= wall.X2) ||
                         (wall.X2 < wall.X1 && wall.X2 <= x && x <= wall.X1);
      if (!spans) continue;
      // The candidate is compared, the stored edge lies a further 9 inside.
      if (wall.Kind == wkFrontEdge) {
        const int32_t candidate = std::min(wall.Y1, wall.Y2) - 9;
        if (candidate < maxY) maxY = candidate - 9;
      } else {
        const int32_t candidate = std::max(wall.Y1, wall.Y2) + 9;
        if (candidate > minY) minY = candidate + 9;
      }
    }
  }
  if (minY == -1 || maxY == 30000) GameSystem->FatalError("Out of wall bounds!");
}

bool TScript::IsClearOfObstacles(int32_t x, int32_t y) const {
  for (const TLevelWall& wall : GameLevel->Walls) {
    if (wall.Kind != wkObstacle) continue;
    if (std::min(wall.X1, wall.X2) - 30 < x && x < std::max(wall.X1, wall.X2) + 30 &&
        std::min(wall.Y1, wall.Y2) - 6 < y && y < std::max(wall.Y1, wall.Y2) + 6) {
      return false;
    }
  }
  return true;
}

// Where an enemy without a fixed position enters: just outside the view's left edge (modes 0
// and 5) or right edge (1 and 6), or inside the view (2, 3, 4, 7, 9), at a random depth of the
// walk band, clear of obstacles. The other modes have no place of their own; they are placed as
// mode 0.
void TScript::PlaceEnemy(const TEnemy& enemy, int16_t mode, int16_t& x, int16_t& y) {
  const int32_t cameraX = GameLevel->CameraX;
  const int32_t halfWidth = enemy.HalfWidth;
  int32_t minY = 0, maxY = 0;
  const auto depth = [&]() { return minY + Random(maxY - minY); };
  int32_t px = 0, py = 0;
  switch (mode) {
    case smDrop:
    case smFadeIn:
    case smMaterialise:
    case smDropHigh:
    case smRise:
      // Inside the view: x and y are both drawn again.
      for (int tries = 0; tries < kPlacementTries; ++tries) {
        px = cameraX + halfWidth + Random(320 - 2 * halfWidth);
        GetWalkBand(1, px, minY, maxY);
        py = depth();
        if (IsClearOfObstacles(px, py)) break;
      }
      break;
    default:
      px = mode == smStandToo || mode == smWalkInLeft ? cameraX + 320 + halfWidth : cameraX - halfWidth;
      GetWalkBand(1, px, minY, maxY);
      py = depth();
      for (int tries = 1; tries < kPlacementTries && !IsClearOfObstacles(px, py); ++tries) py = depth();
      break;
  }
  x = To16(px);
  y = To16(py);
}

void TScript::CreateEnemies(const std::string& name, int16_t count, int16_t mode) {
  TLevel& level = *GameLevel;
  TGame& game = *level.Game;
  // Present from now until a sprite loop after this one finds none, even when none is made.
  game.EnemiesPresent = 1;
  level.NoteEnemiesCreated();
  const int16_t saved = PC;
  if (PerPlayer == 1) count = Clamp16(static_cast<int64_t>(count) * game.PlayerCount);

  int block = 0;
  for (int i = level.Events.Low; i <= level.Events.High; ++i) {
    if (level.Events[i].Command == scEnemyBlock && level.Events[i].Name.str() == name) {
      block = i;
      break;
    }
  }
  if (block == 0) {
    GameSystem->FatalError("Enemy Creation for \"" + name + "\" not found!");
  } else {
    PC = static_cast<int16_t>(block);
    Run();  // the block's settings, up to its end
    const TScriptNextEnemy next = NextEnemy;
    if (next.Typus <= 0) {
      GameSystem->FatalError("No Typus defined for \"" + name + "\"!");
    } else if (next.Typus > kLastScriptType) {
      // The sprite kind would be type + 100: no enemy class answers to it.
      std::fprintf(stderr, "script: enemy block \"%s\" names type %d, which is no enemy; nothing created\n",
                   name.c_str(), next.Typus);
    } else {
      for (int n = 0; n < count; ++n) {
        const int16_t slot = level.SpawnSprite(kSlotLowestFree, next.Typus + 100, 0, 0, 0, 0, 0);
        TEnemy* enemy = level.EnemyAt(slot);
        if (enemy == nullptr) continue;
        if (!next.Name.empty()) enemy->Name = next.Name;
        if (next.Score >= 0) enemy->Score = next.Score;
        enemy->DeathEvent = next.DeathEvent;
        enemy->Weapon = next.Weapon;
        int16_t x = next.X, y = next.Y;
        if (next.X < 0) PlaceEnemy(*enemy, mode, x, y);
        enemy->Enter(x, y, mode);
        enemy->BaseReach = enemy->Reach;
        enemy->SetEnergy(next.Energy);
        if (next.Weapon > 0) enemy->SetWeapon(Clamp16(next.Weapon), -1);
        if (next.BossBar != 0) GameScreens().SetBossBar(slot, enemy->Energy, next.Name);
        if (next.FacingLeft >= 0) enemy->MirrorX = next.FacingLeft > 0 ? 1 : 0;
      }
    }
  }
  ResetNextEnemy();
  PC = saved;
}

void SpawnScriptEnemyShot(int16_t shotType, int16_t x, int16_t y, int16_t z, int16_t baseFrame, const std::string& name) {
  TEnemyShot* shot = GameLevel->Spawn<TEnemyShot>(kSlotHighestFree, x, y, z, 0, 0);
  if (shot == nullptr) return;
  if (shotType == estWalker) {
    shot->Setup(shotType, baseFrame, 0, x, y, 0);  // it stands where it is put
    shot->Name = name;
  } else {
    shot->Setup(shotType, baseFrame, 0, 0, 0, 0);
  }
}

void RetargetScriptWalkers(const std::string& name, int16_t dx, int16_t dy) {
  TLevel& level = *GameLevel;
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    TSprite* sprite = level.SpriteAt(slot);
    if (sprite == nullptr || sprite->Kind != skEnemyShot || sprite->Name.str() != name) continue;
    auto* shot = dynamic_cast<TEnemyShot*>(sprite);
    if (shot == nullptr || shot->ShotType != estWalker) continue;
    shot->DX = dx;
    shot->DY = dy;
  }
}
