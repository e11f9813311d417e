// A file object: one file opened as binary or text for reading, writing or appending, that
// writes text lines and closes its file when destroyed. File objects are made by the file
// system (their parent) and belong to the caller, who destroys them when done.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/zex_object.h"

// An input/output failure of a file handle (a file that cannot be created, opened, appended
// to, written or closed).
class ZEXFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ZEXFile : public ZEXObject {
 public:
  explicit ZEXFile(TObject* fileSystem);
  ~ZEXFile() override;

  std::FILE* BinaryFile = nullptr;
  std::FILE* TextFile = nullptr;
  ZXStringL FileName;
  int32_t Kind = fkClosed;
  int32_t Mode = faRead;
  int32_t Append = 0;

  // Opens the file; reading a missing file is reported (module "ZX_FILE") and opens nothing.
  // Throws ZEXFileError when a handle cannot be opened.
  void Open(const ZXStringL& path, int32_t kind, int32_t mode, int32_t append);
  void CreateNew(const ZXStringL& path, int32_t kind) { Open(path, kind, faWrite, 0); }
  // Closes whichever handle is open; the object is closed (Kind -1) afterwards.
  void Close();
  void CloseBinary();
  void CloseText();
  void ResetBinary();
  void RewriteBinary();
  void ResetText();
  void RewriteText();
  void AppendText();
  // Writes the text and a CR LF line break to the text file.
  void WriteLine(const ZXStringL& text);

 private:
  std::FILE* OpenHandle(const char* mode, bool existing);
};
