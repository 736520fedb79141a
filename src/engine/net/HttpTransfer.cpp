/*
 * Runs one HTTP request with libcurl on the calling thread and returns its body, or throws a
 * NetworkError. The options are set first, then a loop drives the transfer until it ends or a stop
 * is requested, and the result and the status are checked last. The body lives in the calling
 * function, and the write callback fills it through a pointer.
 */
#include "engine/net/HttpTransfer.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/ScopeExit.h"
#include "engine/platform/Sockets.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kLongestPollMilliseconds = 1000;

struct Body {
    std::size_t limit = 0;
    std::string text;
};

std::size_t AppendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
    Body& body = *static_cast<Body*>(destination);
    // The text never exceeds the limit, so the subtraction cannot wrap, as adding the two sizes
    // might. Refusing the bytes ends the transfer with CURLE_WRITE_ERROR.
    if (count > body.limit - body.text.size()) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.text.append(bytes, count);
    return count;
}

void Require(CURLcode code) {
    if (code != CURLE_OK) {
        throw NetworkError(curl_easy_strerror(code));
    }
}

void Require(CURLMcode code) {
    if (code != CURLM_OK) {
        throw NetworkError(curl_multi_strerror(code));
    }
}

void Configure(CURL* transfer, const std::string& url, std::chrono::milliseconds timeLimit, Body& body) {
    // The option function is variadic and converts nothing, so numbers must already be of type
    // long.
    const auto set = [transfer](CURLoption option, auto value) { Require(curl_easy_setopt(transfer, option, value)); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    set(CURLOPT_WRITEFUNCTION, AppendToBody);
    set(CURLOPT_WRITEDATA, &body);
    set(CURLOPT_NOSIGNAL, 1L);

    // Otherwise ending a transfer waits for its resolver thread, however long that takes.
    set(CURLOPT_QUICK_EXIT, 1L);
}

/// Unlike `curl_easy_perform`, a multi handle can be woken from another thread.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    Require(curl_multi_add_handle(multi.get(), transfer));
    // Declared after the multi handle so that it runs before that is cleaned up, and while the
    // transfer still exists.
    const ScopeExit remove([&] { curl_multi_remove_handle(multi.get(), transfer); });
    // If a stop was requested earlier, this wakes at once. It is destroyed first, and its
    // destructor waits for a callback running on another thread, so the handle outlives the
    // wake-up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    while (!stop.stop_requested()) {
        int count = 0;
        Require(curl_multi_perform(multi.get(), &count));
        if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
            return done->data.result;
        }
        // Sleeps until there is traffic, a wake-up or the time is over, and the loop then looks at
        // the stop token again.
        Require(curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr));
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

} // namespace

std::string RunHttpTransfer(const std::string& url, HttpLimits limits, const std::stop_token& stop) {
    Body body{.limit = limits.bodyBytes};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    Configure(transfer.get(), url, limits.time, body);

    const CURLcode result = Perform(transfer.get(), stop);
    // Checked ahead of the general test to name the limit instead of giving curl's own text.
    if (result == CURLE_WRITE_ERROR) {
        throw NetworkError(fmt::format("The answer is longer than {} bytes", limits.bodyBytes));
    }
    Require(result);

    long status = 0;
    Require(curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status));
    // Whole-number division keeps the class of the status: 204 gives 2 and passes, 404 gives 4.
    if (status / 100 != 2) {
        throw NetworkError(fmt::format("HTTP status {}", status));
    }
    // A member is not moved on return by itself, so without this the text would be copied.
    return std::move(body.text);
}

} // namespace engine
