#pragma once
// Conversion between the program's texts (Windows-1252 bytes) and UTF-16 at the
// boundary with the desktop. The five bytes Windows-1252 leaves undefined map to the
// control characters of the same number, so every byte string survives a round trip.

#include <string>
#include <string_view>

std::u16string Cp1252ToUtf16(std::string_view bytes);
// Characters outside Windows-1252 become "?".
std::string Utf16ToCp1252(std::u16string_view text);
