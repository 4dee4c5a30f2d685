/*
 * Decodes the video stream of a file into RGBA bitmaps through FFmpeg. The constructor opens the
 * file, then the codec, and throws if either fails. Each Advance pulls one frame, with Feed
 * supplying packets as the codec asks for them, and Picture converts the frame held at that
 * moment. Frames can thus be skipped without the cost of converting them.
 */
#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <stdexcept>

#include "engine/render/image_file.h"

namespace engine {
namespace {

// FFmpeg reports errors as negative numbers. Other results pass through, so a call that returns a
// stream index can be wrapped too.
int Checked(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> problem{};
  throw std::runtime_error(av_make_error_string(problem.data(), problem.size(), result));
}

}  // namespace

void VideoDecoder::Release::operator()(AVCodecContext* codec) const {
  avcodec_free_context(&codec);
}
void VideoDecoder::Release::operator()(AVFormatContext* file) const { avformat_close_input(&file); }
void VideoDecoder::Release::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void VideoDecoder::Release::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void VideoDecoder::Release::operator()(SwsContext* converter) const { sws_freeContext(converter); }

VideoDecoder::VideoDecoder(const std::string& path)
    : packet_(av_packet_alloc()), frame_(av_frame_alloc()) {
  // This level holds for the whole process, not just for this decoder.
  av_log_set_level(AV_LOG_QUIET);
  OpenFile(path);
  OpenCodec();
}

void VideoDecoder::OpenFile(const std::string& path) {
  // The file may come from anywhere, and a playlist could make the library open others.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mp4,webm", 0);
  AVFormatContext* file = nullptr;
  // The prefix keeps a path with a colon in it from being read as a protocol. The result is
  // checked only after the options are freed, since Checked may throw.
  const int result = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
  av_dict_free(&options);
  Checked(result);
  file_.reset(file);
  Checked(avformat_find_stream_info(file, nullptr));
}

void VideoDecoder::OpenCodec() {
  const AVCodec* decoder = nullptr;
  stream_ = Checked(av_find_best_stream(file_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0));
  codec_.reset(avcodec_alloc_context3(decoder));
  Checked(avcodec_parameters_to_context(codec_.get(), file_->streams[stream_]->codecpar));
  Checked(avcodec_open2(codec_.get(), decoder, nullptr));
}

std::optional<double> VideoDecoder::Advance() {
  Owned<AVFrame> next(av_frame_alloc());
  int result = 0;
  // EAGAIN means that the codec needs more input, and one picture may take several packets. Once
  // the stream is drained the result is another error, which ends the loop and gives no time.
  do {
    result = avcodec_receive_frame(codec_.get(), next.get());
  } while (result == AVERROR(EAGAIN) && Feed());
  if (result < 0 || !IsDrawableSize(next->width, next->height)) return std::nullopt;

  // The old frame is replaced only on success, so Picture still has the last good one after the
  // end.
  frame_ = std::move(next);
  // Timestamps count in units of the time base: 1280 at 1/512 is 2.5 seconds, which is due at 0.5
  // if the first picture was at 2.
  const double time = static_cast<double>(frame_->best_effort_timestamp) *
                      av_q2d(file_->streams[stream_]->time_base);
  if (!firstTime_) firstTime_ = time;
  return time - *firstTime_;
}

bool VideoDecoder::Feed() {
  do {
    av_packet_unref(packet_.get());
    if (av_read_frame(file_.get(), packet_.get()) < 0) {
      // An empty packet makes the codec hand out the pictures that it still holds back.
      return avcodec_send_packet(codec_.get(), nullptr) >= 0;
    }
  } while (packet_->stream_index != stream_);
  return avcodec_send_packet(codec_.get(), packet_.get()) >= 0;
}

Bitmap VideoDecoder::Picture() {
  const int width = frame_->width;
  const int height = frame_->height;
  if (width == 0) return {};
  // The call either reuses the old converter or frees it, so ownership is given up first.
  converter_.reset(sws_getCachedContext(converter_.release(), width, height,
                                        static_cast<AVPixelFormat>(frame_->format), width, height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  // The converter writes past the end of a row, so it gets a frame of the library's own.
  const Owned<AVFrame> rgba(av_frame_alloc());
  if (!converter_ || sws_scale_frame(converter_.get(), rgba.get(), frame_.get()) < 0) return {};

  Bitmap bitmap{width, height, {}};
  bitmap.pixels.reserve(static_cast<std::size_t>(width) * height * Bitmap::kChannels);
  for (int y = 0; y < height; ++y) {
    // Rows may be padded, so each is found by linesize, while only its width times the channels is
    // copied.
    const std::uint8_t* row = rgba->data[0] + y * rgba->linesize[0];
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + width * Bitmap::kChannels);
  }
  return bitmap;
}

}  // namespace engine
