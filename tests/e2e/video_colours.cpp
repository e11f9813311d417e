// Prints the colours of the sample videos for the end-to-end tests, one per line:
// "<video> <second> <red> <green> <blue>", then "bar - <red> <green> <blue>".
#include <cstdio>

#include "datagen_video.h"

int main() {
  const struct {
    const char* name;
    const std::array<datagen::VideoColour, datagen::kVideoSeconds>& colours;
  } videos[] = {{"title", datagen::kTitleVideoColours}, {"outro", datagen::kOutroVideoColours}};
  for (const auto& video : videos) {
    for (int second = 0; second < datagen::kVideoSeconds; ++second) {
      const datagen::VideoColour c = video.colours[static_cast<std::size_t>(second)];
      std::printf("%s %d %d %d %d\n", video.name, second, c.R, c.G, c.B);
    }
  }
  const datagen::VideoColour bar = datagen::kVideoBarColour;
  std::printf("bar - %d %d %d\n", bar.R, bar.G, bar.B);
  return 0;
}
