#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A Theora video taken out of its Ogg file, and still compressed.
struct TheoraStream {
    using Packet = std::vector<unsigned char>;

    /// Other streams of the file are passed over. Throws `DataError` if a page is damaged or missing.
    static TheoraStream FromOgg(std::string_view ogg, const std::string& fileName);

    std::string fileName;
    std::vector<Packet> headers;
    std::vector<Packet> frames; ///< At least one.
};

} // namespace engine
