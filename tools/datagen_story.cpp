// The intro and outro story texts: three code letters (colour, alignment, role), then the text.
#include "datagen.h"

namespace datagen {

void GenerateStory(const std::string& root) {
  WriteText(root + "data/intro.txt", {
      "ACTVANTREL",
      "GC ",
      "GC The harbour has fallen quiet.",
      "GC Its streets belong to the gangs",
      "GC and their masters in the towers.",
      "IC ",
      "RCNTHREE WHO STAYED",
      "AC Three fighters remain.",
      "GT They go out at dawn.",
      "IC ",
      "DR the chronicle of the harbour",
      "ED ",
  });
  WriteText(root + "data/outro.txt", {
      "RCTTHE TOWERS FALL",
      "GC ",
      "GC The last master is beaten.",
      "GC Light returns to the harbour.",
      "IC ",
      "ACLThank you for playing.",
      "ED ",
  });
}

}  // namespace datagen
