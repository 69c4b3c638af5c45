#pragma once
// The level in use (played, tested, edited or behind the start-up screen) and the text
// form of one level inside its set.

#include <array>
#include <map>
#include <cstdint>
#include <string>
#include <string_view>

struct LevelSet;
class Services;

// The look of one kind of ground: a texture and up to four of its colours replaced.
struct StyleRecord {
    std::int16_t Texture = 0;
    std::array<std::int32_t, 4> NormalColours{-1, -1, -1, -1};   // −1: a free slot
    std::array<std::int32_t, 4> ReplacementColours{};
    bool operator==(const StyleRecord&) const = default;
};

enum StyleIndex : int { BackStyle = 0, LakeStyle = 1, WallStyle = 2 };

struct LevelRecord {
    std::string Name;                 // at most 40 characters
    std::string Hint;                 // at most 32,767 characters
    std::int16_t TimeLimit = 300;     // seconds, 0..5999; 0 means no limit
    std::int16_t Width = 11;          // 4..40
    std::int16_t Height = 11;         // 4..40
    std::array<StyleRecord, 3> Styles{};
    std::string Map;                  // Width × Height characters once normalised
    bool operator==(const LevelRecord&) const = default;
};

// One level's text in the set: CR LF lines of "key:", TAB, value, then the map rows.
using LevelText = std::string;

inline constexpr int kMaxNameLength = 40;
inline constexpr int kMaxFieldLength = 32767;
inline constexpr int kDefaultTimeLimit = 300;

// The level behind the start-up screen when the settings hold none: four apes, five
// bananas and a ring of bushes.
inline constexpr std::string_view kStartupLevelMap =
    "..........."
    ".a`.....a`."
    ".``.FFF.``."
    "...FFFFF..."
    "..FFF.FFF.."
    "1.FF.1.FF.1"
    "..FFFFFFF.."
    "..FF...FF.."
    "..FF.1.FF.."
    "a`.......a`"
    "``.......``";

// The start-up screen's level as the settings keep it: a value for each key ("Data",
// "Width", "Height", "Back", "Lakes", "Walls").
using StartupLevelFields = std::map<std::string, std::string, std::less<>>;

// The field named by the key in a level's text; levels of 0 or less read the start-up level.
std::string ReadLevelField(const LevelSet& set, const StartupLevelFields& startup, int level, std::string_view key,
                           int maximumLength);
// The same rules applied to a text directly.
std::string ReadFieldFromText(std::string_view text, std::string_view key, int maximumLength);

// Fills the record from the current level of the set, or from the start-up level, and
// puts its map in normal form. The ground tiles are the display's to make afresh.
void FillLevelRecord(LevelRecord& level, const LevelSet& set, const StartupLevelFields& startupLevel, bool startup);
// Writes the edited level back into the set after checking it (the check's message goes to
// the services); true when it was stored or when nothing is being edited.
bool StoreCurrentLevel(LevelSet& set, LevelRecord& level, bool editing, Services& services);
// The exact text the writer produces for a level record.
LevelText LevelToText(const LevelRecord& record);

// Fills a style from its text form (a texture and colour pairs).
void ParseStyleText(StyleRecord& style, std::string_view text, int highestTexture, int defaultTexture);
std::string StyleToText(const StyleRecord& style);
std::string ColourToText(std::int32_t colour);
std::int32_t TextToColour(std::string_view text);
