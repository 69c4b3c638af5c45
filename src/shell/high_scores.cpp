/*
 * Moves the high-score table between the settings store and memory, using one name value and one
 * score value per row. Names are held in Windows-1252 in the store and in UTF-8 in memory.
 * InsertHighScore places a new score in the table but leaves naming the row to the caller, who
 * then saves the table.
 */
#include "shell/high_scores.h"

#include "levels/level_set.h"
#include "shell/settings.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"
#include "platform/cp1252.h"

namespace {

std::string NameValue(int row) { return kHighScoreNamePrefix + std::to_string(row); }
std::string ScoreValue(int row) { return kHighScoreScorePrefix + std::to_string(row); }

}  // namespace

HighScoreTable ReadHighScores(const SettingsStorage& storage) {
    HighScoreTable table{};
    for (int row = 0; row < kHighScoreRows; ++row) {
        std::string name =
            Cp1252ToUtf8(CleanText(ReadSetting(storage, kHighScoresSection, NameValue(row), true), 0, kMaxHighScoreNameLength, ""));
        // Reading stops at the first empty name or zero score. Rows after a gap therefore stay
        // empty, and used rows stay packed from row 0.
        if (name.empty()) break;
        const long long score =
            ParseWholeNumber(ReadSetting(storage, kHighScoresSection, ScoreValue(row), true), 0, 0, kMaxScore);
        if (score == 0) break;
        table[static_cast<std::size_t>(row)] = {std::move(name), static_cast<std::int32_t>(score)};
    }
    return table;
}

bool SaveHighScores(SettingsStorage& storage, const HighScoreTable& table, const std::string& defaultName) {
    std::vector<SettingValue> values;
    if (!defaultName.empty())
        values.push_back(StoredSetting(kHighScoresSection, kDefaultNameValue, Utf8ToCp1252(defaultName)));
    for (int row = 0; row < kHighScoreRows; ++row) {
        const HighScoreRow& entry = table[static_cast<std::size_t>(row)];
        // An empty row's score is written as "", so it reads back as no score.
        const std::string score = entry.Name.empty() ? "" : DecimalText(entry.Score);
        values.push_back(StoredSetting(kHighScoresSection, NameValue(row), Utf8ToCp1252(entry.Name), true));
        values.push_back(StoredSetting(kHighScoresSection, ScoreValue(row), score, true));
    }
    return storage.WriteAll(values);
}

int InsertHighScore(HighScoreTable& table, const HighScoreOffer& offer) {
    if (offer.Testing || offer.Aided || offer.Score <= 0 || !SamePath(offer.SetPath, offer.StandardSetPath)) return -1;
    // Scores above the int32 maximum are clamped to it before the comparison.
    const std::int32_t score = static_cast<std::int32_t>(std::min<long>(offer.Score, kMaxScore));
    int row = 0;
    while (row < kHighScoreRows && table[static_cast<std::size_t>(row)].Score >= score) ++row;
    // Every row holds a score at least as high, so the new one does not enter.
    if (row == kHighScoreRows) return -1;
    // Shifting from the bottom up copies each row down once and drops the old last row.
    for (int below = kHighScoreRows - 1; below > row; --below)
        table[static_cast<std::size_t>(below)] = table[static_cast<std::size_t>(below - 1)];
    // Only the score is set. The name is still the one that was shifted down, until the player
    // confirms a name.
    table[static_cast<std::size_t>(row)].Score = score;
    return row;
}

std::string CleanHighScoreName(const std::string& typed) {
    // Names are stored in Windows-1252; their length is counted in its characters.
    return Cp1252ToUtf8(CleanText(Utf8ToCp1252(typed), 1, kMaxHighScoreNameLength, Utf8ToCp1252(Ui::Tr(kAnonymousName))));
}

std::string ProposedHighScoreName(const SettingsStorage& storage) {
    return CleanHighScoreName(Cp1252ToUtf8(ReadSetting(storage, kHighScoresSection, kDefaultNameValue)));
}
