// The action language: reading, writing back, and what the recording writes for a step.

#include <gtest/gtest.h>

#include "game/game_step.h"
#include "game/play_actions.h"

namespace {

using Kind = ReplayAction::Kind;

// An Act action holding the action number, with empty text and cell 0,0.
ReplayAction Act(int action) { return {Kind::Act, action, "", 0, 0}; }
// A cell action such as Pointer or Click, with action number 0 and no text.
ReplayAction Cell(Kind kind, int x, int y) { return {kind, 0, "", x, y}; }

// Blanks between actions are skipped, and the letters L, R, U, D, G, P read as Act 1 to 6 in that
// order.
TEST(ReplayActions, ParseEveryKindOfAction) {
    std::string error;
    const auto actions = ParseReplayActions(". LRUDGP \"walnut\" @3,14 !0,2 >", &error);
    ASSERT_TRUE(actions) << error;
    const std::vector<ReplayAction> expected{
        {Kind::Tick, 0, "", 0, 0}, Act(1), Act(2), Act(3), Act(4), Act(5), Act(6),
        {Kind::Type, 0, "walnut", 0, 0}, Cell(Kind::Pointer, 3, 14), Cell(Kind::Click, 0, 2),
        {Kind::Proceed, 0, "", 0, 0}};
    EXPECT_EQ(*actions, expected);
}

// Each input must fail and fill the error: an unknown letter, an unclosed or empty quote, a cell
// with a missing number, a negative number or 12345.
TEST(ReplayActions, RejectWhatTheyCannotRead) {
    for (const char* bad : {"X", "\"open", "\"\"", "@3", "@3,", "!,4", "@-1,2", "@12345,1"}) {
        std::string error;
        EXPECT_FALSE(ParseReplayActions(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // An empty text reads as no actions, and a null error pointer is accepted.
    EXPECT_TRUE(ParseReplayActions("", nullptr)->empty());
}

// Written back without blanks, every text reads as the same actions, and the written form
// is the text itself once the blanks are gone.
TEST(ReplayActions, FormatWritesBackWhatWasRead) {
    // Quoted text keeps its blanks, so the expected written form drops only the blanks outside
    // quotes.
    for (const char* text : {"", ".", "LRUDGP", "\"walnut\"!3,3..@5,5....UUDDGP..", "\"MARBLEHAWK\"\"~\">>.",
                             "@0,0@39,39!9999,0", "..R.>..\"a b\"L"}) {
        const auto actions = ParseReplayActions(text, nullptr);
        ASSERT_TRUE(actions) << text;
        const std::string written = FormatReplayActions(*actions);
        EXPECT_EQ(ParseReplayActions(written, nullptr), actions) << text;
        std::string withoutBlanks;
        bool inText = false;
        for (char c : std::string(text)) {
            // The flag flips before the blank test, and a quote is never a blank, so every quote
            // is kept.
            if (c == '"') inText = !inText;
            if (c != ' ' || inText) withoutBlanks += c;
        }
        EXPECT_EQ(written, withoutBlanks);
    }
}

// Each move maps to its letter, TowardsPointer to a Pointer action at the given cell 7,12, and any
// other step action, Boss and Pause included, to a tick.
TEST(ReplayActions, AStepIsWrittenAsItsMoveThePointersCellOrATick) {
    struct Case {
        int stepAction;
        const char* written;
    };
    for (const Case& c : {Case{action::Left, "L"}, Case{action::Right, "R"}, Case{action::Up, "U"},
                          Case{action::Down, "D"}, Case{action::Grab, "G"}, Case{action::Drop, "P"},
                          Case{action::TowardsPointer, "@7,12"}, Case{action::None, "."},
                          Case{action::Boss, "."}, Case{action::Pause, "."}})
        EXPECT_EQ(FormatReplayAction(StepReplayAction(c.stepAction, 7, 12)), c.written) << c.stepAction;
}

// Letters are lowercased and digits kept, while the quote, blank, tab, 127 and a byte above 127
// all become '~'.
TEST(ReplayActions, TypedCharactersAreWrittenSoTheyTypeAlike) {
    EXPECT_EQ(ReplayableCharacter('A'), 'a');
    EXPECT_EQ(ReplayableCharacter('z'), 'z');
    EXPECT_EQ(ReplayableCharacter('7'), '7');
    for (char c : {'"', ' ', '\t', static_cast<char>(127), static_cast<char>(164)}) EXPECT_EQ(ReplayableCharacter(c), '~');
}

}  // namespace
