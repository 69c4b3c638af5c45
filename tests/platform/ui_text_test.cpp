/*
 * Tests the user-interface text layer: numbered placeholders in Format, translation hooks
 * installed as function pointers and removed with nullptr, conversion of level texts between UTF-8
 * and Windows-1252, and shortening by characters rather than bytes.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

TEST(UiText, FormatFillsPlaceholdersInTheOrderThePatternWants) {
    struct Case {
        const char* pattern;
        std::vector<std::string_view> values;
        const char* text;
    };
    // Placeholders are numbered from 1, and "%%" gives one '%'. A '%' that no digit follows is
    // kept as it is.
    const Case cases[] = {
        {"Level %1", {"3"}, "Level 3"},
        {"%2, um %1", {"Z", "Dr\u00fccke"}, "Dr\u00fccke, um Z"},   // a language may turn the order round
        {"%1%1", {"ab"}, "abab"},
        {"100%% %1", {"sure"}, "100% sure"},
        {"%1 and %3", {"a", "b"}, "a and %3"},                     // a value not given stays visible
        {"50% off", {}, "50% off"},
        {"end %", {"x"}, "end %"},
        {"%1", {"%2"}, "%2"},                                       // values are never read as patterns
    };
    for (const Case& c : cases) {
        std::string text;
        // Format is given a braced list of values, so each count of values needs its own call.
        switch (c.values.size()) {
            case 0: text = Ui::Format(c.pattern, {}); break;
            case 1: text = Ui::Format(c.pattern, {c.values[0]}); break;
            default: text = Ui::Format(c.pattern, {c.values[0], c.values[1]}); break;
        }
        EXPECT_EQ(text, c.text) << c.pattern;
    }
}

std::string Shout(const char* english) { return std::string(english) + "!"; }

// The translators are global, so both are reset to nullptr before the test ends; later tests then
// see English again.
TEST(UiText, TextsStayEnglishUntilATranslatorIsInstalled) {
    EXPECT_EQ(Ui::Tr("Time up!"), "Time up!");
    EXPECT_EQ(Ui::TrStandardSet("First Banana"), "First Banana");
    Ui::SetTranslator(&Shout);
    Ui::SetStandardSetTranslator(&Shout);
    EXPECT_EQ(Ui::Tr("Time up"), "Time up!");
    EXPECT_EQ(Ui::TrStandardSet("First Banana"), "First Banana!");
    // An empty name is not passed to the translator, or it would come back as "!".
    EXPECT_EQ(Ui::TrStandardSet(""), "");   // a level without a name stays without one
    Ui::SetTranslator(nullptr);
    Ui::SetStandardSetTranslator(nullptr);
    EXPECT_EQ(Ui::Tr("Time up"), "Time up");
    // The marker is only a marker.
    EXPECT_STREQ(Ui::Mark("Grass"), "Grass");
}

TEST(Cp1252, LevelTextsConvertBothWaysAndOnlyUnholdableCharactersAreNamed) {
    // Every Windows-1252 byte above ASCII survives UTF-8 and back.
    std::string all;
    // Only bytes 0x80 to 0xFF are tested, since ASCII is the same in both encodings.
    for (int b = 0x80; b <= 0xFF; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80"), "Caf\u00e9 \u20ac");
    struct Case {
        const char* text;
        const char* first;
    };
    const Case cases[] = {
        {"plain", ""},
        {"\u00c4\u00d6\u00dc\u00df \u0153 \u20ac \u2026 \u201e\u201c", ""},
        {"a \u03a9 b \u2192", "\u03a9"},
        {"\u2192 first", "\u2192"},
        {"\U0001F600", "\U0001F600"},
        {"Caf\xE9", ""},   // not UTF-8: taken as the Windows-1252 character it is
    };
    // The function returns the first character that Windows-1252 cannot hold, as its UTF-8 bytes,
    // or an empty string when every character fits.
    for (const Case& c : cases) EXPECT_EQ(FirstCharacterOutsideCp1252(c.text), c.first) << c.text;
}

TEST(TextUtils, LimitCharactersCountsCharactersAndNeverCutsOne) {
    EXPECT_EQ(LimitCharacters("abcdef", 4), "abcd");
    EXPECT_EQ(LimitCharacters("\u00e4\u00f6\u00fc\u00df", 3), "\u00e4\u00f6\u00fc");
    // The four-byte emoji counts as one character and is kept whole.
    EXPECT_EQ(LimitCharacters("a\U0001F600b", 2), "a\U0001F600");
    EXPECT_EQ(LimitCharacters("short", 40), "short");
    EXPECT_EQ(LimitCharacters("abc", 0), "");
}

}  // namespace
