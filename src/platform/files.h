// The file layer the game stands on: the program folder, existence tests with the
// case-insensitive fallback for data copied from Windows media, whole-file reads, and
// little-endian field decoding for the binary records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The folder of the running program, ending in '/'. Tests may point it elsewhere.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

// The path as it exists on disk: the exact name when present, else the first entry of the
// same folder whose name matches ignoring letter case; the path unchanged when neither exists.
std::string ResolvePath(const std::string& path);

// True when a regular file exists at the path (or at its case-insensitive match).
bool FileExists(const std::string& path);

// True when a name taken from a data file names a file of its own folder only: no '/', no '\\'
// and no "..". Names of sheets and samples are checked with it before they become paths.
bool IsPlainFileName(const std::string& name);

// True when the path names a regular file as it stands (no case-insensitive search). Every
// reader tests this before it opens a file: opening a FIFO or a device would block for good.
bool IsRegularFile(const std::string& path);

// The whole file, or nothing when it cannot be opened or is not a regular file.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

// Little-endian fields read one by one from a byte buffer; reading past the end throws
// std::out_of_range so a short record is an error, never a read beyond the buffer.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

  uint8_t U8();
  int16_t I16();
  uint16_t U16();
  int32_t I32();
  uint32_t U32();
  float F32();
  void Skip(std::size_t count);
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return size_ - pos_; }

 private:
  const uint8_t* Take(std::size_t count);

  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace platform
