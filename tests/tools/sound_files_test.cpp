// Checks the committed sound effects: each one the game plays by name must be
// a playable 16-bit mono PCM WAV file, audible, unclipped, free of clicks at
// its ends, and of a length that suits its moment in the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// One sound file by its name without `.wav`, with the range of durations in seconds allowed for
// it.
struct SoundCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Lets gtest name a failing case by its sound instead of dumping the struct's bytes.
void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.name; }

// Each entry becomes one instance of every SoundFileTest, so a sound added here is checked for
// format, loudness, silent ends and length.
const SoundCase kSounds[] = {
    {"Click", 0.03, 0.25}, {"Pop", 0.05, 0.25},  {"Push", 0.05, 0.25}, {"Splash", 0.3, 0.8},
    {"Win", 0.8, 1.5},     {"Bonus", 0.8, 1.5},  {"Lose", 0.8, 1.5},   {"Over", 1.6, 2.6},
};

// Holds the sample rate from the fmt chunk and the data chunk's samples as signed 16-bit values.
struct WavSound {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// Reads `count` bytes little-endian, starting from the last byte. For example, the bytes 44 AC 00
// 00 give 0xAC44, which is 44100. There is no bounds check, so callers keep `at + count` within
// `bytes`.
std::uint32_t ReadLe(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
    return value;
}

// Compares four bytes at `at`; the caller must ensure four bytes exist there.
bool HasTag(const std::vector<unsigned char>& bytes, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Builds the path from the `QUILLABY_SOUNDS_DIR` definition plus the name and `.wav`.
std::filesystem::path SoundPath(const SoundCase& sound) {
    return std::filesystem::path(QUILLABY_SOUNDS_DIR) / (std::string(sound.name) + ".wav");
}

// Parses a RIFF WAVE file holding 16-bit mono PCM, walking every chunk; any
// inconsistency in the headers makes it fail, with the reason in `problem`.
std::optional<WavSound> ReadPcmWav(const std::filesystem::path& path, std::string& problem) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields no bytes and fails the header check below.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        problem = "no RIFF WAVE header";
        return std::nullopt;
    }
    // The RIFF size field counts everything after its own eight bytes, so a 1000-byte file must
    // store 992.
    if (ReadLe(bytes, 4, 4) + 8 != bytes.size()) {
        problem = "RIFF size does not match the file size";
        return std::nullopt;
    }

    WavSound sound;
    bool formatSeen = false;
    bool dataSeen = false;
    // Walks the chunks while a full 8-byte header remains. Unknown chunks are skipped, and fewer
    // than 8 trailing bytes are ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = ReadLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            problem = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (HasTag(bytes, at, "fmt ")) {
            // Checks for format tag 1 (PCM), channel count 1, and 16 bits per sample at offset 14.
            if (size < 16 || ReadLe(bytes, body, 2) != 1 || ReadLe(bytes, body + 2, 2) != 1 ||
                ReadLe(bytes, body + 14, 2) != 16) {
                problem = "format is not 16-bit mono PCM";
                return std::nullopt;
            }
            sound.sampleRate = static_cast<int>(ReadLe(bytes, body + 4, 4));
            // For mono 16-bit audio, the byte rate must be twice the sample rate (22050 gives
            // 44100) and the block alignment must be 2.
            if (ReadLe(bytes, body + 8, 4) != static_cast<std::uint32_t>(sound.sampleRate) * 2 ||
                ReadLe(bytes, body + 12, 2) != 2) {
                problem = "byte rate or block alignment is inconsistent";
                return std::nullopt;
            }
            formatSeen = true;
        } else if (HasTag(bytes, at, "data")) {
            // The format must come first so the samples can be read as 16-bit, and an odd size
            // would leave half a sample.
            if (!formatSeen || size % 2 != 0) {
                problem = "data chunk before the format or of odd size";
                return std::nullopt;
            }
            for (std::size_t i = 0; i < size; i += 2) {
                // The narrowing cast makes 0xFFFF read as -1. A second data chunk would append its
                // samples to the first.
                sound.samples.push_back(static_cast<std::int16_t>(ReadLe(bytes, body + i, 2)));
            }
            dataSeen = true;
        }
        at = body + size + size % 2;  // chunks are padded to even sizes
    }
    if (!formatSeen || !dataSeen) {
        problem = "missing fmt or data chunk";
        return std::nullopt;
    }
    return sound;
}

class SoundFileTest : public ::testing::TestWithParam<SoundCase> {
protected:
    // Reads the file once per test; fails the test (and returns nothing) when it cannot.
    std::optional<WavSound> Load() {
        const auto path = SoundPath(GetParam());
        // Checks that the file exists first, so a missing file is reported as missing rather than
        // as a bad header.
        if (!std::filesystem::is_regular_file(path)) {
            ADD_FAILURE() << "missing " << path;
            return std::nullopt;
        }
        std::string problem;
        auto sound = ReadPcmWav(path, problem);
        if (!sound) ADD_FAILURE() << path << ": " << problem;
        return sound;
    }
};

TEST_P(SoundFileTest, IsAPlayablePcmWavFile) {
    const auto sound = Load();
    ASSERT_TRUE(sound);
    // Only these two sample rates are accepted.
    EXPECT_TRUE(sound->sampleRate == 22050 || sound->sampleRate == 44100) << sound->sampleRate;
    EXPECT_FALSE(sound->samples.empty());
}

TEST_P(SoundFileTest, IsClearlyAudibleWithoutClipping) {
    const auto sound = Load();
    ASSERT_TRUE(sound);
    int peak = 0;
    double energy = 0.0;
    for (std::int16_t sample : sound->samples) {
        // The sample is widened to int before abs, so -32768 gives 32768 instead of overflowing.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
        energy += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(energy / static_cast<double>(sound->samples.size()));
    // Loud enough to hear next to the other effects, with headroom left below full scale.
    EXPECT_GE(peak, 0.7 * 32768) << "too quiet";
    // The peak must lie between 22938 (0.7 of full scale) and 31130 (0.95 of full scale).
    EXPECT_LE(peak, 0.95 * 32768) << "at or near clipping";
    // The RMS must be at least about 983, so a short burst inside long silence fails.
    EXPECT_GE(rms, 0.03 * 32768) << "mostly silence";
}

TEST_P(SoundFileTest, StartsAndEndsSilentlyToAvoidClicks) {
    const auto sound = Load();
    ASSERT_TRUE(sound);
    ASSERT_GE(sound->samples.size(), 2u);
    constexpr int kNearSilence = 330;  // about 1% of full scale
    EXPECT_LE(std::abs(static_cast<int>(sound->samples.front())), kNearSilence);
    EXPECT_LE(std::abs(static_cast<int>(sound->samples.back())), kNearSilence);
}

TEST_P(SoundFileTest, LastsAsLongAsItsMomentInTheGame) {
    const auto sound = Load();
    ASSERT_TRUE(sound);
    // Duration is the sample count over the rate; for example, 33075 samples at 22050 Hz give 1.5
    // s.
    const double seconds = static_cast<double>(sound->samples.size()) / sound->sampleRate;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

// Names each instance after its sound, for example
// `EverySound/SoundFileTest.IsAPlayablePcmWavFile/Click`.
INSTANTIATE_TEST_SUITE_P(EverySound, SoundFileTest, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
