/*
 * Converts one level between its key-and-value text and a LevelRecord. FieldSource reads fields
 * either from a level's text through ReadFieldFromText or from the start-up fields.
 * FillLevelRecord reads each field with its length limit, derives default sizes, parses the three
 * ground styles and calls CheckLevel last. LevelToText writes the same keys as CR LF lines that
 * the reader takes back. StoreCurrentLevel checks the edited record before its text replaces or
 * extends the set's current level.
 */
#include "levels/level_record.h"

#include <cmath>

#include "levels/validation.h"
#include "levels/level_set.h"
#include "platform/cp1252.h"
#include "platform/services.h"
#include "platform/text_utils.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// Gives -1 for any non-hex character; TextToColour uses -2 for a missing digit, so the two cases
// stay apart.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A maximum of zero or less leaves the text whole.
std::string CutTo(std::string text, int maximumLength) {
    if (maximumLength > 0 && static_cast<long long>(text.size()) > maximumLength)
        text.resize(static_cast<std::size_t>(maximumLength));
    return text;
}

// Where a level record is filled from: a level of the set, or the start-up level.
struct FieldSource {
    const LevelSet& set;
    const StartupLevelFields& startup;
    int level;   // 0 for the start-up level

    std::string operator()(std::string_view key, int maximumLength) const {
        return ReadLevelField(set, startup, level, key, maximumLength);
    }
};

void ParseStyle(LevelRecord& record, const FieldSource& field, int style, std::string_view key, int highestTexture,
                int defaultTexture) {
    ParseStyleText(record.Styles[static_cast<std::size_t>(style)], field(key, kMaxFieldLength), highestTexture,
                   defaultTexture);
}

}  // namespace

// A field starts at the first line whose key matches, ignoring case, and goes on through the
// following lines that have no key, so the map rows written after "data:" join into one value.
// Blank lines are skipped without ending it, and the next line with another key ends it. Each
// piece goes through CleanValue, and the pieces are joined with nothing between them.
std::string ReadFieldFromText(std::string_view text, std::string_view key, int maximumLength) {
    // Lines end with CR LF; a text without any (edited with a Unix editor) uses bare LF.
    const std::string_view lineEnd = text.find("\r\n") == std::string_view::npos ? "\n" : "\r\n";
    std::string field;
    bool started = false;
    std::size_t pos = 0;
    // Looping while pos is at most the size lets a last line without a line end be read; pos is
    // then set past the end to stop the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find(lineEnd, pos);
        std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + lineEnd.size();

        std::string line = TrimSpaces(raw);
        if (line.empty()) continue;
        std::size_t colon = line.find(':');
        std::string lineKey = colon == std::string::npos ? "" : TrimSpaces(std::string_view(line).substr(0, colon));
        std::string value = colon == std::string::npos ? line : TrimSpaces(std::string_view(line).substr(colon + 1));

        if (EqualsIgnoringCase(lineKey, key) || (started && lineKey.empty())) {
            started = true;
            field += CleanValue(value);
        } else if (started) {
            break;
        }
    }
    return CutTo(std::move(field), maximumLength);
}

std::string ReadLevelField(const LevelSet& set, const StartupLevelFields& startup, int level, std::string_view key,
                           int maximumLength) {
    // Start-up values are trimmed and cut, but not cleaned or joined across lines.
    if (level <= 0) {
        const auto stored = startup.find(key);
        return stored == startup.end() ? "" : CutTo(TrimSpaces(stored->second), maximumLength);
    }
    if (level > static_cast<int>(set.Levels.size())) return "";
    return ReadFieldFromText(set.Levels[static_cast<std::size_t>(level - 1)], key, maximumLength);
}

// Writes the three low bytes lowest first, as two upper-case hex digits each: 0x123456 gives
// "563412". A negative colour writes "000000".
std::string ColourToText(std::int32_t colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    int value = colour < 0 ? 0 : colour;
    for (int channel = 0; channel < 3; ++channel) {
        int byte = (value >> (8 * channel)) & 0xFF;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

// The reverse of ColourToText, after skipping an optional '#' and the spaces after it: "563412"
// gives 0x123456. An invalid pair gives 0 for its byte, and characters past the sixth are ignored.
std::int32_t TextToColour(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    std::int32_t colour = 0;
    for (int channel = 0; channel < 3; ++channel) {
        std::size_t at = static_cast<std::size_t>(channel * 2);
        int value = 0;
        if (at < text.size()) {
            // A pair reads as hexadecimal; a lone last digit counts by itself.
            int high = HexDigit(text[at]);
            int low = at + 1 < text.size() ? HexDigit(text[at + 1]) : -2;
            if (high >= 0 && low >= 0) value = high * 16 + low;
            else if (high >= 0 && low == -2) value = high;
        }
        colour |= value << (8 * channel);
    }
    return colour;
}

// Only slots with both colours set and different are written, so a pair that maps a colour to
// itself is not written.
std::string StyleToText(const StyleRecord& style) {
    std::string text = DecimalText(style.Texture);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        std::int32_t normal = style.NormalColours[slot], replacement = style.ReplacementColours[slot];
        if (normal >= 0 && replacement >= 0 && normal != replacement)
            text += "," + ColourToText(normal) + "=" + ColourToText(replacement);
    }
    return text;
}

// Starts from the default texture and four free slots, then reads the comma-separated parts. A
// number sets the texture through ParseWholeNumber, with the default and the range
// 0..highestTexture. A "normal=replacement" part fills the slot already holding that normal
// colour, or else the first free one. Since slots fill from the front, a fifth different colour
// finds no slot and is dropped.
void ParseStyleText(StyleRecord& style, std::string_view text, int highestTexture, int defaultTexture) {
    style.Texture = static_cast<std::int16_t>(defaultTexture);
    style.NormalColours = {-1, -1, -1, -1};
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string part = TrimSpaces(text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                         : comma - start));
        start = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
        if (part.empty()) continue;

        double number = 0;
        std::size_t equals = part.find('=');
        if (ReadNumber(part, &number)) {
            style.Texture = static_cast<std::int16_t>(ParseWholeNumber(part, defaultTexture, 0, highestTexture));
        } else if (equals != std::string::npos && equals >= 1) {
            std::int32_t normal = TextToColour(TrimSpaces(std::string_view(part).substr(0, equals)));
            std::int32_t replacement = TextToColour(TrimSpaces(std::string_view(part).substr(equals + 1)));
            for (std::size_t slot = 0; slot < 4; ++slot) {
                if (style.NormalColours[slot] == normal || style.NormalColours[slot] == -1) {
                    style.NormalColours[slot] = normal;
                    style.ReplacementColours[slot] = replacement;
                    break;
                }
            }
        }
    }
}

void FillLevelRecord(LevelRecord& level, const LevelSet& set, const StartupLevelFields& startupLevel, bool startup) {
    // The start-up record reads level 0, which is the start-up fields; its Name, Hint and
    // TimeLimit keep whatever they held.
    const FieldSource field{set, startupLevel, startup ? 0 : set.CurrentLevel};

    level.Map = field("Data", kMaxFieldLength);
    if (!startup) {
        // The file keeps Windows-1252; the program's texts are UTF-8.
        level.Name = Cp1252ToUtf8(field("Name", kMaxNameLength));
        level.Hint = Cp1252ToUtf8(field("Hint", kMaxFieldLength));
        level.TimeLimit =
            static_cast<std::int16_t>(ParseWholeNumber(field("Time", kMaxFieldLength), kDefaultTimeLimit, 0, 5999));
    }
    if (!level.Map.empty()) {
        // The default side is the square root of the map's length, held to 4..40: a 400-character
        // map gives 20, and a 10-character map gives 3, which is raised to 4.
        long long side = static_cast<long long>(std::sqrt(static_cast<double>(level.Map.size())));
        side = side < 4 ? 4 : side > 40 ? 40 : side;
        level.Width = static_cast<std::int16_t>(ParseWholeNumber(field("Width", kMaxFieldLength), side, 4, 40));
        level.Height = static_cast<std::int16_t>(ParseWholeNumber(field("Height", kMaxFieldLength), side, 4, 40));
    } else if (!startup) {
        level.Width = level.Height = 30;
        level.Map = "@" + std::string(899, '.');
    } else {
        level.Width = level.Height = 11;
        level.Map = std::string(kStartupLevelMap);
    }
    // The highest textures are 6 for the background, 1 for lakes and 2 for walls; only the
    // start-up background defaults to texture 6.
    ParseStyle(level, field, BackStyle, "Back", 6, startup ? 6 : 0);
    ParseStyle(level, field, LakeStyle, "Lakes", 1, 0);
    ParseStyle(level, field, WallStyle, "Walls", 2, 0);
    CheckLevel(level);
}

LevelText LevelToText(const LevelRecord& record) {
    std::string text = kCrLf;
    if (!record.Name.empty()) text += "name:\t" + Utf8ToCp1252(record.Name) + kCrLf;
    if (!record.Hint.empty()) text += "hint:\t" + Utf8ToCp1252(record.Hint) + kCrLf;
    text += "time:\t" + DecimalText(record.TimeLimit) + kCrLf;
    text += "width:\t" + DecimalText(record.Width) + kCrLf;
    text += "height:\t" + DecimalText(record.Height) + kCrLf;
    text += "back:\t" + StyleToText(record.Styles[BackStyle]) + kCrLf;
    text += "lakes:\t" + StyleToText(record.Styles[LakeStyle]) + kCrLf;
    text += "walls:\t" + StyleToText(record.Styles[WallStyle]) + kCrLf;
    const std::size_t width = static_cast<std::size_t>(record.Width);
    // Every row after the first is a TAB-led line with no key, so it is read back as part of
    // "data"; a row past the map's end is written empty.
    for (int row = 0; row < record.Height; ++row) {
        text += row == 0 ? "data:\t" : "\t";
        std::size_t start = static_cast<std::size_t>(row) * width;
        if (start < record.Map.size()) text += record.Map.substr(start, width);
        text += kCrLf;
    }
    return text;
}

bool StoreCurrentLevel(LevelSet& set, LevelRecord& level, bool editing, Services& services) {
    // When not editing, or when the set has no current level, nothing is stored and true is
    // returned.
    if (!editing || set.CurrentLevel < 1) return true;
    // A failed check leaves the set untouched; its message has already gone to the services.
    if (!CheckLevel(level, &services)) return false;
    LevelText text = LevelToText(level);
    auto index = static_cast<std::size_t>(set.CurrentLevel - 1);
    // A current level past the set's end is appended as a new last level.
    if (index < set.Levels.size()) set.Levels[index] = std::move(text);
    else set.Levels.push_back(std::move(text));
    return true;
}
