/*
 * Checks the information bar: how times, scores and other values become short texts, how glyphs
 * are copied into a field, and how the bar is redrawn. Every test lays out a level with the
 * fixture's LayOut, then paints into ctx.window through DrawBarText or DrawInfoBar. Red marker
 * pixels set before a draw show which areas the draw left alone. The status line shares state with
 * the bar: SetStatusText and CountDownStatus decide when a message hides the keys and when it
 * expires.
 */
#include "display/info_bar.h"

#include "display/bar_text.h"
#include "game/status_line.h"
#include "display_fixture.h"

namespace {

// Marker colour, distinct from the white glyphs and the black cleared background, so a red pixel
// proves the draw did not touch it.
constexpr Pixel kRed = Rgb(255, 0, 0);

// TimeText takes seconds: 599 is 9 minutes 59 seconds, and 5999 still fits as 99:59. A negative
// time shows four dashes. ScoreText pads to seven digits and shows longer scores whole.
TEST(BarText, TimeAndScoreTexts) {
    EXPECT_EQ(TimeText(-1), "----");
    EXPECT_EQ(TimeText(599), "9:59");
    EXPECT_EQ(TimeText(5999), "99:59");
    EXPECT_EQ(TimeText(0), "0:00");
    EXPECT_EQ(ScoreText(123), "0000123");
    EXPECT_EQ(ScoreText(12345678), "12345678");
}

TEST(BarText, TextsTooLongForTheirFieldShrink) {
    struct Case { const char* text; int field; const char* shown; };
    // Each case gives a text, a field width in pixels and what is shown. For example, 12345678
    // does not fit 138 pixels, so it is shown as 12345.678 thousands, rounded to 12346K. A value
    // that cannot fit even in thousands becomes a row of plus signs as long as the field allows.
    for (const Case& c : {Case{"12345678", 138, "12346K"},    // thousands, halves to even
                          Case{"0000123", 138, "0000123"},
                          Case{"99:59", 102, "99:59"},        // five characters fit 102 pixels
                          Case{"10", 18, "+"},                // ten lives
                          Case{"-5", 18, "-"},
                          Case{"123456789012", 138, "+++++++"},
                          Case{"12500", 78, "12K"},           // 12.5 goes to the even 12
                          Case{"123", 57, "++"},              // two characters fit: no thousands
                          Case{"1234", 0, "1234"}}) {         // no field, no limit
        EXPECT_EQ(FitBarText(c.text, c.field), c.shown) << c.text << " in " << c.field;
    }
}

// Sheets whose every picture is white, so whatever a draw touches shows.
class InfoBarTest : public DisplayTest {
protected:
    // A white colour sheet over an all-black mask makes every copied glyph pixel white. Cleared
    // areas are black, and untouched ones keep the red marker.
    void SetUp() override {
        ctx.sheets.colour.Resize(565, 327, kWhitePixel);
        ctx.sheets.mask.Resize(565, 327, kBlackPixel);
    }
    void Mark(int x, int y) { ctx.window.SetPixel(x, y, kRed); }
    bool Marked(int x, int y) const { return ctx.window.GetPixel(x, y) == kRed; }
};

TEST_F(InfoBarTest, GlyphsAreCopiedSideBySideWithGaps) {
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    Mark(300, 300);
    // The returned width is the sum of the glyph widths (17 for the 9, 7 for the colon, 15 for the
    // 5) with a 2-pixel gap after each of the first three glyphs: 62 pixels.
    EXPECT_EQ(DrawBarText(ctx, ctx.window, "9:59", 300, 300, 102, false, false), 17 + 2 + 7 + 2 + 15 + 2 + 17);
    EXPECT_EQ(ctx.window.GetPixel(300, 305), kWhitePixel);
    // The 9 covers columns 300 to 316, so 317 and 318 form the gap before the colon.
    EXPECT_EQ(ctx.window.GetPixel(318, 305), kBlackPixel);   // the gap after the 9
    EXPECT_EQ(ctx.window.GetPixel(362, 305), kBlackPixel);   // the rest of the field, cleared

    // Right-aligned, the text ends at the field's right edge.
    ctx.window.Fill(kRed);
    DrawBarText(ctx, ctx.window, "0000123", 300, 300, 138, true, false);
    // A 138-pixel field from 300 ends at 437: the last glyph column is white, and the pixel just
    // past the field keeps its red.
    EXPECT_EQ(ctx.window.GetPixel(437, 310), kWhitePixel);
    EXPECT_TRUE(Marked(438, 310));
    EXPECT_EQ(ctx.window.GetPixel(300, 310), kBlackPixel);

    // Masked text leaves the field as it was around the glyphs.
    ctx.window.Fill(kRed);
    // With masking the field is not cleared first, so a pixel beside the narrow glyph stays red.
    DrawBarText(ctx, ctx.window, "1", 300, 300, 100, false, true);
    EXPECT_TRUE(Marked(340, 310));
}

TEST_F(InfoBarTest, ShortGlyphsAreCentredInTheLine) {
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    ctx.window.Fill(kRed);
    DrawBarText(ctx, ctx.window, "-", 300, 300, 0, false, false);
    EXPECT_EQ(ctx.window.GetPixel(305, 300 + 7), kBlackPixel);   // the box is cleared
    // The box from the top is cleared to black, and the 7-row dash lies in rows 308 to 314.
    EXPECT_EQ(ctx.window.GetPixel(305, 300 + 8), kWhitePixel);   // (24 − 7) / 2 = 8 down
    EXPECT_EQ(ctx.window.GetPixel(305, 300 + 15), kBlackPixel);
}

TEST_F(InfoBarTest, StepRedrawsOnlyTheValuesThatChanged) {
    // TimeLeft drops by one after each change. From 43 down to 40 it stays within one displayed
    // second, so only the time change redraws the time.
    ctx.Game.TimeLeft = 43;   // 10 seconds, and still 10 after three quarters
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    const int P = view.InfoPanelLeft, H = 600;
    struct Field { const char* name; int x, y; };
    // One pixel inside each field, placed relative to the panel's left edge and, for score and
    // status, to the client height of 600.
    const Field fields[] = {{"apes 0", P + 64, 14}, {"apes 2", P + 64, 14 + 72}, {"lives", P + 40, 180},
                            {"time", P + 40, 230}, {"score", P, H - 44}, {"status", P, H - 120},
                            {"aided", P + 66, 180}};
    struct Change { const char* field; void (*apply)(GameState&); };
    const Change changes[] = {
        {"apes 0", [](GameState& g) { g.ApeCounts[0] = 4; }},
        {"apes 2", [](GameState& g) { g.ApeCounts[2] = 1; }},
        {"lives", [](GameState& g) { g.Lives = 10; }},
        {"time", [](GameState& g) { g.TimeLeft = 36; }},
        {"score", [](GameState& g) { g.Score = 12345678; }},
        {"status", [](GameState& g) { g.KeysHeld = 1; }},
        {"aided", [](GameState& g) { g.Aided = true; }},   // the mark of a rewound game, beside the lives
        // The same place marks a level practised alone (the time put back within its second).
        {"aided", [](GameState& g) { g.Practice = true; g.TimeLeft = 33; }},
    };
    for (const Change& change : changes) {
        for (const Field& f : fields) Mark(f.x, f.y);
        DrawInfoBar(ctx, 0);
        // A redraw with nothing changed must leave every marker in place, which shows that
        // DrawInfoBar repaints only values that differ from the last drawn ones.
        for (const Field& f : fields) EXPECT_TRUE(Marked(f.x, f.y)) << f.name << " redrawn without a change";
        change.apply(ctx.Game);
        ctx.Game.TimeLeft = static_cast<std::int16_t>(ctx.Game.TimeLeft - 1);   // within the same second
        DrawInfoBar(ctx, 0);
        for (const Field& f : fields)
            EXPECT_EQ(Marked(f.x, f.y), std::string(f.name) != change.field) << change.field << " changed, " << f.name;
    }
}

TEST_F(InfoBarTest, KeysShowOnceTheMessageIsGone) {
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    ctx.Mode = GameMode::Playing;
    SetStatusText(ctx, "Extra life");
    // Bits 0 to 3 set: four keys held.
    ctx.Game.KeysHeld = 0b01111;
    DrawInfoBar(ctx, 0);
    const TextRect r = ctx.display.StatusRect;
    auto keyAt = [&](int x, int y) { return ctx.window.GetPixel(x + 5, y + 5) == kWhitePixel; };
    // While the message is shown the key area carries the text, so no key is drawn in its second
    // slot.
    EXPECT_FALSE(keyAt(r.left + 39, r.top));

    // Eight countdowns expire a message set while playing, as the last test confirms.
    for (int step = 0; step < 8; ++step) CountDownStatus(ctx);
    EXPECT_EQ(ctx.Status.StatusText, "");
    DrawInfoBar(ctx, 0);
    // Four keys: a row of three, then one.
    EXPECT_TRUE(keyAt(r.left, r.top));
    EXPECT_TRUE(keyAt(r.left + 78, r.top));
    EXPECT_TRUE(keyAt(r.left, r.top + 23));
    EXPECT_FALSE(keyAt(r.left + 39, r.top + 23));

    // A fifth key fills the second slot of the second row.
    ctx.Game.KeysHeld = 0b11111;
    DrawInfoBar(ctx, 0);
    EXPECT_TRUE(keyAt(r.left + 39, r.top + 23));
}

TEST_F(InfoBarTest, KeysAreCentredWhenTheBarIsAboveAndBelow) {
    // Position 2 puts the bar above and below the view. Here LayOut alone is enough to paint the
    // keys.
    ctx.viewOptions.InfoBarPosition = 2;
    ctx.Game.KeysHeld = 0b00101;
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    const TextRect r = ctx.display.StatusRect;
    // The two held keys (bits 0 and 2) are centred as a group: the area's centre less 19 pixels
    // per key.
    const int first = r.left + (r.right - r.left + 8) / 2 - 19 * 2;
    EXPECT_EQ(ctx.window.GetPixel(first, r.top + 4), kWhitePixel);
    // The keys are packed into adjacent slots 39 apart, even though the bits are not adjacent.
    // Each key is 31 pixels wide, so first + 39 + 30 is its last column.
    EXPECT_EQ(ctx.window.GetPixel(first + 39 + 30, r.top + 4), kWhitePixel);
    EXPECT_EQ(ctx.window.GetPixel(first + 39 + 31, r.top + 4), kBlackPixel);
}

TEST_F(InfoBarTest, EditorAndStartUpScreenUseOnlyTheStatusArea) {
    for (GameMode mode : {GameMode::Editing, GameMode::Idle}) {
        LayOut(mode, 10, 10, 800, 600);
        ctx.window.Fill(kRed);
        // A time argument of -1 is used for these modes. Nothing outside StatusRect may change.
        DrawInfoBar(ctx, -1);
        const TextRect r = ctx.display.StatusRect;
        int touched = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const bool inside = x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
                if (!inside && !Marked(x, y)) ++touched;
            }
        EXPECT_EQ(touched, 0) << static_cast<int>(mode);
        // The rectangle's right and bottom bounds are inclusive: the corner pixel itself is
        // cleared.
        EXPECT_FALSE(Marked(r.right, r.bottom));   // the status area, edges included, is cleared
    }
}

TEST_F(InfoBarTest, StatusTextSetWhilePlayingLastsEightCountdowns) {
    ctx.Mode = GameMode::Playing;
    SetStatusText(ctx, "Extra time");
    // A message set while playing starts with a lifetime of eight countdowns. It survives seven
    // and is cleared by the eighth.
    EXPECT_EQ(ctx.Status.StatusLifetime, 8);
    for (int i = 0; i < 7; ++i) CountDownStatus(ctx);
    EXPECT_EQ(ctx.Status.StatusText, "Extra time");
    CountDownStatus(ctx);
    EXPECT_EQ(ctx.Status.StatusText, "");

    ctx.Mode = GameMode::LevelIntro;
    SetStatusText(ctx, "Press any key to continue");
    // During the level intro a countdown does not clear the message.
    CountDownStatus(ctx);
    EXPECT_EQ(ctx.Status.StatusText, "Press any key to continue");
}

}  // namespace
