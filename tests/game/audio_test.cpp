// The game's sound on a recording audio device: the sample list in wave.ini, the loading
// lines, the fatal and the plain failures, sample plays and the music theme rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "platform/audio.h"
#include "support/test_support.h"

namespace {

// Writes down every call in order; failures are scripted per path or per call.
class RecordingAudio : public platform::AudioDevice {
 public:
  // The default matches the version the game expects, so start-up passes its check. A test that
  // sets another one, such as 2.0, gets the fatal "BASS not loaded!".
  uint32_t version = platform::kAudioDeviceVersion;
  bool initWorks = true;
  // Only the play is scripted here: a sample can load well and still fail when it is played.
  bool samplePlayWorks = true;
  std::set<std::string> unloadable;  // paths whose load fails
  std::vector<std::string> calls;
  // Handle 0 is left out, so a stream freed twice shows up as a repeated number, while the
  // harmless frees of "no stream" appear only in calls.
  std::vector<platform::AudioHandle> freedStreams;

  uint32_t Version() override {
    calls.push_back("Version");
    return version;
  }
  bool Init(int frequency) override {
    calls.push_back("Init " + std::to_string(frequency));
    return initWorks;
  }
  void Start() override { calls.push_back("Start"); }
  // The call is written down before its result is decided, so refused loads are part of the record
  // too.
  platform::AudioHandle SampleLoad(const std::string& path, int maxPlays) override {
    calls.push_back("SampleLoad " + path + " " + std::to_string(maxPlays));
    // A failed load returns 0 and does not use up a number. Samples and streams draw from the same
    // counter: after two loaded samples, 11 and 12, the first theme is stream 13.
    return unloadable.count(path) != 0 ? 0 : next_++;
  }
  bool SamplePlay(platform::AudioHandle sample, int volume) override {
    calls.push_back("SamplePlay " + std::to_string(sample) + " " + std::to_string(volume));
    return samplePlayWorks && sample != 0;
  }
  void SampleFree(platform::AudioHandle sample) override { calls.push_back("SampleFree " + std::to_string(sample)); }
  platform::AudioHandle StreamCreateFile(const std::string& path) override {
    calls.push_back("StreamCreateFile " + path);
    return unloadable.count(path) != 0 ? 0 : next_++;
  }
  bool StreamPlay(platform::AudioHandle stream, bool loop) override {
    calls.push_back("StreamPlay " + std::to_string(stream) + (loop ? " looped" : " once"));
    return stream != 0;
  }
  void StreamFree(platform::AudioHandle stream) override {
    calls.push_back("StreamFree " + std::to_string(stream));
    if (stream != 0) freedStreams.push_back(stream);
  }
  int ActivePlays(platform::AudioHandle) override { return 0; }
  void Stop() override { calls.push_back("Stop"); }
  void Free() override { calls.push_back("Free"); }

 private:
  // Starting at 11 keeps handles apart from sample numbers, which count from 1: sample 1 has
  // handle 11.
  platform::AudioHandle next_ = 11;
};

// Runs the real game objects against the recorder and a temporary folder. Sound and music are both
// on by default; a test switches one off before the call it checks.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder is installed before any game object exists, so no call can go to another
    // device.
    platform::SetAudioDevice(&audio);
    Form1 = new TForm1();
    // Tests compare the whole list of loading lines, so it has to start empty.
    Form1->Memo_Loading.Lines.clear();
    GameSystem = new TSystem();
    // Every sound file is looked up below the temporary folder, the same place that Sound() names
    // in the expected calls.
    GameSystem->BuildPaths(dir.Path());
    GameSystem->SoundOn = 1;
    GameSystem->MusicOn = 1;
    GameLevel = new TLevel();
  }
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
    // The system's destructor shuts the audio down and still calls the device, so the recorder is
    // uninstalled only after this.
    delete GameSystem;
    GameSystem = nullptr;
    platform::SetAudioDevice(nullptr);
  }
  TGame& Game() { return *GameLevel->Game; }
  std::string Sound(const std::string& name) const { return dir.Path() + "sound/" + name; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes) texts.push_back(box.Text);
    return texts;
  }
  // The sample files the device was asked to load, by base name.
  std::vector<std::string> Loaded() const {
    std::vector<std::string> names;
    const std::string prefix = "SampleLoad " + dir.Path() + "sound/";
    for (const auto& call : audio.calls) {
      // The six characters cut from the end are ".wav" and " 3", the play limit: "hit.wav 3"
      // becomes "hit". A limit of two digits would break this count. Loads that failed are listed
      // as well.
      if (call.rfind(prefix, 0) == 0) names.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 6));
    }
    return names;
  }
  void PlayTheme(int16_t theme, uint8_t mode) {
    // Each check sees just the calls of its own request, while handles and the theme number carry
    // over from earlier ones.
    audio.calls.clear();
    Game().PlayMusic(theme, mode);
  }

  RecordingAudio audio;
  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
};

using Names = std::vector<std::string>;

// The version is checked before the device is opened, and the device runs before the first sample
// is loaded.
TEST_F(AudioTest, InitStartsTheDeviceThenLoadsTheListInOrderWithItsLoadingLines) {
  // The "hit" above the header is not a sample: lines before the header are skipped, so it is
  // loaded once and gets number 1.
  dir.Write("sound/wave.ini", "; samples\r\nhit\r\n[WAVE_FILENAMES]\r\nhit\r\nkick\r\nmenu move\r\n");
  // A leftover handle is reset to 0 by the start and not freed; the expected calls hold no
  // "StreamFree 99".
  Game().MusicStream = 99;
  Game().InitAudio();
  const std::vector<std::string> expected = {
      "Version", "Init 44100", "Start", "SampleLoad " + Sound("hit.wav") + " 3",
      "SampleLoad " + Sound("kick.wav") + " 3", "SampleLoad " + Sound("menu move.wav") + " 3"};
  EXPECT_EQ(audio.calls, expected);
  EXPECT_EQ(Form1->Memo_Loading.Lines,
            (Names{"Creating DirectSound context...", "Loading Sounds...", "3 Sounds loaded"}));
  // The table is indexed by sample number from 1: three names fill slots 1 to 3 with handles 11 to
  // 13, and slot 4 stays 0.
  EXPECT_EQ(Game().SampleHandles[1], 11u);
  EXPECT_EQ(Game().SampleHandles[3], 13u);
  EXPECT_EQ(Game().SampleHandles[4], 0u);
  EXPECT_EQ(Game().MusicStream, 0u);
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(AudioTest, SampleListRules) {
  const struct {
    const char* text;
    Names loaded;
  } cases[] = {
      // An empty line ends the list; the names after it are not samples.
      {"[WAVE_FILENAMES]\na\nb\nc\n\nd\ne\n", {"a", "b", "c"}},
      // A further header continues the numbering.
      {"[WAVE_FILENAMES]\na\nb\nc\n\nd\n[WAVE_FILENAMES]\ne\nf", {"a", "b", "c", "e", "f"}},
      {"[WAVE_FILENAMES]\r\na\r\n\r\n\r\n[WAVE_FILENAMES]\r\nb\r\n", {"a", "b"}},
      // Headers are exact: case and blanks count.
      {"[wave_filenames]\na\n[WAVE_FILENAMES] \nb\n", {}},
      // A name is the whole line, blanks and all.
      {"[WAVE_FILENAMES]\n shot \n", {" shot "}},
      {"[WAVE_FILENAMES]\n", {}},
      {"", {}},
  };
  // In the second case "d" is skipped and "e" becomes sample 4, "f" sample 5; "f" also shows that
  // a last line without a line end is read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    audio.calls.clear();
    Form1->Memo_Loading.Lines.clear();
    // Without this, a handle left by an earlier case could satisfy the check of the last slot
    // below.
    Game().SampleHandles.Fill(0);
    dir.Write("sound/wave.ini", c.text);
    Game().InitAudio();
    EXPECT_EQ(Loaded(), c.loaded);
    EXPECT_EQ(Form1->Memo_Loading.Lines.back(), std::to_string(c.loaded.size()) + " Sounds loaded");
    if (!c.loaded.empty()) {
      EXPECT_NE(Game().SampleHandles[static_cast<int>(c.loaded.size())], 0u);
    }
  }
  // Wrong headers and an empty file load nothing, but they open no box either.
  EXPECT_TRUE(boxes.Boxes.empty());
}

// Sample numbers run from 1 to 100, and a longer list is cut off quietly, without a box.
TEST_F(AudioTest, NamesBeyondTheHundredthAreIgnored) {
  std::string text = "[WAVE_FILENAMES]\n";
  for (int i = 1; i <= 103; ++i) text += "s" + std::to_string(i) + "\n";
  // A further header continues the numbering, so it cannot make room again: "late" would come
  // after the hundredth and is dropped like s101 to s103.
  text += "\n[WAVE_FILENAMES]\nlate\n";
  dir.Write("sound/wave.ini", text);
  Game().InitAudio();
  const Names loaded = Loaded();
  ASSERT_EQ(loaded.size(), 100u);
  EXPECT_EQ(loaded.back(), "s100");
  EXPECT_EQ(Form1->Memo_Loading.Lines.back(), "100 Sounds loaded");
  EXPECT_NE(Game().SampleHandles[100], 0u);
  EXPECT_TRUE(boxes.Boxes.empty());
}

// A wrong version does not stop the start: the device is still opened and the list is still read,
// so a second fatal error can follow in the same run.
TEST_F(AudioTest, StartFailuresAreFatalButTheSequenceGoesOn) {
  dir.Write("sound/wave.ini", "[WAVE_FILENAMES]\na\nbroken\nc\n");
  audio.version = platform::MakeAudioVersion(2, 0);
  audio.unloadable = {Sound("broken.wav")};
  // The counter runs on through the whole test program, so only the difference to this value means
  // anything.
  const int before = FatalErrorsSeen();
  ::testing::internal::CaptureStderr();
  Game().InitAudio();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // The first failure is the one box; the later one, before the end, goes to standard error.
  EXPECT_EQ(Texts(), (Names{"BASS not loaded!"}));
  EXPECT_EQ(boxes.Boxes[0].Icon, platform::MsgIcon::Error);
  EXPECT_NE(said.find("Cannot load WAV file!"), std::string::npos) << said;
  // One error is the version, the other is broken.wav. Both are counted although only the first
  // opened a box.
  EXPECT_EQ(FatalErrorsSeen(), before + 2);
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  // The failed name keeps its number: the next name is sample 3.
  EXPECT_EQ(Loaded(), (Names{"a", "broken", "c"}));
  EXPECT_NE(Game().SampleHandles[1], 0u);
  EXPECT_EQ(Game().SampleHandles[2], 0u);
  EXPECT_NE(Game().SampleHandles[3], 0u);
  // The line counts the names in the list, the failed one included, and not the samples that
  // loaded.
  EXPECT_EQ(Form1->Memo_Loading.Lines.back(), "3 Sounds loaded");
}

// The limit of one box holds for a single run of InitAudio: the second case opens a box of its
// own.
TEST_F(AudioTest, AHundredFailuresOfTheSampleListOpenOneBox) {
  std::string corrupt = "[WAVE_FILENAMES]\n";
  std::string headers;
  for (int i = 1; i <= 100; ++i) {
    corrupt += "s" + std::to_string(i) + "\n";
    audio.unloadable.insert(Sound("s" + std::to_string(i) + ".wav"));
    headers += "[WAVE_FILENAMES]\n";
  }
  // Inside a running list a header line is taken as a name. Of a hundred header lines the first
  // opens the list and the other 99 ask for this file, which gives 99 failures and not 100.
  audio.unloadable.insert(Sound("[WAVE_FILENAMES].wav"));
  const struct {
    const char* what;
    std::string text;
    int failures;
  } cases[] = {{"a hundred corrupt samples", corrupt, 100}, {"the header line a hundred times", headers, 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Clear();
    dir.Write("sound/wave.ini", c.text);
    const int before = FatalErrorsSeen();
    ::testing::internal::CaptureStderr();
    Game().InitAudio();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Texts(), Names{"Cannot load WAV file!"});
    // The errors that opened no box still count, so none of them is lost.
    EXPECT_EQ(FatalErrorsSeen(), before + c.failures);
    EXPECT_EQ(GameSystem->QuitRequested, 1);
  }
}

// A name with a slash or a backslash never reaches the device. This is a warning and not a fatal
// error, so the game goes on with the remaining names.
TEST_F(AudioTest, SampleNamesThatReachOutsideTheSoundFolderAreRefusedInOneBox) {
  dir.Write("sound/wave.ini", "[WAVE_FILENAMES]\n../../../../etc/hostname\nsub/shot\nback\\slash\nok\n");
  ::testing::internal::CaptureStderr();
  Game().InitAudio();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Only the plain name is loaded, and it keeps its number.
  EXPECT_EQ(Loaded(), Names{"ok"});
  // Refused names use up their numbers 1 to 3, so "ok" is sample 4 and later sample numbers do not
  // shift.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Game().SampleHandles[i], 0u);
  EXPECT_NE(Game().SampleHandles[4], 0u);
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Icon, platform::MsgIcon::Warning);
  EXPECT_EQ(boxes.Boxes[0].Text,
            "Sample name \"../../../../etc/hostname\" refused: a sample is named without a folder.\n"
            "2 more problems of the same list, each written to standard error.");
  // The box quotes only the first refused name; the other two, counted there as "2 more problems",
  // can be read in the error output alone.
  for (const char* name : {"\"sub/shot\"", "\"back\\slash\""}) EXPECT_NE(said.find(name), std::string::npos) << name;
  EXPECT_EQ(GameSystem->QuitRequested, 0);
}

TEST_F(AudioTest, AudioFailuresNameTheirFileOnStandardError) {
  // The file has to exist, or the theme would be reported as missing before the device is asked to
  // open it.
  dir.Write("sound/theme3.mp3", "not music");
  const struct {
    const char* what;
    const char* list;
    // The first two cases fail while the list is loaded, the third when a theme is requested, so
    // each brings its own action.
    std::function<void(TGame&)> act;
    std::string said;
  } cases[] = {
      {"a list without its header", "shot\nhit\n", [](TGame& game) { game.InitAudio(); },
       "sound: \"" + Sound("wave.ini") + "\" has no \"[WAVE_FILENAMES]\" line; no sample is loaded"},
      {"a sample that will not load", "[WAVE_FILENAMES]\nbroken\n", [](TGame& game) { game.InitAudio(); },
       "sound: \"" + Sound("broken.wav") + "\" cannot be loaded"},
      {"a theme that will not play", "[WAVE_FILENAMES]\n", [](TGame& game) { game.PlayMusic(3, 1); },
       "sound: \"" + Sound("theme3.mp3") + "\" cannot be played"},
  };
  audio.unloadable = {Sound("broken.wav"), Sound("theme3.mp3")};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Clear();
    dir.Write("sound/wave.ini", c.list);
    ::testing::internal::CaptureStderr();
    c.act(Game());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

// Unlike a wrong version, a failed Init ends the start: the list is there, yet no sample is
// requested and no second error follows.
TEST_F(AudioTest, ADeviceThatDoesNotStartIsOneFatalErrorAndLoadsNoSample) {
  dir.Write("sound/wave.ini", "[WAVE_FILENAMES]\na\nb\n");
  audio.initWorks = false;
  Game().InitAudio();
  EXPECT_EQ(Texts(), Names{"Could not initialize BASS!"});
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  EXPECT_TRUE(Loaded().empty());
}

// No wave.ini is written here. The missing file is fatal, but the loading lines are still finished
// with a count of 0.
TEST_F(AudioTest, AMissingSampleListIsTheFileCheckFailureAndLoadsNothing) {
  Game().InitAudio();
  EXPECT_EQ(Texts(), Names{"File \"" + Sound("wave.ini") + "\" not found!"});
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  EXPECT_TRUE(Loaded().empty());
  EXPECT_EQ(Form1->Memo_Loading.Lines.back(), "0 Sounds loaded");
}

// Music needs the device even when samples are off. The folder has no wave.ini, so the absence of
// a box shows that the list is not even looked for.
TEST_F(AudioTest, WithMusicAloneTheDeviceStartsAndNoSampleListIsRead) {
  GameSystem->SoundOn = 0;
  Game().InitAudio();
  EXPECT_EQ(audio.calls, (Names{"Version", "Init 44100", "Start"}));
  EXPECT_EQ(Form1->Memo_Loading.Lines, Names{"Creating DirectSound context..."});
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(AudioTest, SamplePlays) {
  dir.Write("sound/wave.ini", "[WAVE_FILENAMES]\na\nb\n");
  Game().InitAudio();
  // The volume is handed to the device unchanged with each play.
  Game().SampleVolume = 1500;
  const struct {
    int16_t sample;
    const char* call;   // empty: the device is not called
    const char* fatal;  // empty: no error
  } cases[] = {
      {1, "SamplePlay 11 1500", ""},
      {2, "SamplePlay 12 1500", ""},
      {0, "", "Specified wave file not found!"},
      {-7, "", "Specified wave file not found!"},
      // Numbers with no sample behind them stay silent and never reach past the table.
      {3, "", ""},
      {100, "", ""},
      {101, "", ""},
      {32767, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sample);
    audio.calls.clear();
    boxes.Clear();
    Game().PlaySound(c.sample);
    // (A fatal error also stops the music, which is no sample call.)
    std::erase(audio.calls, "StreamFree 0");
    // An empty text in the table stands for an empty list. Sample 3 has a slot but no handle, so
    // the device is not called with handle 0.
    EXPECT_EQ(audio.calls, std::string(c.call).empty() ? Names{} : Names{c.call});
    EXPECT_EQ(Texts(), std::string(c.fatal).empty() ? Names{} : Names{c.fatal});
  }

  // Here the sample has a valid handle and the device itself refuses the play, which is a fatal
  // error, unlike a number with no sample.
  audio.samplePlayWorks = false;
  boxes.Clear();
  Game().PlaySound(1);
  EXPECT_EQ(Texts(), Names{"Cannot play WAV!"});
  EXPECT_EQ(boxes.Boxes[0].Icon, platform::MsgIcon::Error);

  // With the samples off nothing happens, not even for sample 0.
  GameSystem->SoundOn = 0;
  audio.calls.clear();
  boxes.Clear();
  Game().PlaySound(0);
  Game().PlaySound(1);
  EXPECT_TRUE(audio.calls.empty());
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(AudioTest, ThemeRules) {
  dir.Write("sound/theme3.mp3", "x");
  dir.Write("sound/theme5.mp3", "x");
  // Before the first request the number is -1, which equals no theme, so the first one is always
  // started.
  EXPECT_EQ(Game().MusicNumber, -1);

  PlayTheme(3, 1);
  // Each start frees the current stream first, even when there is none, hence the "StreamFree 0".
  EXPECT_EQ(audio.calls, (Names{"StreamFree 0", "StreamCreateFile " + Sound("theme3.mp3"), "StreamPlay 11 looped"}));
  EXPECT_EQ(Game().MusicNumber, 3);
  EXPECT_EQ(Game().MusicStream, 11u);

  // The playing theme asked for again, in either mode, goes on untouched.
  PlayTheme(3, 1);
  EXPECT_TRUE(audio.calls.empty());
  PlayTheme(3, 0);
  EXPECT_TRUE(audio.calls.empty());

  // Theme 0 frees the stream but keeps the number, so the same theme is still not restarted.
  PlayTheme(0, 1);
  EXPECT_EQ(audio.calls, Names{"StreamFree 11"});
  EXPECT_EQ(Game().MusicNumber, 3);
  EXPECT_EQ(Game().MusicStream, 0u);
  // The request is compared with MusicNumber, not with the stream: the number is still 3, so
  // nothing starts although the music is silent.
  PlayTheme(3, 1);
  EXPECT_TRUE(audio.calls.empty());
  // A negative theme acts like theme 0: it frees the current stream, here none, and opens no file.
  PlayTheme(-2, 1);
  EXPECT_EQ(audio.calls, Names{"StreamFree 0"});

  // Another theme; mode 0 and any mode but 1 play once.
  PlayTheme(5, 0);
  EXPECT_EQ(audio.calls, (Names{"StreamFree 0", "StreamCreateFile " + Sound("theme5.mp3"), "StreamPlay 12 once"}));
  PlayTheme(3, 7);
  EXPECT_EQ(audio.calls, (Names{"StreamFree 12", "StreamCreateFile " + Sound("theme3.mp3"), "StreamPlay 13 once"}));

  // A stop starts the next request afresh.
  audio.calls.clear();
  Game().StopMusic();
  EXPECT_EQ(audio.calls, Names{"StreamFree 13"});
  // StopMusic sets the number to 0, where theme 0 leaves it alone. That is why theme 3 starts
  // again below.
  EXPECT_EQ(Game().MusicNumber, 0);
  PlayTheme(3, 1);
  EXPECT_EQ(audio.calls.back(), "StreamPlay 14 looped");

  EXPECT_TRUE(boxes.Boxes.empty());
  // Stream 14 is still playing, so it is not in the list; the three before it were freed once
  // each.
  EXPECT_EQ(audio.freedStreams, (std::vector<platform::AudioHandle>{11, 12, 13}));
}

// The number is taken over even when the file is missing, so a repeated request counts as the
// current theme and does not open the message again.
TEST_F(AudioTest, AMissingThemeIsAPlainMessageAndIsNotAskedForAgain) {
  dir.Write("sound/theme1.mp3", "x");
  PlayTheme(1, 1);
  PlayTheme(2, 1);
  // The old theme is stopped first, and the file is checked before the device is asked, so there
  // is no StreamCreateFile call.
  EXPECT_EQ(audio.calls, Names{"StreamFree 11"});
  ASSERT_EQ(Texts(), Names{"Music not found!"});
  EXPECT_NE(boxes.Boxes[0].Icon, platform::MsgIcon::Error);
  EXPECT_EQ(GameSystem->QuitRequested, 0);
  EXPECT_EQ(Game().MusicNumber, 2);
  EXPECT_EQ(Game().MusicStream, 0u);
  PlayTheme(2, 0);
  EXPECT_TRUE(audio.calls.empty());
  EXPECT_EQ(boxes.Boxes.size(), 1u);
}

// The file exists but the device refuses it, which is fatal, where a missing file is only a
// message.
TEST_F(AudioTest, AThemeThatWillNotPlayIsFatalAndItsStreamIsFreedOnlyOnce) {
  dir.Write("sound/theme1.mp3", "x");
  dir.Write("sound/theme2.mp3", "not music");
  PlayTheme(1, 1);
  audio.unloadable = {Sound("theme2.mp3")};
  PlayTheme(2, 1);
  EXPECT_EQ(Texts(), Names{"Cannot play MP3 stream!"});
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  EXPECT_EQ(Game().MusicNumber, 2);
  EXPECT_EQ(Game().MusicStream, 0u);
  // The fatal error stopped the music; the shut-down frees nothing a second time.
  audio.calls.clear();
  Game().ShutdownAudio();
  // No sample was loaded, so no SampleFree appears between the stream and the device.
  EXPECT_EQ(audio.calls, (Names{"Stop", "StreamFree 0", "Free"}));
  EXPECT_EQ(audio.freedStreams, std::vector<platform::AudioHandle>{11});
}

// With music off a request is dropped before its number is noted and before its file is checked:
// theme 9 has no file and still brings no message.
TEST_F(AudioTest, WithMusicOffThemesDoNothingButAStopStillClearsTheNumber) {
  dir.Write("sound/theme1.mp3", "x");
  GameSystem->MusicOn = 0;
  PlayTheme(1, 1);
  PlayTheme(9, 1);
  EXPECT_EQ(Game().MusicNumber, -1);
  Game().StopMusic();
  EXPECT_EQ(Game().MusicNumber, 0);
  EXPECT_TRUE(audio.calls.empty());
  EXPECT_TRUE(boxes.Boxes.empty());
}

// Playback stops before anything is freed, and the device goes last because the stream and the
// samples belong to it.
TEST_F(AudioTest, ShutdownStopsThenFreesTheStreamEverySampleAndTheDevice) {
  dir.Write("sound/wave.ini", "[WAVE_FILENAMES]\na\nb\n");
  dir.Write("sound/theme1.mp3", "x");
  Game().InitAudio();
  PlayTheme(1, 1);
  audio.calls.clear();
  Game().ShutdownAudio();
  EXPECT_EQ(audio.calls, (Names{"Stop", "StreamFree 13", "SampleFree 11", "SampleFree 12", "Free"}));
  EXPECT_EQ(Game().MusicStream, 0u);
  // Cleared handles keep a later shut-down from freeing the same sample again.
  for (uint32_t handle : Game().SampleHandles) EXPECT_EQ(handle, 0u);
}

TEST_F(AudioTest, TheSystemFreesTheDeviceForMusicAlone) {
  // The system object's own destructor shuts the device down when either switch is on.
  GameSystem->SoundOn = 0;
  GameSystem->MusicOn = 1;
  delete GameSystem;
  // A fresh object takes the place of the deleted one, so TearDown does not delete the same
  // pointer twice.
  GameSystem = new TSystem();
  EXPECT_EQ(audio.calls, (Names{"Stop", "StreamFree 0", "Free"}));
}

}  // namespace
