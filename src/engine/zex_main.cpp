/*
 * Starts the engine, reports its errors and ends it. The constructor publishes the engine in
 * EngineInstance and creates the services as its children. Init opens the console first, because
 * the banner and start lines go through it, and enables the main timer last. Destruction writes
 * the closing lines, frees the services, counts the objects left and then clears the global
 * pointer.
 */
#include "engine/zex_main.h"

#include <string>

#include "engine/script_parser.h"
#include "engine/zex_console.h"
#include "engine/zex_convert.h"
#include "engine/zex_file.h"
#include "engine/zex_math.h"
#include "engine/zex_script.h"
#include "engine/zex_timer.h"
#include "platform/app.h"
#include "platform/msgbox.h"

ZEXEngine* EngineInstance = nullptr;

void EngineLine(const ZXStringL& line) {
  if (EngineInstance != nullptr && EngineInstance->Console != nullptr) EngineInstance->Console->AddLine(line);
}

namespace {
// A banner line: the label padded with blanks to 13 characters, the value from column 14.
ZXStringL BannerLine(const std::string& label, const std::string& value) {
  std::string line = label;
  // A label longer than 13 characters is kept whole; "Engine:" has 7 and gets six blanks.
  if (line.size() < 13) line.resize(13, ' ');
  return ZXStringL(line + value);
}
}  // namespace

ZEXEngine::ZEXEngine() : ZEXObject(nullptr, "ZEX Engine Main", "ZEXEngine") {
  SetGlobal();
  ShowErrorDialogs = true;
  LogObjects = false;
  CheckLeaks = true;
  SpareFlag = true;
  // The services are children of the engine, so FreeChildren deletes them in reverse order of
  // registration.
  FileSystem = new ZEXFileSystem(this);
  Console = new ZEXConsole(this);
  Math = new ZEXMath(this);
  Convert = new ZEXConvert(this);
  Timer = new ZEXTimer(this);
  Script = new ZEXScript(this);
  Parser = new ZEXParser(this);
  MainTimer = nullptr;
}

ZEXEngine::~ZEXEngine() {
  // Shutdown writes to the console, so it must run before FreeChildren destroys it.
  Shutdown();
  FreeChildren();
  ReportLeaks();
  // If another engine has become the global one since, its pointer is left alone.
  if (EngineInstance == this) EngineInstance = nullptr;
}

void ZEXEngine::SetGlobal() { EngineInstance = this; }

void ZEXEngine::Init(platform::Timer* stopTimer, platform::Timer* startTimer) {
  if (stopTimer != nullptr) stopTimer->SetEnabled(false);
  // A folder that cannot be written leaves the console without a file; the engine starts all
  // the same (the console says so once on standard error).
  Console->Open(true);
  Console->AddSeparator();
  Console->AddLine("ZEX Engine: Initializing...");
  Console->AddSpace();
  Console->AddLine(BannerLine("Engine:", zex::EngineName));
  Console->AddLine(BannerLine("Version:", zex::EngineVersion));
  Console->AddLine(BannerLine("Maker:", zex::EngineMaker));
  Console->AddSpace();
  FileSystem->Init();
  Math->Init();
  Convert->Init();
  Timer->Init();
  Script->Init();
  Parser->Init();
  InitHook();
  Console->AddSeparator();
  Console->AddSpace();
  MainTimer = startTimer;
  if (MainTimer != nullptr) MainTimer->SetEnabled(true);
}

void ZEXEngine::Error(std::string_view module, std::string_view message) {
  const ZXStringL text(ZXStringS(module).str() + ": " + std::string(message));
  if (ShowErrorDialogs) {
    platform::ShowMessageBox(zex::ErrorCaption, text.str(), platform::MsgIcon::Error);
  }
  EngineLine(ZXStringL("  ERROR: " + text.str()));
}

void ZEXEngine::ReportLeaks() {
  // During destruction the engine itself is still counted, since the base destructor lowers the
  // count later: a count of 3 is reported as 2 objects left.
  if (!CheckLeaks || LiveObjectCount <= 1) return;
  platform::ShowMessageBox(zex::ErrorCaption,
                           "There are still " + std::to_string(LiveObjectCount - 1) + " instances of ZEX Objects left!",
                           platform::MsgIcon::Error);
}

void ZEXEngine::Shutdown() {
  if (Console != nullptr) Console->AddSeparator();
  EngineLine("ZEX Engine: Shut down...");
  if (MainTimer != nullptr) MainTimer->SetEnabled(false);
  if (Console != nullptr) {
    Console->AddSeparator();
    Console->AddSpace();
  }
}
