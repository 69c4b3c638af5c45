#pragma once
// The ordered set of levels in memory, and its text form in ".qby" files and on the clipboard.

#include <cstdint>
#include <string>
#include <vector>

#include "levels/level_record.h"

class Services;

inline constexpr int kMaxLevels = 200;
inline constexpr std::size_t kMaxSetFileChars = 10'000'000;
inline constexpr int kProgramMajorVersion = 1;
inline constexpr int kProgramMinorVersion = 0;
inline constexpr const char* kStandardSetName = "Default.qby";

struct LevelSet {
    std::vector<LevelText> Levels;     // numbered from 1
    std::int16_t CurrentLevel = 0;     // 0 while a new set has no level yet
    std::string SetPath;               // "" for a set never saved
    std::string StandardSetPath;
    std::string Preamble;              // the free text before the first block of the file last read
    bool Modified = false;
    bool Loaded = false;
};

// The levels found in a set's text, and what the reader has to tell about it.
struct ParsedLevels {
    std::vector<LevelText> levels;   // at most the room given
    std::string preamble;            // the free text before the first level
    bool laterVersion = false;       // the header names a later major version
    bool tooMany = false;            // levels beyond the room were left out
};

// Reads a set's text (a file's or the clipboard's): the header, the preamble and up to room
// level blocks. Never fails; a text without levels gives none.
ParsedLevels ParseLevelSetText(std::string text, int room);

// A non-empty path reads that file and replaces the set; an empty path pastes the
// clipboard's levels after the current level. True when at least one level was read; the
// notices and failures are told through the services, and a failure leaves the set as it was.
bool ReadLevelSet(LevelSet& set, Services& services, const std::string& path);
// A non-empty path writes the whole set to the file; an empty path copies the current level.
// The caller stores the level being edited first.
bool WriteLevelSet(LevelSet& set, Services& services, const std::string& path);

// The text form: the header, the preamble when wanted, and one block per level given.
std::string LevelSetText(const LevelSet& set, bool withPreamble, int firstLevel, int lastLevel);
// "@@ Quillaby Levels 1.0 @@"
std::string LevelSetHeader();
// True when the two paths name the same file, ignoring letter case as the set rules want.
bool SamePath(const std::string& a, const std::string& b);
// A level's name or hint as the player sees it: the standard set's in the player's language
// (its file keeps English), any other set's as written.
std::string ShownLevelText(const LevelSet& set, const std::string& text);
