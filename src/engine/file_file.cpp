/*
 * Keeps one disk file open through C stdio and throws ZEXFileError when an open, write or close
 * fails. Open picks a handle from kind, mode and append, and the small openers it calls all go
 * through OpenHandle, which settles the path and throws if fopen fails. WriteLine relies on the
 * Kind and Mode that Open stored, so a text handle alone is not enough for it.
 */
#include "engine/file_file.h"

#include <cerrno>
#include <cstring>

#include "engine/zex_file.h"
#include "engine/zex_main.h"
#include "platform/files.h"

ZEXFile::ZEXFile(TObject* fileSystem) : ZEXObject(fileSystem, "ZEX File", "ZEXFile") {}

ZEXFile::~ZEXFile() {
  // A destructor is noexcept by default, so an exception leaving it would end the program.
  try {
    Close();
  } catch (const ZEXFileError&) {
    // A close that fails while the object goes away has nobody left to tell.
  }
}

void ZEXFile::Open(const ZXStringL& path, int32_t kind, int32_t mode, int32_t append) {
  // This test comes before any state changes: when the file to read is missing, an earlier handle,
  // FileName and Kind all stay as they were.
  if (mode == faRead) {
    ZEXFileSystem* files = EngineInstance != nullptr ? EngineInstance->FileSystem : nullptr;
    const bool exists = files != nullptr ? files->FileExists(path, true) : platform::FileExists(path.str());
    if (!exists) return;
  }
  // A file object holds one file: whatever it had open is closed first.
  Close();
  FileName = path;
  Kind = kind;
  Mode = mode;
  Append = append;
  if (kind == fkBinary) {
    if (mode == faRead) ResetBinary();
    if (mode == faWrite) RewriteBinary();
  } else if (kind == fkText) {
    if (append == 0) {
      if (mode == faRead) ResetText();
      if (mode == faWrite) RewriteText();
    } else if (append == 1) {
      AppendText();
    }
  }
}

void ZEXFile::Close() {
  const bool binary = BinaryFile != nullptr;
  const bool text = TextFile != nullptr;
  Kind = fkClosed;
  // Both handles are closed before a failure is reported, so nothing stays open.
  bool failed = false;
  if (binary) failed |= std::fclose(BinaryFile) != 0;
  if (text) failed |= std::fclose(TextFile) != 0;
  // Cleared before the throw, so a second Close, such as the destructor's, cannot fclose the same
  // handle twice.
  BinaryFile = nullptr;
  TextFile = nullptr;
  if (failed) throw ZEXFileError("Cannot close \"" + FileName.str() + "\"");
}

void ZEXFile::CloseBinary() {
  if (BinaryFile != nullptr) {
    const bool failed = std::fclose(BinaryFile) != 0;
    BinaryFile = nullptr;
    Kind = fkClosed;
    if (failed) throw ZEXFileError("Cannot close \"" + FileName.str() + "\"");
  }
  Kind = fkClosed;
}

void ZEXFile::CloseText() {
  if (TextFile != nullptr) {
    const bool failed = std::fclose(TextFile) != 0;
    TextFile = nullptr;
    Kind = fkClosed;
    if (failed) throw ZEXFileError("Cannot close \"" + FileName.str() + "\"");
  }
  Kind = fkClosed;
}

std::FILE* ZEXFile::OpenHandle(const char* mode, bool existing) {
  // A file that exists under another letter case (data copied from Windows media) is used.
  const std::string path = existing ? platform::ResolvePath(FileName.str()) : FileName.str();
  std::FILE* handle = std::fopen(path.c_str(), mode);
  if (handle == nullptr) {
    // Open has already stored the requested kind, so a failed fopen must put it back to closed.
    Kind = fkClosed;
    throw ZEXFileError("Cannot open \"" + path + "\": " + std::strerror(errno));
  }
  return handle;
}

void ZEXFile::ResetBinary() { BinaryFile = OpenHandle("rb", true); }
void ZEXFile::RewriteBinary() { BinaryFile = OpenHandle("w+b", false); }
// The b in the text modes stops the C library from translating line ends, so WriteLine's CR LF
// reaches the disk unchanged.
void ZEXFile::ResetText() { TextFile = OpenHandle("rb", true); }
void ZEXFile::RewriteText() { TextFile = OpenHandle("wb", false); }
void ZEXFile::AppendText() { TextFile = OpenHandle("ab", true); }

void ZEXFile::WriteLine(const ZXStringL& text) {
  if (TextFile == nullptr || Kind != fkText || (Mode == faRead && Append == 0)) {
    throw ZEXFileError("File \"" + FileName.str() + "\" is not open for writing");
  }
  const std::string line = text.str() + "\r\n";
  // Flushing after each line makes a buffered write fail here, where it can be reported, and not
  // at a later close.
  if (std::fwrite(line.data(), 1, line.size(), TextFile) != line.size() || std::fflush(TextFile) != 0) {
    throw ZEXFileError("Cannot write to \"" + FileName.str() + "\"");
  }
}
