#include "shell/high_scores.h"

#include "levels/level_set.h"
#include "shell/settings.h"
#include "platform/text_utils.h"

namespace {

std::string NameValue(int row) { return "Name " + std::to_string(row); }
std::string ScoreValue(int row) { return "Score " + std::to_string(row); }

}  // namespace

HighScoreTable ReadHighScores(const SettingsStorage& storage) {
    HighScoreTable table{};
    for (int row = 0; row < kHighScoreRows; ++row) {
        std::string name =
            CleanText(ReadSetting(storage, kHighScoresSection, NameValue(row), true), 0, kMaxHighScoreNameLength, "");
        if (name.empty()) break;
        const long long score =
            ParseWholeNumber(ReadSetting(storage, kHighScoresSection, ScoreValue(row), true), 0, 0, kMaxScore);
        if (score == 0) break;
        table[static_cast<std::size_t>(row)] = {std::move(name), static_cast<std::int32_t>(score)};
    }
    return table;
}

bool SaveHighScores(SettingsStorage& storage, const HighScoreTable& table) {
    bool written = true;
    for (int row = 0; row < kHighScoreRows; ++row) {
        const HighScoreRow& entry = table[static_cast<std::size_t>(row)];
        const std::string score = entry.Name.empty() ? "" : DecimalText(entry.Score);
        written = WriteSetting(storage, kHighScoresSection, NameValue(row), entry.Name, true) && written;
        written = WriteSetting(storage, kHighScoresSection, ScoreValue(row), score, true) && written;
    }
    return written;
}

int InsertHighScore(HighScoreTable& table, const HighScoreOffer& offer) {
    if (offer.Testing || offer.Aided || offer.Score <= 0 || !SamePath(offer.SetPath, offer.StandardSetPath)) return -1;
    const std::int32_t score = static_cast<std::int32_t>(std::min<long>(offer.Score, kMaxScore));
    int row = 0;
    while (row < kHighScoreRows && table[static_cast<std::size_t>(row)].Score >= score) ++row;
    if (row == kHighScoreRows) return -1;
    for (int below = kHighScoreRows - 1; below > row; --below)
        table[static_cast<std::size_t>(below)] = table[static_cast<std::size_t>(below - 1)];
    table[static_cast<std::size_t>(row)].Score = score;
    return row;
}

std::string CleanHighScoreName(const std::string& typed) {
    return CleanText(typed, 1, kMaxHighScoreNameLength, kAnonymousName);
}

std::string ProposedHighScoreName(const SettingsStorage& storage) {
    return CleanHighScoreName(ReadSetting(storage, kHighScoresSection, kDefaultNameValue));
}

bool WriteDefaultName(SettingsStorage& storage, const std::string& name) {
    return WriteSetting(storage, kHighScoresSection, kDefaultNameValue, name);
}
