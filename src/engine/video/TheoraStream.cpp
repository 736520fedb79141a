/*
 * Pulls the packets of the first Theora stream out of an Ogg file held in memory. The whole file
 * goes to libogg at once, pages are skipped until one opens a Theora stream, and that stream's
 * packets are then sorted in order: three headers first, frames after them.
 */
#include "engine/video/TheoraStream.h"

#include <algorithm>

#include <ogg/ogg.h>

#include "engine/assets/DataNode.h"
#include "engine/core/ScopeExit.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x80theora";
constexpr std::size_t kHeaderCount = 3;

bool BeginsTheora(const ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    return ogg_page_bos(&page) != 0 && body.starts_with(kSignature);
}

} // namespace

TheoraStream TheoraStream::FromOgg(std::string_view ogg, const std::string& fileName) {
    ogg_sync_state pages{};
    ogg_stream_state packets{};
    ogg_sync_init(&pages);
    // Runs on the throws below as well. The zeroed `packets` can be cleared even if no Theora page
    // was found to initialise it.
    const ScopeExit release([&] {
        ogg_stream_clear(&packets);
        ogg_sync_clear(&pages);
    });
    std::ranges::copy(ogg, ogg_sync_buffer(&pages, std::ssize(ogg)));
    ogg_sync_wrote(&pages, std::ssize(ogg));

    ogg_page page{};
    do {
        if (ogg_sync_pageout(&pages, &page) != 1) {
            throw DataError(fileName, "not an Ogg Theora video");
        }
    } while (!BeginsTheora(page));
    ogg_stream_init(&packets, ogg_page_serialno(&page));

    TheoraStream stream{fileName};
    int status = 0;
    do {
        // It refuses the pages of other streams.
        ogg_stream_pagein(&packets, &page);
        for (ogg_packet packet{}; (status = ogg_stream_packetout(&packets, &packet)) == 1;) {
            auto& list = stream.headers.size() < kHeaderCount ? stream.headers : stream.frames;
            list.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    } while (status == 0 && ogg_sync_pageout(&pages, &page) == 1);

    // A status of -1 is a gap between packets. A file cut short never delivers the page that marks
    // the stream's end.
    if (status != 0 || ogg_stream_eos(&packets) == 0 || stream.frames.empty()) {
        throw DataError(fileName, "the video is damaged or cut short");
    }
    return stream;
}

} // namespace engine
