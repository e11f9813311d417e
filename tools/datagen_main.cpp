/*
 * Fills one program folder with the sample data by running the generators in turn, each handed the
 * same root path. Text lines pass through WriteText into WriteBytes, which creates the folders on
 * the way. Errors travel as exceptions up to main, so the first one ends the run with exit code 1
 * and leaves the files already written in place.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <fstream>

#include "datagen.h"
#include "datagen_bosses.h"

extern char** environ;

namespace datagen {

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open ends here too, since writing to an unopened stream sets its fail state.
  if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteText(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Keeps only the low 16 bits, low byte first: 320 becomes 40 01 in hex, and -2 becomes FE FF.
void PutLE16(std::vector<uint8_t>& out, int32_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void PutLE32(std::vector<uint8_t>& out, int32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
}

int StartProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // 0 can mean failure because no child is ever given that pid.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
  return static_cast<int>(pid);
}

int WaitProgram(int pid) {
  int status = 0;
  while (waitpid(static_cast<pid_t>(pid), &status, 0) < 0) {
    // A signal may interrupt the wait while the child still runs, so only other errors give up.
    if (errno != EINTR) return 128;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace datagen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
    return 2;
  }
  std::string root = argv[1];
  // Generators append "data/..." directly, so "out" must become "out/".
  if (root.back() != '/') root += '/';
  try {
    datagen::GenerateConfig(root);
    datagen::GenerateLevels(root);
    datagen::GenerateLevel4(root);
    datagen::GenerateLevel80(root);
    datagen::GenerateSound(root);
    datagen::GenerateSheets(root);
    datagen::GenerateEnemySheets(root);
    datagen::GenerateBossSheets(root);
    datagen::GenerateBossLevels(root);
    datagen::GenerateBossGallery(root);
    datagen::GenerateLevel8(root);
    datagen::GenerateLevel81(root);
    datagen::GenerateMessages(root);
    datagen::GenerateStory(root);
    datagen::GenerateVideos(root);
    datagen::CheckSampleTexts(root);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "datagen: %s\n", error.what());
    return 1;
  }
  return 0;
}
