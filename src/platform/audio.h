// The audio device: sound samples played at a volume, and one music stream played once or
// looped. The game reaches it only through AudioDevice, so tests install a recording device of
// their own; by default the real device (SDL_mixer: WAV samples, MP3 music) is the current one.
//
// Handles are small non-zero numbers; 0 means "none" or "failed". Every call is safe with a
// handle of 0 or one already freed: it then does nothing or reports failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

using AudioHandle = uint32_t;

// A device version: the major number in the low word, the minor number in the high word.
constexpr uint32_t MakeAudioVersion(uint16_t major, uint16_t minor) {
  return static_cast<uint32_t>(major) | (static_cast<uint32_t>(minor) << 16);
}
// The version of this interface; a device that answers anything else is not the one the game
// was built for.
constexpr uint32_t kAudioDeviceVersion = MakeAudioVersion(1, 3);

// Sample volumes are in the game's units: 0 is silent and 2000 (the game's default) is the
// sample's own level, the loudest the mixer plays; values outside 0..2000 are clamped.
constexpr int kAudioVolumeFull = 2000;
// The mixer level (0..mixerMax) for a volume in the game's units; linear, clamped.
int MixerVolume(int volume, int mixerMax);

// The format of the raw sound feed: 16-bit signed values in native byte order, the channels
// interleaved, at the output's own rate.
struct AudioFeedFormat {
  int Frequency = 0;
  int Channels = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual uint32_t Version() = 0;
  // Opens the default output at the given rate; false when no output can be opened.
  virtual bool Init(int frequency) = 0;
  // Lets the output run (after Init, or again after Stop).
  virtual void Start() = 0;
  // Loads a WAV file; at most maxPlays plays of it sound at once, and a further play takes over
  // the one that has been playing longest. 0 when the file cannot be read or is not audio.
  virtual AudioHandle SampleLoad(const std::string& path, int maxPlays) = 0;
  // Plays a sample once from its start at its own rate, centred; false on failure.
  virtual bool SamplePlay(AudioHandle sample, int volume) = 0;
  virtual void SampleFree(AudioHandle sample) = 0;
  // Opens a music file (MP3) as a stream; 0 when it cannot be opened or is not audio.
  virtual AudioHandle StreamCreateFile(const std::string& path) = 0;
  // Plays a stream from its start, once or looped; false on failure (a handle of 0 fails).
  virtual bool StreamPlay(AudioHandle stream, bool loop) = 0;
  // Stops a stream and frees it.
  virtual void StreamFree(AudioHandle stream) = 0;
  // How many plays of a sample sound now.
  virtual int ActivePlays(AudioHandle sample) = 0;
  // Stops every sample and the music.
  virtual void Stop() = 0;
  // Frees every sample and stream and closes the output.
  virtual void Free() = 0;

  // A raw sound feed played beside the samples and the music (a video's sound track). A device
  // without one answers false and plays nothing; so does any device while its output is closed.
  // The feed's format; false when nothing can be fed now.
  virtual bool FeedFormat(AudioFeedFormat* /*format*/) { return false; }
  // Queues values in the feed's format to play after those queued before; false when refused.
  virtual bool FeedQueue(const int16_t* /*values*/, std::size_t /*count*/) { return false; }
  // How many queued values have not been played yet.
  virtual std::size_t FeedQueued() { return 0; }
  // Drops whatever is queued.
  virtual void FeedClear() {}
};

// The device the game uses now.
AudioDevice& Audio();
// Installs a device (tests install a recording one); nullptr restores the real device.
void SetAudioDevice(AudioDevice* device);

}  // namespace platform
