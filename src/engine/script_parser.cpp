/*
 * Starts the parser with Index at -1 through Reset; Init only reports a line.
 */
#include "engine/script_parser.h"

#include "engine/zex_main.h"

ZEXParser::ZEXParser(TObject* engine) : ZEXObject(engine, "ZEX Engine Parser", "ZEXParser") { Reset(); }

void ZEXParser::Init() { EngineLine("ZEX Engine: Script Parser Class initialized!"); }
