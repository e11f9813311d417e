/*
 * Reports the start of the script service on the console.
 */
#include "engine/zex_script.h"

#include "engine/zex_main.h"

void ZEXScript::Init() { EngineLine("ZEX Engine: Script Class initialized!"); }
