/*
 * Encodes an AudioBuffer to an Ogg Vorbis file through libvorbis and libogg. The encoder is set up
 * first, then three header packets go out, then the samples in chunks, then an end marker. Samples
 * pass from the analysis buffer to blocks, from blocks to packets and from packets to pages, and
 * only whole pages reach the file. One VorbisStream holds the state for all these stages and
 * releases it on every return path.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <iostream>

namespace vekt::soundgen {

namespace {

// A fixed stream serial number keeps the output byte-identical between runs.
constexpr int kStreamSerial = 0x56656B74;
constexpr std::size_t kChunkFrames = 4096;

/// The encoder's state for one file, released in reverse order of creation.
class VorbisStream {
  public:
    VorbisStream() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisStream() {
        // The early return in Write() happens before dsp, block and stream are initialised, so
        // only info and comment may be cleared then.
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool started = false;
};

void WritePage(std::ofstream& file, const ogg_page& page) {
    file.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Moves every finished block through the encoder and out to the file.
void Drain(VorbisStream& v, std::ofstream& file) {
    ogg_packet packet;
    ogg_page page;
    // One chunk can complete several blocks or none, so each level is drained until it has nothing
    // left to give.
    while (vorbis_analysis_blockout(&v.dsp, &v.block) == 1) {
        // The packet argument is null because packets are collected from the bitrate manager
        // below.
        vorbis_analysis(&v.block, nullptr);
        vorbis_bitrate_addblock(&v.block);
        while (vorbis_bitrate_flushpacket(&v.dsp, &packet) == 1) {
            ogg_stream_packetin(&v.stream, &packet);
            while (ogg_stream_pageout(&v.stream, &page) != 0) WritePage(file, page);
        }
    }
}

}  // namespace

bool OggWriter::Write(const std::filesystem::path& path, const AudioBuffer& audio, float quality,
                      const std::string& title) {
    VorbisStream v;
    // The encoder takes its quality on a scale a tenth of ours: 5 becomes 0.5 and -1 becomes -0.1.
    if (vorbis_encode_init_vbr(&v.info, audio.Channels(), kSampleRate, quality / 10.0f) != 0) {
        std::cerr << "vekt-soundgen: the Vorbis encoder refused its settings for " << path.string() << '\n';
        return false;
    }
    vorbis_comment_add_tag(&v.comment, "TITLE", title.c_str());
    vorbis_analysis_init(&v.dsp, &v.info);
    vorbis_block_init(&v.dsp, &v.block);
    ogg_stream_init(&v.stream, kStreamSerial);
    v.started = true;

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    ogg_packet header, commentHeader, codebooks;
    vorbis_analysis_headerout(&v.dsp, &v.comment, &header, &commentHeader, &codebooks);
    ogg_stream_packetin(&v.stream, &header);
    ogg_stream_packetin(&v.stream, &commentHeader);
    ogg_stream_packetin(&v.stream, &codebooks);
    // Flushing forces out a page even if it is not full, so the audio starts on a fresh page, as
    // the Vorbis format requires.
    ogg_page page;
    while (ogg_stream_flush(&v.stream, &page) != 0) WritePage(file, page);

    for (std::size_t start = 0; start < audio.Frames(); start += kChunkFrames) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        const std::size_t count = std::min(kChunkFrames, audio.Frames() - start);
        float** channels = vorbis_analysis_buffer(&v.dsp, static_cast<int>(count));
        for (std::size_t f = 0; f < count; ++f) {
            for (int c = 0; c < audio.Channels(); ++c) channels[c][f] = audio.At(start + f, c);
        }
        vorbis_analysis_wrote(&v.dsp, static_cast<int>(count));
        Drain(v, file);
    }
    // A count of zero tells the encoder that the input has ended, which lets Drain() fetch the
    // remaining blocks and marks the last packet as the end of the stream.
    vorbis_analysis_wrote(&v.dsp, 0);
    Drain(v, file);
    while (ogg_stream_flush(&v.stream, &page) != 0) WritePage(file, page);

    // A stream's failure state sticks, so this one test covers a failed open as well as an earlier
    // failed write.
    if (!file) {
        std::cerr << "vekt-soundgen: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

}  // namespace vekt::soundgen
