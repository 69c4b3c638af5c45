// quillaby-soundgen: synthesises the game's sound effects into WAV files.
//
//   quillaby-soundgen <output-folder>
//
// The output is deterministic, so the committed files can be rebuilt at will.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "effects.h"
#include "mastering.h"
#include "wav_file.h"

namespace {

using namespace quillaby::soundgen;

// Pairs the name of the WAV file with the recipe that makes its samples.
struct Effect {
    const char* name;  // the game plays the sound by this name
    Samples (*make)();
};

// The order of this table sets the order in which files are written and lines are printed.
constexpr Effect kEffects[] = {
    {"Bonus", MakeBonus}, {"Click", MakeClick}, {"Lose", MakeLose},     {"Over", MakeOver},
    {"Pop", MakePop},     {"Push", MakePush},   {"Splash", MakeSplash}, {"Win", MakeWin},
};

// Reports the largest absolute sample relative to 32768; e.g. a peak of 29204 gives about -1.0 dB.
// Silence reports -200 instead of minus infinity.
double PeakDbfs(const std::vector<std::int16_t>& pcm) {
    int peak = 0;
    for (std::int16_t sample : pcm) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak == 0 ? -200.0 : 20.0 * std::log10(peak / 32768.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code form reports failure instead of throwing; a folder that already exists counts
    // as success.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }

    for (const Effect& effect : kEffects) {
        Samples samples = effect.make();
        // Mastering runs before conversion so that the normalised level fits the 16-bit range.
        Master(samples);
        const auto pcm = ToPcm16(samples);
        const auto path = folder / (std::string(effect.name) + ".wav");
        if (!WriteWavFile(path, pcm, kSampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        // Prints the name, the duration in seconds (sample count divided by the rate) and the
        // measured peak.
        std::printf("%-7s %6.3f s  peak %5.2f dBFS\n", effect.name,
                    static_cast<double>(pcm.size()) / kSampleRate, PeakDbfs(pcm));
    }
    return 0;
}
