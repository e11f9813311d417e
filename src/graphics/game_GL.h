// The OpenGL rendering core: context, display mode, frame begin and end.
// (Minimal for now: the start and stop that start-up and shut-down call.)
#pragma once

void StartRendering();
void StopRendering();
