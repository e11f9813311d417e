#include "datagen.h"

namespace datagen {
void GenerateSound(const std::string&) {}
}  // namespace datagen
