/*
 * Converts between WAV bytes and samples in memory. Reading cuts bytes off the front of a view,
 * and `Take` does all the cutting, so a length that runs past the end is caught in one place.
 * Writing builds chunks from the inside out, because a header needs the size of its finished
 * content.
 */
#include "engine/audio/Wave.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kSampleBytes = 2;
constexpr std::uint32_t kSampleBits = 16;
constexpr std::uint32_t kMaxSampleRate = 192'000;

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) {
        throw std::runtime_error("the sound is cut short");
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::uint32_t TakeNumber(std::string_view& bytes, std::size_t size) {
    std::uint32_t number = 0;
    for (int shift = 0; const char byte : Take(bytes, size)) {
        // Lowest byte first: 80 BB 00 00 gives 0x80 + 0xBB00 = 48000. The unsigned cast keeps
        // bytes above 0x7F from spreading their sign bit.
        number |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return number;
}

std::string Number(std::size_t number, std::size_t size) {
    std::string bytes;
    for (; bytes.size() < size; number >>= 8) {
        bytes.push_back(static_cast<char>(number & 0xFF));
    }
    return bytes;
}

std::string_view FindChunk(std::string_view chunks, std::string_view wanted) {
    // Without the wanted chunk, the loop ends when `Take` runs out of bytes and throws.
    while (true) {
        const std::string_view name = Take(chunks, 4);
        // `chunks` is passed by reference, so the content is cut after the size has been taken
        // off.
        const std::string_view content = Take(chunks, TakeNumber(chunks, 4));
        if (name == wanted) {
            return content;
        }
        // A chunk of odd length is followed by one byte of padding.
        Take(chunks, content.size() % 2);
    }
}

std::string Chunk(std::string_view name, const std::string& content) {
    return std::string(name) + Number(content.size(), 4) + content;
}

} // namespace

Wave Wave::FromWav(std::string_view wav) {
    // Checked first, so that a foreign file is not reported as cut short.
    std::string_view chunks = wav.starts_with("RIFF") ? FindChunk(wav, "RIFF") : "";
    if (!chunks.starts_with("WAVE")) {
        throw std::runtime_error("not a WAV file");
    }
    Take(chunks, 4);

    // The search works on a copy of the view, so `data` is later sought from the start again and
    // the chunks may come in either order.
    std::string_view format = FindChunk(chunks, "fmt ");
    const std::uint32_t encoding = TakeNumber(format, 2);
    const std::uint32_t channels = TakeNumber(format, 2);
    const std::uint32_t sampleRate = TakeNumber(format, 4);
    Take(format, 6); // The sizes of a second and of a frame, which follow from the rest.
    const std::uint32_t bits = TakeNumber(format, 2);
    if (encoding != kPcm || bits != kSampleBits || (channels != 1 && channels != 2)) {
        throw std::runtime_error("the sound must be 16-bit PCM, mono or stereo");
    }
    if (sampleRate == 0 || sampleRate > kMaxSampleRate) {
        throw std::runtime_error("the sound has an impossible sample rate");
    }

    Wave wave{static_cast<int>(channels), static_cast<int>(sampleRate)};
    for (std::string_view data = FindChunk(chunks, "data"); !data.empty();) {
        for (int channel = 0; channel < wave.channels; ++channel) {
            // FF FF becomes -1. Data that stops in the middle of a frame throws.
            wave.samples.push_back(static_cast<std::int16_t>(TakeNumber(data, kSampleBytes)));
        }
    }
    return wave;
}

std::string Wave::ToWav() const {
    const std::size_t frameBytes = std::size_t{kSampleBytes} * channels;
    const std::string format = Number(kPcm, 2) + Number(channels, 2) + Number(sampleRate, 4) +
                               Number(sampleRate * frameBytes, 4) + Number(frameBytes, 2) + Number(kSampleBits, 2);
    std::string data;
    for (const std::int16_t sample : samples) {
        data += Number(static_cast<std::uint16_t>(sample), kSampleBytes);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

float Wave::Seconds() const {
    // `samples` counts both channels: 96000 of them in stereo at 48000 last 1 second.
    return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
}

} // namespace engine
