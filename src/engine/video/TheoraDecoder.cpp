/*
 * Decodes Theora packets into bitmaps, one requested frame at a time. The constructor feeds the
 * headers to libtheora and allocates its decoder; Decode() then runs the frame packets in order up
 * to the one wanted and converts the planes to RGB. The count of decoded frames ties the calls
 * together, so asking for frames in rising order is cheap and going back starts over from the
 * first.
 */
#include "engine/video/TheoraDecoder.h"

#include <fmt/format.h>
#include <theora/theoradec.h>

#include "engine/assets/DataNode.h"
#include "engine/core/ScopeExit.h"

namespace engine {
namespace {

constexpr ogg_uint32_t kMaxSide = 4096;

// The packet points into `bytes` without copying, so these must outlive it. libtheora accepts the
// first header only with the beginning-of-stream flag set.
ogg_packet AsOggPacket(const TheoraStream::Packet& bytes, bool isFirst = false) {
    // The decoder only reads it.
    return {.packet = const_cast<unsigned char*>(bytes.data()), .bytes = std::ssize(bytes), .b_o_s = isFirst ? 1 : 0};
}

/// BT.601 with video levels, in 8 bits of fixed point.
Pixel ToPixel(int luma, int blueChroma, int redChroma) {
    // The 128 rounds the later shift by 8 bits. With neutral chroma, a luma of 16 gives 128 >> 8 =
    // 0 and 235 gives 65390 >> 8 = 255.
    const int grey = 298 * (luma - 16) + 128;
    const int blue = blueChroma - 128;
    const int red = redChroma - 128;
    // Strong colours can land outside a byte, on either side, so the clamp is needed.
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); };
    return {channel(grey + 409 * red), channel(grey - 100 * blue - 208 * red), channel(grey + 516 * blue), 255};
}

/// The planes are padded to whole blocks; the picture is the part of them at `corner`.
Bitmap ToBitmap(const th_ycbcr_buffer& planes, Vec2Int corner, Vec2Int size) {
    const auto rowOf = [](const th_img_plane& plane, int y) { return plane.data + std::ptrdiff_t{y} * plane.stride; };
    // A chroma plane narrower or lower than the luma plane has half its resolution, so its index
    // is shifted by one bit: column 5 of luma uses column 2 of chroma. Coordinates count from the
    // frame's corner, not the picture's, which keeps the two aligned when the corner is odd.
    const Vec2Int chromaShift(planes[1].width < planes[0].width, planes[1].height < planes[0].height);

    Bitmap bitmap = Bitmap::Blank(size);
    auto pixel = bitmap.pixels.begin();
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        const unsigned char* luma = rowOf(planes[0], y);
        const unsigned char* blue = rowOf(planes[1], y >> chromaShift.y);
        const unsigned char* red = rowOf(planes[2], y >> chromaShift.y);
        for (int x = corner.x; x < corner.x + size.x; ++x) {
            *pixel++ = ToPixel(luma[x], blue[x >> chromaShift.x], red[x >> chromaShift.x]);
        }
    }
    return bitmap;
}

} // namespace

struct TheoraDecoder::Codec {
    explicit Codec(const TheoraStream& stream) {
        th_comment comment{};
        th_setup_info* setup = nullptr;
        th_info_init(&info);
        // The comment and setup data serve only until the decoder is allocated. Capturing by
        // reference frees what the headers put there later, also when an exception leaves the
        // constructor.
        const ScopeExit release([&] {
            th_setup_free(setup);
            th_comment_clear(&comment);
        });

        const bool hasHeaders = std::ranges::all_of(stream.headers, [&](const TheoraStream::Packet& header) {
            ogg_packet packet = AsOggPacket(header, &header == stream.headers.data());
            // Zero means that libtheora met frame data instead of a header, so it counts as a
            // failure like the negative codes.
            return th_decode_headerin(&info, &comment, &setup, &packet) > 0;
        });
        // Checked before the allocation, so that a header cannot demand an enormous buffer.
        if (info.frame_width > kMaxSide || info.frame_height > kMaxSide) {
            throw DataError(stream.fileName, fmt::format("the video is larger than {} pixels a side", kMaxSide));
        }
        // A stream without any headers passes all_of, but its picture size is still zero, so it is
        // refused as well.
        if (hasHeaders && info.pic_width > 0 && info.pic_height > 0) {
            context.reset(th_decode_alloc(&info, setup));
        }
        if (!context) {
            throw DataError(stream.fileName, "the video's headers are damaged");
        }
    }

    th_info info{};
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> context{nullptr, th_decode_free};
};

TheoraDecoder::TheoraDecoder(const TheoraStream& stream) : _stream(stream), _codec(std::make_unique<Codec>(stream)) {}

// Defined here because deleting the codec needs its complete type.
TheoraDecoder::~TheoraDecoder() = default;

Vec2Int TheoraDecoder::Size() const {
    // The visible picture, which may be smaller than the padded frame.
    return {_codec->info.pic_width, _codec->info.pic_height};
}

double TheoraDecoder::FramesPerSecond() const {
    return static_cast<double>(_codec->info.fps_numerator) / _codec->info.fps_denominator;
}

// With 10 frames decoded, frame 9 is converted again without decoding, frame 12 decodes 10 to 12,
// and frame 4 restarts and decodes 0 to 4.
Bitmap TheoraDecoder::Decode(int frame) {
    // The first frame is a key frame, which owes nothing to what the decoder has seen.
    if (frame + 1 < _decodedCount) {
        _decodedCount = 0;
    }
    for (; _decodedCount <= frame; ++_decodedCount) {
        const ogg_packet packet = AsOggPacket(_stream.frames.at(_decodedCount));
        // Frames build on earlier ones, so none may be skipped. Only negative codes are errors; a
        // positive one marks a repeated frame.
        if (th_decode_packetin(_codec->context.get(), &packet, nullptr) < 0) {
            throw DataError(_stream.fileName, fmt::format("frame {} is damaged", _decodedCount));
        }
    }
    th_ycbcr_buffer planes;
    // The planes refer to the decoder's own buffers, which the next packet may overwrite, so they
    // are converted at once.
    th_decode_ycbcr_out(_codec->context.get(), planes);
    return ToBitmap(planes, {_codec->info.pic_x, _codec->info.pic_y}, Size());
}

} // namespace engine
