// Synthesises the button clicks: sound_maker content/AudioClips

#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/audio/Wave.h"
#include "engine/core/Files.h"

namespace {

using namespace engine;

/// Neighbours on a pentatonic scale, so that quick taps sound well together in any order.
constexpr std::array kNotes{523.25, 587.33, 659.26, 783.99};

struct Partial {
    double ratio;
    double level;
    double decaySeconds;
};

/// A wooden bar under a soft mallet: a round note over a low thump, and overtones that are gone almost at once.
constexpr std::array<Partial, 4> kPartials{
    {{1.0, 0.5, 0.022}, {0.5, 0.16, 0.012}, {2.76, 0.14, 0.006}, {5.4, 0.06, 0.002}}};

constexpr double kSeconds = 0.14;
constexpr double kAttackSeconds = 0.0008;

/// The note starts this much flat and slides up, like a bubble.
constexpr double kSlide = 0.3;
constexpr double kSlideSeconds = 0.008;

Wave MakeClick(double hertz) {
    Wave wave;
    for (int i = 0; i < kSeconds * wave.sampleRate; ++i) {
        const double time = static_cast<double>(i) / wave.sampleRate;
        const double cycles = hertz * (time - kSlide * kSlideSeconds * (1.0 - std::exp(-time / kSlideSeconds)));
        double sum = 0.0;
        for (const Partial& partial : kPartials) {
            sum += partial.level * std::exp(-time / partial.decaySeconds) *
                   std::sin(2.0 * std::numbers::pi * partial.ratio * cycles);
        }
        // It begins and ends at exactly 0, or the speaker would crack.
        const double envelope = (1.0 - std::exp(-time / kAttackSeconds)) * (1.0 - std::pow(time / kSeconds, 4.0));
        wave.samples.push_back(static_cast<std::int16_t>(std::lround(sum * envelope * INT16_MAX)));
    }
    return wave;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: sound_maker FOLDER\n");
        return 2;
    }
    try {
        for (int number = 1; const double note : kNotes) {
            WriteFileAtomically(std::filesystem::path(argv[1]) / fmt::format("Click{}.wav", number++),
                                MakeClick(note).ToWav());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
