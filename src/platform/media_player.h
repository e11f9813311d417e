// The media player: plays a video file in a rectangle of the main window, with its sound track
// through the game's audio device. The game reaches it only through MediaPlayer, so tests
// install a fake of their own; by default the real player (FFmpeg) is the current one.
//
// The game polls the player's mode once a tick. A player plays between the game's ticks, on a
// timer of its own at the video's frame interval: each firing shows the frame due at that
// moment (counted from Play on the application's timer clock, which tests can replace), draws it
// with the GL context current on the main thread (it leaves that context's state as it found
// it) and swaps the window's buffers. The first frame is shown by Play itself.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace platform {

// The modes the game polls; only Playing counts as a video going on.
enum class MediaMode : uint8_t {
  NotReady = 0,  // nothing open: never opened, or the last file could not be played
  Stopped = 1,   // a file is open and not playing, or its play has ended or been stopped
  Playing = 2,   // from a successful Play until the last frame has been shown and its sound played out
};

// What the open file holds; all zero while nothing is open.
struct VideoInfo {
  int Width = 0;
  int Height = 0;
  int FrameCount = 0;       // as the file states it
  double FrameInterval = 0;  // milliseconds
  bool HasSound = false;
};

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;

  // Opens a video file for playing, closing what was open. False when the file cannot be
  // played (not a video, no picture, an unknown codec, cut short, unreadable): the player then
  // writes one line naming the file to standard error and is not ready.
  virtual bool Open(const std::string& path) = 0;
  // Where frames are shown: a rectangle of a window's client area (the window's native handle;
  // nullptr shows nothing), which every frame is stretched to over a black ground.
  virtual void SetDisplay(void* window, int left, int top, int width, int height) = 0;
  // Plays the open file from its start; does nothing unless a file is open and stopped.
  // A play that has ended or been stopped cannot be started again: open the file anew.
  virtual void Play() = 0;
  // Stops the play and its sound; the picture shown stays in the window until it is drawn over.
  virtual void Stop() = 0;
  virtual MediaMode Mode() const = 0;
  // Gives the display back: nothing more is drawn into it until the next Play.
  virtual void Hide() = 0;

  // Draws the frame being shown into the back buffer of the current GL context, without a swap,
  // so that a screenshot can read it there. False when there is no frame or no context.
  virtual bool RedrawFrame() = 0;

  virtual VideoInfo Info() const = 0;
  // The frame being shown, at the video's own size, rows from the top; empty before the first.
  virtual const RgbImage& ShownFrame() const = 0;
  // The number of that frame in the file, from 0; -1 before the first.
  virtual int ShownFrameNumber() const = 0;
};

// The player the game uses now.
MediaPlayer& Media();
// Installs a player (tests install a fake one); nullptr restores the real player.
void SetMediaPlayer(MediaPlayer* player);

}  // namespace platform
