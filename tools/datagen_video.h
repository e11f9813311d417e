// What the sample videos show, shared by their generator and the tests that watch them play.
//
// Each video is 320 x 240 at 25 frames a second for 3 seconds: every second has a plain
// background colour of its own, and a light bar moves from left to right across the middle
// band once a second, so both the second and the frame within it can be read off a picture.
// The sound track is a steady tone, 16-bit mono PCM at 22050 Hz, as long as the picture.
#pragma once

#include <array>
#include <cstdint>

namespace datagen {

struct VideoColour {
  uint8_t R, G, B;
};

inline constexpr int kVideoWidth = 320;
inline constexpr int kVideoHeight = 240;
inline constexpr int kVideoFramesPerSecond = 25;
inline constexpr int kVideoSeconds = 3;
inline constexpr int kVideoFrames = kVideoFramesPerSecond * kVideoSeconds;
inline constexpr int kVideoSoundRate = 22050;

// The background of second 0, 1 and 2 of each video.
inline constexpr std::array<VideoColour, kVideoSeconds> kTitleVideoColours = {{{200, 40, 40}, {40, 170, 60}, {50, 70, 210}}};
inline constexpr std::array<VideoColour, kVideoSeconds> kOutroVideoColours = {{{220, 200, 40}, {40, 190, 200}, {190, 50, 190}}};
inline constexpr int kTitleVideoToneHz = 440;
inline constexpr int kOutroVideoToneHz = 330;

// The bar: 32 x 48 pixels between rows 96 and 143, its left edge 12 pixels further right on
// each frame of a second. Rows outside that band show only the background.
inline constexpr VideoColour kVideoBarColour = {235, 235, 235};
inline constexpr int kVideoBarTop = 96;
inline constexpr int kVideoBarHeight = 48;
inline constexpr int kVideoBarWidth = 32;
inline constexpr int kVideoBarStep = 12;
constexpr int VideoBarLeft(int frame) { return (frame % kVideoFramesPerSecond) * kVideoBarStep; }

}  // namespace datagen
