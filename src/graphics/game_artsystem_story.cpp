// The story screens: a text file scrolling up over a darkened backdrop under a fixed title
// line, one line every 20 units. Each file line starts with three code letters: the colour, the
// alignment and the role of the line (title, stop, new title or plain); "ED " ends the file.
#include <cstdio>
#include <string>

#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"
#include "platform/text_file.h"

namespace {


char Letter(const TStoryLine& line, std::size_t n) {
  const std::string& code = line.Code.str();
  return n < code.size() ? code[n] : '\0';
}

uint8_t ColourStyle(char letter) {
  switch (letter) {
    case 'A': return 1;
    case 'D': return 4;
    case 'G': return 3;
    case 'I': return 2;
    case 'R': return 5;
    default: return 0;
  }
}

struct Placing {
  uint8_t Align;
  int16_t X;
};

Placing AlignmentOf(char letter) {
  switch (letter) {
    case 'C': return {2, 160};
    case 'R': return {1, 300};
    case 'T': return {0, 25};
    default: return {0, 10};
  }
}

}  // namespace

bool TArtSystem::ReadStory(const std::string& path) {
  StoryLineCount = 0;
  try {
    platform::TextReader file(path);
    while (!file.Eof()) {
      const std::string text = file.ReadLine();
      // The story holds StoryLines.High lines; the rest of a longer file is left out.
      if (StoryLineCount >= StoryLines.High) {
        std::fprintf(stderr, "%s: more than %d lines before the end line; the rest is left out.\n", path.c_str(),
                     StoryLines.High);
        break;
      }
      StoryLineCount = static_cast<int16_t>(StoryLineCount + 1);
      TStoryLine& line = StoryLines[StoryLineCount];
      line.Code = text.size() >= 3 ? text.substr(0, 3) : std::string();
      line.Text = text.size() > 3 ? text.substr(3) : std::string();
      if (text == "ED ") break;
    }
  } catch (const platform::DataFileError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return false;
  }
  return true;
}

void TArtSystem::StartStory(const std::string& name, int16_t mode) {
  const std::string path = GameSystem->Paths.Data + name + ".txt";
  if (GameSystem->CheckFile(path)) {
    StoryMode = static_cast<uint8_t>(mode);
    if (ReadStory(path)) {
      Game().State = gsStory;
      Game().StateTicks = 0;
    } else {
      GameSystem->FatalError("Cannot read " + path);
    }
  }
  LoadTileset(1, 0);
  if (mode == 1) Game().PlayMusic(16, 1);
}

void TArtSystem::DrawStory() {
  TGame& game = Game();
  TScreenCanvas& screen = Screen();
  screen.TileAt(0, 0, StoryMode == 1 ? 13 : 1);
  screen.Darken();
  game.StateTicks = static_cast<int16_t>(game.StateTicks + 1);
  const int c = game.StateTicks;
  // The line at the top of the clip; the scroll shows line 2 on from the start (line 1 only
  // serves as a title).
  const int top = (c - 250) / 20 + 1;
  const int first = top < 2 ? 2 : top;

  for (int i = 1; i <= StoryLineCount; ++i) {
    if (Letter(StoryLines[i], 2) == 'T') {
      screen.Label(2, StoryLines[i].Text.str(), 160, 25, 5);
      break;
    }
  }

  screen.Clip(0, 55, 320, 230);
  for (int i = first; i <= first + 12 && i <= StoryLineCount; ++i) {
    TStoryLine& line = StoryLines[i];
    if (line.Text.str().empty() || Letter(line, 2) == 'T') continue;
    const int y = 20 * i - c + 240;
    if (Letter(line, 2) == 'N') {
      // A new title takes over when its line scrolls into view at the clip's bottom, not before.
      if (y > 230) continue;
      StoryLines[1].Text = line.Text.str();
      StoryLines[1].Code = std::string{Letter(line, 0), Letter(line, 1), 'T'};
      line.Text = std::string();
      continue;
    }
    if (Letter(line, 2) == 'L' && c > 20 * i + 100) game.StateTicks = static_cast<int16_t>(20 * i + 100);
    const Placing place = AlignmentOf(Letter(line, 1));
    screen.Label(place.Align, line.Text.str(), place.X, static_cast<int16_t>(y), ColourStyle(Letter(line, 0)));
  }
  screen.Unclip();

  // The story ends when its last line has left the clip, at c = 250 + 20 (count - 1). A story of
  // only the end line never ends by itself.
  if (top >= 2 && top == StoryLineCount) EndStory();
}

void TArtSystem::EndStory() {
  if (StoryMode > 1) return;
  TGame& game = Game();
  game.State = gsMenu;
  LoadTileset(1, 0);
  StartTransition(0, 1, 1);
  MenuScreen = 0;
  MenuCounter = 0;
  DrawMenu();
  game.KeyConfirm = 0;
  game.KeyEscape = 0;
}
