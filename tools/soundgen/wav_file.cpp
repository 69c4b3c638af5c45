/*
 * Serialises 16-bit mono PCM into a complete RIFF WAVE byte image in memory, then writes it to
 * disk in a single call. PutText and PutLittleEndian build the header field by field, so the
 * output is little-endian on any host. The chunk sizes come from the sample count. The result is
 * false if the file cannot be opened or the write fails.
 */
#include "wav_file.h"

#include <fstream>
#include <string_view>

namespace quillaby::soundgen {

namespace {

// WAV is little-endian whatever the host is, so bytes are laid out by hand.
void PutText(std::vector<char>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void PutLittleEndian(std::vector<char>& bytes, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

}  // namespace

bool WriteWavFile(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm,
                  int sampleRate) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBitsPerSample = 16;
    constexpr std::uint32_t kBlockAlign = kChannels * kBitsPerSample / 8;
    constexpr std::uint32_t kPcmFormat = 1;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * kBlockAlign);

    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutText(bytes, "RIFF");
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of fmt chunk and 8
    // of data header, then the samples; e.g. 100 samples give 36 + 200 = 236.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    PutText(bytes, "WAVE");

    PutText(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, kPcmFormat, 2);
    PutLittleEndian(bytes, kChannels, 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * kBlockAlign, 4);
    PutLittleEndian(bytes, kBlockAlign, 2);
    PutLittleEndian(bytes, kBitsPerSample, 2);

    PutText(bytes, "data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (std::int16_t sample : pcm) {
        // Casting to uint16 keeps the two's-complement bit pattern, so the shifts are well
        // defined; e.g. -1 is written as FF FF.
        PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace quillaby::soundgen
