#pragma once
// Conversion between Windows-1252, the encoding of the texts inside level files, and the
// program's own texts (UTF-8) and the desktop's (UTF-16). The five bytes Windows-1252 leaves undefined map to the
// control characters of the same number, so every byte string survives a round trip.

#include <string>
#include <string_view>

std::u16string Cp1252ToUtf16(std::string_view bytes);
// Characters outside Windows-1252 become "?".
std::string Utf16ToCp1252(std::u16string_view text);

// A path or other text in the system's own bytes (UTF-8), as Windows-1252 for a message:
// characters outside it become "?", and bytes that are not UTF-8 are taken as they are.
std::string Utf8ToCp1252(std::string_view bytes);

// Windows-1252 bytes (a level file's name or hint) as UTF-8, the program's own texts.
std::string Cp1252ToUtf8(std::string_view bytes);
// The character's UTF-8 bytes.
std::string CodePointToUtf8(char32_t code);

// The first character of the UTF-8 text that Windows-1252 cannot hold, as UTF-8; empty
// when every character fits. Bytes that are not UTF-8 count as the character they are in
// Windows-1252, and so fit.
std::string FirstCharacterOutsideCp1252(std::string_view utf8);
