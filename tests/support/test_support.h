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

// Records every message box while alive and answers each with its default.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  std::vector<RecordedBox> Boxes;
};

}  // namespace testing_support
