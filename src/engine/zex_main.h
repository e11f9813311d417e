// The engine: the root object of the engine library. It owns the file system, console, math,
// converter, timer, script and parser services, starts them under a banner in console.txt,
// reports errors (dialog and console line) and, at its destruction, engine objects still alive.
#pragma once

#include <cstdint>
#include <string>

#include "engine/zex_object.h"

namespace platform {
class Timer;
}

class ZEXFileSystem;
class ZEXMath;
class ZEXConvert;
class ZEXConsole;
class ZEXTimer;
class ZEXScript;
class ZEXParser;

class ZEXEngine : public ZEXObject {
 public:
  ZEXEngine();
  ~ZEXEngine() override;

  bool ShowErrorDialogs = true;
  bool LogObjects = false;
  bool CheckLeaks = true;
  bool SpareFlag = true;
  platform::Timer* MainTimer = nullptr;  // not owned

  // The services, children of the engine. A service clears its entry here when destroyed.
  ZEXFileSystem* FileSystem = nullptr;
  ZEXMath* Math = nullptr;
  ZEXConvert* Convert = nullptr;
  ZEXConsole* Console = nullptr;
  ZEXTimer* Timer = nullptr;
  ZEXScript* Script = nullptr;
  ZEXParser* Parser = nullptr;

  // Called by Init after the services have started.
  virtual void InitHook() {}

  // Starts the engine: console.txt afresh, the banner, the services. The stop timer, when
  // given, is disabled first; the start timer, when given, becomes MainTimer and is enabled.
  void Init(platform::Timer* stopTimer, platform::Timer* startTimer);
  void InitDefault() { Init(nullptr, nullptr); }
  // The error report: dialog (when ShowErrorDialogs) and the console line "  ERROR: ...".
  void Error(std::string_view module, std::string_view message);
  void ReportLeaks();
  void Shutdown();

  void SetShowErrorDialogs(bool value) { ShowErrorDialogs = value; }
  void SetLogObjects(bool value) { LogObjects = value; }
  void SetCheckLeaks(bool value) { CheckLeaks = value; }
  void SetSpareFlag(bool value) { SpareFlag = value; }
  void SetGlobal();
  int64_t LiveObjects() const { return LiveObjectCount; }
};

// The one engine; set by its constructor, empty before it and after its destruction.
extern ZEXEngine* EngineInstance;

// Writes one line through the engine's console, when there is one.
void EngineLine(const ZXStringL& line);
