#include "datagen.h"

namespace datagen {
void GenerateLevels(const std::string&) {}
}  // namespace datagen
