// Modal message boxes. Each text is also written to standard error, so a terminal or a test
// sees it. Where no display can show a box (no video driver, or SDL's dummy driver), the text
// goes only to standard error and the default answer is returned, so nothing waits.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class MsgIcon { Error, Warning, Information, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

MsgResult ShowMessageBox(const std::string& caption, const std::string& text, MsgIcon icon,
                         MsgButtons buttons = MsgButtons::Ok, MsgResult defaultAnswer = MsgResult::Ok);

// The error box of the game and the engine: error icon, one OK button.
void ShowErrorBox(const std::string& text);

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
