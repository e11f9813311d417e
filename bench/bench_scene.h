// The scene the drawing benchmarks share: a 640 x 480 window with the game's GL context, the
// system, level and art system objects over the sample data in the build folder, every sheet
// and the street tileset loaded. Made once per program; false when there is no display.
#pragma once

bool OpenRenderScene();
