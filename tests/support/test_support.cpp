/*
 * Implements the shared test helpers, each tying a piece of outside state to an object's lifetime:
 * a folder on disk, the game's global objects, or the message box hook. Constructors set that
 * state up and destructors undo it. A GameScene takes its paths from a TempDir, so the folder is
 * made first.
 */
#include "support/test_support.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in the string itself, so pattern holds the real folder
  // name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without a filesystem exception, which would end
  // the program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
  const std::filesystem::path file(path_ + name);
  // Names may contain folders: Data/Wave.INI first makes Data.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

void TempDir::WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const {
  const std::filesystem::path file(path_ + name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

GameScene::GameScene(const TempDir& dir, bool withForm) {
  // Without a form Form1 is left as it was.
  if (withForm) {
    Form1 = new TForm1();
    Form1->Memo_Loading.Lines.clear();
  }
  GameSystem = new TSystem();
  GameSystem->BuildPaths(dir.Path());
  GameLevel = new TLevel();
}

GameScene::~GameScene() {
  if (GameSystem != nullptr) {
    GameSystem->SoundOn = 0;
    GameSystem->MusicOn = 0;
  }
  delete GameSystem;  // frees the art system and the level too
  GameSystem = nullptr;
  delete Form1;
  Form1 = nullptr;
}

MessageBoxRecorder::MessageBoxRecorder() {
  // The hook holds a pointer to this recorder and returns the answer it was handed, so code under
  // test goes on without waiting for a user.
  platform::SetMessageBoxHook([this](const std::string& caption, const std::string& text, platform::MsgIcon icon,
                                     platform::MsgButtons buttons, platform::MsgResult answer) {
    Boxes.push_back({caption, text, icon, buttons});
    return answer;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() {
  // Removed here because the hook would otherwise write to a destroyed Boxes.
  platform::SetMessageBoxHook(nullptr);
  platform::SetBoxesToStandardErrorOnly(false);
}

void MessageBoxRecorder::Clear() {
  Boxes.clear();
  platform::SetBoxesToStandardErrorOnly(false);
}

}  // namespace testing_support
