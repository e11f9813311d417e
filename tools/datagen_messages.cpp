// data/message.txt: the texts the sample levels' scripts show. "DOCKS" has one variant per
// hero, "ROOFCLEAR" and "BARRACKS" one text for everybody.
#include "datagen.h"

namespace datagen {

// Each string becomes one line ending in CR LF, so order matters and the empty strings are real
// blank lines between blocks. A block runs from its bracketed name to "[]". Inside DOCKS, "/1",
// "/2" and "/3" each open a variant, with a "*" line before its text; the other two blocks have a
// single "/NOCHAR" part, with "Radio" in the place of the "*". The names are the link to the
// scripts: level 1 asks for DOCKS with command 34 and level 2 for ROOFCLEAR with command 68, so
// rename them on both sides together.
void GenerateMessages(const std::string& root) {
  WriteText(root + "data/message.txt", {
                                           "[DOCKS]",
                                           "/1",
                                           "*",
                                           "The gate is shut tight.",
                                           "There must be a way round.",
                                           "/2",
                                           "*",
                                           "Locked. Of course it is.",
                                           "/3",
                                           "*",
                                           "They went through the gate.",
                                           "Let's follow them.",
                                           "[]",
                                           "",
                                           "[ROOFCLEAR]",
                                           "/NOCHAR",
                                           "Radio",
                                           "Roof is clear.",
                                           "Pick-up is on its way.",
                                           "Hold your position.",
                                           "[]",
                                           "",
                                           "[BARRACKS]",
                                           "/NOCHAR",
                                           "Radio",
                                           "The barracks are awake.",
                                           "Expect the whole garrison.",
                                           "[]",
                                       });
}

}  // namespace datagen
