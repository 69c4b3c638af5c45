#pragma once
// The logic of the high-score dialog frmHighScores: the rows' texts, the two states
// (entering a name, showing the table), confirming the name and clearing the table.
// The form shows what this says and passes the name box's text in.

#include <string>

#include "shell/high_scores.h"
#include "platform/ui_text.h"

class NumberGrouping;
class Services;
class SettingsStorage;

inline constexpr const char* kHighScoresCaption = Ui::Mark("High Scores");
inline constexpr const char* kHighScoresTitle = Ui::Mark("Quillaby High Scores");
inline constexpr const char* kHighScoreCongratulation =
    Ui::Mark("Congratulations! You have achieved a high score.\r\nPlease enter your name...");
inline constexpr const char* kEnterNameTip = Ui::Mark("Please enter your name");
inline constexpr const char* kClearHighScoresQuestion = Ui::Mark("Are you sure that you want to clear the high score table?");
inline constexpr const char* kEmptyHighScoresMessage = Ui::Mark("The high score table is currently empty.");

// The score with its thousands grouped ("#,###,###,##0"): at least one digit.
std::string FormatScore(long long score, const NumberGrouping& grouping);

struct HighScoreRowText {
    std::string Name;
    std::string Score;
};
// An empty row shows nothing in either label.
HighScoreRowText RowText(const HighScoreRow& row, const NumberGrouping& grouping);

// What the dialog shows in its present state.
struct HighScoresView {
    bool EnteringName = false;      // the name box and the congratulation are shown, the title hidden
    bool ClearEnabled = false;
    std::string OkCaption;          // "OK" while a name is entered, "Close" after
};

class HighScoresDialog {
public:
    // newEntryIndex: the row whose name is entered, or -1 to show the table only.
    HighScoresDialog(HighScoreTable& table, int newEntryIndex) : table_(table), newEntry_(newEntryIndex) {}

    HighScoresView View() const;
    int NewEntryIndex() const { return newEntry_; }
    const HighScoreTable& Table() const { return table_; }

    // "OK", Enter or Escape: with a name being entered, the cleaned name goes into its row,
    // becomes the next proposal and the table is written; the dialog stays open showing the
    // table. Returns true when the dialog should close.
    bool Ok(SettingsStorage& storage, const std::string& typedName);
    // "Clear High Scores" after Yes to the question: every row empty, and written.
    // True when the table was cleared.
    bool Clear(Services& services, SettingsStorage& storage);

private:
    HighScoreTable& table_;
    int newEntry_;
};

// The Game menu's "High Scores": false (after the information message) when the table is empty.
bool HighScoresWorthShowing(Services& services, const HighScoreTable& table);
