/*
 * Runs the system object from construction through start-up to the end of the run. StartUp reads
 * the settings first, since they decide whether audio is started and which screen opens. Failures
 * go through FatalError, which sets QuitRequested but returns, so a caller has to stop its own
 * work, as CheckFile lets its callers do by giving false. The constructor creates ArtSystem but
 * not GameLevel, which must exist before StartUp; the destructor deletes both.
 */
#include "game/game_class_system.h"

#include <cstdio>

#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"

TSystem* GameSystem = nullptr;
TLevel* GameLevel = nullptr;

namespace {
int fatalErrors = 0;
int failedStarts = 0;
}  // namespace

int FatalErrorsSeen() { return fatalErrors; }
void NoteFailedStart() { ++failedStarts; }
int FailedStartsSeen() { return failedStarts; }
// An ordinary RequestShutdown raises neither counter, so a normal quit does not count as failed.
bool RunFailed() { return fatalErrors > 0 || failedStarts > 0; }

TSystem::TSystem() {
  Randomize();
  BuildPaths(platform::ProgramFolder());
  QuitRequested = 0;
  JoystickPlayer = 0;
  platform::SetBoxesToStandardErrorOnly(false);
  ArtSystem = new TArtSystem();
}

TSystem::~TSystem() {
  // Audio is shut down through the level's game, so this has to come before GameLevel is deleted
  // below.
  if ((SoundOn != 0 || MusicOn != 0) && GameLevel != nullptr) GameLevel->Game->ShutdownAudio();
  if (Form1 != nullptr) Form1->Window.SetClientSize(1, 1);
  delete ArtSystem;
  ArtSystem = nullptr;
  StopRendering();
  delete GameLevel;
  GameLevel = nullptr;
}

void TSystem::BuildPaths(const std::string& root) {
  Paths.Root = root;
  Paths.Data = root + "data/";
  Paths.Level = root + "level/";
  Paths.Sound = root + "sound/";
  Paths.Sprites = root + "sprites/";
  Paths.Video = Paths.Data + "video/";
}

bool TSystem::IsTrue(const std::string& text) { return platform::IsTrueWord(text); }

void TSystem::FatalError(const std::string& message) {
  // Counted before the box is shown, so RunFailed is already true while the user reads the
  // message.
  ++fatalErrors;
  if (Form1 != nullptr) {
    Form1->StartUpTimer.SetEnabled(false);
    Form1->Timer.SetEnabled(false);
  }
  if (GameLevel != nullptr) GameLevel->Game->StopMusic();
  platform::ShowMessageBox(platform::ApplicationTitle(), message, platform::MsgIcon::Error);
  // The program ends now: what else fails before the end is only written to standard error.
  platform::SetBoxesToStandardErrorOnly(true);
  QuitRequested = 1;
}

void TSystem::RequestShutdown() {
  if (GameLevel != nullptr) GameLevel->Game->StopMusic();
  if (Form1 != nullptr) {
    Form1->Timer.SetEnabled(false);
    Form1->SecondTimer.SetEnabled(false);
    // The shutdown timer takes over here, whereas FatalError leaves it alone and relies on the
    // quit flag.
    Form1->ShutdownTimer.SetEnabled(true);
  }
  QuitRequested = 1;
}

bool TSystem::CheckFile(const std::string& path) {
  if (platform::FileExists(path)) return true;
  FatalError("File \"" + path + "\" not found!");
  return false;
}

bool TSystem::OpenVideo(const std::string& path) {
  if (!CheckFile(path)) return false;
  // The form's player only gets the name; the file itself is opened through Media() on the next
  // line.
  if (Form1 != nullptr) Form1->MidiPlayer.FileName = path;
  platform::Media().Open(path);
  return true;
}

void TSystem::StartUp() {
  Loading = 1;
  // Must come before the audio test below, because SoundOn and MusicOn get their values from
  // game.ini.
  LoadIni();
  ArtSystem->SetupForm();
  LoadSpecialMoves();
  if (SoundOn != 0 || MusicOn != 0) GameLevel->Game->InitAudio();
  StartRendering();
  if (Form1 != nullptr) Form1->Memo_Loading.Visible = false;
  // After a fatal error the program ends with the first tick: opening a screen would only
  // pile further errors on the first one.
  if (QuitRequested == 0) OpenStartScreen();
  Loading = 0;
  if (Form1 != nullptr) Form1->Window.Focus();
}

void TSystem::OpenStartScreen() {
  TGame& game = *GameLevel->Game;
  switch (game.StartScreen) {
    case ssLevel: {
      // The level file is tested first, so a missing one is an orderly end, not a stall.
      const std::string path = Paths.Data + std::to_string(game.LevelNumber) + ".lvl";
      // LevelNumber 3 gives 3.lvl in the data folder. When the file is missing, CheckFile has
      // already raised the fatal error and nothing is loaded.
      if (CheckFile(path)) LoadLevel(path);
      break;
    }
    case ssTitle:
      ArtSystem->PlayVideo(Paths.Video + "title.avi", 1);
      break;
    case ssMenu:
      // The menu is entered as if a video had just ended: AfterVideo gets 1, the same number the
      // title case passes to PlayVideo.
      ArtSystem->AfterVideo = 1;
      ArtSystem->EndVideo();
      break;
    case ssIntro:
      ArtSystem->StartStory("intro", 0);
      break;
    case ssOutro:
      ArtSystem->PlayVideo(Paths.Video + "outro.avi", 2);
      break;
    default:
      break;
  }
}
