#pragma once
// Conversion between the program's texts (Windows-1252 bytes) and UTF-16 at the
// boundary with the desktop. The five bytes Windows-1252 leaves undefined map to the
// control characters of the same number, so every byte string survives a round trip.

#include <string>
#include <string_view>

std::u16string Cp1252ToUtf16(std::string_view bytes);
// Characters outside Windows-1252 become "?".
std::string Utf16ToCp1252(std::u16string_view text);

// A path or other text in the system's own bytes (UTF-8), as Windows-1252 for a message:
// characters outside it become "?", and bytes that are not UTF-8 are taken as they are.
std::string Utf8ToCp1252(std::string_view bytes);
