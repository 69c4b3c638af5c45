#pragma once
// The table of the eight best scores on the standard set: reading it forgivingly from the
// section "High Scores", entering a new score in its place, and writing it back.

#include <array>
#include <cstdint>
#include <string>
#include "platform/ui_text.h"

#include "shell/settings_keys.h"

class SettingsStorage;

inline constexpr const char* kAnonymousName = Ui::Mark("Anonymous");
inline constexpr int kHighScoreRows = 8;
inline constexpr int kMaxHighScoreNameLength = 40;
inline constexpr std::int32_t kMaxScore = 2147483647;

struct HighScoreRow {
    std::string Name;      // "" for an empty row
    std::int32_t Score = 0;
};

// Row 0 is the best; used rows come first, in descending order of score.
using HighScoreTable = std::array<HighScoreRow, kHighScoreRows>;

// Reads rows in turn until one has an empty name or no positive score; the rest stay empty.
HighScoreTable ReadHighScores(const SettingsStorage& storage);
// Writes all eight rows, names and scores scrambled, an empty row's score as "", and the
// name last entered when one is given, in one commit; names go into the store in
// Windows-1252. False when the store refused it (the
// caller goes on: the table holds for this run).
bool SaveHighScores(SettingsStorage& storage, const HighScoreTable& table, const std::string& defaultName = "");

// What decides whether a finished game may enter the table.
struct HighScoreOffer {
    long Score = 0;
    bool Testing = false;
    std::string SetPath;           // the set the game was played on
    std::string StandardSetPath;
    bool Aided = false;            // rewinding or a hint was used in the game
};

// Puts the score in its row, moving the rows below down and dropping the last; the row keeps
// the name that stood there until the player confirms one. Returns the row, or -1 when the
// score does not enter (a test, an aided game, another set, a score of 0, or no lower score in the table).
int InsertHighScore(HighScoreTable& table, const HighScoreOffer& offer);

// A typed name made fit for the table: blanks and control characters at the ends removed,
// "Anonymous" for an empty name, a long one shortened to 40 characters.
std::string CleanHighScoreName(const std::string& typed);
// The name proposed for a new entry: the one entered last, or "Anonymous".
std::string ProposedHighScoreName(const SettingsStorage& storage);
