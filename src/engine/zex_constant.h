// The engine library's constants and text types.
#pragma once

#include <cstdint>

#include "engine/zex_string.h"

// The engine's text type: at most 255 characters, longer text is cut on assignment.
using ZXStringL = ShortString<255>;
// Short engine texts: object names, module names, numbers as text.
using ZXStringS = ShortString<32>;

namespace zex {

inline constexpr const char* EngineName = "ZEX";
inline constexpr const char* EngineVersion = "0.0.0.1";
inline constexpr const char* EngineMaker = "Vantrel team";

// Module names the library passes to the engine's error report.
inline constexpr const char* ModuleFile = "ZX_FILE";
inline constexpr const char* ModuleInput = "ZEX_Input";

// Caption of the engine's error dialogs.
inline constexpr const char* ErrorCaption = "Error";

}  // namespace zex

// How a file object holds its file.
enum FileKind : int32_t { fkClosed = -1, fkBinary = 0, fkText = 1 };

// How a file object opens its file.
enum FileAccess : int32_t {
  faRead = 0,       // the file must exist
  faWrite = 1,      // create, or empty an existing file
  faReadWrite = 2,
};

// Floating-point precision codes of ZEXMath::SetPrecision.
enum PrecisionCode : int32_t { pcSingle = 0, pcDouble = 1, pcExtended = 2 };
