/*
 * Formats integers as decimal text in the engine's short string type.
 */
#include "engine/zex_convert.h"

#include <string>

#include "engine/zex_main.h"

ZXStringS ZEXConvert::IntToStr(int64_t value) const { return ZXStringS(std::to_string(value)); }

void ZEXConvert::Init() { EngineLine("ZEX Engine: Convert Class initialized!"); }
