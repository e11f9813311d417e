#include "graphics/game_GL.h"

void StartRendering() {}
void StopRendering() {}
