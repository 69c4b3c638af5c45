// The properties and colour dialogs' logic: the time boxes, names and hints cleaned of
// brackets and control characters, the colour rows and adjustments, and a level with every
// style changed written to a file and read back byte for byte.

#include <gtest/gtest.h>

#include "display/draw_tile.h"
#include "shell/editor_dialogs.h"
#include "levels/level_set.h"
#include "levels/map_editor.h"
#include "display/textures.h"
#include "temp_folder.h"
#include "shell/current_level.h"
#include "test_context.h"
#include "platform/cp1252.h"
#include "platform/text_utils.h"

namespace {

// Builds a 4 by 4 level with the given limit in seconds; the map holds one ape and one banana, as
// the statistics text checked in the first test confirms.
LevelRecord LevelWithTime(int seconds) {
    LevelRecord level;
    level.Width = level.Height = 4;
    level.Map = "@a`1" "```." "...." "....";
    // The limit is stored as a 16-bit number; every value these tests pass, up to 5999, fits.
    level.TimeLimit = static_cast<std::int16_t>(seconds);
    return level;
}

// A limit of 0 means no limit, and the boxes then show the 5:00 default while disabled; seconds
// always show two digits, so 61 opens as 1 and 01, and 5999 as 99 and 59.
TEST(LevelProperties, OpeningShowsTheTimeAsMinutesAndSeconds) {
    struct Case {
        int limit;
        bool limited;
        const char *minutes, *seconds;
    };
    const Case cases[] = {{0, false, "5", "00"}, {61, true, "1", "01"}, {300, true, "5", "00"}, {5999, true, "99", "59"}};
    for (const Case& c : cases) {
        const LevelPropertiesDialog dialog = OpenLevelProperties(LevelWithTime(c.limit));
        EXPECT_EQ(dialog.TimeLimited, c.limited);
        EXPECT_EQ(TimeBoxesEnabled(dialog), c.limited);
        EXPECT_EQ(dialog.Minutes, c.minutes);
        EXPECT_EQ(dialog.Seconds, c.seconds);
    }
    // The statistics line counts the map's apes and bananas; with one of each the ratio reads 1
    // banana per ape.
    EXPECT_EQ(OpenLevelProperties(LevelWithTime(0)).Statistics, "This level includes 1 ape and 1 banana (1 banana per ape)");
}

TEST(LevelProperties, TimeBoxesCheckedWhenLeft) {
    struct Case {
        const char *minutes, *seconds;
        int box;
        const char* after;   // the box left
        bool accepted;
    };
    // Leaving a box rewrites it: minutes are held to 99 ("120", "1e9"), seconds to 59 ("75"), and
    // blank or padded seconds become two digits (" 7 " gives "07"). A total of zero is raised in
    // the box left, so 0:00 gives seconds "01" or minutes "1". Negative minutes give 1 for -5:00
    // but 0 for -5:30, since 30 seconds already make a limit. Text that is not a number is left as
    // typed and refused with a message.
    const Case cases[] = {
        {"120", "00", MinutesBox, "99", true},   {"5", "75", SecondsBox, "59", true},
        {"0", "0", SecondsBox, "01", true},      // a limit is at least one second
        {"0", "0", MinutesBox, "1", true},       {"-5", "00", MinutesBox, "1", true},
        {"-5", "30", MinutesBox, "0", true},     {"1.5", "00", MinutesBox, "1.5", true},   // not rounded
        {"1e9", "00", MinutesBox, "99", true},   {"5", "", SecondsBox, "00", true},
        {"5", " 7 ", SecondsBox, "07", true},    {"abc", "00", MinutesBox, "abc", false},
        {"5", "1:30", SecondsBox, "1:30", false}, {"5", "--1", SecondsBox, "--1", false},
    };
    for (const Case& c : cases) {
        FakeServices services;
        // Each case starts from a fresh 5:00 dialog and fresh services, so the message count
        // belongs to that case alone.
        LevelPropertiesDialog dialog = OpenLevelProperties(LevelWithTime(300));
        dialog.Minutes = c.minutes;
        dialog.Seconds = c.seconds;
        EXPECT_EQ(TimeBoxLostFocus(dialog, services, c.box), c.accepted) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(c.box == MinutesBox ? dialog.Minutes : dialog.Seconds, c.after) << c.minutes << ":" << c.seconds;
        // An accepted box shows no message; a refused one shows exactly one.
        EXPECT_EQ(services.MessageTexts().size(), c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_EQ(services.MessageTexts()[0], "Please enter a valid number.");
        }
    }
}

TEST(LevelProperties, OkStoresTheTimeLimitOrNothing) {
    struct Case {
        bool limited;
        const char *minutes, *seconds;
        bool accepted;
        int limit;
    };
    // OK turns the boxes into seconds: unlimited stores 0 whatever they hold, and 1.5 minutes
    // store 90. "0.4" seconds store 1. "1e400" minutes are held to 99 and "-1" seconds to 0,
    // giving 5940. "0.01" minutes with no seconds store 60, while 0.001 minutes and 0.01 seconds
    // store 1. A refused box leaves the level's 123 untouched.
    const Case cases[] = {
        {false, "7", "00", true, 0},    {true, "5", "00", true, 300},    {true, "1.5", "00", true, 90},
        {true, "0", "0.4", true, 1},    {true, "99", "59", true, 5999},  {true, "1e400", "-1", true, 5940},
        {true, "0.01", "0", true, 60},  {true, "0.001", "0.01", true, 1},   {true, "abc", "00", false, 123}, {true, "1", "x", false, 123},
    };
    for (const Case& c : cases) {
        FakeServices services;
        LevelRecord level = LevelWithTime(123);
        LevelPropertiesDialog dialog = OpenLevelProperties(level);
        dialog.TimeLimited = c.limited;
        dialog.Minutes = c.minutes;
        dialog.Seconds = c.seconds;
        const LevelPropertiesResult result = ApplyLevelProperties(dialog, services, level);
        EXPECT_EQ(result.Accepted, c.accepted) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(level.TimeLimit, c.limit) << c.minutes << ":" << c.seconds;
        if (!c.accepted) {
            // The box that failed takes the focus: minutes for "abc", seconds for the "x" case.
            EXPECT_EQ(result.FocusBox, std::string(c.minutes) == "abc" ? MinutesBox : SecondsBox);
        }
    }
}

TEST(LevelProperties, NamesAndHintsNeverKeepBracketsOrControlCharacters) {
    struct Case {
        std::string typed, stored;
    };
    // Brackets become parentheses, each control character becomes a space ("\r\n" leaves two) and
    // the ends are trimmed, so a name of only spaces is stored empty; 41 two-byte "é" keep 40 of
    // them, 80 bytes.
    const Case cases[] = {
        {"[Hard] one", "(Hard) one"},
        {"  padded  ", "padded"},
        {"   ", ""},
        {"a\tb\r\nc\x01", "a b  c"},
        {"Caf\u00e9 \u20ac \u00ff\u00bf", "Caf\u00e9 \u20ac \u00ff\u00bf"},   // Windows-1252 letters stay
        {"\u00a0inner\u00a0 \u00a0", "inner"},   // the reader drops no-break spaces at the ends
        {"a\u00a0b", "a\u00a0b"},                 // and keeps them inside
        {std::string(41, 'x'), std::string(40, 'x')},
        {RepeatText("\u00e9", 41), RepeatText("\u00e9", 40)},   // 40 characters, not 40 bytes
        {"]][[", "))(("},
    };
    for (const Case& c : cases) {
        FakeServices services;
        LevelRecord level = LevelWithTime(0);
        LevelPropertiesDialog dialog = OpenLevelProperties(level);
        dialog.Name = c.typed;
        // The hint gets the same text plus its own brackets, so the bracket check below always has
        // something that had to be replaced.
        dialog.Hint = c.typed + " hint [x]";
        const LevelPropertiesResult result = ApplyLevelProperties(dialog, services, level);
        ASSERT_TRUE(result.Accepted);
        EXPECT_EQ(level.Name, c.stored);
        // The level opens with an empty name, so a change is reported just when something
        // non-empty is stored.
        EXPECT_EQ(result.NameChanged, !c.stored.empty());
        EXPECT_EQ(level.Hint.find_first_of("[]"), std::string::npos);
        // The cast matters where char is signed: the UTF-8 bytes of é or € are 0x80 or above and
        // would compare as negative, failing a check meant only for control bytes below 32.
        for (char ch : level.Name + level.Hint) EXPECT_GE(static_cast<unsigned char>(ch), 32);
    }
}

// The level file keeps Windows-1252: a character it cannot hold is refused by name, the box
// that holds it takes the focus and the level keeps its old texts.
TEST(LevelProperties, CharactersTheLevelFileCannotHoldAreRefusedByName) {
    struct Case {
        std::string name, hint;
        int focus;               // -1: accepted
        std::string named;       // the character the message names
    };
    const Case cases[] = {
        {"\u00c4ffchen \u0153uvre \u20ac \u2026", "Caf\u00e9 \u201cquoted\u201d", -1, ""},   // all in Windows-1252
        {"Omega \u03a9", "fine", NameBox, "\u03a9"},
        {"fine", "Go \u2192 there", HintBox, "\u2192"},
        {"\u6f22\u5b57", "\u2192", NameBox, "\u6f22"},   // the name is checked first, its first character named
        {"Smile \U0001F600", "", NameBox, "\U0001F600"},
    };
    for (const Case& c : cases) {
        FakeServices services;
        LevelRecord level = LevelWithTime(0);
        level.Name = "Old";
        LevelPropertiesDialog dialog = OpenLevelProperties(level);
        dialog.Name = c.name;
        dialog.Hint = c.hint;
        const LevelPropertiesResult result = ApplyLevelProperties(dialog, services, level);
        // The result's FocusBox must equal the case's, so an accepted result carries -1.
        EXPECT_EQ(result.Accepted, c.focus < 0) << c.name;
        EXPECT_EQ(result.FocusBox, c.focus) << c.name;
        if (c.focus < 0) {
            EXPECT_TRUE(services.messages.empty());
            // Converting to Windows-1252 and back gives the same UTF-8 only when every character
            // has a byte there.
            EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(level.Name)), level.Name);   // survives the file
            continue;
        }
        // A refusal keeps the level's old name rather than a partly cleaned one.
        EXPECT_EQ(level.Name, "Old");
        ASSERT_EQ(services.messages.size(), 1u) << c.name;
        // The message quotes the refused character in double quotes.
        EXPECT_NE(services.messages[0].text.find("\"" + c.named + "\""), std::string::npos) << services.messages[0].text;
    }
}

TEST(LevelProperties, OkIsOneUndoStepOnlyWhenSomethingChanged) {
    FakeServices services;
    EditorState editor;
    // Clearing the history first makes CanUndo and the caption reflect only the steps taken here.
    editor.History.Clear();
    LevelRecord level = LevelWithTime(300);
    LevelPropertiesDialog dialog = OpenLevelProperties(level);
    // OK on an unchanged dialog is accepted but records no step.
    EXPECT_TRUE(EditorApplyProperties(editor, dialog, services, level).Accepted);
    EXPECT_FALSE(editor.History.CanUndo());
    dialog.Name = "Renamed";
    // The same dialog, now holding a new name, records one step whose caption names the
    // properties.
    EXPECT_TRUE(EditorApplyProperties(editor, dialog, services, level).NameChanged);
    EXPECT_EQ(UndoCaption(editor.History), "&Undo level properties");
    Board board{};
    // Undo takes a board too; an empty one is enough here, since only the restored empty name is
    // checked.
    EXPECT_TRUE(EditorUndo(editor, level, board).NameChanged);
    EXPECT_EQ(level.Name, "");
}

// A colour sheet whose texture patterns hold a few known colours each.
class StyleDialogTest : public ::testing::Test {
protected:
    // Paints every texture pattern of the three styles on the colour sheet: the highest texture
    // index is 6, 1 and 2 for styles 0, 1 and 2. Each pixel takes colour k = (x + y) % 3, so every
    // pattern's top-left pixel holds colour 0.
    void SetUp() override {
        AttachDrawingSurfaces(ctx.sheets);
        for (int style = 0; style < 3; ++style)
            for (int texture = 0; texture <= (style == 0 ? 6 : style == 1 ? 1 : 2); ++texture) {
                const TexturePattern p = PatternOf(style, texture);
                for (int y = 0; y < p.height; ++y)
                    for (int x = 0; x < kPatternWidth; ++x)
                        ctx.sheets.colour.SetPixel(p.x + x, p.y + y, PixelFromColour(Colour(style, texture, (x + y) % 3)));
            }
    }
    // Three colours per texture; the walls' Flat texture has only one.
    static std::int32_t Colour(int style, int texture, int k) {
        // Each index lands in its own hex digits, so no two colours clash: Colour(2, 1, 1) =
        // 0x300000 + 0x2000 + 0x80 = 0x302080.
        if (style == 2 && texture == 2) k = 0;
        return 0x100000 * (style + 1) + 0x1000 * (texture + 1) + 0x40 * (k + 1);
    }
    const Surface& Sheet() const { return ctx.sheets.colour; }

    // ctx refers into tc and is declared after it, so tc is built first; swapping the two members
    // would bind the reference before its object exists.
    TestContext tc;
    Context& ctx = tc.ctx;
};

TEST_F(StyleDialogTest, RowsShowTheTexturesColoursAndTheLevelsOwnReplacements) {
    LevelRecord level = LevelWithTime(0);
    level.Styles[WallStyle].Texture = 1;
    // The stored pair names the embossed walls' second sheet colour, k = 1, and replaces it with
    // 0xFF0000.
    level.Styles[WallStyle].NormalColours = {Colour(2, 1, 1), -1, -1, -1};
    level.Styles[WallStyle].ReplacementColours = {0xFF0000, -1, -1, -1};
    // The dialog opens on the level's own texture, 1.
    StyleDialog dialog = OpenStyleDialog(level, WallStyle, Sheet());
    EXPECT_EQ(dialog.Caption, "Colour and texture - Walls");
    EXPECT_EQ(dialog.Textures, (std::vector<std::string>{"Normal", "Embossed", "Flat"}));
    EXPECT_EQ(dialog.Texture, 1);
    // Embossed walls hold three sheet colours, so three rows show and the fourth is hidden.
    EXPECT_EQ(dialog.Shown, (std::array<bool, 4>{true, true, true, false}));
    // The first row is the level's stored colour with its replacement; the next comes from the
    // sheet with nothing replaced, so it shows its own colour.
    EXPECT_EQ(dialog.Normal[0], Colour(2, 1, 1));
    EXPECT_EQ(dialog.Used[0], 0xFF0000);
    EXPECT_EQ(dialog.Normal[1], Colour(2, 1, 0));
    EXPECT_EQ(dialog.Used[1], Colour(2, 1, 0));

    // A texture with one colour shows one row.
    ChooseTexture(dialog, level, 2, Sheet());
    EXPECT_EQ(dialog.Shown, (std::array<bool, 4>{true, false, false, false}));
    // Another texture and back: the level's stored replacement, not the changes made meanwhile.
    ChooseTexture(dialog, level, 1, Sheet());
    // The change to the first row is lost across the two switches: the rows are taken again from
    // the level's stored pairs.
    SetColourUsed(dialog, 0, 0x00FF00);
    ChooseTexture(dialog, level, 0, Sheet());
    ChooseTexture(dialog, level, 1, Sheet());
    EXPECT_EQ(dialog.Used[0], 0xFF0000);
}

TEST_F(StyleDialogTest, AdjustmentsResetAndTheRgbLabel) {
    struct Case {
        std::int32_t colour;
        ColourAdjustment adjustment;
        std::int32_t expected;
    };
    // Colours are red + 256 green + 65536 blue, so 0x000064 is a red of 100 and 0x640000 a blue of
    // 100. The blue and green cases apply the red factors to their own byte, giving the same 0x9D
    // and 0x39. Results are rounded and held to 0..255.
    const Case cases[] = {
        {0x000000, ColourAdjustment::Brighter, 13 * 0x010101},    // 12.8
        {0xFFFFFF, ColourAdjustment::Darker, 191 * 0x010101},     // 191.2
        {0xFFFFFF, ColourAdjustment::Brighter, 0xFFFFFF},         // held to 255
        {0x000064, ColourAdjustment::IncreaseRed, 0x00009D},      // 100 × 1.35 + 22.4 = 157.4
        {0x000064, ColourAdjustment::DecreaseRed, 0x000039},      // 100 × 0.7407407 − 16.6 = 57.5
        {0x640000, ColourAdjustment::IncreaseBlue, 0x9D0000},
        {0x006400, ColourAdjustment::DecreaseGreen, 0x003900},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustColour(c.colour, c.adjustment), c.expected) << std::hex << c.colour;

    // The low byte is red, so 0xFF8000 reads red 0, green 0x80 = 128, shown as 50%, and blue 255,
    // shown as 100%; the lines are joined by CR LF.
    EXPECT_EQ(RgbLabel(0xFF8000), "Red 0%\r\nGreen 50%\r\nBlue 100%");
    // The arguments are row then column, as the lookup below confirms: row 2, column 7 holds 51
    // red, 51 green and 102 blue, and row 3, column 36 a grey of 153.
    EXPECT_EQ(PaletteColour(0, 0), 0);
    EXPECT_EQ(PaletteColour(5, 35), 0xFFFFFF);
    EXPECT_EQ(PaletteColour(2, 7), 51 + 256 * 51 + 65536 * 102);
    EXPECT_EQ(PaletteColour(3, 36), 153 * 0x010101);
    // Cells are 8 pixels wide and 10 high, 37 columns by 6 rows; the point 3 and 5 pixels into the
    // cell at column 7, row 2 reads that cell's colour.
    Surface palette(37 * 8, 6 * 10);
    PaintColourPalette(palette);
    EXPECT_EQ(PaletteColourAt(palette, 7 * 8 + 3, 2 * 10 + 5), PaletteColour(2, 7));

    LevelRecord level = LevelWithTime(0);
    StyleDialog dialog = OpenStyleDialog(level, BackStyle, Sheet());
    // With 1 the first row keeps its colour and the second changes; with -1 the first row changes
    // as well.
    AdjustColours(dialog, ColourAdjustment::Darker, 1);
    EXPECT_EQ(dialog.Used[0], dialog.Normal[0]);
    EXPECT_NE(dialog.Used[1], dialog.Normal[1]);
    AdjustColours(dialog, ColourAdjustment::Brighter, -1);
    EXPECT_NE(dialog.Used[0], dialog.Normal[0]);
    // Reset puts every row back to its sheet colour.
    ResetColours(dialog);
    EXPECT_EQ(dialog.Used, dialog.Normal);
    // Colours from the desktop's dialog at and past the extremes; a hidden row takes none.
    SetColourUsed(dialog, 0, 0x1FFFFFF);
    // 0x1FFFFFF is held to white and -5 to black.
    EXPECT_EQ(dialog.Used[0], 0xFFFFFF);
    SetColourUsed(dialog, 0, -5);
    EXPECT_EQ(dialog.Used[0], 0);
    // Row 3 is hidden here, so the call changes neither the row nor the working record, which both
    // keep -1.
    SetColourUsed(dialog, 3, 0x123456);
    EXPECT_EQ(dialog.Used[3], -1);
    EXPECT_EQ(dialog.Working.NormalColours[3], -1);
    // Cancel is simply not calling ApplyStyle: the level is untouched meanwhile.
    EXPECT_EQ(level.Styles[BackStyle], StyleRecord{});
}

TEST_F(StyleDialogTest, TheSampleIsDrawnByTheTextureCode) {
    LevelRecord level = LevelWithTime(0);
    StyleDialog dialog = OpenStyleDialog(level, LakeStyle, Sheet());
    SetColourUsed(dialog, 0, 0x0000FF);
    // Both surfaces have one size so they can be compared whole.
    Surface sample(40, 30), expected(40, 30);
    DrawStyleSample(dialog, Sheet(), sample);
    StyleRecord working = dialog.Working;
    // The dialog's sample must equal, pixel for pixel, what BuildTexture draws in Sample mode from
    // a copy of the working record.
    BuildTexture(Sheet(), LakeStyle, TextureMode::Sample, working, expected);
    EXPECT_EQ(sample, expected);
    EXPECT_EQ(sample.GetPixel(0, 0), PixelFromColour(0x0000FF));   // the first colour, replaced
}

TEST_F(StyleDialogTest, OkIsOneUndoStepAndCancelChangesNothing) {
    EditorState editor;
    editor.History.Clear();
    LevelRecord level = LevelWithTime(0);
    StyleDialog dialog = OpenStyleDialog(level, LakeStyle, Sheet());
    // OK without changes returns false and adds no undo step.
    EXPECT_FALSE(EditorApplyStyle(editor, dialog, level));   // OK on the level's own look: no step
    SetColourUsed(dialog, 1, 0xFFFFFF);
    // After the switch the working style has texture 1, which differs from the level's default, so
    // OK has something to apply.
    ChooseTexture(dialog, level, 1, Sheet());
    EXPECT_EQ(level.Styles[LakeStyle], StyleRecord{});        // nothing reaches the level before OK
    ASSERT_TRUE(EditorApplyStyle(editor, dialog, level));
    EXPECT_EQ(level.Styles[LakeStyle].Texture, 1);
    EXPECT_EQ(UndoCaption(editor.History), "&Undo colour and texture");
    Board board{};
    // Undo reports a style change and no size change and puts the default style back; redo brings
    // texture 1 back.
    const EditorHistoryUpdate undone = EditorUndo(editor, level, board);
    EXPECT_TRUE(undone.StylesChanged);
    EXPECT_FALSE(undone.SizeChanged);
    EXPECT_EQ(level.Styles[LakeStyle], StyleRecord{});
    EXPECT_TRUE(EditorRedo(editor, level, board).StylesChanged);
    EXPECT_EQ(level.Styles[LakeStyle].Texture, 1);
}

// Every style changed through the dialog, the name and hint typed with brackets and
// Windows-1252 letters: saved, read back and saved again, the bytes are the same.
TEST_F(StyleDialogTest, ALevelWithEveryStyleChangedSurvivesTheFileByteForByte) {
    TempFolder folder;
    ctx.Mode = GameMode::Editing;
    ctx.Set = LevelSet{};
    // A two-level set whose first text is empty. CurrentLevel is 1-based, so the edited level is
    // Levels[0]. The second level checks that reading back does not merge it into the first.
    ctx.Set.Levels = {"", LevelToText(LevelWithTime(10))};
    ctx.Set.CurrentLevel = 1;
    ctx.Set.Loaded = true;
    ctx.Level = LevelWithTime(300);
    // Width 6 matches the 24-character map of four rows.
    ctx.Level.Width = 6;
    ctx.Level.Map = "@a`1.." "```..." "..1..." "......";
    EditorState editor;
    editor.History.Clear();

    LevelPropertiesDialog properties = OpenLevelProperties(ctx.Level);
    // Expected to be stored with the outer spaces trimmed, the brackets turned into parentheses,
    // and é and à as the bytes 0xE9 and 0xE0.
    properties.Name = " [Jungle] d\u00e9j\u00e0 vu ";   // typed in UTF-8, stored in Windows-1252
    // The tab becomes a space, the brackets parentheses, and € the byte 0x80.
    properties.Hint = "Hints ] end [ blocks: no\tmore \u20ac";
    properties.Minutes = "2";
    // 2 minutes and 5 seconds store 2 × 60 + 5 = 125.
    properties.Seconds = "5";
    ASSERT_TRUE(EditorApplyProperties(editor, properties, tc.services, ctx.Level).Accepted);

    // Textures in style order: 5 for the back, 1 for the lakes, 2 (Flat) for the walls.
    const std::array<int, 3> textures{5, 1, 2};
    for (int style = BackStyle; style <= WallStyle; ++style) {
        StyleDialog dialog = OpenStyleDialog(ctx.Level, style, Sheet());
        ChooseTexture(dialog, ctx.Level, textures[static_cast<std::size_t>(style)], Sheet());
        // Each style's first row gets its own colour, 0x123456 plus the style index, so the walls'
        // replacement is 0x123458.
        SetColourUsed(dialog, 0, 0x123456 + style);
        AdjustColours(dialog, ColourAdjustment::Brighter, 1);   // no second row on Flat walls: no change
        ASSERT_TRUE(EditorApplyStyle(editor, dialog, ctx.Level));
    }
    // One step for the properties and one for each of the three styles.
    EXPECT_EQ(editor.History.UndoCount(), 4u);

    // Saving while editing first stores the level's text into the set, so Levels[0] then holds
    // what the file holds.
    ASSERT_TRUE(SaveLevelSet(ctx, folder.File("first.qby")));
    const std::string stored = ctx.Set.Levels[0];
    EXPECT_NE(stored.find("name:\t(Jungle) d\xE9j\xE0 vu\r\n"), std::string::npos);
    EXPECT_NE(stored.find("hint:\tHints ) end ( blocks: no more \x80\r\n"), std::string::npos);
    EXPECT_NE(stored.find("time:\t125\r\n"), std::string::npos);
    // The back line goes on with its brightened second colour, so only its first pair is checked;
    // the walls line ends after its single pair.
    EXPECT_NE(stored.find("back:\t5," + ColourToText(Colour(0, 5, 0)) + "=" + ColourToText(0x123456)), std::string::npos);
    EXPECT_NE(stored.find("walls:\t2," + ColourToText(Colour(2, 2, 0)) + "=" + ColourToText(0x123458) + "\r\n"),
              std::string::npos);

    ctx.Set = LevelSet{};
    ASSERT_TRUE(ReadLevelSet(ctx.Set, ctx.services, folder.File("first.qby")));
    ASSERT_EQ(ctx.Set.Levels.size(), 2u);   // the level after it was not swallowed
    ctx.Set.CurrentLevel = 1;
    // Filling level 1 decodes the text read from the file, and writing it again must give the
    // stored text.
    FillCurrentLevel(ctx);
    EXPECT_EQ(LevelToText(ctx.Level), stored);
    ASSERT_TRUE(SaveLevelSet(ctx, folder.File("second.qby")));
    // Saving the re-read set gives an identical file.
    EXPECT_EQ(folder.Read("second.qby"), folder.Read("first.qby"));
}

}  // namespace
