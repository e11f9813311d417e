// The art system: the one drawing object, its screens, videos and story text.
// (Minimal for now: the calls start-up makes.)
#pragma once

#include <cstdint>
#include <string>

class TArtSystem {
 public:
  TArtSystem();
  ~TArtSystem();

  int16_t AfterVideo = 0;

  void SetupForm();
  void PlayVideo(const std::string& path, int16_t afterVideo);
  void EndVideo();
  void StartStory(const std::string& name, int16_t mode);
};

extern TArtSystem* ArtSystem;
