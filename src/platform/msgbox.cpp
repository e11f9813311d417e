/*
 * Shows modal SDL message boxes and copies their text to standard error. ShowMessageBox is the one
 * path to the display: it logs the text, then lets the standard-error switch, the hook and the
 * display check end the call, in that order, before it builds a real box. The switch, hook, parent
 * window and title are process-wide state held in function-local statics. ProblemList and
 * ShowErrorBox both go through ShowMessageBox.
 */
#include "platform/msgbox.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// A function-local static is built on first use, so the setters work even from another file's
// static initialiser.
MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

SDL_Window*& Parent() {
  static SDL_Window* parent = nullptr;
  return parent;
}

bool& StandardErrorOnly() {
  static bool on = false;
  return on;
}

std::string& Title() {
  static std::string title = "Vantrel";
  return title;
}

const char* IconWord(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Error: return "Error";
    case MsgIcon::Warning: return "Warning";
    case MsgIcon::Information: return "Information";
    case MsgIcon::Confirmation: return "Confirm";
  }
  return "";
}

// A box can be shown only where a real video driver runs (or can be started).
bool DisplayAvailable() {
  // Once video runs, the driver actually in use decides; the environment is consulted only before
  // that.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
  }
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  if (wanted != nullptr && (std::strcmp(wanted, "dummy") == 0 || std::strcmp(wanted, "offscreen") == 0)) return false;
  return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }
void SetBoxesToStandardErrorOnly(bool on) { StandardErrorOnly() = on; }
bool BoxesToStandardErrorOnly() { return StandardErrorOnly(); }
void SetMessageBoxParent(void* nativeWindow) { Parent() = static_cast<SDL_Window*>(nativeWindow); }
void SetApplicationTitle(const std::string& title) { Title() = title; }
const std::string& ApplicationTitle() { return Title(); }

MsgResult ShowMessageBox(const std::string& caption, const std::string& text, MsgIcon icon,
                         MsgButtons buttons, MsgResult defaultAnswer) {
  const std::string shownCaption = caption.empty() ? Title() : caption;
  // Logged before any early return, so the text is kept whichever way the answer comes.
  std::fprintf(stderr, "%s: %s: %s\n", shownCaption.c_str(), IconWord(icon), text.c_str());
  std::fflush(stderr);
  if (StandardErrorOnly()) return defaultAnswer;
  // Asked before the display check, so a hook works without a display; it gets the caption with
  // the title already filled in.
  if (Hook()) return Hook()(shownCaption, text, icon, buttons, defaultAnswer);
  if (!DisplayAvailable()) return defaultAnswer;

  struct Choice { MsgResult result; const char* label; };
  std::vector<Choice> choices;
  switch (buttons) {
    case MsgButtons::Ok: choices = {{MsgResult::Ok, "OK"}}; break;
    case MsgButtons::OkCancel: choices = {{MsgResult::Ok, "OK"}, {MsgResult::Cancel, "Cancel"}}; break;
    case MsgButtons::YesNo: choices = {{MsgResult::Yes, "Yes"}, {MsgResult::No, "No"}}; break;
    case MsgButtons::YesNoCancel:
      choices = {{MsgResult::Yes, "Yes"}, {MsgResult::No, "No"}, {MsgResult::Cancel, "Cancel"}};
      break;
  }
  std::vector<SDL_MessageBoxButtonData> data;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    Uint32 flags = 0;
    if (choices[i].result == defaultAnswer) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    // Escape answers Cancel, or the only button; a Yes/No box has no Escape button.
    if (choices[i].result == MsgResult::Cancel || choices.size() == 1) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    // The button id is the index into choices, which is how the pressed id becomes a result below.
    data.push_back({flags, static_cast<int>(i), choices[i].label});
  }
  Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
  if (icon == MsgIcon::Error) kind = SDL_MESSAGEBOX_ERROR;
  if (icon == MsgIcon::Warning || icon == MsgIcon::Confirmation) kind = SDL_MESSAGEBOX_WARNING;
  SDL_MessageBoxData box{};
  box.flags = kind;
  box.window = Parent();
  box.title = shownCaption.c_str();
  box.message = text.c_str();
  box.numbuttons = static_cast<int>(data.size());
  box.buttons = data.data();
  int pressed = -1;
  // pressed stays at -1 when no button was chosen, so that case and an SDL failure both give the
  // default answer.
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0 || pressed >= static_cast<int>(choices.size())) {
    return defaultAnswer;
  }
  return choices[static_cast<std::size_t>(pressed)].result;
}

void ProblemList::Add(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption_.c_str(), text.c_str());
  std::fflush(stderr);
  if (count_ == 0) first_ = text;
  ++count_;
}

void ProblemList::Report() {
  if (count_ == 0) return;
  std::string text = first_;
  if (count_ > 1) {
    // With three problems the box shows the first and then "2 more problems"; with two, "1 more
    // problem".
    text += "\n" + std::to_string(count_ - 1) + (count_ == 2 ? " more problem" : " more problems") +
            " of the same list, each written to standard error.";
  }
  ShowMessageBox(caption_, text, MsgIcon::Warning);
  // Emptied so that a second Report stays silent and the list can be filled again.
  count_ = 0;
  first_.clear();
}

void ShowErrorBox(const std::string& text) {
  ShowMessageBox(Title(), text, MsgIcon::Error, MsgButtons::Ok, MsgResult::Ok);
}

}  // namespace platform
