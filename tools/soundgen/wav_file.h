// Writing 16-bit mono PCM in the RIFF WAVE container.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quillaby::soundgen {

// Writes the samples as a canonical 44-byte-header WAV file. Returns false
// when the file cannot be written.
bool WriteWavFile(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm,
                  int sampleRate);

}  // namespace quillaby::soundgen
