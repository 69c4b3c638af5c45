// Checking the level in the editor: the search runs on the level as drawn, not yet stored,
// and its result is told as the shortest win (with the run to keep), a level that cannot be
// won, or a search cut off by its limit; a level that breaks a rule is not searched at all;
// and the editor's level, set and history are left as they were.

#include <chrono>
#include <thread>

#include "display/info_bar.h"
#include "platform/number_grouping.h"
#include "set_management_fixture.h"
#include "shell/check_level.h"
#include "shell/level_solver.h"
#include "test_levels.h"

namespace {

// A count with its thousands grouped, as the window shows it.
std::string Grouped(std::size_t count) {
    std::string text = std::to_string(count);
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

// The search's time as the result gives it, in minutes and seconds.
std::string Time(const SolverOutcome& outcome) { return TimeText(static_cast<int>(outcome.seconds)); }

class CheckLevelTest : public SetManagementTest {
protected:
    // The saved set's first level in the editor, then drawn over (a change not stored yet).
    void EditAndDraw(const LevelRecord& level) {
        EditSet(2, 1);
        ctx.Level.TimeLimit = level.TimeLimit;
        ctx.Level.Width = level.Width;
        ctx.Level.Height = level.Height;
        ctx.Level.Map = level.Map;
        ctx.Set.Modified = true;
    }

    // The check's search, run to its end.
    std::unique_ptr<LevelCheck> Check(const SolverLimits& limits = CheckLimits()) {
        std::unique_ptr<LevelCheck> check = StartLevelCheck(ctx, limits);
        if (check) WaitFor(*check);
        return check;
    }
    static void WaitFor(const LevelCheck& check) {
        // A guard against a search that never ends, not a measure of its speed.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!check.Done() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(check.Done());
    }

    CheckReport Report(const LevelCheck& check) const { return ReportOfCheck(ctx, check, grouping); }

    FixedNumberGrouping grouping{","};
};

TEST_F(CheckLevelTest, TheLevelAsDrawnIsWonInTheStepsCountedByHand) {
    EditAndDraw(RecordOf(kCorridor));
    const LevelRecord drawn = ctx.Level;
    const auto check = Check();
    ASSERT_NE(check, nullptr);
    const CheckReport report = Report(*check);
    ASSERT_TRUE(report.Shown);
    ASSERT_TRUE(report.Found.has_value()) << report.Text;
    EXPECT_EQ(report.Found->Actions.size(), 11u) << report.Found->Actions;
    EXPECT_EQ(report.Found->Seed, kCheckSeed);
    EXPECT_EQ(report.Found->Level, 1);
    EXPECT_EQ(LevelToText(report.Found->Tested), LevelToText(drawn));
    EXPECT_EQ(report.Icon, MessageIcon::Information);
    // Eleven steps of eight a second; the level is not saved as drawn, so a kept run waits.
    const std::string states = Grouped(check->Result().outcome.states);
    EXPECT_EQ(report.Text, "This level can be won in 11 steps (level time 0:01).\r\nThe search explored " + states +
                               " states in " + Time(check->Result().outcome) + ".\r\n\r\nThe level as checked is not saved in Mine.qby yet: a solution "
                               "you keep is written when you save the set, if the level is then as it was checked.");
    // The run wins the level as drawn, in a set that holds it, from the seed given.
    LevelSet set = ctx.Set;
    set.Levels[0] = LevelToText(drawn);
    EXPECT_TRUE(ReplayWinsLevel(set, 1, kCheckSeed, report.Found->Actions));
}

TEST_F(CheckLevelTest, WhereAKeptRunGoesIsSaidUnderTheWin) {
    struct Case {
        const char* name;
        bool saved;   // the drawn level is the one in the set's file
        bool newSet;  // the set was never saved
        const char* note;
    };
    const Case cases[] = {
        {"saved", true, false, "A solution you keep is written into Mine.solutions."},
        {"changed", false, false,
         "The level as checked is not saved in Mine.qby yet: a solution you keep is written when you save the set, "
         "if the level is then as it was checked."},
        {"new set", false, true,
         "This set of levels has not been saved yet: a solution you keep is written beside it when you first save "
         "it, if the level is then as it was checked."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditAndDraw(RecordOf(kCorridor));
        if (c.saved) {
            ASSERT_TRUE(SaveEditedSet(ctx, false));
        }
        if (c.newSet) ctx.Set.SetPath.clear();
        const auto check = Check();
        ASSERT_NE(check, nullptr);
        const CheckReport report = Report(*check);
        ASSERT_TRUE(report.Found.has_value());
        const std::size_t note = report.Text.rfind("\r\n\r\n");
        ASSERT_NE(note, std::string::npos);
        EXPECT_EQ(report.Text.substr(note + 4), c.note);
    }
}

TEST_F(CheckLevelTest, ALevelThatCannotBeWonSaysSoWithTheStatesExplored) {
    EditAndDraw(RecordOf(kWalledOff));
    const auto check = Check();
    ASSERT_NE(check, nullptr);
    const CheckReport report = Report(*check);
    const SolverOutcome& outcome = check->Result().outcome;
    ASSERT_EQ(outcome.result, SolverResult::Impossible);
    EXPECT_FALSE(report.Found.has_value());
    EXPECT_EQ(report.Icon, MessageIcon::Warning);
    EXPECT_EQ(report.Text, "This level cannot be won from its start.\r\nThe search explored all " +
                               Grouped(outcome.states) + " states it can reach, in " + Time(outcome) + ".");
    EXPECT_GT(outcome.states, 100u);
}

TEST_F(CheckLevelTest, ASearchCutOffByItsLimitSaysWhichLimitWithTheFigures) {
    const std::string note = "\r\n\r\nCreatures and apes that move at random, and a level without a time limit, make "
                             "the search much longer.";
    struct Case {
        const char* name;
        double seconds;
        std::size_t bytes;
        bool outOfTime;
    };
    const Case cases[] = {{"time", 0.05, std::size_t{2} << 30, true}, {"memory", 60, std::size_t{1} << 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditAndDraw(BigRoamingLevel());
        SolverLimits limits = CheckLimits();
        limits.maxSeconds = c.seconds;
        limits.maxBytes = c.bytes;
        const auto check = Check(limits);
        ASSERT_NE(check, nullptr);
        const SolverOutcome& outcome = check->Result().outcome;
        ASSERT_EQ(outcome.result, SolverResult::Unknown);
        EXPECT_EQ(outcome.outOfTime, c.outOfTime);
        EXPECT_EQ(outcome.outOfMemory, !c.outOfTime);
        const CheckReport report = Report(*check);
        EXPECT_TRUE(report.Shown);
        EXPECT_FALSE(report.Found.has_value());
        const std::string states = Grouped(outcome.states);
        EXPECT_EQ(report.Text, c.outOfTime ? "The search reached its time limit of 0:00 without finding a way to win "
                                             "this level.\r\nIt explored " + states + " states." + note
                                           : "The search reached its memory limit of 1 MB without finding a way to "
                                             "win this level.\r\nIt explored " + states + " states in " + Time(outcome) + "." + note);
    }
}

TEST_F(CheckLevelTest, ACancelledSearchStopsAndHasNothingToSay) {
    EditAndDraw(BigRoamingLevel());
    const auto check = StartLevelCheck(ctx);
    ASSERT_NE(check, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    check->Cancel();
    WaitFor(*check);
    EXPECT_TRUE(check->Result().outcome.cancelled);
    EXPECT_EQ(check->Result().outcome.result, SolverResult::Unknown);
    EXPECT_FALSE(Report(*check).Shown);
}

// A level that breaks a rule gets the message a test of it gets, and no search; the
// editor's level stays as drawn, even where the rules would have tidied it.
TEST_F(CheckLevelTest, ALevelThatBreaksARuleIsNotSearchedAndSaysWhatATestSays) {
    const std::pair<const char*, std::string> cases[] = {
        {"no player", "a`..``1.........."},
        {"no ape", "@...`..1........."},
        {"ape holds its share", "@A`.```.........."},
    };
    for (const auto& [name, map] : cases) {
        SCOPED_TRACE(name);
        EditAndDraw(RecordOf({name, 0, 4, 4, map.c_str()}));   // a map a cell too long, which the rules would cut
        const LevelRecord drawn = ctx.Level;
        t.services.messages.clear();
        EXPECT_EQ(StartLevelCheck(ctx), nullptr);
        const std::vector<std::string> checked = t.services.MessageTexts();
        ASSERT_EQ(checked.size(), 1u);
        EXPECT_EQ(t.services.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(ctx.Level.Map, drawn.Map);

        t.services.messages.clear();
        EXPECT_FALSE(ToggleTestLevel(ctx));
        EXPECT_EQ(t.services.MessageTexts(), checked);
    }
}

TEST_F(CheckLevelTest, OnlyTheEditorChecksALevel) {
    EditAndDraw(RecordOf(kCorridor));
    ASSERT_TRUE(ToggleTestLevel(ctx));   // a test of the level is under way
    EXPECT_EQ(StartLevelCheck(ctx), nullptr);
    EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(CheckLevelTest, TheEditorsLevelSetAndHistoryAreLeftAsTheyWere) {
    EditAndDraw(RecordOf(kCorridor));
    ctx.Level.Map.pop_back();   // a map the rules would tidy (one cell short)
    const LevelRecord drawn = ctx.Level;
    const std::vector<LevelText> levels = ctx.Set.Levels;
    const std::string undo = ctx.Editor.History.UndoName(), redo = ctx.Editor.History.RedoName();
    const auto check = Check();
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(Report(*check).Found.has_value());
    EXPECT_EQ(ctx.Level.Map, drawn.Map);
    EXPECT_EQ(LevelToText(ctx.Level), LevelToText(drawn));
    EXPECT_EQ(ctx.Set.Levels, levels);
    EXPECT_EQ(ctx.Editor.History.UndoName(), undo);
    EXPECT_EQ(ctx.Editor.History.RedoName(), redo);
    EXPECT_TRUE(ctx.Set.Modified);
    EXPECT_EQ(ctx.Mode, GameMode::Editing);
    EXPECT_TRUE(ctx.WaitingSolutions.empty());
}

}  // namespace
