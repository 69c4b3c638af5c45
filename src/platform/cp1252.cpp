/*
 * Converts texts between Windows-1252 bytes, UTF-16 and UTF-8. Each byte maps to the code unit of
 * the same number, except 0x80..0x9F, which are read from a 32-entry table; the way back searches
 * that same table. UTF-8 input is walked by ForEachCharacter, which never rejects anything: a byte
 * that does not begin a well-formed sequence is taken as one Windows-1252 character. Utf8ToCp1252
 * passes through UTF-16 on its way to bytes, and Cp1252ToUtf8 passes through UTF-16 on its way to
 * UTF-8.
 */
#include "platform/cp1252.h"

#include <array>

namespace {

// The characters of bytes 0x80..0x9F; the rest of the byte range is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::u16string Cp1252ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        // Byte 0x80 picks entry 0 and 0x9F picks entry 31; byte 0x41 becomes 0x0041.
        text += (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : static_cast<char16_t>(b);
    }
    return text;
}

std::string Utf16ToCp1252(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t c : text) {
        // These code units are one byte equal to their own number; any other unit, 0x80..0x9F
        // included, is looked up in the table, where position i stands for byte 0x80 + i.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        for (std::size_t i = 0; i < kHighControls.size(); ++i)
            if (kHighControls[i] == c) mapped = static_cast<char>(0x80 + i);
        bytes += mapped;
    }
    return bytes;
}

namespace {

// Walks UTF-8 text: every character, or a byte that is not UTF-8 as the Windows-1252
// character it is (with its code flagged by a negative length).
template <typename Visit>
void ForEachCharacter(std::string_view bytes, Visit visit) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The sequence length comes from the lead byte's high bits: 0xC3 >> 5 is 6, so 0xC3 starts
        // two bytes; a continuation byte or 0xF8 and up gives 0.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A sequence cut off by the end of the text is not valid.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
        // Keeps the lead's payload bits. For 0xC3 0xA9 it starts at 0x03, and the loop makes (0x03
        // << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Only this one byte is consumed, so the bytes after it are tried again as starts of their
        // own.
        if (!valid) {   // not UTF-8: the byte as Windows-1252 has it
            visit(Cp1252ToUtf16(bytes.substr(i, 1))[0], false);
            ++i;
            continue;
        }
        // The flag tells a decoded character from a fallback byte; the callers here ignore it.
        visit(code, true);
        i += static_cast<std::size_t>(length);
    }
}

// The same test Utf16ToCp1252 applies to each code unit.
bool FitsCp1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return true;
    for (char16_t c : kHighControls)
        if (c == code) return true;
    return false;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view bytes) {
    std::u16string text;
    // A code above 0xFFFF cannot be one UTF-16 unit, so it becomes '?' here; the other characters
    // that do not fit become '?' in Utf16ToCp1252.
    ForEachCharacter(bytes, [&](char32_t code, bool) { text += code > 0xFFFF ? u'?' : static_cast<char16_t>(code); });
    return Utf16ToCp1252(text);
}

std::string CodePointToUtf8(char32_t code) {
    std::string out;
    // UTF-8 by ranges: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    // Every unit from Cp1252ToUtf16 is below 0x10000, so each byte becomes at most three UTF-8
    // bytes.
    for (char16_t c : Cp1252ToUtf16(bytes)) text += CodePointToUtf8(c);
    return text;
}

std::string FirstCharacterOutsideCp1252(std::string_view utf8) {
    std::string found;
    ForEachCharacter(utf8, [&](char32_t code, bool) {
        // Only the first character that does not fit is kept; the walk still runs to the end.
        if (found.empty() && !FitsCp1252(code)) found = CodePointToUtf8(code);
    });
    return found;
}
