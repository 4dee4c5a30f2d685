/*
 * Encodes RGBA pictures as MPEG-4 video in an MP4 file through FFmpeg. Add converts a picture to
 * YUV in one reused frame and hands it to Encode, which moves whatever packets the encoder has
 * ready into the file. Finish belongs after the last Add: it drains the encoder, which then takes
 * no more frames, and completes the file. The destructor only closes and frees.
 */
#include "video_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>

namespace {

/// From 1, the finest, to 31.
constexpr int kQuantiser = 3;

void Check(int result, const char* step) {
  if (result < 0) throw std::runtime_error(std::string("cannot ") + step);
}

}  // namespace

VideoFile::VideoFile(const std::string& path, int width, int height)
    : codec_(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4))),
      frame_(av_frame_alloc()),
      packet_(av_packet_alloc()),
      converter_(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                SWS_FAST_BILINEAR, nullptr, nullptr, nullptr)) {
  codec_->width = frame_->width = width;
  codec_->height = frame_->height = height;
  frame_->format = codec_->pix_fmt = AV_PIX_FMT_YUV420P;
  codec_->time_base = {1, kFrameRate};
  // Both flags must be set before the encoder opens. The first puts the codec's headers into the
  // context, from where they are copied to the stream; the second holds the quantiser steady
  // instead of aiming at a bit rate.
  codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_QSCALE;
  frame_->quality = codec_->global_quality = kQuantiser * FF_QP2LAMBDA;
  Check(avcodec_open2(codec_, nullptr, nullptr), "open the encoder");
  Check(av_frame_get_buffer(frame_, 0), "make a frame");

  Check(avformat_alloc_output_context2(&file_, nullptr, "mp4", nullptr), "make a container");
  AVStream* stream = avformat_new_stream(file_, nullptr);
  stream->time_base = codec_->time_base;
  Check(avcodec_parameters_from_context(stream->codecpar, codec_), "describe the stream");
  Check(avio_open(&file_->pb, path.c_str(), AVIO_FLAG_WRITE), "open the file");
  Check(avformat_write_header(file_, nullptr), "write the header");
}

VideoFile::~VideoFile() {
  avio_closep(&file_->pb);
  avformat_free_context(file_);
  sws_freeContext(converter_);
  av_packet_free(&packet_);
  av_frame_free(&frame_);
  avcodec_free_context(&codec_);
}

// The picture must have the size given to the constructor, as the converter and the frame were
// made for it.
void VideoFile::Add(const Picture& picture) {
  // The encoder may still hold the buffer of an earlier picture, which must not be painted over.
  Check(av_frame_make_writable(frame_), "reuse the frame");
  const std::uint8_t* const planes[AV_NUM_DATA_POINTERS]{picture.pixels.data()};
  const int pitches[AV_NUM_DATA_POINTERS]{picture.width * Picture::kChannels};
  sws_scale(converter_, planes, pitches, 0, picture.height, frame_->data, frame_->linesize);
  // Counted in frames, the unit of the encoder's time base: at 24 a second, picture 48 shows at 2
  // s.
  frame_->pts = frameCount_++;
  Encode(frame_);
}

void VideoFile::Finish() {
  Encode(nullptr);
  Check(av_write_trailer(file_), "finish the file");
}

void VideoFile::Encode(const AVFrame* frame) {
  Check(avcodec_send_frame(codec_, frame), "encode a picture");
  // Stops when the encoder wants another picture or, after a null frame, has been drained.
  while (avcodec_receive_packet(codec_, packet_) == 0) {
    packet_->duration = 1;
    // Writing the header may change the stream's time base, so the encoder's times are converted
    // to it.
    av_packet_rescale_ts(packet_, codec_->time_base, file_->streams[0]->time_base);
    Check(av_interleaved_write_frame(file_, packet_), "write a picture");
  }
}
