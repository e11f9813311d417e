// The game's sound: the samples named in sound/wave.ini, addressed by their number in that
// list, and the one music stream that plays the numbered themes sound/theme<n>.mp3.
#include <cstdio>
#include <string>

#include "game/game_class_game.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"

namespace {

constexpr int kSampleRate = 44100;
// Plays of one sample that may sound at once; a further play takes over the oldest.
constexpr int kPlaysPerSample = 3;
const std::string kSampleListHeader = "[WAVE_FILENAMES]";

}  // namespace

void TGame::InitAudio() {
  platform::AudioDevice& audio = platform::Audio();
  LoadingLine("Creating DirectSound context...");
  MusicStream = 0;
  // A failure here is reported and the start-up goes on; the program ends after its first tick.
  if (audio.Version() != platform::kAudioDeviceVersion) GameSystem->FatalError("BASS not loaded!");
  if (!audio.Init(kSampleRate)) {
    // Without a device every sample load would fail too: one message is enough.
    GameSystem->FatalError("Could not initialize BASS!");
    return;
  }
  audio.Start();

  // The device also serves the music, so it is started with music alone; the sample list is
  // read only when the samples are on.
  if (GameSystem->SoundOn == 0) return;
  LoadingLine("Loading Sounds...");
  int loaded = 0;
  const std::string listPath = GameSystem->Paths.Sound + "wave.ini";
  if (GameSystem->CheckFile(listPath)) {
    platform::TextReader list(listPath);
    bool headerSeen = false;
    // However many names of the list are refused, a person answers one box.
    platform::ProblemList refused("Error");
    // Each header line opens a list that runs to the next empty line or the end of the file;
    // a later header continues the numbering. The table holds 100 samples: further names
    // are ignored.
    while (!list.Eof()) {
      if (list.ReadLine() != kSampleListHeader) continue;
      headerSeen = true;
      while (!list.Eof()) {
        const std::string name = list.ReadLine();
        if (name.empty()) break;
        if (!SampleHandles.InRange(loaded + 1)) continue;
        ++loaded;
        // A sample is a file of the sound folder: a name that reaches elsewhere is refused,
        // and its number stays silent.
        if (!platform::IsPlainFileName(name)) {
          refused.Add("Sample name \"" + name + "\" refused: a sample is named without a folder.");
          continue;
        }
        const std::string path = GameSystem->Paths.Sound + name + ".wav";
        SampleHandles[loaded] = audio.SampleLoad(path, kPlaysPerSample);
        if (SampleHandles[loaded] == 0) {
          std::fprintf(stderr, "sound: \"%s\" cannot be loaded\n", path.c_str());
          GameSystem->FatalError("Cannot load WAV file!");
        }
      }
    }
    refused.Report();
    if (!headerSeen) {
      std::fprintf(stderr, "sound: \"%s\" has no \"%s\" line; no sample is loaded\n", listPath.c_str(),
                   kSampleListHeader.c_str());
    }
  }
  LoadingLine(std::to_string(loaded) + " Sounds loaded");
}

void TGame::ShutdownAudio() {
  platform::AudioDevice& audio = platform::Audio();
  audio.Stop();
  audio.StreamFree(MusicStream);
  MusicStream = 0;
  for (uint32_t& handle : SampleHandles) {
    if (handle != 0) audio.SampleFree(handle);
    handle = 0;
  }
  audio.Free();
}

void TGame::PlaySound(int16_t sample, int16_t, int16_t) {
  if (GameSystem == nullptr || GameSystem->SoundOn == 0) return;
  if (sample < 1) {
    GameSystem->FatalError("Specified wave file not found!");
    return;
  }
  // A number with no sample loaded (beyond the list, or above the table) stays silent, like
  // the enemy kinds that have no death sample.
  const uint32_t* handle = SampleHandles.Find(sample);
  if (handle == nullptr || *handle == 0) return;
  if (!platform::Audio().SamplePlay(*handle, SampleVolume)) GameSystem->FatalError("Cannot play WAV!");
}

void TGame::PlayMusic(int16_t theme, uint8_t mode) {
  if (GameSystem == nullptr || GameSystem->MusicOn == 0) return;
  platform::AudioDevice& audio = platform::Audio();
  if (theme < 1) {
    // The number is kept, so asking again for the theme that was playing does nothing.
    audio.StreamFree(MusicStream);
    MusicStream = 0;
    return;
  }
  if (theme == MusicNumber) return;
  audio.StreamFree(MusicStream);
  MusicStream = 0;
  const std::string path = GameSystem->Paths.Sound + "theme" + std::to_string(theme) + ".mp3";
  if (platform::FileExists(path)) {
    MusicStream = audio.StreamCreateFile(path);
    // Mode 1 loops; mode 0 and any other mode play once.
    if (!audio.StreamPlay(MusicStream, mode == 1)) {
      std::fprintf(stderr, "sound: \"%s\" cannot be played\n", path.c_str());
      GameSystem->FatalError("Cannot play MP3 stream!");
    }
  } else {
    platform::ShowMessageBox(platform::ApplicationTitle(), "Music not found!", platform::MsgIcon::Information);
  }
  // Set in both cases, so a missing theme is not asked for again until another intervenes.
  MusicNumber = theme;
}

void TGame::StopMusic() {
  if (GameSystem != nullptr && GameSystem->MusicOn != 0) {
    platform::Audio().StreamFree(MusicStream);
    MusicStream = 0;
  }
  MusicNumber = 0;
}
