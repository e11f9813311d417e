/*
 * Runs the level script, a table of numbered entries that each hold a command, a name and up to
 * three numbers. Start runs the start-up blocks; Run then steps through the entries from PC, and
 * Execute carries out one entry and says whether the run stops there. A stopping command may set a
 * wait, which UpdateWait tests each time it is called, going on from PC once it is met.
 * OnEnemyKilled runs an enemy's death event in between and puts PC back afterwards. PC, the wait
 * mode and counter, KillCount and NextEnemy are the state these share, and GameLevel must be set
 * before any of it runs.
 */
#include "game/game_script.h"

#include <cstdarg>
#include <cstdio>

#include "actors/game_sprites_items.h"
#include "actors/game_sprites_all.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_screens.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"

namespace {

// As a value of PC this means that the run went off the end of the table, while -1 means that
// there is no entry to run. Run returns at once on either.
constexpr int kPastLastEntry = FixedTable<TLevelEvent, 300>::High + 1;  // 301

// A script value the game cannot use is left alone and noted on standard error.
void Ignored(int index, int command, const char* format, ...) {
  std::fprintf(stderr, "script: entry %d, command %d: ", index, command);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

TLevel& Level() { return *GameLevel; }

// Players 1 .. PlayerCount that exist in the player table.
template <typename F>
void ForEachActivePlayer(F&& f) {
  TGame& game = Game();
  for (int i = game.Players.Low; i <= game.PlayerCount && i <= game.Players.High; ++i) {
    TPlayer& player = *game.Players[i];
    if (player.IsActive()) f(player);
  }
}

template <typename F>
void ForEachSprite(F&& f) {
  TLevel& level = Level();
  // Each slot is looked up only when the walk reaches it, so changes that f makes to later slots
  // are seen.
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    if (TSprite* sprite = level.SpriteAt(slot)) f(*sprite, slot);
  }
}

// Backgrounds named so among the shown ones.
template <typename F>
void ForEachNamedBackground(const std::string& name, F&& f) {
  TLevel& level = Level();
  for (int i = level.Backgrounds.Low; i <= level.Backgrounds.High; ++i) {
    TLevelBackground& background = level.Backgrounds[i];
    if (background.Image > 0 && background.Name.str() == name) f(background, i);
  }
}

template <typename F>
void ForEachNamedWall(const std::string& name, F&& f) {
  for (TLevelWall& wall : Level().Walls) {
    if (wall.Kind > 0 && wall.Name.str() == name) f(wall);
  }
}

// Sprites of kind above 0 named so.
template <typename F>
void ForEachNamedSprite(const std::string& name, F&& f) {
  ForEachSprite([&](TSprite& sprite, int slot) {
    if (sprite.Kind > 0 && sprite.Name.str() == name) f(sprite, slot);
  });
}

// The waits for heroes look at every sprite of kinds 1 to 9, not only the three heroes.
bool IsHeroLikeKind(int32_t kind) { return kind >= 1 && kind <= 9; }

// The bonus item that contents code c gives, as a container's contents do.
int16_t ContentsItem(int16_t c) {
  // Three code ranges map to three item ranges: 1 to 20 stay as they are, 21 to 40 become 1001 to
  // 1020, and 41 to 60 become 1101 to 1120. Any other code gives 0.
  if (c >= 1 && c <= 20) return c;
  if (c >= 21 && c <= 40) return static_cast<int16_t>(c + 980);
  if (c >= 41 && c <= 60) return static_cast<int16_t>(c + 1060);
  return 0;
}

// Both ends are included, so 0 and kMaxTiles pass.
bool IsTileNumber(int32_t tile) { return tile >= 0 && tile <= kMaxTiles; }

}  // namespace

void TScript::Start() {
  // The enemy art, the enemy settings and the wait are set up before the first entry runs, because
  // a start-up block may itself create enemies or set a wait that must last.
  PreloadScriptEnemyArt();
  ResetNextEnemy();
  SetWait(wmNone, 0);
  PC = -1;
  // Whether a label was found is kept apart from PC: a start-up run that ends at a missing
  // label leaves PC at -1, which is its own error, not a missing start-up label.
  bool found = false;
  for (int i = 1; i <= GameLevel->Events.Count; ++i) {
    const TLevelEvent& entry = GameLevel->Events[i];
    // The search does not end at the first match: if several labels have this name, each block is
    // run in table order, and PC is left where the last one stopped.
    if (entry.Command == scLabel && entry.Name.str() == "_STARTUP") {
      found = true;
      PC = static_cast<int16_t>(i);
      Run();
    }
  }
  if (!found) GameSystem->FatalError("No StartUp Event found!");
}

void TScript::SetWait(uint8_t mode, int16_t counter) {
  WaitMode = mode;
  WaitCounter = counter;
}

// Returns the first label of that name and also moves PC to it. A missing label sets PC to -1 and
// reports a fatal error.
int16_t TScript::FindLabel(const std::string& name) {
  for (int i = 1; i <= GameLevel->Events.Count; ++i) {
    const TLevelEvent& entry = GameLevel->Events[i];
    if (entry.Command == scLabel && entry.Name.str() == name) {
      PC = static_cast<int16_t>(i);
      return PC;
    }
  }
  PC = -1;
  GameSystem->FatalError("Event " + name + " not found!");
  return -1;
}

// Finds the first end-if or else marker after index. Markers are not paired with their conditions,
// so the nearest one counts whichever condition it was written for. Run goes on after the entry
// returned: a false condition at 10 with a marker at 14 continues at 15.
int16_t TScript::SkipToElse(int16_t index) const {
  const auto& events = GameLevel->Events;
  for (int i = index + 1; i <= events.High; ++i) {
    if (i < events.Low) continue;
    const int16_t command = events[i].Command;
    if (command == scEndIf || command == scElse) return static_cast<int16_t>(i);
  }
  return kPastLastEntry;
}

int16_t TScript::FindSpriteByKind(int32_t kind) const {
  TLevel& level = Level();
  // The search runs downwards, so of several sprites of one kind the one in the highest slot is
  // taken. A result of 0 means that none was found.
  for (int slot = level.Sprites.High; slot >= level.Sprites.Low; --slot) {
    const TSprite* sprite = level.SpriteAt(slot);
    if (sprite != nullptr && sprite->Kind == kind) return static_cast<int16_t>(slot);
  }
  return 0;
}

int16_t TScript::NextActivePlayer(int16_t player) const {
  TGame& game = Game();
  auto active = [&](int p) { return game.Players.InRange(p) && game.Players[p]->IsActive(); };
  int p = player;
  // Starts with the given player and wraps round after PlayerCount. With two players and player 2
  // inactive, 2 moves on to 3, which is above 2 and becomes 1. After four steps the search gives
  // up, so the result may still be inactive and callers have to check it.
  for (int steps = 0; !active(p) && steps < 4; ++steps) p = p + 1 > game.PlayerCount ? 1 : p + 1;
  return static_cast<int16_t>(p);
}

THero* TScript::HeroOfPlayer(int16_t player, int16_t command) {
  TGame& game = Game();
  if (!game.Players.InRange(player)) {
    Ignored(PC, command, "player %d does not exist", player);
    return nullptr;
  }
  const int16_t p = NextActivePlayer(player);
  // The player asked for is replaced by the next active one; nullptr comes back when none was
  // found.
  if (!game.Players.InRange(p) || !game.Players[p]->IsActive()) return nullptr;
  return Level().HeroAt(game.Players[p]->HeroSlot);
}

void TScript::PlayHeroSequence(int32_t kind, int16_t n) {
  THero* hero = Level().HeroAt(FindSpriteByKind(kind));
  if (hero == nullptr) return;
  if (n > 0) {
    // The sequence number is scaled into the state's second argument: n = 3 gives 301. An n of 0
    // or below, such as the -1 from command 52, puts the hero back to standing.
    hero->SetState(hsSequence, n * 100 + 1);
  } else {
    hero->SetState(hsStand, 0);
  }
}

// The script fills NextEnemy one field at a time through commands 15 to 20, 60, 64 and 70; this
// puts every field back to its default.
void TScript::ResetNextEnemy() { NextEnemy = TScriptNextEnemy{}; }

bool TScript::AnyEnemyAlive() const {
  bool alive = false;
  ForEachSprite([&](TSprite& sprite, int slot) {
    const TEnemy* enemy = Level().EnemyAt(slot);
    // Enemies with a type of 9999 or more do not count, so they cannot hold up a wait for kills.
    if (sprite.IsEnemy() && enemy != nullptr && enemy->EnemyType < 9999) alive = true;
  });
  return alive;
}

void TScript::OnEnemyKilled(int32_t slot) {
  // A death event runs through the same PC as the main script, so the main script's place is kept
  // here and restored at the end. The wait is not saved: one that the death event sets stays in
  // force, and when it is met the main script goes on from the restored place.
  const int16_t saved = PC;
  if (TEnemy* enemy = Level().EnemyAt(slot); enemy != nullptr && enemy->DeathEvent > 0) {
    PC = enemy->DeathEvent;
    Run();
  }
  // Tested after the death event has run, so a kill wait which that event sets already counts this
  // kill: a wait for 3 stands at 2 when this method returns.
  if (WaitMode == wmKills) {
    if (KillCount > 0) KillCount = static_cast<int16_t>(KillCount - 1);
    if (!AnyEnemyAlive()) KillCount = 0;
  }
  PC = saved;
}

void TScript::Run() {
  const auto& events = GameLevel->Events;
  int i = PC;
  if (i == -1 || i == kPastLastEntry) return;  // nothing to run, or a run that ended past the end
  for (int executed = 0;; ++executed) {
    if (!events.InRange(i)) {
      // A jump beyond the table (a death event from a definition, or the end of the table
      // reached without a stop) ends the run.
      if (i != kPastLastEntry) std::fprintf(stderr, "script: entry %d does not exist; the run ends\n", i);
      PC = kPastLastEntry;
      return;
    }
    // Guards against a script that jumps in a circle without reaching a stopping command, which
    // would otherwise hang the game. The message is printed once per script object state, as
    // overrunReported_ stays set.
    if (executed >= kMaxEntriesPerRun) {
      if (!overrunReported_) {
        std::fprintf(stderr, "script: %d entries run without a stop (at entry %d); the run ends here\n",
                     kMaxEntriesPerRun, i);
        overrunReported_ = true;
      }
      PC = static_cast<int16_t>(i);
      return;
    }
    // Execute changes next only for a jump or a skip; left alone, it leads to the following entry.
    int next = i;
    PC = static_cast<int16_t>(i);  // the entry being executed, for the log lines
    const bool stops = Execute(static_cast<int16_t>(i), next);
    if (next < 0) {  // a jump to a label that is missing: nothing more runs
      PC = -1;
      return;
    }
    if (next == kPastLastEntry) {  // a skip that found no end-if or else marker
      std::fprintf(stderr, "script: entry %d: no end-if or else marker follows it; the run ends\n", i);
      PC = kPastLastEntry;
      return;
    }
    i = next + 1;
    if (stops) {
      // PC is left on the entry after the stopping one, which is where the next Run begins. A stop
      // at entry 300 leaves 301, and the next Run then returns at once.
      PC = static_cast<int16_t>(i > kPastLastEntry ? kPastLastEntry : i);
      return;
    }
  }
}

// Carries out one entry. The result is true when the run must stop after it, and next receives the
// entry after which the run goes on.
bool TScript::Execute(int16_t index, int& next) {
  TLevel& level = Level();
  TGame& game = Game();
  const TLevelEvent entry = level.Events[index];  // a copy: the commands may change the table's neighbours
  const std::string& name = entry.Name.str();
  const int16_t p1 = entry.P1, p2 = entry.P2, p3 = entry.P3;
  const int16_t command = entry.Command;
  // A condition that holds simply falls through to the next entry; one that fails skips past the
  // nearest marker.
  auto condition = [&](bool holds) {
    if (!holds) next = SkipToElse(index);
  };

  switch (command) {
    case 8:
      CreateEnemies(name, p2, p3);
      return false;
    case 9:
      // The counter of 1 only marks the wait as open; UpdateWait sets it to 0 when the condition
      // is met.
      SetWait(wmNoEnemies, 1);
      return true;
    case 10:
      SetWait(wmKills, p1);
      // The kill wait is decided by KillCount, which OnEnemyKilled counts down, and not by the
      // wait counter.
      KillCount = p1;
      return true;
    case 11:
      SetWait(wmTicks, p1);
      return true;
    case 12:
      if (p1 < 1) {
        game.StopMusic();
      } else {
        game.PlayMusic(p1, 1);
      }
      return false;
    case 13:
      game.LevelCompleted();
      return true;
    case 14: {
      const int16_t label = FindLabel(name);
      // The label entry itself is passed over: a label at 40 makes the run go on at 41.
      next = label;  // -1 ends the run
      return false;
    }
    case 15: NextEnemy.Typus = p1; return false;
    case 16: NextEnemy.BossBar = 1; return false;
    case 17: NextEnemy.Name = name; return false;
    case 18:
      NextEnemy.X = p1;
      NextEnemy.Y = p2;
      return false;
    case 19: NextEnemy.Score = p1; return false;
    case 20: NextEnemy.Weapon = p1; return false;
    case 21:
      level.CameraMinX = p1;
      level.CameraMaxX = p2;
      return false;
    case 22:
      level.CameraMinY = p1;
      level.CameraMaxY = p2;
      return false;
    case 23:
      ForEachActivePlayer([&](TPlayer& player) { player.AddScore(p1); });
      return false;
    case 24:
      ForEachNamedBackground(name, [&](TLevelBackground&, int i) { level.HideBackground(i); });
      return false;
    case 25:
      if (p1 > kMaxTiles) {
        Ignored(index, command, "tile %d is beyond the tile table", p1);
        return false;
      }
      // An image of 0 or below takes the background out of the search by name, so later commands
      // can no longer reach it by its name.
      ForEachNamedBackground(name, [&](TLevelBackground& b, int) { b.Image = p1; });
      return false;
    case 26: ForEachNamedBackground(name, [&](TLevelBackground& b, int) { b.Layer = p1; }); return false;
    case 27: ForEachNamedBackground(name, [&](TLevelBackground& b, int) { b.Animation = p1; }); return false;
    case 28: level.ScrollLockX = p1; return false;
    case 29: level.ScrollLockY = p1; return false;
    case 30:
      if (TSprite* sprite = level.SpriteAt(FindSpriteByKind(p1))) {
        sprite->X = p2;
        sprite->Y = p3;
      }
      return false;
    case 31: {
      bool any = false;
      ForEachActivePlayer([&](TPlayer& player) { any = any || player.HeroType == p1; });
      condition(any);
      return false;
    }
    case 32: condition(game.PlayerCount == p1); return false;
    case 34:
    case 67:
    case 68:
      game.ShowTextMessage(name, command == 34 ? 2 : command == 67 ? 1 : 0, p1);
      SetWait(wmMessageClosed, 1);
      return true;
    case 35:
      game.ControlEnabled = 0;
      ForEachActivePlayer([&](TPlayer& player) {
        if (THero* hero = level.HeroAt(player.HeroSlot)) {
          // The life is taken before SetState, so that standing is the last state set here
          // whatever LoseLife does to the hero.
          if (hero->Energy < 1) hero->LoseLife();
          hero->SetState(hsStand, 0);
          hero->Z = 0;
        }
        // Done outside the hero test, so pressed input is also cleared for an active player
        // without a hero.
        player.ClearPressed();
      });
      return false;
    case 36: game.ControlEnabled = 1; return false;
    case 37:
    case 38: {
      // Command 37 names a player and falls back to the next active one, while 38 names a sprite
      // kind. Command 48 can then wait for the walk to end.
      THero* hero = command == 37 ? HeroOfPlayer(p1, command) : level.HeroAt(FindSpriteByKind(p1));
      if (hero != nullptr) {
        hero->SetState(hsWalk, 0);
        hero->Z = 0;
        hero->TargetX = p2;
        hero->TargetY = p3;
      }
      return false;
    }
    case 39: {
      // The hero is spawned only if no sprite of that kind exists. The second search finds either
      // the old or the new one, so both end up at the given position.
      if (FindSpriteByKind(p1) == 0) level.SpawnHero(-1, p1, p2, p3);
      if (TSprite* sprite = level.SpriteAt(FindSpriteByKind(p1))) {
        sprite->X = p2;
        sprite->Y = p3;
      }
      return false;
    }
    case 40: condition(game.Difficulty >= p1); return false;
    case 41: ForEachNamedWall(name, [](TLevelWall& w) { w.Solid = 1; }); return false;
    case 42: ForEachNamedWall(name, [](TLevelWall& w) { w.Solid = 0; }); return false;
    case 43:
      level.PanSpeedX = p1;
      level.PanSpeedY = p2;
      return false;
    case 44:
      // With both limits equal to the camera position, the allowed range shrinks to one point. The
      // cmPlaced mode set below also meets the wait for the end of a pan.
      level.CameraMinX = level.CameraMaxX = level.CameraX = p1;
      level.CameraMinY = level.CameraMaxY = level.CameraY = p2;
      level.CameraMode = cmPlaced;
      return false;
    case 45:
      if (!game.SampleHandles.InRange(p1)) {
        Ignored(index, command, "sample %d does not exist", p1);
        return false;
      }
      game.PlaySound(p1);
      return false;
    case 46:
    case 47:
      ForEachNamedSprite(name, [&](TSprite& sprite, int slot) {
        // Other sprites may have the same name, so the kind is checked before the slot is treated
        // as an event line.
        if (sprite.Kind != skEventLine) return;
        if (TEventLine* line = level.SpriteAs<TEventLine>(slot)) line->Armed = command == 46 ? 1 : 0;
      });
      return false;
    case 48: SetWait(wmNoHeroWalking, 1); return true;
    case 49: SetWait(wmHeroesInView, 1); return true;
    case 50: SetWait(wmNoHeroVisible, 1); return true;
    case 51: PlayHeroSequence(p1, p2); return false;
    case 52: PlayHeroSequence(p1, -1); return false;
    case 53: game.GotoLevel(p1); return true;
    case 54: GameScreens().ShowGoMessage(p1); return false;
    case 55: condition(Random(p1 + 1) == p2); return false;
    case 56: next = SkipToElse(index); return false;
    case 57: ForEachNamedSprite(name, [](TSprite& sprite, int) { sprite.Remove(); }); return false;
    case 58: PerPlayer = p1; return false;
    case 59:
    case 82:
      ForEachSprite([&](TSprite& sprite, int slot) {
        if (!sprite.IsEnemy()) return;
        // Command 59 hits every enemy whose kind is below skContainer, whatever its name; 82 goes
        // by name alone, whatever the kind.
        if (command == 59 ? sprite.Kind >= skContainer : sprite.Name.str() != name) return;
        if (TEnemy* enemy = level.EnemyAt(slot)) enemy->TakeHit(9999, 1, 0, 0);
      });
      return false;
    case 60: NextEnemy.Energy = p1; return false;
    case 61: game.LevelBonus = p1; return false;
    case 62:
      // ArtSystem is called directly here and not through GameScreens(), so the null test has to
      // be made on the spot.
      if (ArtSystem != nullptr) ArtSystem->ShakeScreen(p1);
      return false;
    case 63:
      if (!IsTileNumber(p1)) {
        Ignored(index, command, "tile %d is outside the tile table", p1);
        return false;
      }
      ForEachNamedSprite(name, [&](TSprite& sprite, int slot) {
        if (sprite.Kind != skPatternSprite) return;
        if (TPatternSprite* pattern = level.SpriteAs<TPatternSprite>(slot)) pattern->BaseFrame = p1;
      });
      return false;
    case 64: NextEnemy.FacingLeft = p1; return false;
    case 65:
      level.PanTargetX = p1;
      level.PanTargetY = p2;
      // Command 66 waits for the mode to change from this one to cmPlaced.
      level.CameraMode = cmPanToTarget;
      return false;
    case 66: SetWait(wmPanEnded, 1); return true;
    case 69: condition(game.PlayerCount >= p1); return false;
    case 70:
      // Searches from the end, so the last label of that name is taken, where FindLabel takes the
      // first. If there is none, DeathEvent keeps its value and no error is raised.
      for (int i = level.Events.High; i >= level.Events.Low; --i) {
        if (level.Events[i].Command == scLabel && level.Events[i].Name.str() == name) {
          NextEnemy.DeathEvent = static_cast<int16_t>(i);
          break;
        }
      }
      return false;
    // Stops without setting a wait. While WaitMode is wmNone, UpdateWait does not resume the
    // script, so the block ends here.
    case scEndOfBlock: return true;
    case 72:
      if (TSprite* sprite = level.SpriteAt(FindSpriteByKind(p1))) sprite->MirrorX = p2 != 0 ? 1 : 0;
      return false;
    case 73: {
      if (!game.Players.InRange(p1)) {
        Ignored(index, command, "player %d does not exist", p1);
        return false;
      }
      const int16_t p = NextActivePlayer(p1);
      // The player's hero type serves as the sprite kind to search for.
      if (game.Players.InRange(p)) PlayHeroSequence(game.Players[p]->HeroType, p2);
      return false;
    }
    case 74: {
      const int16_t slot = level.SpawnSprite(0, skBonusItem, p2, p3, 25, 0, 0);
      if (TBonusItem* item = level.SpriteAs<TBonusItem>(slot)) item->Setup(ContentsItem(p1), -1, 1, 1);
      return false;
    }
    case 75: GameScreens().NoteSceneChange(); return false;
    case 76: level.Attributes.Environment = p1; return false;
    case 77:
    case 78:
      ForEachNamedBackground(name, [&](TLevelBackground& b, int) {
        if (command == 77) {
          b.X = p1;
          b.Y = p2;
        } else {
          b.VX = p1;
          b.VY = p2;
        }
      });
      // Set for both commands, and even when no background has the name. Command 79 clears the
      // speeds but leaves this flag on.
      level.Attributes.BackgroundsMoving = 1;
      return false;
    case 79:
      ForEachNamedBackground(name, [](TLevelBackground& b, int) { b.VX = b.VY = 0; });
      return false;
    case 80:
      ForEachNamedBackground(name, [&](TLevelBackground& b, int i) {
        bool found = false;
        int16_t leftmost = 0;
        for (int j = level.Backgrounds.Low; j <= level.Backgrounds.High; ++j) {
          const TLevelBackground& other = level.Backgrounds[j];
          // Only shown backgrounds at the same height count, and the one being moved is left out.
          if (j == i || other.Image <= 0 || other.Y != b.Y) continue;
          if (!found || other.X < leftmost) leftmost = other.X;
          found = true;
        }
        // Puts the background directly to the left of the leftmost other one: with others at 0 and
        // 320 and a width of 320, X becomes -320. If several have the name they are placed in
        // table order, each seeing where the earlier ones went. With no other in the row it stays
        // put.
        if (found) b.X = static_cast<int16_t>(leftmost - GameScreens().Tile(b.Image).W);
      });
      return false;
    case 81: ForEachNamedBackground(name, [&](TLevelBackground& b, int) { b.Wrap = p1; }); return false;
    case 83:
      if (THero* hero = HeroOfPlayer(p1, command)) {
        hero->X = p2;
        hero->Y = p3;
      }
      return false;
    case 84:
      if (!IsTileNumber(p3)) {
        Ignored(index, command, "tile %d is outside the tile table", p3);
        return false;
      }
      SpawnScriptEnemyShot(12, p1, p2, 200, p3, "");
      return false;
    case 86:
    case 87:
      if (!IsTileNumber(p3)) {
        Ignored(index, command, "tile %d is outside the tile table", p3);
        return false;
      }
      SpawnScriptEnemyShot(command == 86 ? 18 : 19, p1, p2, 0, p3, command == 87 ? name : std::string());
      return false;
    case 85:
      if (ArtSystem != nullptr) ArtSystem->PlayVideo(GameSystem->Paths.Video + "outro." + "avi", 2);
      return true;
    case 88:
      ForEachNamedSprite(name, [&](TSprite& sprite, int) { sprite.MirrorX = p1 != 0 ? 1 : 0; });
      return false;
    case 89: RetargetScriptWalkers(name, p1, p2); return false;
    case 90:
      ForEachNamedSprite(name, [&](TSprite& sprite, int) {
        sprite.X = p1;
        sprite.Y = p2;
      });
      return false;
    case 91: GameScreens().NotePlayerChange(); return false;
    case 92:
      game.State = gsLevelTitle;
      game.StateTicks = 0;
      return true;
    case 93: level.Attributes.EscapeEvent = name; return false;
    case 94: SetWait(wmTickCycle, 1); return true;
    case 95: {
      int64_t tally = 0;
      // The combo tallies of all active players are added together in 64 bits before the
      // comparison.
      ForEachActivePlayer([&](TPlayer& player) { tally += player.ComboTally; });
      condition(tally >= p1);
      return false;
    }
    case 96: condition(game.PreviousLevel == p1); return false;
    default:
      return false;  // labels, markers and unused codes do nothing
  }
}

bool TScript::WaitConditionMet() {
  TLevel& level = Level();
  TGame& game = Game();
  switch (WaitMode) {
    case wmNoEnemies: return game.EnemiesPresent == 0;
    // Kills can only be counted down to 0; a count given below 0 is met as 0 is. Enemies
    // that leave without a kill (removed by the script, drifting off, blowing themselves up)
    // end the wait too once none is left.
    case wmKills: return KillCount <= 0 || !AnyEnemyAlive();
    case wmMessageClosed: return game.State == gsPlay;
    case wmPanEnded: return level.CameraMode == cmPlaced;
    case wmTickCycle: return level.TickCycle == 1;
    default: break;
  }
  // Modes 5 to 7 look at every hero-like sprite (kinds 1 to 9).
  bool blocking = false;
  // One blocking sprite is enough to keep the wait open, and with no hero-like sprite at all the
  // wait is met.
  ForEachSprite([&](TSprite& sprite, int slot) {
    if (!IsHeroLikeKind(sprite.Kind)) return;
    switch (WaitMode) {
      case wmNoHeroWalking: {
        const THero* hero = level.HeroAt(slot);
        if (hero != nullptr && hero->State == hsWalk) blocking = true;
        break;
      }
      case wmHeroesInView:
        // The view is 320 by 240 with its edges included: with the camera at X 100, positions 100
        // to 420 are in view.
        if (sprite.X < level.CameraX || sprite.X > level.CameraX + 320 || sprite.Y < level.CameraY ||
            sprite.Y > level.CameraY + 240) {
          blocking = true;
        }
        break;
      case wmNoHeroVisible:
        if (sprite.IsVisible()) blocking = true;
        break;
      default:
        break;
    }
  });
  return !blocking;
}

void TScript::UpdateWait() {
  if (WaitMode == wmNone) return;
  if (WaitMode == wmTicks) {
    // A wait of 0 ticks or fewer ends on the next tick.
    WaitCounter = WaitCounter > 1 ? static_cast<int16_t>(WaitCounter - 1) : 0;
  } else if (WaitMode >= wmNoHeroWalking && WaitMode <= wmNoHeroVisible) {
    // The counter is written anew on each call, so these waits depend only on what holds now.
    WaitCounter = WaitConditionMet() ? 0 : 1;
  } else if (WaitMode > wmTickCycle || WaitConditionMet()) {
    // Modes above wmTickCycle have no condition to test and end at once, so an unknown mode cannot
    // hold the script for good.
    WaitCounter = 0;
  }
  if (WaitCounter == 0) {
    // The wait is cleared before Run, since the entries that follow may set a new one, which
    // clearing afterwards would wipe out.
    SetWait(wmNone, 0);
    Run();
  }
}
