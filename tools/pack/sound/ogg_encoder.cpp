/*
 * Encodes mono samples as an Ogg Vorbis file held in a string. Samples pass through libvorbis,
 * which cuts them into blocks and packets, and libogg gathers the packets into pages. The headers
 * are written on construction, then come the chunks, and Finish must come last and once, since it
 * ends the stream and gives the bytes away.
 */
#include "pack/sound/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace pack {
namespace {

constexpr float kQuality = 0.3f;
// Fixed rather than random, because the serial is written into the pages and would change the
// bytes.
constexpr int kStreamSerial = 1;
constexpr size_t kChunk = 4096;

// Not copyable: the library's structs own memory and point at one another.
class OggEncoder {
 public:
  OggEncoder() {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder does not start");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&analysis, &info);
    vorbis_block_init(&analysis, &block);
    ogg_stream_init(&stream, kStreamSerial);
    WriteHeaders();
  }
  OggEncoder(const OggEncoder&) = delete;
  OggEncoder& operator=(const OggEncoder&) = delete;

  // Clears in the reverse order of setup, with `info` last because the analysis state refers to
  // it.
  ~OggEncoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&analysis);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  // The chunk must not be empty, since a count of 0 tells the library that the stream is over.
  void Write(std::span<const float> chunk) {
    const int count = static_cast<int>(chunk.size());
    std::ranges::copy(chunk, vorbis_analysis_buffer(&analysis, count)[0]);
    Analyse(count);
  }

  std::string Finish() {
    Analyse(0);
    FlushPages();
    return std::move(bytes);
  }

 private:
  void WriteHeaders() {
    ogg_packet headers[3];
    vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // The audio has to begin on a fresh page, so the headers are flushed out by themselves.
    FlushPages();
  }

  void Analyse(int newSamples) {
    vorbis_analysis_wrote(&analysis, newSamples);
    // One chunk may complete several blocks or none; the library keeps the rest for the next call.
    while (vorbis_analysis_blockout(&analysis, &block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
    }
  }

  void FlushPages() {
    // Flushing puts out pages that are not full too, so no packet stays behind.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
      bytes.append(page.header, page.header + page.header_len);
      bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state analysis;
  vorbis_block block;
  ogg_stream_state stream;
  std::string bytes;
};

}  // namespace

std::string EncodeOgg(const Samples& samples) {
  OggEncoder encoder;
  for (size_t at = 0; at < samples.size(); at += kChunk) {
    // The last chunk is whatever remains: 10000 samples go in as 4096, 4096 and 1808.
    encoder.Write(std::span(samples).subspan(at, std::min(kChunk, samples.size() - at)));
  }
  return encoder.Finish();
}

}  // namespace pack
