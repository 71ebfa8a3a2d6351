// Ogg Vorbis in memory: the forge's encoder and the decoder its checks use.
#include "audio/vorbis_io.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace forge::audio {

namespace {

// Packs float samples into a complete Ogg Vorbis stream held in a byte vector, and unpacks such a
// stream again. On the way in, samples pass through libvorbis as blocks and packets, libogg
// gathers the packets into pages, and Append adds a page's header and then its body to the output.
// On the way out, vorbisfile pulls bytes through callbacks that treat the vector as a seekable
// file.
void Append(const ogg_page& page, std::vector<unsigned char>* bytes) {
    bytes->insert(bytes->end(), page.header, page.header + page.header_len);
    bytes->insert(bytes->end(), page.body, page.body + page.body_len);
}

}  // namespace

bool EncodeVorbis(const Stereo& sound, int channels, float quality, uint32_t serial,
                  const std::vector<std::string>& comments, std::vector<unsigned char>* bytes,
                  std::string* error) {
    vorbis_info info;
    vorbis_info_init(&info);
    // At this point info is the sole object set up, so a refusal has nothing else to release.
    if (vorbis_encode_init_vbr(&info, channels, kRate, quality) != 0) {
        vorbis_info_clear(&info);
        *error = "vorbis encoder refused its settings";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const std::string& c : comments) vorbis_comment_add(&comment, c.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // Ogg stores the serial in the page headers, so a changing value would change the output
    // bytes.
    ogg_stream_init(&stream, static_cast<int>(serial));
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    // A Vorbis decoder needs these three packets first and in this order, before any audio packet.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    bytes->clear();
    // The headers get pages of their own, as decoders expect.
    while (ogg_stream_flush(&stream, &page) != 0) Append(page, bytes);

    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // 10000 samples go in as 4096, 4096 and 1808, then 0. pos stops at the size, so the
        // subtraction cannot wrap.
        size_t n = std::min(chunk, sound.size() - pos);
        if (n == 0) {
            // Writing zero samples declares the end of input. The encoder then drains what it
            // holds and marks the last packet, whose page sets eos and ends the outer loop.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::memcpy(buffer[0], sound.left.data() + pos, n * sizeof(float));
            // The count comes from the left channel, so for two channels right must be at least as
            // long.
            if (channels == 2) std::memcpy(buffer[1], sound.right.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            pos += n;
        }
        // Blocks overlap and vary in length, so one chunk may yield no block or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // Pages come out once libogg has gathered enough data or the stream ends; until
                // then packets wait inside the stream.
                while (!eos && ogg_stream_pageout(&stream, &page) != 0) {
                    Append(page, bytes);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // Teardown runs in reverse: the block refers to dsp, and dsp refers to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}

namespace {

// Read cursor over a borrowed vector, which must outlive it. The callbacks below keep pos between
// 0 and the vector's size.
struct Reader {
    const std::vector<unsigned char>* bytes;
    size_t pos = 0;
};

// Follows fread: near the end it copies what is left and returns the number of whole items, so 0
// signals the end.
size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
    Reader* r = static_cast<Reader*>(source);
    size_t want = size * count;
    size_t n = std::min(want, r->bytes->size() - r->pos);
    std::memcpy(out, r->bytes->data() + r->pos, n);
    r->pos += n;
    return size ? n / size : 0;
}

// Follows fseek: the end itself is a valid target, and a refused seek leaves pos where it was.
int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    Reader* r = static_cast<Reader*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->pos)
                                            : static_cast<ogg_int64_t>(r->bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(r->bytes->size())) return -1;
    r->pos = static_cast<size_t>(target);
    return 0;
}

long TellBytes(void* source) {
    return static_cast<long>(static_cast<Reader*>(source)->pos);
}

}  // namespace

bool DecodeVorbis(const std::vector<unsigned char>& bytes, Decoded* decoded, std::string* error) {
    Reader reader{&bytes};
    // There is no close callback because the reader is a local that owns nothing.
    ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        *error = "not an ogg vorbis stream";
        return false;
    }
    vorbis_info* info = ov_info(&file, -1);
    decoded->channels = info->channels;
    decoded->rate = info->rate;
    decoded->sound = Stereo{};
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // pcm points into the decoder's own buffers and n may be below 4096, so the samples are
        // copied out before the next call.
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            *error = "corrupt ogg vorbis data";
            return false;
        }
        if (n == 0) break;
        decoded->sound.left.insert(decoded->sound.left.end(), pcm[0], pcm[0] + n);
        // Mono is copied to both sides, which keeps left and right equally long. Beyond two
        // channels, just the first two are kept.
        float* right = decoded->channels > 1 ? pcm[1] : pcm[0];
        decoded->sound.right.insert(decoded->sound.right.end(), right, right + n);
    }
    ov_clear(&file);
    return true;
}

}  // namespace forge::audio
