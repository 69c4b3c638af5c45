// Code words typed during a game and the creature chosen after "WALNUT".

#include "game/input.h"
#include "game/outcome.h"
#include "game/typed_codes.h"
#include "rules_fixture.h"

namespace {

// The rules fixture with a way to type whole words one key at a time.
class TypedCodesTest : public RulesTest {
protected:
    void Type(const std::string& text) {
        // The cast through unsigned char keeps a character above 127 from reaching KeyPress as a
        // negative number.
        for (char c : text) RunRule(ctx, KeyPress, static_cast<unsigned char>(c));
    }
};

// bit is the value CheatFlags must hold after typing the word once, starting from no flags set.
struct ModeWordCase {
    const char* word;
    int bit;
    const char* onText;    // "" when the word shows nothing
    const char* offText;   // nullptr for a one-way mode
};

class ModeWords : public TypedCodesTest, public ::testing::WithParamInterface<ModeWordCase> {};

// The status is cleared before each typing so the check sees only what the word wrote. A second
// typing turns a toggling word off, so the flags go back to 0 and offText is shown. A one-way word
// keeps its bit and shows nothing.
TEST_P(ModeWords, SwitchTheirModeBits) {
    const ModeWordCase& c = GetParam();
    UseLevels({kWalledApesLevel});
    StartPlaying();
    ctx.Status.StatusText.clear();

    Type(c.word);
    EXPECT_EQ(ctx.Game.CheatFlags, c.bit);
    EXPECT_EQ(ctx.Status.StatusText, c.onText);

    ctx.Status.StatusText.clear();
    Type(c.word);
    EXPECT_EQ(ctx.Game.CheatFlags, c.offText ? 0 : c.bit);
    EXPECT_EQ(ctx.Status.StatusText, c.offText ? c.offText : "");   // a one-way mode stays on silently
}

// The words are given in mixed case, so they must match whatever the case. Each bit is a distinct
// power of two, so one word's flag cannot hide another's. Test names come from the words, so each
// word must be letters only.
INSTANTIATE_TEST_SUITE_P(Cases, ModeWords, ::testing::Values(
    ModeWordCase{"marblehawk", 8, "'Invincibility' is on", "'Invincibility' is off"},
    ModeWordCase{"ORCHID", 4, "'Good behaviour' is on", "'Good behaviour' is off"},
    ModeWordCase{"KESTREL", 2, "'No clipping' is on", "'No clipping' is off"},
    ModeWordCase{"GRANITE", 64, "'Repel beasts' is on", "'Repel beasts' is off"},
    ModeWordCase{"LANTERN", 32, "'No force' is on", "'No force' is off"},
    ModeWordCase{"walnut", 16, "Click on the creature you wish to control", nullptr},
    ModeWordCase{"Tulips", 1, "", nullptr}),
    [](const ::testing::TestParamInfo<ModeWordCase>& param) { return std::string(param.param.word); });

TEST_F(TypedCodesTest, TulipsLaysTheViewOutAgain) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    // KeyPress is called directly rather than through RunRule, and the layout request is read from
    // ctx.Requests as the rule left it.
    for (char c : std::string("TULIPS")) KeyPress(ctx, c);
    EXPECT_TRUE(ctx.Requests.LayoutView);
}

TEST_F(TypedCodesTest, SilverMothGivesTimeKeysALifeAndABonusLevel) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    // The game starts with 3 lives, so 4 shows one life gained.
    Type("silvermoth");
    EXPECT_EQ(ctx.Game.TimeLeft, -1);
    EXPECT_EQ(ctx.Game.KeysHeld, 31);
    EXPECT_EQ(ctx.Game.Lives, 4);
    EXPECT_TRUE(ctx.Game.BonusAwarded);
}

TEST_F(TypedCodesTest, SilverMothInABonusLevelOnlyStopsTheClock) {
    UseLevels({kWalledApesLevel, kWalledApesLevel});
    StartPlaying();
    // Restarting after setting the flag replays the level as a bonus level, where the word only
    // stops the clock: keys, lives and the bonus stay as they were.
    ctx.Game.InBonusLevel = true;
    ASSERT_TRUE(RunRule(ctx, RestartLevel));
    Type("SILVERMOTH");
    EXPECT_EQ(ctx.Game.TimeLeft, -1);
    EXPECT_EQ(ctx.Game.KeysHeld, 0);
    EXPECT_EQ(ctx.Game.Lives, 3);
    EXPECT_FALSE(ctx.Game.BonusAwarded);
}

// In a normal level the word leaves slot 0 empty. In a bonus level, slot 0 is given a code first
// so that at least one slot is in flight, and afterwards each slot holds either -65 or 0.
TEST_F(TypedCodesTest, KitBurstsFallingObjectsOnlyWhereThingsFall) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    Type("KIT");
    EXPECT_EQ(ctx.Game.FlyingSlots[0].Code, 0);

    ctx.Game.InBonusLevel = true;
    ASSERT_TRUE(RunRule(ctx, RestartLevel));
    ctx.Game.FlyingSlots[0].Code = 120;
    Type("KIT");
    for (const FlyingSlot& slot : ctx.Game.FlyingSlots) EXPECT_TRUE(slot.Code == -65 || slot.Code == 0);
}

TEST_F(TypedCodesTest, KeysBoundForPlayingAreNotTyping) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    // Of these three keys, only 'Z' ends up in the typed text.
    RunRule(ctx, KeyPress, 'Z');   // Z grabs
    RunRule(ctx, KeyPress, 'z');
    RunRule(ctx, KeyPress, ' ');
    EXPECT_EQ(ctx.Game.TypedKeys.View(), "Z");
    // 30 presses of 'q' leave 21 'Q's: the text keeps 21 characters and stores letters in upper
    // case.
    for (int i = 0; i < 30; ++i) RunRule(ctx, KeyPress, 'q');
    EXPECT_EQ(ctx.Game.TypedKeys.View(), std::string(21, 'Q'));
}

// Neither the start-up screen nor the editor records typing, so the word neither lands in the text
// nor sets a flag.
TEST_F(TypedCodesTest, NothingIsTypedWhileEditingOrOnTheStartUpScreen) {
    UseLevels({kWalledApesLevel});
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::StartupScreen));
    Type("MARBLEHAWK");
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
    Type("MARBLEHAWK");
    EXPECT_EQ(ctx.Game.TypedKeys.View(), "");
    EXPECT_EQ(ctx.Game.CheatFlags, 0);
}

// Each reply answers one prompt in turn, and std::nullopt stands for a cancelled prompt. messages
// are the texts shown along the way.
struct GoToCase {
    const char* name;
    std::vector<std::optional<std::string>> replies;
    std::vector<std::string> messages;
    int levelAfter;
};

class GoToLevel : public TypedCodesTest, public ::testing::WithParamInterface<GoToCase> {};

TEST_P(GoToLevel, AsksForANumberUntilItIsValid) {
    const GoToCase& c = GetParam();
    UseLevels({kWalledApesLevel, kWalledApesLevel, kWalledApesLevel});
    // Starting on level 2 makes staying put visible. An empty reply and a cancel both leave level
    // 2, and 2.5 resolves to 2, the level already in play.
    StartPlaying(2);
    ctx.Game.Score = 55;
    for (const auto& reply : c.replies) services.promptReplies.push_back(reply);

    Type("mink");

    EXPECT_EQ(services.prompts.front(), "Enter a level number (1-3):");
    EXPECT_EQ(services.MessageTexts(), c.messages);
    EXPECT_EQ(ctx.Set.CurrentLevel, c.levelAfter);
    EXPECT_EQ(ctx.Game.Score, 55);   // a level entered by number keeps the score
}

// " -3 " is read despite its spaces and, like 0, becomes level 1. "abc" and "4" (above the 3
// levels) are refused with a message and the prompt repeats. An empty reply ends the prompt
// without a message.
INSTANTIATE_TEST_SUITE_P(Cases, GoToLevel, ::testing::Values(
    GoToCase{"Three", {"3"}, {}, 3},
    GoToCase{"ZeroMeansOne", {"0"}, {}, 1},
    GoToCase{"NegativeMeansOne", {" -3 "}, {}, 1},
    GoToCase{"HalfRoundsToEven", {"2.5"}, {"You are already playing this level."}, 2},
    GoToCase{"WordThenNumber", {"abc", "1"}, {"This is not a valid level number."}, 1},
    GoToCase{"TooHighThenCancel", {"4", std::nullopt}, {"This is not a valid level number."}, 2},
    GoToCase{"Empty", {""}, {}, 2}),
    [](const ::testing::TestParamInfo<GoToCase>& param) { return std::string(param.param.name); });

// The first MINK comes in a set of one level. The second comes while testing from the editor, in a
// set of two. Neither asks anything, while ORCHID still sets its bit 4.
TEST_F(TypedCodesTest, MinkDoesNothingWhileTestingInABonusLevelOrInASetOfOne) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    Type("MINK");
    UseLevels({kWalledApesLevel, kWalledApesLevel});
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Test));
    Type("MINK");
    Type("ORCHID");   // the other words still work
    EXPECT_TRUE(services.prompts.empty());
    EXPECT_EQ(ctx.Game.CheatFlags, 4);
}

TEST_F(TypedCodesTest, WalnutThenAClickChoosesTheControlledCreature) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    Type("WALNUT");

    // In kWalledApesLevel the ape's top-left cell is (1, 1). Pointing at any of its cells hands
    // control to it, and the player position becomes the ape's top-left cell.
    PointAt(2, 2);   // the lower right cell of the ape at (1, 1)
    RunRule(ctx, MouseDown, kLeftButton, 0, 0, 0, false);
    EXPECT_EQ(ctx.Status.StatusText, "You now control the selected creature");
    EXPECT_EQ(ctx.Game.PlayerX, 1);
    EXPECT_EQ(ctx.Game.PlayerY, 1);
    EXPECT_EQ(ctx.Game.CheatFlags, 0);

    Type("WALNUT");
    // Column 7 holds no creature. The click still uses up the choice, clearing the flag while the
    // player stays at (1, 1).
    PointAt(7, 0);
    RunRule(ctx, MouseDown, kLeftButton, 0, 0, 0, false);
    EXPECT_EQ(ctx.Status.StatusText, "You cannot control this object");
    EXPECT_EQ(ctx.Game.PlayerX, 1);
    EXPECT_EQ(ctx.Game.CheatFlags, 0);
}

}  // namespace
