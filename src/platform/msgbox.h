// Modal message boxes. Each text is also written to standard error, so a terminal or a test
// sees it. Where no display can show a box (no video driver, or SDL's dummy driver), the text
// goes only to standard error and the default answer is returned, so nothing waits.
#pragma once

#include <functional>
#include <utility>
#include <string>

namespace platform {

enum class MsgIcon { Error, Warning, Information, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

MsgResult ShowMessageBox(const std::string& caption, const std::string& text, MsgIcon icon,
                         MsgButtons buttons = MsgButtons::Ok, MsgResult defaultAnswer = MsgResult::Ok);

// The error box of the game and the engine: error icon, one OK button.
void ShowErrorBox(const std::string& text);

// Once the program is ending after a failure, further boxes would only pile up before its end,
// each waiting for an answer: while this is on, a box goes to standard error only and takes its
// default answer.
void SetBoxesToStandardErrorOnly(bool on);
bool BoxesToStandardErrorOnly();

// The problems found in one list (the sheets of loadfile.ini, the samples of wave.ini): each is
// written to standard error as it is found, and Report shows one box for them all, the first
// with the count of the others, so a person answers one box however long the list.
class ProblemList {
 public:
  explicit ProblemList(std::string caption) : caption_(std::move(caption)) {}
  void Add(const std::string& text);
  void Report();
  int Count() const { return count_; }

 private:
  std::string caption_;
  std::string first_;
  int count_ = 0;
};

// Tests replace the display with a recorder; an empty function restores the real boxes.
using MessageBoxHook = std::function<MsgResult(const std::string& caption, const std::string& text,
                                               MsgIcon icon, MsgButtons buttons, MsgResult defaultAnswer)>;
void SetMessageBoxHook(MessageBoxHook hook);

// The window boxes are shown over (nullptr: none). Set by the main window.
void SetMessageBoxParent(void* nativeWindow);

// The caption boxes carry when none is given: the application title.
void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

}  // namespace platform
