#include "engine/zex_console.h"

#include <cstdio>
#include <memory>

#include "engine/zex_file.h"
#include "engine/zex_main.h"

namespace {
// Marks the console as writing for as long as it lives.
struct WritingScope {
  explicit WritingScope(int& counter) : counter_(counter) { ++counter_; }
  ~WritingScope() { --counter_; }
  int& counter_;
};
}  // namespace

ZEXConsole::ZEXConsole(TObject* engine) : ZEXObject(engine, "ZEX Engine Console", "ZEXConsole") {
  Settings.FileName = "console";
  Settings.CallProcs.Procs.clear();
  Settings.CallProcs.High = -1;
  Enabled = true;
}

ZEXConsole::~ZEXConsole() {
  ClearCallProcs();
  // Nothing may write through this console once it is gone.
  if (EngineInstance != nullptr && EngineInstance->Console == this) EngineInstance->Console = nullptr;
}

void ZEXConsole::ClearCallProcs() {
  for (auto& proc : Settings.CallProcs.Procs) proc = nullptr;
  Settings.CallProcs.Procs.clear();
  Settings.CallProcs.Procs.shrink_to_fit();
  Settings.CallProcs.High = -1;
}

ZXStringL ZEXConsole::LogPath() const {
  const ZEXFileSystem* files = EngineInstance != nullptr ? EngineInstance->FileSystem : nullptr;
  if (files == nullptr) return ZXStringL();
  return ZXStringL(files->Paths[0].str() + Settings.FileName.str() + "." + "txt");
}

void ZEXConsole::ReportUnwritable(const char* what) {
  // Said once on standard error; the game goes on without the lines that cannot be written.
  if (reported_) return;
  reported_ = true;
  std::fprintf(stderr, "ZEX Engine: %s %s; the engine goes on without a log\n", what, LogPath().c_str());
  std::fflush(stderr);
}

void ZEXConsole::Open(bool enable) {
  Enabled = enable;
  if (!enable) return;
  ZEXFileSystem* files = EngineInstance != nullptr ? EngineInstance->FileSystem : nullptr;
  if (files != nullptr) {
    WritingScope scope(writing_);
    try {
      std::unique_ptr<ZEXFile> file(files->CreateFile(LogPath(), fkText));
    } catch (const ZEXFileError&) {
      ReportUnwritable("cannot create");
    }
  }
  AddLine("Console created!");
  AddSpace();
}

void ZEXConsole::AddLine(const ZXStringL& line) {
  if (!Enabled) return;
  ZEXFileSystem* files = EngineInstance != nullptr ? EngineInstance->FileSystem : nullptr;
  if (files != nullptr) {
    WritingScope scope(writing_);
    const ZXStringL path = LogPath();
    // A log file that is missing (never created, or deleted while the game runs) takes no
    // lines, and that is reported nowhere: the report would itself be a line.
    if (files->FileExists(path, false)) {
      try {
        std::unique_ptr<ZEXFile> file(files->OpenFile(path, fkText, faWrite, 1));
        file->WriteLine(line);
      } catch (const ZEXFileError&) {
        ReportUnwritable("cannot write to");
      }
    }
  }
  const auto procs = Settings.CallProcs.Procs;  // a callback may change the list
  for (int32_t i = 0; i <= Settings.CallProcs.High && i < static_cast<int32_t>(procs.size()); ++i) {
    if (procs[i]) procs[i](line);
  }
}
