/*
 * Creates the six math helpers as children and, in Init, sets the number format and precision
 * before reporting the start.
 */
#include "engine/zex_math.h"

#include <clocale>
#include <locale>

#include "engine/zex_main.h"

ZEXMath::ZEXMath(TObject* engine) : ZEXObject(engine, "ZEX Engine Math", "ZEXMath") {
  Collision2D = new ZMCollision2D(this);
  Collision3D = new ZMCollision3D(this);
  Matrix = new ZMMatrix(this);
  Random = new ZMRandom(this);
  Round = new ZMRound(this);
  Color = new ZMColor(this);
}

void ZEXMath::SetPrecision(int32_t code) {
  if (code < pcSingle || code > pcExtended) return;
  Precision = code;
}

void ZEXMath::SetDecimalSeparator(std::string_view text) {
  const ZXStringS cut(text);
  if (cut.empty()) return;
  DecimalSeparator = cut.str()[0];
  // Any other character is only recorded. For "." just the numeric part of the global C++ locale
  // is replaced; streams that exist already keep theirs.
  if (DecimalSeparator == '.') {
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
  }
}

void ZEXMath::Init() {
  SetDecimalSeparator(".");
  SetPrecision(pcSingle);
  EngineLine("ZEX Engine: Math Class initialized!");
}
