/*
 * Reads a text held whole in memory from front to back, as lines, integers or yes/no words. The
 * reads share one position and count line breaks into line_ as they pass them; a step over a break
 * that did not count it would put wrong line numbers into the error messages. Line reads and
 * number reads can be mixed, because ReadInt ends by skipping to the start of the next line.
 */
#include "platform/text_file.h"

#include <limits>

#include "platform/files.h"

namespace platform {

TextReader::TextReader(const std::string& path) : name_(path) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) throw DataFileError("Cannot read file \"" + path + "\"");
  text_.assign(bytes->begin(), bytes->end());
}

TextReader TextReader::FromString(const std::string& name, std::string text) {
  return TextReader(name, std::move(text), 0);
}

void TextReader::Fail(const std::string& what) const {
  throw DataFileError(name_ + ", line " + std::to_string(line_) + ": " + what);
}

std::string TextReader::ReadLine() {
  if (Eof()) Fail("unexpected end of file");
  // A last line without a line break is a line of its own too.
  lastLine_ = line_;
  // A final line break opens no further line: after reading "a" from "a\n" the position is at the
  // end and Eof is true.
  std::size_t end = text_.find('\n', pos_);
  std::string line;
  if (end == std::string::npos) {
    line = text_.substr(pos_);
    pos_ = text_.size();
  } else {
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    ++line_;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string TextReader::ReadText(std::size_t capacity) {
  std::string line = ReadLine();
  if (line.size() > capacity) line.resize(capacity);
  return line;
}

void TextReader::SkipRestOfLine() {
  std::size_t end = text_.find('\n', pos_);
  if (end == std::string::npos) {
    pos_ = text_.size();
  } else {
    pos_ = end + 1;
    ++line_;
  }
}

int32_t TextReader::ReadInt() {
  // An error names the line where the number was due; when blank lines were skipped on the way,
  // it also says where the text that is no number stands.
  const int due = line_;
  const auto fail = [&](const std::string& what) {
    if (line_ == due || Eof()) {
      throw DataFileError(name_ + ", line " + std::to_string(due) + ": " + what);
    }
    throw DataFileError(name_ + ", line " + std::to_string(due) + ": " + what + ", found on line " +
                        std::to_string(line_));
  };
  // Blanks and line breaks before the number are skipped.
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++pos_;
    } else if (c == '\n') {
      ++pos_;
      ++line_;
    } else {
      break;
    }
  }
  if (Eof()) fail("unexpected end of file, a number was expected");
  bool negative = false;
  if (text_[pos_] == '+' || text_[pos_] == '-') {
    negative = text_[pos_] == '-';
    ++pos_;
  }
  long long value = 0;
  std::size_t digits = 0;
  while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
    value = value * 10 + (text_[pos_] - '0');
    // One past the largest int32_t passes here so that -2147483648 can be read; the check after
    // the sign refuses 2147483648. Stopping inside the loop also keeps a long run of digits from
    // overflowing value.
    if (value > static_cast<long long>(std::numeric_limits<int32_t>::max()) + 1) fail("number out of range");
    ++pos_;
    ++digits;
  }
  const bool endsWell = pos_ >= text_.size() || text_[pos_] == ' ' || text_[pos_] == '\t' ||
                        text_[pos_] == '\r' || text_[pos_] == '\n';
  // Refuses a lone sign, and digits run together with other text, such as "12abc" or "1.5".
  if (digits == 0 || !endsWell) fail("malformed number");
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) fail("number out of range");
  SkipRestOfLine();
  return static_cast<int32_t>(value);
}

bool TextReader::ReadBool() { return IsTrueWord(ReadLine()); }

}  // namespace platform
