// The real audio device on SDL_mixer. Samples are mixer chunks played on mixing channels; each
// sample remembers the channels its plays sound on, oldest first, so a play beyond its limit
// takes over the oldest one. The music stream is SDL_mixer's one music player. The raw feed is
// added to the finished mix (the mixer's post-mix hook), so it plays whatever the samples and
// the music do; the hook runs on the mixer's thread, hence the lock around the queue.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "platform/files.h"

namespace platform {

int MixerVolume(int volume, int mixerMax) {
  const int clamped = std::clamp(volume, 0, kAudioVolumeFull);
  return static_cast<int>((static_cast<long long>(clamped) * mixerMax + kAudioVolumeFull / 2) / kAudioVolumeFull);
}

namespace {

constexpr int kChannelsAtStart = 16;
constexpr int kChannelsGrowth = 16;

class SdlAudioDevice final : public AudioDevice {
 public:
  ~SdlAudioDevice() override {
    if (open_) Free();
  }

  uint32_t Version() override {
    const SDL_version* linked = Mix_Linked_Version();
    return linked != nullptr && linked->major == SDL_MIXER_MAJOR_VERSION ? kAudioDeviceVersion : 0;
  }

  bool Init(int frequency) override {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    // Without an MP3 decoder the streams fail to open, which the game reports; samples still play.
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannelsAtStart);
    // The feed is mixed as 16-bit values: it is offered only when the output runs in that format.
    int rate = 0, channels = 0;
    Uint16 sampleFormat = 0;
    feedFormat_ = {};
    if (Mix_QuerySpec(&rate, &sampleFormat, &channels) != 0 && sampleFormat == AUDIO_S16SYS && rate > 0 && channels > 0) {
      feedFormat_ = AudioFeedFormat{rate, channels};
      Mix_SetPostMix(&SdlAudioDevice::MixFeed, this);
    }
    open_ = true;
    return true;
  }

  void Start() override {
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }

  AudioHandle SampleLoad(const std::string& path, int maxPlays) override {
    if (!open_ || maxPlays < 1) return 0;
    const std::string resolved = ResolvePath(path);
    if (!IsRegularFile(resolved)) return 0;  // opening a FIFO or a device would block
    Mix_Chunk* chunk = Mix_LoadWAV(resolved.c_str());
    if (chunk == nullptr) return 0;
    const AudioHandle handle = nextHandle_++;
    samples_[handle] = Sample{chunk, maxPlays, {}};
    return handle;
  }

  bool SamplePlay(AudioHandle handle, int volume) override {
    auto found = samples_.find(handle);
    if (!open_ || found == samples_.end()) return false;
    Sample& sample = found->second;
    Prune(sample);
    // One volume for all plays of the sample: setting it on the chunk before the play starts
    // means no play ever begins at a stale level.
    Mix_VolumeChunk(sample.chunk, MixerVolume(volume, MIX_MAX_VOLUME));
    int channel = -1;
    if (static_cast<int>(sample.channels.size()) >= sample.maxPlays) {
      channel = Mix_PlayChannel(sample.channels.front(), sample.chunk, 0);
      sample.channels.pop_front();
    } else {
      channel = Mix_PlayChannel(-1, sample.chunk, 0);
      if (channel < 0) {
        // Every channel is busy with other samples: add channels rather than lose the play.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) + kChannelsGrowth);
        channel = Mix_PlayChannel(-1, sample.chunk, 0);
      }
    }
    if (channel < 0) return false;
    Mix_Volume(channel, MIX_MAX_VOLUME);
    sample.channels.push_back(channel);
    return true;
  }

  void SampleFree(AudioHandle handle) override {
    auto found = samples_.find(handle);
    if (found == samples_.end()) return;
    Mix_FreeChunk(found->second.chunk);  // halts the channels still playing it
    samples_.erase(found);
  }

  AudioHandle StreamCreateFile(const std::string& path) override {
    if (!open_) return 0;
    const std::string resolved = ResolvePath(path);
    if (!IsRegularFile(resolved)) return 0;
    Mix_Music* music = Mix_LoadMUS(resolved.c_str());
    if (music == nullptr) return 0;
    const AudioHandle handle = nextHandle_++;
    streams_[handle] = music;
    return handle;
  }

  bool StreamPlay(AudioHandle handle, bool loop) override {
    auto found = streams_.find(handle);
    if (!open_ || found == streams_.end()) return false;
    return Mix_PlayMusic(found->second, loop ? -1 : 1) == 0;
  }

  void StreamFree(AudioHandle handle) override {
    auto found = streams_.find(handle);
    if (found == streams_.end()) return;
    Mix_FreeMusic(found->second);  // halts it when it is the one playing
    streams_.erase(found);
  }

  int ActivePlays(AudioHandle handle) override {
    auto found = samples_.find(handle);
    if (!open_ || found == samples_.end()) return 0;
    Prune(found->second);
    return static_cast<int>(found->second.channels.size());
  }

  void Stop() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    FeedClear();
  }

  void Free() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    FeedClear();
    for (auto& [handle, sample] : samples_) Mix_FreeChunk(sample.chunk);
    samples_.clear();
    for (auto& [handle, music] : streams_) Mix_FreeMusic(music);
    streams_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
  }

  bool FeedFormat(AudioFeedFormat* format) override {
    if (!open_ || feedFormat_.Frequency == 0) return false;
    if (format != nullptr) *format = feedFormat_;
    return true;
  }

  bool FeedQueue(const int16_t* values, std::size_t count) override {
    if (!open_ || feedFormat_.Frequency == 0 || values == nullptr) return false;
    std::lock_guard<std::mutex> lock(feedLock_);
    feed_.insert(feed_.end(), values, values + count);
    return true;
  }

  std::size_t FeedQueued() override {
    std::lock_guard<std::mutex> lock(feedLock_);
    return feed_.size();
  }

  void FeedClear() override {
    std::lock_guard<std::mutex> lock(feedLock_);
    feed_.clear();
  }

 private:
  // The post-mix hook: adds the queued feed to the mix, clipped to the 16-bit range.
  static void MixFeed(void* self, Uint8* stream, int length) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const std::size_t count = static_cast<std::size_t>(std::max(length, 0)) / sizeof(int16_t);
    std::lock_guard<std::mutex> lock(device.feedLock_);
    const std::size_t take = std::min(count, device.feed_.size());
    for (std::size_t i = 0; i < take; ++i) {
      out[i] = static_cast<int16_t>(std::clamp(out[i] + device.feed_[i], -32768, 32767));
    }
    device.feed_.erase(device.feed_.begin(), device.feed_.begin() + static_cast<std::ptrdiff_t>(take));
  }

  struct Sample {
    Mix_Chunk* chunk = nullptr;
    int maxPlays = 1;
    std::deque<int> channels;  // the channels its plays sound on, oldest first
  };

  // Forgets the channels that have finished this sample or gone on to another one.
  static void Prune(Sample& sample) {
    std::erase_if(sample.channels,
                  [&](int channel) { return Mix_Playing(channel) == 0 || Mix_GetChunk(channel) != sample.chunk; });
  }

  bool open_ = false;
  // Handles are never reused, so a stale one can never reach a newer sample or stream.
  AudioHandle nextHandle_ = 1;
  std::map<AudioHandle, Sample> samples_;
  std::map<AudioHandle, Mix_Music*> streams_;
  AudioFeedFormat feedFormat_;
  std::mutex feedLock_;
  std::deque<int16_t> feed_;  // guarded by feedLock_
};

AudioDevice*& Current() {
  static AudioDevice* current = nullptr;
  return current;
}

AudioDevice& RealDevice() {
  static SdlAudioDevice device;
  return device;
}

}  // namespace

AudioDevice& Audio() { return Current() != nullptr ? *Current() : RealDevice(); }

void SetAudioDevice(AudioDevice* device) { Current() = device; }

}  // namespace platform
