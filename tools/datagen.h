// The sample data generator: writes a complete program folder of our own placeholder data.
// Each area of the data set has its own generator function.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

// Writing helpers: folders are made as needed; text is written with CR LF line ends, the way
// the game's data files come from Windows media.
void WriteText(const std::string& path, const std::vector<std::string>& lines);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void PutLE16(std::vector<uint8_t>& out, int32_t value);
void PutLE32(std::vector<uint8_t>& out, int32_t value);
// Starts a program with fixed arguments, no shell in between; 0 when it cannot be started.
int StartProgram(const std::vector<std::string>& args);
// The program's exit status; 128 when it did not exit normally.
int WaitProgram(int pid);

void GenerateConfig(const std::string& root);   // game.ini, level/loading.bmp, data/char<n>.smv
void GenerateLevels(const std::string& root);   // data/<n>.lvl
void GenerateLevel4(const std::string& root);   // data/4.lvl, the barracks
void GenerateLevel8(const std::string& root);   // data/8.lvl, the command post
void GenerateLevel80(const std::string& root);  // data/80.lvl, the freight yard (a test level)
void GenerateSound(const std::string& root);    // sound/wave.ini, samples, themes
void GenerateSheets(const std::string& root);   // sprite sheets and level tilesets
void GenerateEnemySheets(const std::string& root);  // sprites/textures/e<type>.*, the enemy kinds
void GenerateMessages(const std::string& root); // data/message.txt
void GenerateStory(const std::string& root);    // data/intro.txt, data/outro.txt
void GenerateVideos(const std::string& root);   // data/video/title.avi, data/video/outro.avi
void GenerateLevel81(const std::string& root);  // data/81.lvl, the training ground (a test level)
// Measures every sample text against the space it is drawn in; throws when one does not fit.
void CheckSampleTexts(const std::string& root);

}  // namespace datagen
