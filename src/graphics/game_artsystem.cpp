#include "graphics/game_artsystem.h"

#include "game/game_class_system.h"

TArtSystem* ArtSystem = nullptr;

TArtSystem::TArtSystem() = default;
TArtSystem::~TArtSystem() = default;

void TArtSystem::SetupForm() {}

// Videos, the menu and the story screens come later; until then a start screen that needs
// them ends the program with a clear message instead of showing nothing.
void TArtSystem::PlayVideo(const std::string& path, int16_t afterVideo) {
  AfterVideo = afterVideo;
  if (!GameSystem->CheckFile(path)) return;
  GameSystem->FatalError("Video playback is not available in this version.");
}

void TArtSystem::EndVideo() { GameSystem->FatalError("The menu is not available in this version."); }

void TArtSystem::StartStory(const std::string&, int16_t) {
  GameSystem->FatalError("The story screens are not available in this version.");
}
