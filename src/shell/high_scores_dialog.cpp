/*
 * Formats scores with digit grouping and runs the high-scores dialog over table_ and newEntry_. A
 * newEntry_ of 0 or more marks a freshly inserted row waiting for its name; Ok fills it in and
 * saves the table. Clear empties the table after a yes.
 */
#include "shell/high_scores_dialog.h"

#include <algorithm>

#include "platform/number_grouping.h"
#include "platform/services.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

std::string FormatScore(long long score, const NumberGrouping& grouping) {
    const bool negative = score < 0;
    const std::string digits = DecimalText(negative ? -score : score);
    const std::string separator = grouping.GroupSeparator();
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose count of remaining digits is a multiple of
        // three. For example, 1234567 with "," gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return negative ? "-" + text : text;
}

HighScoreRowText RowText(const HighScoreRow& row, const NumberGrouping& grouping) {
    // A row with no name and no positive score shows as blank cells.
    if (row.Name.empty() && row.Score <= 0) return {};
    return {row.Name, FormatScore(row.Score, grouping)};
}

HighScoresView HighScoresDialog::View() const {
    HighScoresView view;
    view.EnteringName = newEntry_ >= 0;
    // Clear is offered only when no name is pending and the top row holds a score.
    view.ClearEnabled = !view.EnteringName && table_[0].Score > 0;
    view.OkCaption = view.EnteringName ? Ui::Tr("OK") : Ui::Tr("Close");
    return view;
}

bool HighScoresDialog::Ok(SettingsStorage& storage, const std::string& typedName) {
    // With no pending entry OK just closes. Otherwise the name is stored, the entry ends, and
    // false is returned, after which View shows Close.
    if (newEntry_ < 0) return true;
    const std::string name = CleanHighScoreName(typedName);
    table_[static_cast<std::size_t>(newEntry_)].Name = name;
    WriteDefaultName(storage, name);
    newEntry_ = -1;
    SaveHighScores(storage, table_);   // a failed write is not reported: the table holds for this run
    return false;
}

bool HighScoresDialog::Clear(Services& services, SettingsStorage& storage) {
    if (services.ShowMessage(Ui::Tr(kClearHighScoresQuestion), MessageIcon::Question, MessageButtons::YesNo,
                             kProgramTitle) != MessageAnswer::Yes)
        return false;
    std::fill(table_.begin(), table_.end(), HighScoreRow{});
    SaveHighScores(storage, table_);
    return true;
}

bool HighScoresWorthShowing(Services& services, const HighScoreTable& table) {
    // Rows are packed from the top, so an unnamed row 0 means the table is empty.
    if (!table[0].Name.empty()) return true;
    Inform(services, Ui::Tr(kEmptyHighScoresMessage), MessageIcon::Information);
    return false;
}
