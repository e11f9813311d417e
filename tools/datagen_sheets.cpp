#include "datagen.h"

namespace datagen {
void GenerateSheets(const std::string&) {}
}  // namespace datagen
