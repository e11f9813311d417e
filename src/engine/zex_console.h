// The engine's log: console.txt in the program folder, one line at a time, each line also
// handed to the registered line callbacks. The log is best effort: a folder that cannot be
// written leaves the game running without a log.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/zex_object.h"

// A line callback; an empty entry is skipped.
using TCallProcAddLine = std::function<void(const ZXStringL& line)>;

struct TCallProcs {
  std::vector<TCallProcAddLine> Procs;
  int32_t High = -1;  // index of the last entry
};

struct TSettings {
  ZXStringL FileName = "console";  // without folder and extension
  TCallProcs CallProcs;
};

class ZEXConsole : public ZEXObject {
 public:
  explicit ZEXConsole(TObject* engine);
  ~ZEXConsole() override;

  TSettings Settings;
  bool Enabled = true;

  void Enable() { Enabled = true; }
  void ClearCallProcs();
  // Enabled := enable; when true, console.txt is started afresh with its opening lines.
  void Open(bool enable);
  void AddLine(const ZXStringL& line);
  void AddSpace() { AddLine(" "); }
  void AddSeparator() { AddLine("------------------------------------------"); }

  // The log file's path: the program folder, the file name and ".txt".
  ZXStringL LogPath() const;
  // True while the console itself is writing to its file.
  bool Writing() const { return writing_ > 0; }

 private:
  void ReportUnwritable(const char* what);

  int writing_ = 0;
  bool reported_ = false;
};
