/*
 * Passes the object's seeding on to the program-wide generator.
 */
#include "engine/math_random_object.h"

#include "engine/math_random.h"

ZMRandom::ZMRandom(TObject* math) : ZEXObject(math, "ZEX Engine Math Random", "ZMRandom") { Randomize(); }

// Without the leading :: this would call itself without end.
void ZMRandom::Randomize() { ::Randomize(); }
