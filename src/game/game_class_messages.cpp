// Text messages of the level script, from data/message.txt. The file holds named blocks:
//
//   [NAME]          header: the block's name between brackets
//   /NOCHAR         one text for every speaker, or a list of variants "/1", "/2", "/3" by the
//                   speaking hero's type
//   speaker line    "*" stands for the speaking hero's name
//   body lines      up to the next variant marker or the block's end
//   []              end of the block
//
// The message found goes into the art system's message box, and the game enters the message
// state whether or not it was found (a missing one is a fatal error).
#include <string>

#include "engine/zex_string.h"
#include "engine/zex_table.h"
#include "game/game_class_game.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"
#include "platform/text_file.h"

namespace {

enum SpeakerModes : uint8_t {
  smNone = 0,      // nobody in particular
  smHeroType = 1,  // the value is a hero type
  smPlayer = 2,    // the value is a player number: that player's hero type
};

const char* HeroName(int16_t heroType) {
  switch (heroType) {
    case 1: return "Dorwyn";
    case 2: return "Tesmar";
    case 3: return "Ilvie";
    default: return nullptr;
  }
}

bool IsEnd(const std::string& line) { return line == "[]"; }
bool IsMarker(const std::string& line) { return line.size() == 2 && line[0] == '/'; }

// The hero type a marker line names; a marker of anything but a digit is an error of the file.
int MarkerType(const platform::TextReader& reader, const std::string& line) {
  if (line[1] < '0' || line[1] > '9') {
    // The marker is the line just read.
    throw platform::DataFileError(reader.FileName() + ", line " + std::to_string(reader.LastLine()) +
                                  ": a variant marker needs a digit: \"" + line + "\"");
  }
  return line[1] - '0';
}

struct TextMessage {
  ShortString<20> Title;
  FixedTable<ShortString<60>, 3> Lines;
  int16_t LineCount = 0;
};

// Reads the variant of the block `name` for the speaker; false when the file holds no complete
// one. A block without a variant for the speaker counts as missing, and only the first three
// body lines are kept (the box holds three).
bool FindMessage(platform::TextReader& reader, const std::string& name, int16_t speaker, TextMessage& message) {
  const std::string header = "[" + name + "]";
  while (!reader.Eof()) {
    std::string line = reader.ReadLine();
    if (line.size() <= 2 || line != header) continue;
    if (reader.Eof()) return false;
    line = reader.ReadLine();
    bool found = false;
    std::string speakerLine;
    if (line == "/NOCHAR") {
      if (reader.Eof()) return false;
      speakerLine = reader.ReadLine();
      found = true;
    } else {
      // Scan the variants up to the block's end; the line after a matching marker is the
      // speaker line.
      while (!IsEnd(line)) {
        const bool match = IsMarker(line) && MarkerType(reader, line) == speaker;
        if (reader.Eof()) break;
        line = reader.ReadLine();
        if (match) {
          speakerLine = line;
          found = true;
          break;
        }
      }
    }
    if (!found) continue;
    const char* heroName = HeroName(speaker);
    message.Title = speakerLine == "*" && heroName != nullptr ? std::string(heroName) : speakerLine;
    message.LineCount = 0;
    while (!reader.Eof()) {
      line = reader.ReadLine();
      if (IsEnd(line) || IsMarker(line)) return true;
      if (message.LineCount < message.Lines.Count) {
        message.LineCount = static_cast<int16_t>(message.LineCount + 1);
        message.Lines[message.LineCount] = line;
      }
    }
    // The body ran into the end of the file: not a complete message.
  }
  return false;
}

}  // namespace

void TGame::ShowTextMessage(const std::string& name, uint8_t speakerMode, int16_t value) {
  int16_t speaker = -1;
  if (speakerMode == smHeroType) {
    speaker = value;
  } else if (speakerMode == smPlayer && value >= 1 && value <= PlayerCount && Players.InRange(value) &&
             Players[value]->IsActive()) {
    speaker = Players[value]->HeroType;
  }

  const std::string path = GameSystem->Paths.Data + "message.txt";
  if (GameSystem->CheckFile(path)) {
    TextMessage message;
    bool found = false;
    try {
      platform::TextReader reader(path);
      found = FindMessage(reader, name, speaker, message);
    } catch (const platform::DataFileError& error) {
      // A malformed message file is a fatal error like the other data files' (its file and line
      // named): the program ends in order, and the script's wait for the box is still set, so
      // nothing is left half run.
      GameSystem->FatalError(error.what());
      StateTicks = 0;
      State = gsTextMessage;
      return;
    }
    if (found) {
      // A message not found leaves the previous one in the box.
      if (ArtSystem != nullptr) {
        ArtSystem->MessageTitle = message.Title;
        for (int i = 1; i <= message.Lines.Count; ++i) ArtSystem->MessageLines[i] = message.Lines[i];
        ArtSystem->MessageLineCount = message.LineCount;
      }
    } else {
      GameSystem->FatalError("Text Message \"" + name + "\" not found!");
    }
  }
  StateTicks = 0;
  State = gsTextMessage;
}
