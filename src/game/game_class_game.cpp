/*
 * Runs the game as a state machine. Each Tick polls the joystick player, handles the one case that
 * State names and then drops the input that counts for a single tick. KeyEvent fills the key flags
 * and the players' controls that later ticks work with. LevelCompleted and GotoLevel only prepare
 * the players and set State; the work of the new state is done by Tick. In several states
 * StateTicks decides when a key is accepted.
 */
#include "game/game_class_game.h"

#include <cstdio>
#include <string>

#include "actors/game_sprites_all.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_class_tables.h"
#include "game/game_screens.h"

namespace {

// Sample numbers are places in the list of sound/wave.ini, counted from 1, so a name inserted
// there shifts the later ones.
constexpr int16_t kSampleMenuMove = 59;
constexpr int16_t kSampleMenuBack = 60;
constexpr int16_t kSampleMenuConfirm = 73;
constexpr int16_t kLevelCompletedTheme = 4;

}  // namespace

TGame::TGame() {
  for (auto& player : Players) player = std::make_unique<TPlayer>(this);
}

TGame::~TGame() = default;

void TGame::NewGame(int16_t difficulty, int16_t playerCount, const std::array<int16_t, 3>& heroTypes) {
  Difficulty = difficulty;
  PlayerCount = playerCount;
  ContinuesLeft = Continues;
  for (int i = 1; i <= Players.Count; ++i) {
    if (i <= playerCount) {
      // Players count from 1 and heroTypes from 0: player 1 takes heroTypes[0].
      Players[i]->Init(heroTypes[static_cast<std::size_t>(i - 1)]);
    } else {
      Players[i]->HeroType = -1;
    }
  }
}

void TGame::RemovePlayer(int16_t player) {
  // Indexing the table with a bad number would throw, so it is tested first.
  if (!Players.InRange(player)) {
    std::fprintf(stderr, "game: player %d does not exist; nobody removed\n", player);
    return;
  }
  Players[player]->HeroType = -1;
  GameScreens().NotePlayerChange();
}

void TGame::LevelCompleted() {
  State = gsLevelCompleted;
  // PlayerCount is stored as given, so the range test keeps the loop inside the table.
  for (int i = 1; i <= PlayerCount && Players.InRange(i); ++i) {
    TPlayer& player = *Players[i];
    if (!player.IsActive()) continue;
    if (THero* hero = GameLevel->HeroAt(player.HeroSlot)) {
      // Energy is restored before it is saved, so the saved value is the restored one.
      hero->RestoreEnergy();
      player.SavedEnergy = hero->Energy;
    }
  }
  StateTicks = 0;
  PlayMusic(kLevelCompletedTheme, 0);
}

// Only asks for the level: its file is read by a Tick that finds State at gsLoadLevel. The old
// number must go to PreviousLevel before it is overwritten.
void TGame::GotoLevel(int16_t level) {
  BeforeLevelChange();
  PreviousLevel = LevelNumber;
  LevelNumber = level;
  State = gsLoadLevel;
  for (int i = 1; i <= PlayerCount && Players.InRange(i); ++i) {
    if (Players[i]->IsActive()) Players[i]->SaveHeroEnergy();
  }
}

// The sprites are drawn between the two level layers, so layer 1 comes over them.
void TGame::DrawWorld() {
  TGameScreens& screens = GameScreens();
  screens.DrawLevelLayer(0);
  screens.DrawSprites();
  screens.DrawLevelLayer(1);
}

// Tells whether the level handles Escape itself. A named event gives true even when the script has
// no such label and nothing runs, so gsPlay then opens no quit question.
bool TGame::RunEscapeEvent() {
  TLevel& level = *GameLevel;
  if (level.Attributes.EscapeEvent.empty()) return false;
  if (level.Script.FindLabel(level.Attributes.EscapeEvent) != -1) level.Script.Run();
  return true;
}

void TGame::Tick() {
  TLevel& level = *GameLevel;
  TGameScreens& screens = GameScreens();
  const int16_t joystickPlayer = GameSystem != nullptr ? GameSystem->JoystickPlayer : 0;

  if (joystickPlayer > 0 && Players.InRange(joystickPlayer) && Players[joystickPlayer]->IsActive()) {
    Players[joystickPlayer]->PollJoystick();
  }

  switch (State) {
    case gsPlay:
      // Everything is moved before it is drawn, so the picture shows this tick's positions. The
      // other states that draw the world skip the sprite update, which holds the sprites still.
      level.Script.UpdateWait();
      level.UpdateSprites();
      screens.UpdateCamera();
      level.UpdateBackgroundScreen();
      if (level.Attributes.BackgroundsMoving != 0) level.MoveBackgrounds();
      DrawWorld();
      if (screens.ShakeCount() > 0) screens.ApplyShake();
      screens.DrawHud();
      if (KeyPause != 0) {
        State = gsPaused;
        StateTicks = 0;
      }
      // Escape comes after Pause: pressed together, the quit question wins.
      if (KeyEscape != 0 && !RunEscapeEvent()) {
        State = gsQuitQuestion;
        StateTicks = 0;
        screens.SetMenuItem(2);  // the question opens on "no"
      }
      break;

    case gsPaused:
      DrawWorld();
      screens.DrawHud();
      screens.DrawPause();
      // Pause is taken only while the count is 5; the jump to 100 closes that window.
      if (StateTicks == 5 && KeyPause != 0) StateTicks = 100;
      break;

    case gsLoadLevel: {
      screens.DarkenScreen();
      // Level 12 is read from "12.lvl" in the data folder.
      const std::string path = GameSystem->Paths.Data + std::to_string(LevelNumber) + ".lvl";
      if (GameSystem->CheckFile(path)) GameSystem->LoadLevel(path);
      break;
    }

    case gsLevelCompleted:
      DrawWorld();
      StateTicks = static_cast<int16_t>(StateTicks + 1);
      screens.DrawLevelCompleted();
      screens.DrawHud();
      if (StateTicks > 100 && KeyConfirm != 0) {
        // State is set before the script runs, so a state chosen by the script, such as a load
        // through GotoLevel, is not overwritten.
        State = gsPlay;
        level.Script.Run();  // the script goes on after its level-completed command
      }
      break;

    case gsTextMessage:
      DrawWorld();
      screens.DrawHud();
      screens.DrawMessageBox();
      if (StateTicks == 5 && KeyConfirm != 0) StateTicks = 100;
      if (KeyEscape != 0) RunEscapeEvent();
      break;

    case gsVideo:
      // CheckVideo stands first so that it is called on every tick of this state, with or without
      // Escape.
      if (screens.CheckVideo() && KeyEscape != 0) screens.EndVideo();
      break;

    case gsMenu:
      screens.DrawMenu();
      break;

    case gsQuitQuestion:
      DrawWorld();
      screens.DrawHud();
      screens.DrawQuitDialog();
      if (StateTicks == 5) {
        // Up is handled before Down: with both pressed on item 2 the choice goes to 1 and back to
        // 2.
        if (KeyUp != 0 && screens.MenuItem() == 2) {
          screens.SetMenuItem(1);
          PlaySound(kSampleMenuMove);
        }
        if (KeyDown != 0 && screens.MenuItem() == 1) {
          screens.SetMenuItem(2);
          PlaySound(kSampleMenuMove);
        }
        if (KeyConfirm != 0) {
          StateTicks = 100;
          PlaySound(kSampleMenuConfirm);
        }
        // Escape comes after confirm, so when both are pressed the answer is item 2, "no".
        if (KeyEscape != 0) {
          StateTicks = 100;
          screens.SetMenuItem(2);
          PlaySound(kSampleMenuBack);
        }
      }
      break;

    case gsGameOver:
      DrawWorld();
      screens.DrawHud();
      screens.DrawGameOver();
      if (StateTicks == 5 && (KeyConfirm != 0 || KeyEscape != 0)) StateTicks = 100;
      break;

    case gsLevelTitle:
      screens.UpdateCamera();
      DrawWorld();
      screens.DrawHud();
      screens.DrawLevelTitle();
      // A confirm at count 40 jumps to 70. From 70 on it is ignored, as it would set the count
      // back.
      if (StateTicks >= 5 && StateTicks <= 69 && KeyConfirm != 0) StateTicks = 70;
      // This case began with State at gsLevelTitle, so gsPlay here means that a call above has
      // just ended the title; the script starts on that very tick.
      if (State == gsPlay) level.Script.Run();
      break;

    case gsStory:
      screens.DrawStory();
      if (KeyConfirm != 0 || KeyEscape != 0) screens.EndStory();
      break;

    default:
      break;
  }

  // KeyEvent sets KeyPause on key-down and ignores the key-up, so a short press between two ticks
  // is not lost and counts for one tick.
  KeyPause = 0;
  if (KeyEscape != 0 && EscapeQuits != 0 && GameSystem != nullptr) GameSystem->QuitRequested = 1;
  ClearJoystickMenuKeys();
}

void TGame::KeyEvent(uint16_t key, uint8_t down) {
  const uint8_t isDown = down != 0 ? 1 : 0;
  switch (key) {
    case vkReturn: KeyConfirm = isDown; break;
    case vkPause: if (isDown) KeyPause = 1; break;
    case vkEscape: KeyEscape = isDown; break;
    case vkLeft: KeyLeft = isDown; break;
    case vkUp: KeyUp = isDown; break;
    case vkRight: KeyRight = isDown; break;
    case vkDown: KeyDown = isDown; break;
    case vkScreenshot: if (isDown) GameScreens().SaveScreenshot(); break;
    default: break;
  }

  const int16_t joystickPlayer = GameSystem != nullptr ? GameSystem->JoystickPlayer : 0;
  // The joystick player takes no keyboard input. A JoystickPlayer of 0 excludes nobody, as players
  // count from 1.
  auto keyboardPlayer = [&](int i) { return i != joystickPlayer && Players[i]->IsActive(); };
  const int32_t code = key;

  // A player's first button also confirms on the screens.
  for (int i = 1; i <= Players.Count; ++i) {
    // This stands before the control test, so the button still confirms while control is disabled.
    if (keyboardPlayer(i) && Players[i]->ButtonKeys[1] == code) KeyConfirm = isDown;
  }
  // Without control a key-down goes no further; key-ups always do, so no button stays held.
  if (ControlEnabled == 0 && isDown) return;

  for (int i = 1; i <= Players.Count; ++i) {
    if (!keyboardPlayer(i)) continue;
    TPlayer& player = *Players[i];
    // ButtonEvent runs before the directions and Held are updated, so during the call they still
    // show the state before this key event.
    for (int b = 1; b <= 3; ++b) {
      if (player.ButtonKeys[b] == code) player.ButtonEvent(b, isDown != 0);
    }
    if (player.DirectionKeys[1] == code) player.Left = isDown;
    if (player.DirectionKeys[2] == code) player.Right = isDown;
    if (player.DirectionKeys[3] == code) player.Up = isDown;
    if (player.DirectionKeys[4] == code) player.Down = isDown;
    for (int b = 1; b <= 3; ++b) {
      if (player.ButtonKeys[b] == code) player.Held[b] = isDown;
    }
  }
}

void TGame::ClearJoystickMenuKeys() {
  // With a joystick player set, these keys last one tick and must be set again before the next;
  // KeyEscape is not among them.
  if (GameSystem == nullptr || GameSystem->JoystickPlayer <= 0) return;
  KeyConfirm = 0;
  KeyLeft = 0;
  KeyRight = 0;
  KeyUp = 0;
  KeyDown = 0;
}

int32_t TGame::EnemyBaseEnergy(int16_t enemyType) { return FindEnemyBaseEnergy(enemyType); }

// A weapon without a table row gives -1, here and in the three lookups below, so callers must test
// for it before calculating with the result.
int32_t TGame::WeaponDamage(int16_t weapon) {
  const TWeaponRow* row = FindWeaponRow(weapon);
  return row != nullptr ? row->Damage : -1;
}

int32_t TGame::WeaponReach(int16_t weapon) {
  const TWeaponRow* row = FindWeaponRow(weapon);
  return row != nullptr ? row->Reach : -1;
}

int32_t TGame::WeaponSound(int16_t weapon) {
  const TWeaponRow* row = FindWeaponRow(weapon);
  return row != nullptr ? row->Sound : -1;
}

int32_t TGame::WeaponMaxAmmo(int16_t weapon) {
  const TWeaponRow* row = FindWeaponRow(weapon);
  return row != nullptr ? row->MaxAmmo : -1;
}
