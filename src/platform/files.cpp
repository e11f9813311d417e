/*
 * Finds the program's folder, matches paths to names on disk, reads whole files and decodes binary
 * fields. ReadWholeFile sends its path through ResolvePath, which repairs letter case, and then
 * through IsRegularFile before opening it. The bytes can then be given to a ByteReader, whose
 * field readers all draw on Take, where the bounds are checked and the position moves.
 */
#include "platform/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace platform {
namespace {

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ProgramFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  char buffer[4096];
  // readlink writes no terminating zero, so the returned length alone marks where the text ends.
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) return "./";
  std::string path(buffer, static_cast<std::size_t>(length));
  const auto slash = path.rfind('/');
  // The slash is kept: "/opt/game/run" gives "/opt/game/".
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

void SetProgramFolder(const std::string& folder) {
  // An empty folder is stored as it is, which ends the override and lets ProgramFolder ask the
  // system again.
  FolderOverride() = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string ResolvePath(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  // Resolve each component in turn, so a folder whose case differs is found too.
  std::string resolved = path[0] == '/' ? "/" : "";
  std::size_t start = path[0] == '/' ? 1 : 0;
  // With a trailing slash the last round sees an empty part: "data/" reaches start 5 with size 5,
  // adds nothing, and start 6 ends the loop.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (!part.empty()) {
      std::string candidate = resolved + part;
      if (!Exists(candidate)) {
        const std::string folder = resolved.empty() ? "." : resolved;
        bool found = false;
        if (DIR* dir = ::opendir(folder.c_str())) {
          while (dirent* entry = ::readdir(dir)) {
            if (::strcasecmp(entry->d_name, part.c_str()) == 0) {
              candidate = resolved + entry->d_name;
              found = true;
              break;
            }
          }
          ::closedir(dir);
        }
        // One component without a match gives back the path as it was asked for, never a
        // half-corrected one.
        if (!found) return path;
      }
      resolved = candidate;
      if (end < path.size()) resolved += '/';
    }
    start = end + 1;
  }
  return resolved;
}

bool FileExists(const std::string& path) { return IsRegularFile(ResolvePath(path)); }

bool IsPlainFileName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  if (!IsRegularFile(resolved)) return std::nullopt;
  std::ifstream file(resolved, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

const uint8_t* ByteReader::Take(std::size_t count) {
  // pos_ never exceeds size_, so this subtraction cannot wrap, whereas pos_ + count could for a
  // huge count. A refused read leaves the position where it was.
  if (count > size_ - pos_) throw std::out_of_range("record ends early");
  const uint8_t* at = data_ + pos_;
  pos_ += count;
  return at;
}

uint8_t ByteReader::U8() { return *Take(1); }
uint16_t ByteReader::U16() {
  const uint8_t* b = Take(2);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}
int16_t ByteReader::I16() { return static_cast<int16_t>(U16()); }
uint32_t ByteReader::U32() {
  const uint8_t* b = Take(4);
  // Each byte is widened before its shift, because a byte of 0x80 or more moved up 24 places would
  // not fit a signed int.
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
         (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
int32_t ByteReader::I32() { return static_cast<int32_t>(U32()); }
float ByteReader::F32() {
  const uint32_t bits = U32();
  float value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}
void ByteReader::Skip(std::size_t count) { Take(count); }

}  // namespace platform
