// The one reader of the game's text data files (game.ini, level files, wave.ini, message.txt,
// story texts, loadfile.ini). Lines end at LF or CR LF (the CR is dropped). A number skips
// leading blanks and line breaks and the rest of its line; a yes/no value is yes only for the
// exact line "TRUE". A malformed number or an unexpected end of file throws DataFileError,
// whose message names the file and the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TextReader {
 public:
  // Opens and reads the file; throws DataFileError when it cannot be read.
  explicit TextReader(const std::string& path);
  // A reader over text already in memory; name is used in error messages.
  static TextReader FromString(const std::string& name, std::string text);

  bool Eof() const { return pos_ >= text_.size(); }
  std::string ReadLine();                      // the whole line
  std::string ReadText(std::size_t capacity);  // the line's first characters up to capacity
  int32_t ReadInt();                           // decimal integer, rest of the line skipped
  bool ReadBool();                             // exactly "TRUE"
  void SkipLine() { ReadLine(); }

  const std::string& FileName() const { return name_; }
  int Line() const { return line_; }  // the line the next read starts on, from 1
  int LastLine() const { return lastLine_; }  // the line the last ReadLine read, 0 before any

  [[noreturn]] void Fail(const std::string& what) const;

 private:
  TextReader(std::string name, std::string text, int) : name_(std::move(name)), text_(std::move(text)) {}
  void SkipRestOfLine();

  std::string name_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int lastLine_ = 0;
};

// True only when the text is exactly "TRUE": case-sensitive, whole string, no trimming.
inline bool IsTrueWord(const std::string& text) { return text == "TRUE"; }

}  // namespace platform
