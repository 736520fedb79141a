/*
 * Reads and writes texts with a length prefix of 7 bits a byte, lowest bits first, where a set top
 * bit means that more follows. What is read are views into the source bytes, which must outlive
 * them.
 */
#include "engine/nrbf/Bytes.h"

namespace engine::nrbf {

std::string_view ByteReader::Take(std::size_t count) {
    if (count > _rest.size()) {
        throw FormatError("the stream ends too early");
    }
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

std::string_view ByteReader::TakeText() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = TakeNumber<std::uint8_t>();
        // 300 is stored as 0xAC 0x02: 44 + (2 << 7).
        length |= std::uint64_t{byte & 0x7FU} << shift;
        if (byte < 0x80) {
            return Take(length);
        }
    }
    throw FormatError("the length of a text has more than five bytes");
}

void AppendText(std::string& bytes, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) {
        // The cast keeps the low 8 bits, of which the top one is the mark.
        AppendNumber(bytes, static_cast<std::uint8_t>(length | 0x80));
    }
    AppendNumber(bytes, static_cast<std::uint8_t>(length));
    bytes += text;
}

} // namespace engine::nrbf
