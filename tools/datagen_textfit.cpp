// A check of the generated data: every sample text is measured as the game draws it, with the
// sample font's own glyph widths, against the space the game gives it on the screen. A text
// that would run off the screen or past its plate stops the generator, so the sample data shows
// what it means to show.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen.h"
#include "game/game_class_level.h"

namespace datagen {
namespace {

// The tile rectangles' widths of a generated sheet, in tile order.
std::vector<int> TileWidths(const std::string& rscPath) {
  std::ifstream in(rscPath, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 4) throw std::runtime_error("text check: cannot read " + rscPath);
  std::vector<int> widths;
  for (std::size_t at = 4; at + 12 <= bytes.size(); at += 12) {
    widths.push_back(static_cast<int16_t>(bytes[at + 4] | (bytes[at + 5] << 8)));
  }
  return widths;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("text check: cannot read " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

class TextMeasure {
 public:
  explicit TextMeasure(const std::string& root) : system_(TileWidths(root + "sprites/textures/system.rsc")) {}

  // The width of a label (big glyphs) or of small text as the game's text drawing advances its
  // pen: a blank 8 units, any other character its glyph's width plus 1 (big) or 3 (small),
  // all at the labels' scale of 0.8 but for the added 1 and 3. Labels and small text are
  // drawn upper-cased.
  double Width(const std::string& text, bool big) const {
    constexpr double kScale = 0.8;
    double width = 0;
    for (char ch : UpperCased(text)) {
      const int code = static_cast<unsigned char>(ch);
      if (code == 32) {
        width += 8 * kScale;
        continue;
      }
      int offset = code >= 32 && code <= 122 ? code - 12 : code == 126 ? 148 : 0;
      if (!big) offset += 26;
      const int glyph = offset < static_cast<int>(system_.size()) ? system_[static_cast<std::size_t>(offset)] : 0;
      width += glyph * kScale + (big ? 1 : 3);
    }
    return width;
  }

 private:
  std::vector<int> system_;
};

struct Misfit {
  std::vector<std::string> texts;
  void Check(const TextMeasure& measure, const std::string& where, const std::string& text, bool big, double space) {
    const double width = measure.Width(text, big);
    if (width > space) {
      texts.push_back(where + ": \"" + text + "\" is " + std::to_string(static_cast<int>(width + 0.5)) +
                      " units wide, its space " + std::to_string(static_cast<int>(space)));
    }
  }
};

// The room a label has on the 320-unit screen by its alignment: centred on x, right-aligned at
// x, or left-aligned at x (the pen starts 1.6 units before a left end and after a right one).
double CentredRoom(double x) { return 2 * std::min(x, 320 - x); }
double LeftRoom(double x) { return 320 - (x - 1.6); }
double RightRoom(double x) { return x + 1.6; }

}  // namespace

void CheckSampleTexts(const std::string& root) {
  const TextMeasure measure(root);
  Misfit misfit;

  // Story lines: the title centred at the top, the scrolled lines by their alignment letter.
  for (const char* story : {"intro", "outro"}) {
    for (const std::string& line : ReadLines(root + "data/" + story + ".txt")) {
      if (line.size() <= 3 || line == "ED ") continue;
      const std::string text = line.substr(3);
      const std::string where = std::string("data/") + story + ".txt";
      if (line[2] == 'T' || line[2] == 'N') {
        misfit.Check(measure, where + " (title)", text, true, CentredRoom(160));
        if (line[2] == 'T') continue;
      }
      const char align = line[1];
      const double room = align == 'C' ? CentredRoom(160) : align == 'R' ? RightRoom(300) : align == 'T' ? LeftRoom(25)
                                                                                                  : LeftRoom(10);
      misfit.Check(measure, where, text, true, room);
    }
  }

  // Text messages: body lines left-aligned from x 30 in a box that ends at x 300, the speaker
  // in small text over a box of the same width; "*" is a hero's name.
  bool body = false;
  bool speaker = false;
  for (const std::string& line : ReadLines(root + "data/message.txt")) {
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      body = false;
      continue;
    }
    if (line == "[]" || line.empty()) {
      body = false;
      continue;
    }
    if (line == "/NOCHAR" || (line.size() == 2 && line[0] == '/')) {
      speaker = true;
      body = false;
      continue;
    }
    if (speaker) {
      speaker = false;
      body = true;
      for (const std::string& name : line == "*" ? std::vector<std::string>{"Dorwyn", "Tesmar", "Ilvie"}
                                                 : std::vector<std::string>{line}) {
        misfit.Check(measure, "data/message.txt (speaker)", name, false, 300 - 30 + 1.6);
      }
      continue;
    }
    if (body) misfit.Check(measure, "data/message.txt", line, true, 300 - 30 + 1.6);
  }

  // Level title cards: the title and the description's lines, centred.
  for (const char* level : {"1", "2"}) {
    const std::vector<std::string> lines = ReadLines(root + "data/" + level + ".lvl");
    if (lines.size() < 2) throw std::runtime_error(std::string("text check: data/") + level + ".lvl is short");
    const std::string where = std::string("data/") + level + ".lvl";
    misfit.Check(measure, where + " (title)", lines[0], true, CentredRoom(160));
    for (const std::string& part : WrapDescription(lines[1])) {
      if (!part.empty()) misfit.Check(measure, where + " (description)", part, true, CentredRoom(160));
    }
  }

  // The menu's captions on the item plate of the menu tileset (tile 3).
  const std::vector<int> menu = TileWidths(root + "level/textures/0.rsc");
  if (menu.size() < 3) throw std::runtime_error("text check: the menu tileset has no item plate");
  const double plate = menu[2];
  for (const char* caption : {"Start new game", "Options", "Quit", "Start 1P game", "Start 2P game", "Back",
                              "Difficulty: Easy", "Difficulty: Normal", "Difficulty: Hard", "Lives: 5",
                              "Continues: 5"}) {
    misfit.Check(measure, "menu item plate", caption, true, plate);
  }

  if (!misfit.texts.empty()) {
    std::string all = "sample texts that do not fit their space:";
    for (const std::string& text : misfit.texts) all += "\n  " + text;
    throw std::runtime_error(all);
  }
}

}  // namespace datagen
