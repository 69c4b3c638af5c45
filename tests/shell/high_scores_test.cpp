// The high-score table: entering a score in its place, reading a damaged table forgivingly,
// and the dialog's naming, clearing and number grouping.

#include <gtest/gtest.h>

#include "platform/text_utils.h"

#include "fake_services.h"
#include "platform/number_grouping.h"
#include "shell/high_scores.h"
#include "shell/high_scores_dialog.h"
#include "shell/settings.h"

namespace {

// Used both as the set played and as the standard set's path, so scores in the cases below count
// unless a case changes one of them.
const char* kStandard = "/usr/share/quillaby/Default.qby";

// Fills every row from these names and scores, highest first. Rows 3 and 7 hold 500 and 100, the
// values the tie cases reuse.
HighScoreTable FullTable() {
    HighScoreTable table{};
    const char* names[] = {"Ann", "Ben", "Cy", "Dot", "Ed", "Flo", "Gus", "Hal"};
    const int scores[] = {900, 800, 700, 500, 400, 300, 200, 100};
    for (int i = 0; i < kHighScoreRows; ++i) table[static_cast<std::size_t>(i)] = {names[i], scores[i]};
    return table;
}

struct InsertCase {
    const char* what;
    long score;
    bool testing;
    // The path of the set just played, compared with the standard set's path.
    const char* setPath;
    int row;                 // -1: the table is unchanged
};
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.what; }

class InsertHighScoreTest : public ::testing::TestWithParam<InsertCase> {};

// When nothing enters, only the scores are compared with a fresh table. Otherwise the new row and
// the shifted rows around it are checked.
TEST_P(InsertHighScoreTest, PutsTheScoreInItsRowOrNowhere) {
    const InsertCase& c = GetParam();
    HighScoreTable table = FullTable();
    const int row = InsertHighScore(table, {c.score, c.testing, c.setPath, kStandard});
    EXPECT_EQ(row, c.row);
    if (row < 0) {
        for (int i = 0; i < kHighScoreRows; ++i)
            EXPECT_EQ(table[static_cast<std::size_t>(i)].Score, FullTable()[static_cast<std::size_t>(i)].Score);
        return;
    }
    const HighScoreTable before = FullTable();
    EXPECT_EQ(table[static_cast<std::size_t>(row)].Score, c.score);
    // Rows above stay, rows below move down by one and the old last row drops out.
    for (int i = 0; i < row; ++i) EXPECT_EQ(table[static_cast<std::size_t>(i)].Name, before[static_cast<std::size_t>(i)].Name);
    for (int i = row + 1; i < kHighScoreRows; ++i)
        EXPECT_EQ(table[static_cast<std::size_t>(i)].Name, before[static_cast<std::size_t>(i - 1)].Name);
}

// A tie enters below its equal: 500 goes to row 4 under row 3. A tie with the last row (100) does
// not enter at all. A score of 0, a tested level and another set never enter. The standard set's
// path is matched ignoring letter case.
INSTANTIATE_TEST_SUITE_P(Cases, InsertHighScoreTest, ::testing::Values(
    InsertCase{"equal to row 3 enters below it", 500, false, kStandard, 4},
    InsertCase{"equal to row 7 does not enter", 100, false, kStandard, -1},
    InsertCase{"a ninth score above all enters first", 1000, false, kStandard, 0},
    InsertCase{"just above the last", 101, false, kStandard, 7},
    InsertCase{"a score of 0", 0, false, kStandard, -1},
    InsertCase{"a tested level", 5000, true, kStandard, -1},
    InsertCase{"another set", 5000, false, "/home/ann/Jungle.qby", -1},
    InsertCase{"the standard set in another letter case", 5000, false, "/usr/share/quillaby/default.QBY", 0}));

// Empty rows rank below any positive score. The second 1 ties with the first and so goes below it,
// into row 1.
TEST(InsertHighScore, AnEmptyTableTakesAnyPositiveScoreFirst) {
    HighScoreTable table{};
    EXPECT_EQ(InsertHighScore(table, {1, false, kStandard, kStandard}), 0);
    EXPECT_EQ(InsertHighScore(table, {1, false, kStandard, kStandard}), 1);
}

struct StoredRow {
    std::string name;
    std::string score;
};

struct ReadCase {
    const char* what;
    std::vector<StoredRow> rows;   // written scrambled as rows 0, 1, ...
    std::vector<HighScoreRow> expected;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadHighScoresTest : public ::testing::TestWithParam<ReadCase> {};

// Each stored row becomes "Name i" and "Score i". The table read back is compared row by row, and
// a row past the expected list must be empty.
TEST_P(ReadHighScoresTest, ReadsUntilTheFirstRowWithoutANameOrAScore) {
    const ReadCase& c = GetParam();
    MemorySettingsStorage storage;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        WriteSetting(storage, kHighScoresSection, "Name " + std::to_string(i), c.rows[i].name, true);
        WriteSetting(storage, kHighScoresSection, "Score " + std::to_string(i), c.rows[i].score, true);
    }
    const HighScoreTable table = ReadHighScores(storage);
    for (int i = 0; i < kHighScoreRows; ++i) {
        const HighScoreRow want = static_cast<std::size_t>(i) < c.expected.size() ? c.expected[static_cast<std::size_t>(i)]
                                                                                 : HighScoreRow{};
        EXPECT_EQ(table[static_cast<std::size_t>(i)].Name, want.Name) << "row " << i;
        EXPECT_EQ(table[static_cast<std::size_t>(i)].Score, want.Score) << "row " << i;
    }
}

// Reading stops at the first row with an empty name or a negative or non-numeric score. A score
// beyond int is pulled down to 2147483647. Names lose surrounding blanks and tabs, and a
// 50-character name is cut to 37 characters plus "...". A name of control characters only counts
// as empty.
INSTANTIATE_TEST_SUITE_P(Cases, ReadHighScoresTest, ::testing::Values(
    ReadCase{"nothing stored", {}, {}},
    ReadCase{"an empty name in the middle ends the table",
             {{"Ann", "900"}, {"", "800"}, {"Cy", "700"}}, {{"Ann", 900}}},
    ReadCase{"a negative score ends it", {{"Ann", "900"}, {"Ben", "-5"}}, {{"Ann", 900}}},
    ReadCase{"a word for a score ends it", {{"Ann", "lots"}}, {}},
    ReadCase{"an enormous score is pulled down",
             {{"Ann", "99999999999999"}}, {{"Ann", 2147483647}}},
    ReadCase{"blanks around a name go, a long name is shortened",
             {{"  Ann \t", "10"}, {std::string(50, 'x'), "9"}},
             {{"Ann", 10}, {std::string(37, 'x') + "...", 9}}},
    ReadCase{"control characters only are no name", {{"\x01\x02", "10"}}, {}}));

// These values are stored plain, bypassing the scrambling, so whatever reading makes of them must
// still form a valid table. Each used row must have a positive score, no used row may follow an
// unused one, and names must stay within 40 bytes.
TEST(ReadHighScores, UnscrambledJunkNeverGivesARowWithoutANameOrAScore) {
    for (const char* junk : {"Ann", "900", "", "\xff\xfe", "1e999", "-0", "||||"}) {
        MemorySettingsStorage storage;
        for (int i = 0; i < kHighScoreRows; ++i) {
            storage.sections[kHighScoresSection]["Name " + std::to_string(i)] = junk;   // stored plain by hand
            storage.sections[kHighScoresSection]["Score " + std::to_string(i)] = junk;
        }
        const HighScoreTable table = ReadHighScores(storage);
        bool ended = false;
        for (const HighScoreRow& row : table) {
            const bool used = !row.Name.empty();
            EXPECT_EQ(used, row.Score > 0) << junk;
            EXPECT_FALSE(used && ended) << junk;
            EXPECT_LE(row.Name.size(), 40u);
            ended = ended || !used;
        }
    }
}

// Row 7 is emptied to show an empty row is saved with an empty score. The raw stored name differs
// from "Ann", and an unwritable store makes saving fail.
TEST(SaveHighScores, WritesEveryRowScrambledAndReadsBack) {
    MemorySettingsStorage storage;
    HighScoreTable table = FullTable();
    table[7] = {};
    ASSERT_TRUE(SaveHighScores(storage, table));
    EXPECT_EQ(ReadSetting(storage, kHighScoresSection, "Score 7", true), "");
    EXPECT_NE(storage.sections[kHighScoresSection]["Name 0"], "Ann");   // not readable at a glance
    const HighScoreTable back = ReadHighScores(storage);
    for (int i = 0; i < kHighScoreRows; ++i) {
        EXPECT_EQ(back[static_cast<std::size_t>(i)].Name, table[static_cast<std::size_t>(i)].Name);
        EXPECT_EQ(back[static_cast<std::size_t>(i)].Score, table[static_cast<std::size_t>(i)].Score);
    }
    storage.writable = false;
    EXPECT_FALSE(SaveHighScores(storage, FullTable()));
}

// Names are the program's UTF-8 texts; the table keeps them in Windows-1252, as it always has,
// so a table written by an older version reads the same.
TEST(SaveHighScores, KeepsNamesInWindows1252) {
    MemorySettingsStorage storage;
    HighScoreTable table{};
    table[0] = {"J\u00fcrgen \u00c9lo\u00efse \u20ac", 500};
    ASSERT_TRUE(SaveHighScores(storage, table));
    EXPECT_EQ(ReadSetting(storage, kHighScoresSection, "Name 0", true), "J\xFCrgen \xC9lo\xEFse \x80");
    EXPECT_EQ(ReadHighScores(storage)[0].Name, table[0].Name);
    // The length limit counts characters, not bytes, and never cuts one: 37 and "...".
    const std::string typed = RepeatText("\u00fc", 60);
    EXPECT_EQ(CleanHighScoreName(typed), RepeatText("\u00fc", kMaxHighScoreNameLength - 3) + "...");
    // The default name keeps its non-ASCII character through the store as well.
    EXPECT_TRUE(WriteDefaultName(storage, "Zo\u00eb"));
    EXPECT_EQ(ProposedHighScoreName(storage), "Zo\u00eb");
}

// The separator comes from the grouping object, not from the machine's locale, so results are
// fixed. An empty row shows an empty score, not "0".
TEST(FormatScore, GroupsThousandsWithTheLocalesSeparator) {
    const FixedNumberGrouping comma(","), dot(".");
    EXPECT_EQ(FormatScore(0, comma), "0");
    EXPECT_EQ(FormatScore(999, comma), "999");
    EXPECT_EQ(FormatScore(1000, comma), "1,000");
    EXPECT_EQ(FormatScore(1234567, comma), "1,234,567");
    EXPECT_EQ(FormatScore(2147483647, dot), "2.147.483.647");
    EXPECT_EQ(RowText({}, comma).Score, "");
    EXPECT_EQ(RowText({"Ann", 12500}, comma).Score, "12,500");
}

struct NameCase {
    const char* typed;
    const char* stored;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

class ConfirmNameTest : public ::testing::TestWithParam<NameCase> {};

// 650 lands in row 3, between 700 and 500. The dialog opens for name entry with Clear off and
// "OK". The first Ok stores the cleaned name in the table, the store and the default name, and
// returns false so the dialog stays open. The caption becomes "Close", and the next Ok closes it.
TEST_P(ConfirmNameTest, TheCleanedNameGoesIntoTheRowAndTheStore) {
    MemorySettingsStorage storage;
    HighScoreTable table = FullTable();
    const int row = InsertHighScore(table, {650, false, kStandard, kStandard});
    HighScoresDialog dialog(table, row);
    EXPECT_TRUE(dialog.View().EnteringName);
    EXPECT_FALSE(dialog.View().ClearEnabled);
    EXPECT_EQ(dialog.View().OkCaption, "OK");

    EXPECT_FALSE(dialog.Ok(storage, GetParam().typed));   // stays open showing the table
    EXPECT_EQ(table[3].Name, GetParam().stored);
    EXPECT_EQ(ProposedHighScoreName(storage), GetParam().stored);
    EXPECT_EQ(ReadHighScores(storage)[3].Name, GetParam().stored);
    EXPECT_EQ(ReadHighScores(storage)[3].Score, 650);
    EXPECT_EQ(dialog.View().OkCaption, "Close");
    EXPECT_TRUE(dialog.View().ClearEnabled);
    EXPECT_TRUE(dialog.Ok(storage, "ignored"));           // now Close
}

// An empty or blank-only name becomes "Anonymous". Spaces, tabs, carriage returns and line feeds
// around a name are trimmed.
INSTANTIATE_TEST_SUITE_P(Cases, ConfirmNameTest, ::testing::Values(
    NameCase{"", "Anonymous"}, NameCase{"   ", "Anonymous"}, NameCase{"  Zoe  ", "Zoe"},
    NameCase{"\tZoe\r\n", "Zoe"}));

// With nothing stored, the proposal is "Anonymous". A stored default name is trimmed before it is
// proposed.
TEST(HighScoresDialog, ProposesTheLastNameAndSurvivesAStoreThatRefusesWrites) {
    MemorySettingsStorage storage;
    EXPECT_EQ(ProposedHighScoreName(storage), "Anonymous");
    storage.sections[kHighScoresSection][kDefaultNameValue] = "  Zoe ";
    EXPECT_EQ(ProposedHighScoreName(storage), "Zoe");

    // With writes refused, Ok reports false, yet the row in memory keeps the typed name.
    storage.writable = false;
    HighScoreTable table{};
    HighScoresDialog dialog(table, InsertHighScore(table, {10, false, kStandard, kStandard}));
    EXPECT_FALSE(dialog.Ok(storage, "Ann"));
    EXPECT_EQ(table[0].Name, "Ann");      // holds for this run
}

// Clear asks a question first. "No" leaves the table as it was. "Yes" empties the table and the
// stored one, and disables Clear.
TEST(HighScoresDialog, ClearsOnlyAfterYes) {
    FakeServices services;
    MemorySettingsStorage storage;
    HighScoreTable table = FullTable();
    SaveHighScores(storage, table);
    HighScoresDialog dialog(table, -1);
    services.answers = {MessageAnswer::No};
    EXPECT_FALSE(dialog.Clear(services, storage));
    EXPECT_EQ(table[0].Name, "Ann");
    services.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(dialog.Clear(services, storage));
    EXPECT_EQ(services.messages.back().text, kClearHighScoresQuestion);
    EXPECT_EQ(services.messages.back().icon, MessageIcon::Question);
    EXPECT_TRUE(table[0].Name.empty());
    EXPECT_FALSE(dialog.View().ClearEnabled);
    EXPECT_TRUE(ReadHighScores(storage)[0].Name.empty());
}

// An empty table is not shown. Instead, one information message is given and false is returned. A
// full table is worth showing.
TEST(HighScoresDialog, TheMenuEntryOnAnEmptyTableOnlyInforms) {
    FakeServices services;
    HighScoreTable table{};
    EXPECT_FALSE(HighScoresWorthShowing(services, table));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kEmptyHighScoresMessage);
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(HighScoresWorthShowing(services, FullTable()));
}

}  // namespace
