// The real media player on FFmpeg. Any container and codec FFmpeg reads will do.
//
// Opening reads the whole file through once, packets only, to refuse a file that is cut short
// (fewer frames than its header states, or a damaged last packet) before anything is shown;
// then it opens the decoders and decodes the first frame. Everything runs on the main thread:
// each firing of the player's timer decodes the frame due (at most one more to catch up when
// late), so no tick waits for more than a frame's decoding. The demuxer reads ahead of the
// picture until the sound fed to the audio device covers the next few hundred milliseconds;
// the video packets it passes meanwhile wait in a small queue.
//
// FFmpeg's own log is switched off: a file that cannot be played is reported in one line of
// our own.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "platform/media_player_screen.h"

namespace platform {
namespace {

// Frames decoded in one firing of the timer: the one due, and one more when the player is late.
constexpr int kDecodesPerFiring = 2;
// How far ahead of the picture the sound is fed.
constexpr double kSoundLeadMs = 300;
// The most video packets kept waiting while the demuxer reads ahead for sound.
constexpr std::size_t kMaxWaitingPackets = 128;
// How long after its end a video waits for its sound to play out, at most.
constexpr double kPlayOutLimitMs = 1000;
constexpr double kDefaultFrameInterval = 40;

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct FormatDeleter {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecDeleter {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleDeleter {
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResampleDeleter {
  void operator()(SwrContext* context) const { swr_free(&context); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using ScalePtr = std::unique_ptr<SwsContext, ScaleDeleter>;
using ResamplePtr = std::unique_ptr<SwrContext, ResampleDeleter>;

// Opens a file's container and reads its stream information; false with the reason.
bool OpenContainer(const std::string& file, FormatPtr& format, std::string* why) {
  AVFormatContext* raw = nullptr;
  int result = avformat_open_input(&raw, file.c_str(), nullptr, nullptr);
  if (result < 0) {
    *why = ErrorText(result);
    return false;
  }
  format.reset(raw);
  result = avformat_find_stream_info(format.get(), nullptr);
  if (result < 0) {
    *why = ErrorText(result);
    return false;
  }
  return true;
}

int BestStream(AVFormatContext* format, AVMediaType type) {
  return av_find_best_stream(format, type, -1, -1, nullptr, 0);
}

// Reads every packet of the picture stream once: a file whose picture stops short of what its
// header states, or whose packets end damaged, is cut short.
bool CheckComplete(const std::string& file, std::string* why) {
  FormatPtr format;
  if (!OpenContainer(file, format, why)) return false;
  const int video = BestStream(format.get(), AVMEDIA_TYPE_VIDEO);
  if (video < 0) {
    *why = "it holds no picture";
    return false;
  }
  const AVStream* stream = format->streams[video];
  PacketPtr packet(av_packet_alloc());
  if (!packet) {
    *why = "out of memory";
    return false;
  }
  int64_t packets = 0;
  int64_t end = AV_NOPTS_VALUE;
  for (;;) {
    const int result = av_read_frame(format.get(), packet.get());
    if (result == AVERROR_EOF) break;
    if (result < 0) {
      *why = ErrorText(result);
      return false;
    }
    const bool corrupt = (packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
    if (packet->stream_index == video) {
      ++packets;
      if (packet->pts != AV_NOPTS_VALUE) end = std::max(end, packet->pts + std::max<int64_t>(packet->duration, 1));
    }
    av_packet_unref(packet.get());
    if (corrupt) {
      *why = "the file is cut short or damaged";
      return false;
    }
  }
  if (stream->nb_frames > 0 && packets < stream->nb_frames) {
    *why = "the file is cut short (" + std::to_string(packets) + " of " + std::to_string(stream->nb_frames) +
           " frames)";
    return false;
  }
  if (stream->nb_frames <= 0 && stream->duration > 0 && end != AV_NOPTS_VALUE) {
    const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    const AVRational rate = av_guess_frame_rate(format.get(), const_cast<AVStream*>(stream), nullptr);
    // One frame of slack, in the stream's time base.
    const int64_t frame = rate.num > 0 ? av_rescale_q(1, av_inv_q(rate), stream->time_base) : 0;
    if (end - start + frame < stream->duration) {
      *why = "the file is cut short";
      return false;
    }
  }
  if (packets == 0) {
    *why = "it holds no picture";
    return false;
  }
  return true;
}

bool OpenDecoder(AVFormatContext* format, int index, CodecPtr& decoder, std::string* why) {
  const AVCodecParameters* parameters = format->streams[index]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (codec == nullptr) {
    *why = std::string("no decoder for its ") + av_get_media_type_string(parameters->codec_type) + " codec (" +
           avcodec_get_name(parameters->codec_id) + ")";
    return false;
  }
  decoder.reset(avcodec_alloc_context3(codec));
  if (!decoder) {
    *why = "out of memory";
    return false;
  }
  int result = avcodec_parameters_to_context(decoder.get(), parameters);
  if (result >= 0) {
    // Decoding stays on the calling thread.
    decoder->thread_count = 1;
    decoder->pkt_timebase = format->streams[index]->time_base;
    result = avcodec_open2(decoder.get(), codec, nullptr);
  }
  if (result < 0) {
    *why = ErrorText(result);
    decoder.reset();
    return false;
  }
  return true;
}

class FfmpegPlayer final : public MediaPlayer {
 public:
  FfmpegPlayer() {
    av_log_set_level(AV_LOG_QUIET);
    timer_.OnTimer = [this] { Advance(); };
  }
  ~FfmpegPlayer() override {
    // At the end of the program the GL context is gone: the texture goes with it.
    screen_.Forget();
    Close();
  }

  bool Open(const std::string& path) override {
    Close();
    path_ = path;
    std::string why;
    if (!OpenFile(path, &why)) {
      std::fprintf(stderr, "Cannot play the video \"%s\": %s.\n", path.c_str(), why.c_str());
      Close();
      return false;
    }
    hasPending_ = true;
    mode_ = MediaMode::Stopped;
    return true;
  }

  void SetDisplay(void* window, int left, int top, int width, int height) override {
    screen_.SetDisplay(window, left, top, width, height);
  }

  void Play() override {
    if (mode_ != MediaMode::Stopped || !format_ || ended_) return;
    soundOn_ = false;
    if (audio_) {
      AudioDevice& device = Audio();
      soundOn_ = device.FeedFormat(&feed_) && OpenResampler();
    }
    // The sound read while the first frame was decoded.
    for (PacketPtr& packet : soundWaiting_) {
      if (soundOn_) FeedSound(packet.get());
    }
    soundWaiting_.clear();
    // A file read to its end before the play began: the sound's last samples follow at once.
    if (soundOn_ && demuxEnded_) FeedSound(nullptr);
    start_ = static_cast<double>(TimerQueue::Get().Now());
    mode_ = MediaMode::Playing;
    hidden_ = false;
    timer_.SetInterval(static_cast<uint32_t>(std::max(1.0, std::round(info_.FrameInterval))));
    timer_.SetEnabled(true);
    Advance();
  }

  void Stop() override {
    if (mode_ != MediaMode::Playing) return;
    if (soundOn_) Audio().FeedClear();
    EndPlay();
  }

  MediaMode Mode() const override { return mode_; }

  void Hide() override {
    hidden_ = true;
    screen_.Release();
    shown_ = RgbImage{};
    shownNumber_ = -1;
  }

  bool RedrawFrame() override {
    if (hidden_ || shownNumber_ < 0) return false;
    return screen_.Show(shown_, shownNumber_, false);
  }

  VideoInfo Info() const override { return info_; }
  const RgbImage& ShownFrame() const override { return shown_; }
  int ShownFrameNumber() const override { return shownNumber_; }

 private:
  bool OpenFile(const std::string& path, std::string* why) {
    if (!FileExists(path)) {
      *why = "there is no such file";
      return false;
    }
    const std::string file = ResolvePath(path);
    if (!CheckComplete(file, why)) return false;
    if (!OpenContainer(file, format_, why)) return false;
    video_ = BestStream(format_.get(), AVMEDIA_TYPE_VIDEO);
    if (video_ < 0) {
      *why = "it holds no picture";
      return false;
    }
    if (!OpenDecoder(format_.get(), video_, picture_, why)) return false;
    // A sound track that cannot be decoded leaves the picture to play alone.
    sound_ = BestStream(format_.get(), AVMEDIA_TYPE_AUDIO);
    std::string soundWhy;
    if (sound_ >= 0 && !OpenDecoder(format_.get(), sound_, audio_, &soundWhy)) sound_ = -1;

    const AVStream* stream = format_->streams[video_];
    const AVRational rate = av_guess_frame_rate(format_.get(), const_cast<AVStream*>(stream), nullptr);
    info_.Width = picture_->width;
    info_.Height = picture_->height;
    info_.FrameInterval = rate.num > 0 && rate.den > 0 ? 1000.0 / av_q2d(rate) : kDefaultFrameInterval;
    info_.FrameCount = stream->nb_frames > 0 ? static_cast<int>(std::min<int64_t>(stream->nb_frames, INT32_MAX)) : 0;
    info_.HasSound = audio_ != nullptr;
    videoStart_ = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;

    packet_.reset(av_packet_alloc());
    pending_.reset(av_frame_alloc());
    shownFrame_.reset(av_frame_alloc());
    soundFrame_.reset(av_frame_alloc());
    if (!packet_ || !pending_ || !shownFrame_ || !soundFrame_) {
      *why = "out of memory";
      return false;
    }
    // The first frame must decode, or the file is no video to us.
    if (!DecodePicture()) {
      if (why->empty()) *why = failure_.empty() ? "no frame of it can be decoded" : failure_;
      return false;
    }
    return true;
  }

  bool OpenResampler() {
    if (feed_.Frequency <= 0 || feed_.Channels <= 0) return false;
    AVChannelLayout out{};
    av_channel_layout_default(&out, feed_.Channels);
    AVChannelLayout in{};
    if (audio_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&audio_->ch_layout) == 0) {
      av_channel_layout_default(&in, std::max(1, audio_->ch_layout.nb_channels));
    } else {
      av_channel_layout_copy(&in, &audio_->ch_layout);
    }
    SwrContext* raw = nullptr;
    int result = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_S16, feed_.Frequency, &in, audio_->sample_fmt,
                                     audio_->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    resampler_.reset(raw);
    if (result >= 0) result = swr_init(resampler_.get());
    if (result < 0) {
      resampler_.reset();
      return false;
    }
    return true;
  }

  double PictureTime(const AVFrame* frame) {
    const int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) return decodedFrames_ * info_.FrameInterval;
    return static_cast<double>(pts - videoStart_) * av_q2d(format_->streams[video_]->time_base) * 1000.0;
  }

  // Reads one packet: a picture packet waits in the queue, a sound packet is decoded and fed at
  // once. False at the end of the file (or on a read error, which ends the play like the end).
  bool ReadPacket() {
    if (demuxEnded_) return false;
    const int result = av_read_frame(format_.get(), packet_.get());
    if (result < 0) {
      demuxEnded_ = true;
      if (soundOn_) FeedSound(nullptr);
      return false;
    }
    if (packet_->stream_index == video_) {
      PacketPtr waiting(av_packet_alloc());
      if (waiting) {
        av_packet_move_ref(waiting.get(), packet_.get());
        waiting_.push_back(std::move(waiting));
      }
    } else if (packet_->stream_index == sound_ && mode_ == MediaMode::Playing) {
      if (soundOn_) FeedSound(packet_.get());
    } else if (packet_->stream_index == sound_ && audio_) {
      // Read before the play starts: fed once it does.
      PacketPtr waiting(av_packet_alloc());
      if (waiting) {
        av_packet_move_ref(waiting.get(), packet_.get());
        soundWaiting_.push_back(std::move(waiting));
      }
    }
    av_packet_unref(packet_.get());
    return true;
  }

  // Decodes a sound packet (nullptr: drains the decoder and the resampler) into the feed. A
  // damaged sound packet is skipped.
  void FeedSound(const AVPacket* packet) {
    if (avcodec_send_packet(audio_.get(), packet) < 0 && packet != nullptr) return;
    while (avcodec_receive_frame(audio_.get(), soundFrame_.get()) >= 0) {
      Resample(const_cast<const uint8_t**>(soundFrame_->extended_data), soundFrame_->nb_samples);
      av_frame_unref(soundFrame_.get());
    }
    if (packet == nullptr) Resample(nullptr, 0);
  }

  void Resample(const uint8_t** data, int count) {
    const int room = swr_get_out_samples(resampler_.get(), count);
    if (room <= 0) return;
    converted_.resize(static_cast<std::size_t>(room) * feed_.Channels);
    uint8_t* out = reinterpret_cast<uint8_t*>(converted_.data());
    const int made = swr_convert(resampler_.get(), &out, room, data, count);
    if (made <= 0) return;
    const std::size_t values = static_cast<std::size_t>(made) * feed_.Channels;
    if (Audio().FeedQueue(converted_.data(), values)) fedValues_ += values;
  }

  double SoundFedMs() const {
    return static_cast<double>(fedValues_) / feed_.Channels / feed_.Frequency * 1000.0;
  }

  // Keeps the sound fed up to the lead ahead of the picture.
  void FeedAhead(double elapsed) {
    while (soundOn_ && !demuxEnded_ && SoundFedMs() < elapsed + kSoundLeadMs && waiting_.size() < kMaxWaitingPackets) {
      ReadPacket();
    }
  }

  // Decodes the next frame into pending_; false at the end of the picture or on a decoding
  // error (failure_ then says what went wrong).
  bool DecodePicture() {
    for (;;) {
      int result = avcodec_receive_frame(picture_.get(), pending_.get());
      if (result == 0) {
        pendingTime_ = PictureTime(pending_.get());
        pendingNumber_ = decodedFrames_++;
        lastEnd_ = std::max(lastEnd_, pendingTime_ + info_.FrameInterval);
        return true;
      }
      if (result == AVERROR_EOF) return false;
      if (result != AVERROR(EAGAIN)) {
        failure_ = ErrorText(result);
        return false;
      }
      while (waiting_.empty() && ReadPacket()) {
      }
      if (waiting_.empty()) {
        if (flushed_) return false;
        flushed_ = true;
        avcodec_send_packet(picture_.get(), nullptr);
        continue;
      }
      PacketPtr packet = std::move(waiting_.front());
      waiting_.pop_front();
      result = avcodec_send_packet(picture_.get(), packet.get());
      if (result < 0 && result != AVERROR(EAGAIN)) {
        failure_ = ErrorText(result);
        return false;
      }
    }
  }

  // Converts the frame taken from pending_ to the picture shown.
  void ConvertShown() {
    const AVFrame* frame = shownFrame_.get();
    if (frame->width <= 0 || frame->height <= 0) return;
    scale_.reset(sws_getCachedContext(scale_.release(), frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                      AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scale_) return;
    shown_.Width = frame->width;
    shown_.Height = frame->height;
    shown_.Order = RowOrder::TopDown;
    shown_.Pixels.resize(static_cast<std::size_t>(frame->width) * frame->height * 3);
    uint8_t* out[4] = {shown_.Pixels.data(), nullptr, nullptr, nullptr};
    int lines[4] = {frame->width * 3, 0, 0, 0};
    sws_scale(scale_.get(), frame->data, frame->linesize, 0, frame->height, out, lines);
  }

  // One firing of the timer (and the start of a play): the frame due now is shown, the sound fed
  // ahead, and the end of the play noticed.
  void Advance() {
    if (mode_ != MediaMode::Playing) {
      timer_.SetEnabled(false);
      return;
    }
    const double elapsed = static_cast<double>(TimerQueue::Get().Now()) - start_;
    FeedAhead(elapsed);
    bool fresh = false;
    int decodes = 0;
    for (;;) {
      if (!hasPending_) {
        if (pictureEnded_ || decodes == kDecodesPerFiring) break;
        ++decodes;
        hasPending_ = DecodePicture();
        if (!hasPending_) {
          pictureEnded_ = true;
          break;
        }
      }
      if (pendingTime_ > elapsed) break;
      std::swap(shownFrame_, pending_);
      av_frame_unref(pending_.get());
      shownNumber_ = pendingNumber_;
      hasPending_ = false;
      fresh = true;
    }
    if (fresh) {
      ConvertShown();
      if (!hidden_) screen_.Show(shown_, shownNumber_, true);
    }
    if (!failure_.empty()) {
      std::fprintf(stderr, "Cannot play the video \"%s\" on: %s.\n", path_.c_str(), failure_.c_str());
      if (soundOn_) Audio().FeedClear();
      EndPlay();
      return;
    }
    if (pictureEnded_ && elapsed >= lastEnd_) {
      const bool soundDone = !soundOn_ || Audio().FeedQueued() == 0 || elapsed >= SoundFedMs() + kPlayOutLimitMs;
      if (soundDone) {
        if (soundOn_) Audio().FeedClear();
        EndPlay();
      }
    }
  }

  // Ends a play: the decoders and what waits are released, the picture shown is kept for the
  // display until Hide.
  void EndPlay() {
    timer_.SetEnabled(false);
    mode_ = MediaMode::Stopped;
    ended_ = true;
    ReleaseDecoding();
  }

  void ReleaseDecoding() {
    waiting_.clear();
    soundWaiting_.clear();
    resampler_.reset();
    scale_.reset();
    audio_.reset();
    picture_.reset();
    format_.reset();
    packet_.reset();
    pending_.reset();
    shownFrame_.reset();
    soundFrame_.reset();
    converted_ = {};
  }

  void Close() {
    if (mode_ == MediaMode::Playing && soundOn_) Audio().FeedClear();
    timer_.SetEnabled(false);
    ReleaseDecoding();
    mode_ = MediaMode::NotReady;
    info_ = VideoInfo{};
    shown_ = RgbImage{};
    shownNumber_ = -1;
    hasPending_ = false;
    pictureEnded_ = false;
    demuxEnded_ = false;
    flushed_ = false;
    ended_ = false;
    soundOn_ = false;
    failure_.clear();
    decodedFrames_ = 0;
    fedValues_ = 0;
    lastEnd_ = 0;
    video_ = -1;
    sound_ = -1;
  }

  Timer timer_{40, false};
  VideoScreen screen_;
  MediaMode mode_ = MediaMode::NotReady;
  VideoInfo info_;
  std::string path_;

  FormatPtr format_;
  CodecPtr picture_;
  CodecPtr audio_;
  ScalePtr scale_;
  ResamplePtr resampler_;
  PacketPtr packet_;
  FramePtr pending_;
  FramePtr shownFrame_;
  FramePtr soundFrame_;
  std::deque<PacketPtr> waiting_;
  std::vector<PacketPtr> soundWaiting_;
  std::vector<int16_t> converted_;
  AudioFeedFormat feed_;
  int video_ = -1;
  int sound_ = -1;
  int64_t videoStart_ = 0;

  double start_ = 0;
  bool hidden_ = true;
  bool soundOn_ = false;
  bool hasPending_ = false;
  bool pictureEnded_ = false;
  bool demuxEnded_ = false;
  bool flushed_ = false;
  bool ended_ = false;
  std::string failure_;
  double pendingTime_ = 0;
  int pendingNumber_ = -1;
  int decodedFrames_ = 0;
  double lastEnd_ = 0;
  uint64_t fedValues_ = 0;

  RgbImage shown_;
  int shownNumber_ = -1;
};

MediaPlayer*& Current() {
  static MediaPlayer* current = nullptr;
  return current;
}

FfmpegPlayer& RealPlayer() {
  static FfmpegPlayer player;
  return player;
}

}  // namespace

MediaPlayer& Media() { return Current() != nullptr ? *Current() : RealPlayer(); }

void SetMediaPlayer(MediaPlayer* player) { Current() = player; }

}  // namespace platform
