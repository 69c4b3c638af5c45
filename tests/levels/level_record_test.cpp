/*
 * Checks the path between a level's text in a set and the LevelRecord the game works on.
 * FillCurrentLevel decodes the current text through a lenient field reader and holds sizes, times
 * and textures to their ranges, and LevelToText writes the exact line layout back. Name and hint
 * are Windows-1252 bytes in the text and UTF-8 in the record, and style lines pair normal and
 * replacement colours written red first. StoreEditedLevel puts the record back into the set only
 * while editing and only when the map is playable.
 */
#include "levels/level_record.h"

#include <gtest/gtest.h>

#include "test_context.h"
#include "shell/current_level.h"
#include "levels/level_set.h"
#include "platform/ui_text.h"

namespace {

class LevelRecordTest : public ::testing::Test {
protected:
    // Makes the text the only level of the set and fills the record from it, as a level start does.
    void Fill(const std::string& text) {
        // CurrentLevel is 1-based, so 1 picks this text; LevelIntro mode makes FillCurrentLevel
        // read the set, whereas Idle mode fills the startup level instead.
        t.ctx.Set.Levels = {text};
        t.ctx.Set.CurrentLevel = 1;
        t.ctx.Mode = GameMode::LevelIntro;
        FillCurrentLevel(t.ctx);
    }
    TestContext t;
};

TEST(LevelText, TheWriterProducesTheExactLines) {
    LevelRecord tiny;
    tiny.Name = "Tiny";
    tiny.Width = tiny.Height = 4;
    tiny.Map = "@a`1```.........";
    // Empty fields such as the hint are left out, and the map is cut into rows of Width
    // characters, each after a tab.
    EXPECT_EQ(LevelToText(tiny), CrLfLines({"", "name:\tTiny", "time:\t300", "width:\t4", "height:\t4", "back:\t0",
                                            "lakes:\t0", "walls:\t0", "data:\t@a`1", "\t```.", "\t....", "\t...."}));
    tiny.Name.clear();
    tiny.Hint = "Feed: both";
    // A time of 0 is still written, as "time:\t0".
    tiny.TimeLimit = 0;
    tiny.Styles[WallStyle].Texture = 1;
    tiny.Styles[WallStyle].NormalColours = {0x7F7F7F, -1, 0x10, -1};
    // Pairs whose normal colour is -1 are dropped, as is the pair that replaces 0x10 with itself;
    // 0x0000FF is written FF0000 because the text puts red first.
    tiny.Styles[WallStyle].ReplacementColours = {0x0000FF, 0x0000FF, 0x10, 0};
    std::string text = LevelToText(tiny);
    // rfind at position 0 tests the start of the text: with no name, the hint line follows the
    // leading empty line.
    EXPECT_EQ(text.rfind("\r\nhint:\tFeed: both\r\ntime:\t0\r\nwidth:", 0), 0u);
    EXPECT_NE(text.find("walls:\t1,7F7F7F=FF0000\r\n"), std::string::npos);   // equal pair not written
}

TEST(ReadFieldFromText, IsLenientAboutLayout) {
    const std::string text = "\r\n  NAME :  Jungle  \r\nHint:\tUse the: colon\r\n\r\ndata:\t12\r\n\r\n34\r\n\t56\r\ntime: 9\r\n";
    // The key is matched regardless of case and of spaces around it, the value is trimmed, and
    // only the first colon separates, so "Use the: colon" stays whole.
    EXPECT_EQ(ReadFieldFromText(text, "Name", 40), "Jungle");
    EXPECT_EQ(ReadFieldFromText(text, "hint", 0), "Use the: colon");
    // Map lines join, skipping blank lines and leading tabs or spaces; a limit of 0 takes
    // everything, while 4 cuts the result at "1234".
    EXPECT_EQ(ReadFieldFromText(text, "Data", 0), "123456");
    EXPECT_EQ(ReadFieldFromText(text, "time", 0), "9");
    // A missing key reads as empty.
    EXPECT_EQ(ReadFieldFromText(text, "width", 0), "");
    EXPECT_EQ(ReadFieldFromText(text, "data", 4), "1234");
    EXPECT_EQ(ReadFieldFromText("name:\tab\r\nname:\tcd\r\n", "name", 40), "abcd");   // a repeated key continues
    EXPECT_EQ(ReadFieldFromText("name:\tab\ndata:\t..\n\t@.\n", "data", 0), "..@.");  // bare LF line ends
}

TEST_F(LevelRecordTest, SizeComesFromTheMapWhenWidthAndHeightAreMissing) {
    // 100 characters with no sizes give 10 by 10; the 11 characters below give 4 by 4 and the
    // 16-character map expected.
    Fill(CrLfLines({"data:\t" + std::string(100, '.')}));
    EXPECT_EQ(t.ctx.Level.Width, 10);
    EXPECT_EQ(t.ctx.Level.Height, 10);
    Fill(CrLfLines({"data:\t@a`1.....1."}));
    EXPECT_EQ(t.ctx.Level.Width, 4);
    EXPECT_EQ(t.ctx.Level.Height, 4);
    EXPECT_EQ(t.ctx.Level.Map, "@a`1```..1......");   // padded with "." and filler restored
}

// The file keeps Windows-1252; the program's texts are UTF-8, and the writer gives the file's
// bytes back unchanged.
TEST_F(LevelRecordTest, NameAndHintAreReadFromWindows1252AndWrittenBack) {
    // The escapes are split before "e" because "e" is itself a hex digit and would otherwise be
    // read into "\xDF".
    const std::string text = CrLfLines({"name:\tD\xE9j\xE0 vu \x80", "hint:\tGr\xFC\xDF" "e \x93quoted\x94", "data:\t@a`1"});
    Fill(text);
    // In the record the same bytes are UTF-8: 0x80 is €, and 0x93 and 0x94 are the curly quotes.
    EXPECT_EQ(t.ctx.Level.Name, "D\u00e9j\u00e0 vu \u20ac");
    EXPECT_EQ(t.ctx.Level.Hint, "Gr\u00fc\u00dfe \u201cquoted\u201d");
    const std::string written = LevelToText(t.ctx.Level);
    EXPECT_NE(written.find("name:\tD\xE9j\xE0 vu \x80\r\n"), std::string::npos);
    EXPECT_NE(written.find("hint:\tGr\xFC\xDF" "e \x93quoted\x94\r\n"), std::string::npos);
}

// The standard set's names and hints are shown in the player's language; any other set's
// are shown as their designer wrote them.
TEST(ShownLevelText, TranslatesOnlyTheStandardSet) {
    // The translator brackets its input so translated text is recognisable; it is cleared at the
    // end so no later test sees it.
    Ui::SetStandardSetTranslator([](const char* english) { return "[" + std::string(english) + "]"; });
    LevelSet set;
    set.StandardSetPath = "/data/Default.qby";
    // Translation applies only while the open set's path is the standard set's.
    set.SetPath = "/data/Default.qby";
    EXPECT_EQ(ShownLevelText(set, "First Banana"), "[First Banana]");
    set.SetPath = "/home/ann/Jungle.qby";
    EXPECT_EQ(ShownLevelText(set, "First Banana"), "First Banana");
    Ui::SetStandardSetTranslator(nullptr);
}

TEST_F(LevelRecordTest, NumbersAreClampedRoundedOrDefaulted) {
    struct Case { const char* time; int expected; };
    // Times are held to 0..5999, and a value that is empty or not a number falls back to 300.
    // Halves round to the even neighbour: 120.5 gives 120, 121.5 gives 122.
    const Case cases[] = {{"-5", 0}, {"seven", 300}, {"7000", 5999}, {"120.5", 120}, {"121.5", 122}, {"", 300}};
    for (const auto& c : cases) {
        Fill(CrLfLines({std::string("time:\t") + c.time, "width: 55", "height: 3", "data:\t@"}));
        EXPECT_EQ(t.ctx.Level.TimeLimit, c.expected) << c.time;
        // Width 55 is held to 40 and height 3 raised to 4.
        EXPECT_EQ(t.ctx.Level.Width, 40);
        EXPECT_EQ(t.ctx.Level.Height, 4);
    }
    // Names are cut to 40 characters.
    Fill(CrLfLines({"name:\t" + std::string(50, 'n'), "data:\t@"}));
    EXPECT_EQ(t.ctx.Level.Name, std::string(40, 'n'));
}

TEST_F(LevelRecordTest, AnEmptyLevelIsAnEmptyThirtyByThirtyBoardWithThePlayerTopLeft) {
    // The old name checks that an empty text resets every field, not only the map.
    t.ctx.Level.Name = "old";
    Fill("");
    const LevelRecord& level = t.ctx.Level;
    EXPECT_EQ(level.Width, 30);
    EXPECT_EQ(level.Height, 30);
    // 1 + 29 + 1 + 869 = 900 cells, 30 by 30.
    EXPECT_EQ(level.Map, "@" + std::string(29, '.') + "`" + std::string(869, '.'));
    EXPECT_EQ(level.Name, "");
    EXPECT_EQ(level.Hint, "");
    EXPECT_EQ(level.TimeLimit, 300);
    for (const auto& style : level.Styles) EXPECT_EQ(style.Texture, 0);
}

TEST_F(LevelRecordTest, TheStartupScreenReadsTheSettingsOrTheBuiltInLevel) {
    // In Idle mode the built-in startup level is filled: width 11, back texture 6, and the name
    // left as it was.
    t.ctx.Mode = GameMode::Idle;
    t.ctx.Level.Name = "kept";
    FillCurrentLevel(t.ctx);
    EXPECT_EQ(t.ctx.Level.Width, 11);
    EXPECT_EQ(t.ctx.Level.Map, std::string(kStartupLevelMap));
    EXPECT_EQ(t.ctx.Level.Styles[BackStyle].Texture, 6);
    EXPECT_EQ(t.ctx.Level.Name, "kept");

    auto& splash = t.storage.sections["Splash Screen"];
    // These settings replace the built-in level once ReadStartupLevel runs. The map's outer spaces
    // are dropped, giving the 16 characters below, and walls "9" becomes texture 2.
    splash = {{"Data", " a`1.``.....@... "}, {"Width", "4"}, {"Height", "4"}, {"Back", "2"}, {"Walls", "9"}};
    ReadStartupLevel(t.ctx);
    FillCurrentLevel(t.ctx);
    EXPECT_EQ(t.ctx.Level.Map, "a`1.``.....@...`");
    EXPECT_EQ(t.ctx.Level.Styles[BackStyle].Texture, 2);
    EXPECT_EQ(t.ctx.Level.Styles[WallStyle].Texture, 2);   // held to the list
}

TEST(Styles, ParseAndWriteTextures) {
    struct Case { const char* text; int highest, fallback, texture; };
    // The last two numbers are the highest texture and the fallback. "9" is held to 6, and a text
    // with no texture number ("" or a colour pair first) takes the fallback. Spaces and text after
    // the comma are ignored, and 1.5 rounds to 2.
    const Case cases[] = {{"9", 6, 0, 6}, {"", 6, 3, 3}, {"FF0000=00FF00", 6, 4, 4}, {" 1 , x", 2, 0, 1}, {"1.5", 6, 0, 2}};
    for (const auto& c : cases) {
        StyleRecord style;
        ParseStyleText(style, c.text, c.highest, c.fallback);
        EXPECT_EQ(style.Texture, c.texture) << c.text;
    }
}

TEST(Styles, KeepTheFirstFourNormalColoursAndLetLaterPairsReplace) {
    StyleRecord style;
    // Normal colours are kept in order of first appearance, up to four; a repeated normal colour
    // takes the later replacement, and the fifth is dropped.
    ParseStyleText(style, "2,000001=FFFFFF,000002=FFFFFF,000001=ABCDEF,000003=FFFFFF,000004=FFFFFF,000005=FFFFFF", 6, 0);
    // "000001" puts 01 in the blue byte, so it reads as 0x010000.
    EXPECT_EQ(style.NormalColours, (std::array<std::int32_t, 4>{0x010000, 0x020000, 0x030000, 0x040000}));
    EXPECT_EQ(style.ReplacementColours[0], TextToColour("ABCDEF"));
    EXPECT_EQ(StyleToText(style), "2,000001=ABCDEF,000002=FFFFFF,000003=FFFFFF,000004=FFFFFF");
}

TEST(Colours, ConvertBetweenTextAndRedPlus256GreenPlus65536Blue) {
    EXPECT_EQ(ColourToText(0x0000FF), "FF0000");
    // 1 red, 2 green and 171 blue are written 01, 02, AB.
    EXPECT_EQ(ColourToText(1 + 256 * 2 + 65536 * 171), "0102AB");
    // Lower case and a leading "#", with or without a space after it, are accepted.
    for (const char* red : {"#ff0000", "FF0000", "ff0000", "# FF0000"}) EXPECT_EQ(TextToColour(red), 255) << red;
    // A short text is read as one number: F is 15.
    EXPECT_EQ(TextToColour("F"), 15);
    // The letters GG read as 0, leaving 0x10 in the blue byte, 16 × 65536.
    EXPECT_EQ(TextToColour("00GG10"), 16 * 65536);
    EXPECT_EQ(TextToColour(""), 0);
}

TEST_F(LevelRecordTest, StoreCurrentLevelWritesOnlyWhileEditingAndOnlyAPlayableLevel) {
    t.ctx.Set.Levels = {"old"};
    t.ctx.Set.CurrentLevel = 1;
    t.SetMap(4, 4, "@a`1``..........");
    t.ctx.Mode = GameMode::Playing;
    // Outside editing the call succeeds without touching the set's text.
    EXPECT_TRUE(StoreEditedLevel(t.ctx));
    EXPECT_EQ(t.ctx.Set.Levels[0], "old");

    t.ctx.Mode = GameMode::Editing;
    EXPECT_TRUE(StoreEditedLevel(t.ctx));
    // While editing, the record's text replaces the stored one, and the set is not marked
    // modified.
    EXPECT_EQ(t.ctx.Set.Levels[0], LevelToText(t.ctx.Level));
    EXPECT_FALSE(t.ctx.Set.Modified);

    // A map without an ape is refused with a message, and the set keeps the last accepted text.
    t.ctx.Level.Map = "@...............";
    EXPECT_FALSE(StoreEditedLevel(t.ctx));
    EXPECT_EQ(t.services.MessageTexts(), std::vector<std::string>{"A level must include at least one ape."});
    EXPECT_EQ(t.ctx.Set.Levels[0].find("@..."), std::string::npos);   // the set kept the last good text

    t.ctx.Set.CurrentLevel = 2;   // a level that is not in the set yet is added at the end
    t.ctx.Level.Map = "@a`1``..........";
    EXPECT_TRUE(StoreEditedLevel(t.ctx));
    EXPECT_EQ(t.ctx.Set.Levels.size(), 2u);
}

}  // namespace
