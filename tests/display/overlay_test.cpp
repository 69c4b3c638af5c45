/*
 * Checks the box ShowOverlay draws (its size and place), the lines ModeMessage picks for each mode
 * and setting, and the banner ShowBanner draws. The fixture lays out a playing view with level 3
 * current. Box sizes follow from the fake's characters plus fixed margins: 40 pixels plus one
 * across, and 24 pixels high for one line with 12 more for each further line. Message leaves the
 * mode it sets in place for later calls.
 */
#include "display/overlays.h"

#include "display_fixture.h"

namespace {

// With the fixed-width text fake a character of size s is (3s / 4) × (3s / 2) pixels.
class OverlayTest : public DisplayTest {
protected:
    // The level number is set so the intro messages read "Level 3".
    void SetUp() override {
        LayOut(GameMode::Playing, 10, 10, 800, 600);
        ctx.Set.CurrentLevel = 3;
    }
    OverlayMessage Message(GameMode mode) {
        ctx.Mode = mode;
        return ModeMessage(ctx);
    }
};

TEST_F(OverlayTest, GameOverAloneIs24PixelsHigherThanItsText) {
    // Size 20 makes characters 15 wide and 30 high, so "Game Over" takes 135 pixels across.
    const OverlayBox box = ShowOverlay(ctx, {"Game Over", Rgb(255, 0, 0), 20}, {});
    EXPECT_EQ(box.Height, 30 + 24);
    EXPECT_EQ(box.Width, 40 + 9 * 15 + 1);
    EXPECT_EQ(box.Left, view.ViewLeft + (view.ViewWidth - box.Width) / 2);
    EXPECT_EQ(box.Top, view.ViewTop + (view.ViewHeight - box.Height) / 2);
    EXPECT_EQ(ctx.window.GetPixel(box.Left, box.Top), kBlackPixel);
}

TEST_F(OverlayTest, TwoLinesAre36PixelsHigherThanBothTexts) {
    ctx.Level.Name = "Easy Start";
    // With a name, the intro reads "Level 3" at -9 over the name at 14. The lines are 13 and 21
    // high, and 6 × 7 = 42 against 10 × 10 = 100 wide.
    const OverlayMessage m = Message(GameMode::LevelIntro);
    const OverlayBox box = ShowOverlay(ctx, m.Title, m.Second);
    EXPECT_EQ(box.Height, 13 + 21 + 36);               // 9 regular over 14 bold
    EXPECT_EQ(box.Width, 40 + 10 * 10 + 1);            // the wider line
}

TEST_F(OverlayTest, LinesOfBlanksOrSizeZeroAreLeftOut) {
    EXPECT_EQ(ShowOverlay(ctx, {"   ", kWhitePixel, 11}, {"Hello", kWhitePixel, 0}).Width, 0);
    EXPECT_EQ(ShowOverlay(ctx, {"", kWhitePixel, 11}, {"Hello", kWhitePixel, 12}).Height, 18 + 24);
}

TEST_F(OverlayTest, LongMessageWrapsWithinTheViewAndStaysCentred) {
    LayOut(GameMode::Playing, 4, 4, 600, 600);   // a view 144 pixels wide: 104 for the text
    const std::string text = "You have completed this set of levels";
    const OverlayBox box = ShowOverlay(ctx, {text, kWhitePixel, 11}, {});
    // Size 11 makes characters 8 wide, so 13 fit on a line, far fewer than the text holds, which
    // forces the wrap.
    const int perLine = 104 / 8;
    EXPECT_LE(box.Width, view.ViewWidth);
    EXPECT_GT(box.Height, 16 + 24);                    // more than one line
    EXPECT_EQ(box.Top, view.ViewTop + (view.ViewHeight - box.Height) / 2);
    EXPECT_GE(perLine, 12);
}

TEST_F(OverlayTest, MessagesOfTheModes) {
    // Testing titles every message "Testing Level", with the number added when the level has a
    // name, and puts the outcome or the number below. A bonus level shows one line; play and pause
    // show none.
    struct Case { GameMode mode; bool testing; bool bonus; const char* name; const char* title; const char* second; };
    const Case cases[] = {
        {GameMode::LevelIntro, false, false, "Easy Start", "Level 3", "Easy Start"},
        {GameMode::LevelIntro, false, false, "", "Level", "3"},
        {GameMode::LevelFailed, false, false, "", "Level Failed", "Try again..."},
        {GameMode::LevelComplete, false, false, "", "Congratulations!", "Level Complete"},
        {GameMode::GameOver, false, false, "", "Game Over", ""},
        {GameMode::Playing, false, false, "", "", ""},
        {GameMode::Paused, false, false, "", "", ""},
        {GameMode::LevelIntro, true, false, "Easy Start", "Testing Level 3", "Easy Start"},
        {GameMode::LevelIntro, true, false, "", "Testing Level", "3"},
        {GameMode::GameOver, true, false, "", "Testing Level", "Level Failed"},
        {GameMode::LevelFailed, true, false, "", "Testing Level", "Level Failed"},
        {GameMode::LevelComplete, true, false, "", "Testing Level", "Level Complete"},
        {GameMode::LevelIntro, false, true, "", "Bonus Level", ""},
        {GameMode::LevelComplete, false, true, "", "End of Bonus Level", ""},
        {GameMode::Playing, false, true, "", "", ""},
    };
    ctx.controls.RewindAllowed = false;   // the classic game's messages
    for (const Case& c : cases) {
        ctx.Game.Testing = c.testing;
        ctx.Game.InBonusLevel = c.bonus;
        ctx.Level.Name = c.name;
        const OverlayMessage m = Message(c.mode);
        EXPECT_EQ(m.Title.Text, c.title) << static_cast<int>(c.mode) << " " << c.testing << c.bonus;
        EXPECT_EQ(m.Second.Text, c.second) << static_cast<int>(c.mode) << " " << c.testing << c.bonus;
    }
}

// A failed level offers the way back beside trying again, naming the bound key; without a
// key or with rewinding off, the classic message.
TEST_F(OverlayTest, AFailedLevelOffersTheRewindKey) {
    // With the fixture's bindings, rewinding is on and the rewind control shows as Backspace, so
    // the offer replaces "Try again...".
    ctx.Level.Name = "";
    const OverlayMessage failed = Message(GameMode::LevelFailed);
    EXPECT_EQ(failed.Title.Text, "Level Failed");
    EXPECT_EQ(failed.Second.Text, "any key: try again     Backspace: rewind");
    EXPECT_EQ(failed.Third.Text, "");

    // KeyBindings is indexed from zero for controls numbered from one. While testing, the second
    // line carries "Level Failed", so the offer moves to the third; Game Over offers none.
    ctx.controls.KeyBindings[kRewindControl - 1] = 'R';
    ctx.Game.Testing = true;
    const OverlayMessage test = Message(GameMode::LevelFailed);
    EXPECT_EQ(test.Second.Text, "Level Failed");
    EXPECT_EQ(test.Third.Text, "any key: try again     R: rewind");
    EXPECT_EQ(Message(GameMode::GameOver).Third.Text, "");

    ctx.Game.Testing = false;
    // A binding of 0 means no key, and either that or rewinding being off restores the classic
    // line.
    ctx.controls.KeyBindings[kRewindControl - 1] = 0;
    EXPECT_EQ(Message(GameMode::LevelFailed).Second.Text, "Try again...");
    ctx.controls.KeyBindings[kRewindControl - 1] = 8;
    ctx.controls.RewindAllowed = false;
    EXPECT_EQ(Message(GameMode::LevelFailed).Second.Text, "Try again...");
}

TEST_F(OverlayTest, ThreeLinesMakeATallerBox) {
    const OverlayBox two = ShowOverlay(ctx, {"Level Failed", kWhitePixel, 11}, {"Try again...", kWhitePixel, 9});
    const OverlayBox three = ShowOverlay(ctx, {"Level Failed", kWhitePixel, 11}, {"Try again...", kWhitePixel, 9},
                                         {"Backspace: rewind", kWhitePixel, -9});
    // This is the third line's own height: its single-line box less the 24-pixel margin.
    const int thirdAlone = ShowOverlay(ctx, {"Backspace: rewind", kWhitePixel, -9}, {}).Height - 24;
    EXPECT_EQ(three.Height, two.Height + thirdAlone + 12);   // the line and one more margin
    EXPECT_GE(three.Width, two.Width);
}

TEST_F(OverlayTest, SizesAndWeights) {
    ctx.Level.Name = "";
    const OverlayMessage intro = Message(GameMode::LevelIntro);
    // A negative size is the regular weight, and its magnitude still sets the height, as -9 gave
    // 13 above.
    EXPECT_EQ(intro.Title.Size, -9);
    EXPECT_EQ(intro.Title.Colour, Rgb(255, 154, 51));
    EXPECT_EQ(intro.Second.Size, 14);
    EXPECT_EQ(Message(GameMode::GameOver).Title.Size, 20);
}

TEST_F(OverlayTest, CompletingTheStandardSetNamesTheProgram) {
    // Paths that differ only in the case of the file name still count as the standard set; any
    // other path gets the generic wording.
    ctx.Set.StandardSetPath = "/games/quillaby/Default.qby";
    ctx.Set.SetPath = "/games/quillaby/DEFAULT.QBY";
    EXPECT_EQ(Message(GameMode::SetComplete).Second.Text, "You have completed Quillaby");
    ctx.Set.SetPath = "/home/me/Mine.qby";
    EXPECT_EQ(Message(GameMode::SetComplete).Second.Text, "You have completed this set of levels");
    EXPECT_EQ(Message(GameMode::SetComplete).Title.Text, "Congratulations!");
}

}  // namespace

namespace {

// The banner of a watched run: a black strip across the view, away from the player, and
// nothing when there is no banner.
TEST_F(OverlayTest, TheBannerLiesAcrossTheViewAwayFromThePlayer) {
    constexpr Pixel kRed = Rgb(255, 0, 0);
    ctx.display.Banner = "Watching";
    const int first = view.ViewTop, last = view.ViewTop + view.ViewHeight - 1;
    const int left = view.ViewLeft, right = view.ViewLeft + view.ViewWidth - 1;
    struct Case { int playerRow; bool atTop; };
    // The window is painted red first, so only the banner's pixels turn black. With the player at
    // row 8 the strip lies along the view's top edge; at row 1 it lies along the bottom.
    for (const Case c : {Case{8, true}, Case{1, false}}) {
        ctx.window.Fill(kRed);
        ctx.Game.PlayerY = static_cast<std::int16_t>(c.playerRow);
        ShowBanner(ctx);
        const int near = c.atTop ? first : last, far = c.atTop ? last : first;
        EXPECT_EQ(ctx.window.GetPixel(left, near), kBlackPixel) << c.playerRow;
        EXPECT_EQ(ctx.window.GetPixel(right, near), kBlackPixel) << c.playerRow;
        EXPECT_EQ(ctx.window.GetPixel(left, far), kRed) << c.playerRow;
        EXPECT_EQ(ctx.window.GetPixel(left, (first + last) / 2), kRed) << c.playerRow;   // a strip, not the view
    }
    // With no banner text, nothing is drawn at either edge.
    ctx.display.Banner.clear();
    ctx.window.Fill(kRed);
    ShowBanner(ctx);
    EXPECT_EQ(ctx.window.GetPixel(left, first), kRed);
    EXPECT_EQ(ctx.window.GetPixel(left, last), kRed);
}

}  // namespace
