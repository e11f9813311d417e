// The videos: the title and outro videos play in the video panel over the whole screen, through
// the platform's media player, which shows its frames between the ticks. Meanwhile FrameActive
// is 0, so the ticks neither clear nor swap the GL picture over the video.
#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_artsystem.h"
#include "platform/media_player.h"

TArtSystem::~TArtSystem() {
  // A video still on at the end is stopped while the GL context it draws with still exists.
  if (FrameActive == 0) {
    platform::MediaPlayer& player = platform::Media();
    player.Stop();
    player.Hide();
  }
}

void TArtSystem::PlayVideo(const std::string& path, int16_t afterVideo) {
  // A missing file has raised the fatal error: nothing is shown or played, the game ends.
  if (GameSystem == nullptr || GameLevel == nullptr || !GameSystem->OpenVideo(path)) return;
  TLevel& level = *GameLevel;
  platform::MediaPlayer& player = platform::Media();
  void* window = nullptr;
  if (Form1 != nullptr) {
    Form1->PanelVideo = TPanel{0, 0, level.ScreenWidth, level.ScreenHeight, 0x000000, true};
    window = Form1->Window.NativeHandle();
  }
  player.SetDisplay(window, 0, 0, level.ScreenWidth, level.ScreenHeight);
  player.Play();

  TGame& game = *level.Game;
  game.State = gsVideo;
  game.StateTicks = 0;
  AfterVideo = static_cast<uint8_t>(afterVideo);
  // No theme plays on under the video's own sound (this also sets MusicNumber to 0).
  game.StopMusic();
  FrameActive = 0;
  NotePlayerChange();
  NoteSceneChange();
}

bool TArtSystem::CheckVideo() {
  TGame& game = *GameLevel->Game;
  game.StateTicks = static_cast<int16_t>(game.StateTicks + 1);
  if (game.StateTicks <= 10 || platform::Media().Mode() == platform::MediaMode::Playing) return true;
  EndVideo();
  return false;
}

// After a video (or at a start-up that asks for the menu): the menu's title screen, or the
// outro story.
void TArtSystem::EndVideo() {
  platform::MediaPlayer& player = platform::Media();
  if (player.Mode() == platform::MediaMode::Playing) player.Stop();
  player.Hide();
  if (Form1 != nullptr) Form1->PanelVideo.Visible = false;

  TGame& game = *GameLevel->Game;
  game.KeyConfirm = 0;
  game.KeyEscape = 0;
  if (AfterVideo == 1) {
    game.State = gsMenu;
    LoadTileset(1, 0);
    StartTransition(0, 1, 1);
    MenuScreen = 0;
    MenuCounter = 0;
    DrawMenu();
  } else if (AfterVideo == 2) {
    StartStory("outro", 1);
  }
  FrameActive = 1;
}
