// Helpers shared by the unit tests: a scratch folder that is removed afterwards, file writing,
// and a recorder for message boxes.
#pragma once

#include <string>
#include <vector>

#include "platform/msgbox.h"

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& Path() const { return path_; }  // ends in '/'
  std::string File(const std::string& name) const { return path_ + name; }
  void Write(const std::string& name, const std::string& content) const;
  void WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

struct RecordedBox {
  std::string Caption;
  std::string Text;
  platform::MsgIcon Icon;
  platform::MsgButtons Buttons;
};

// The game's system and level objects (the globals GameSystem and GameLevel) over a scratch
// program folder, and with a main window object whose window is never opened when asked for.
// Sound and music are switched off before the objects go, so no audio device is touched.
class GameScene {
 public:
  explicit GameScene(const TempDir& dir, bool withForm = false);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;
};

// Records every message box shown while alive and answers each with its default. After a
// fatal error the game shows no further box until its end; Clear starts a fresh case, with the
// boxes shown again.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  void Clear();
  std::vector<RecordedBox> Boxes;
};

}  // namespace testing_support
