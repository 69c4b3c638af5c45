/*
 * Tests the text helpers: trimming, number parsing with clamping and fallbacks, half-even
 * rounding, shortening with dots, splitting at a separator, small list lookups and
 * case-insensitive comparison of UTF-8 names. Strings are taken as bytes, so "\xA0" here is the
 * single no-break space byte of Windows-1252.
 */
#include "platform/text_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(CleanValue, StripsBlanksControlsAndNoBreakSpacesFromBothEnds) {
    // The single byte 0xA0 is stripped from the ends, and so are blanks and control characters.
    EXPECT_EQ(CleanValue("\t\r\n\xA0 inner text \xA0\n\t"), "inner text");
    EXPECT_EQ(CleanValue(" \t\xA0 "), "");
    EXPECT_EQ(CleanValue("a\xA0" "b"), "a\xA0" "b");   // only the ends are cleaned
}

// One input string with the fallback to return when it is not a number, the bounds to clamp a
// parsed value into, and the expected result.
struct NumberCase {
    const char* text;
    double fallback, lower, upper, expected;
};

TEST(ParseNumber, ReadsNumbersClampsThemAndFallsBackOtherwise) {
    // After trimming, the whole text must be a decimal number: an optional sign, digits on at
    // least one side of an optional point, and an optional exponent with digits. Anything else
    // gives the fallback. Overflow clamps to a bound (1e999 → 9), and underflow gives 0.
    const NumberCase cases[] = {
        {"42", 0, 0, 100, 42},        {"  -7.5  ", 0, -10, 10, -7.5}, {"+3", 0, 0, 10, 3},
        {"1e2", 0, 0, 1000, 100},     {"2.5E-1", 0, 0, 1, 0.25},      {".5", 0, 0, 1, 0.5},
        {"5.", 0, 0, 10, 5},          {"7000", 300, 0, 5999, 5999},   {"-5", 300, 0, 5999, 0},
        {"1e999", 0, 0, 9, 9},        {"-1e999", 0, -9, 9, -9},       {"1e-999", 4, 0, 9, 0},
        {"", 300, 0, 5999, 300},      {"abc", 2, 0, 4, 2},            {"12abc", 2, 0, 4, 2},
        {"1 2", 2, 0, 4, 2},          {".", 7, 0, 9, 7},              {"e5", 7, 0, 9, 7},
        {"1e", 7, 0, 9, 7},           {"0x10", 7, 0, 99, 7},          {"--1", 7, -9, 9, 7},
        {"", -1, 0, 10, -1},  // the default is not pulled into the bounds
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumber(c.text, c.fallback, c.lower, c.upper), c.expected) << '"' << c.text << '"';
}

TEST(RoundHalfEven, TakesHalvesToTheEvenNeighbour) {
    const std::pair<double, long long> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                                   {4.49, 4}, {4.51, 5}, {-2.6, -3}, {7, 7}};
    // Besides RoundHalfEven, ParseWholeNumber rounds half to even and then clamps: 4.5 → 4, 5.5 →
    // 6, and 3 is raised to the lower bound 4.
    for (auto [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
    EXPECT_EQ(ParseWholeNumber("4.5", 0, 4, 40), 4);
    EXPECT_EQ(ParseWholeNumber("5.5", 0, 4, 40), 6);
    EXPECT_EQ(ParseWholeNumber("3", 0, 4, 40), 4);
}

// The trimmed text is replaced by the default when it is shorter than the minimum. Text longer
// than the maximum is shortened to 29 characters plus "...", which makes 32.
TEST(CleanText, UsesDefaultForShortTextsAndShortensLongOnes) {
    EXPECT_EQ(CleanText("", 1, 40, "Anonymous"), "Anonymous");
    EXPECT_EQ(CleanText("", 0, 40, "Anonymous"), "");
    EXPECT_EQ(CleanText("  Ann  ", 1, 40, "Anonymous"), "Ann");
    EXPECT_EQ(CleanText(std::string(50, 'x'), 0, 32, ""), std::string(29, 'x') + "...");
}

TEST(ShortenText, CutsAtAWordBoundaryInTheSecondHalfAndAddsDots) {
    const std::string sentence = "The quick brown fox jumps over the lazy dog again!";
    ASSERT_EQ(sentence.size(), 50u);
    // The cut falls after "the" (34 characters), the last space past half of 40. With the dots
    // that gives 37.
    EXPECT_EQ(ShortenText(sentence, 40), "The quick brown fox jumps over the...");
    // Without a space to cut at, 37 characters plus the dots fill the 40 exactly.
    EXPECT_EQ(ShortenText(std::string(50, 'w'), 40), std::string(37, 'w') + "...");
    EXPECT_EQ(ShortenText("abcdef", 3), "abc");          // no room for dots
    EXPECT_EQ(ShortenText("short", 40), "short");
    EXPECT_EQ(ShortenText("Wait.. what is this", 10), "Wait...");  // dots already there count
}

TEST(SplitAt, SplitsAtFirstOrLastSeparatorAndTrims) {
    // The arguments are the text, the separator, whether to split at the last separator rather
    // than the first, and what to do when none is found. Both parts are trimmed.
    auto r = SplitAt(" a = b = c ", "=", false, SplitFallback::Head);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.head, "a");
    EXPECT_EQ(r.tail, "b = c");
    r = SplitAt(" a = b = c ", "=", true, SplitFallback::Head);
    EXPECT_EQ(r.head, "a = b");
    EXPECT_EQ(r.tail, "c");
    r = SplitAt("=x", "=", false, SplitFallback::Head);
    EXPECT_EQ(r.head, "");
    EXPECT_EQ(r.tail, "x");
    // With no separator, the fallback decides which part gets the trimmed text: Head, Tail or
    // Both.
    r = SplitAt(" none ", "=", false, SplitFallback::Tail);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.head, "");
    EXPECT_EQ(r.tail, "none");
    r = SplitAt("none", "=", false, SplitFallback::Both);
    EXPECT_EQ(r.head, "none");
    EXPECT_EQ(r.tail, "none");
}

TEST(TextRoutines, SmallHelpers) {
    // Occurrences may overlap, so "aa" is found twice in "aaa". An empty pattern counts as none.
    EXPECT_EQ(CountOccurrences("aaa", "aa"), 2);
    EXPECT_EQ(CountOccurrences("abc", ""), 0);
    EXPECT_EQ(RepeatText("ab", 3), "ababab");
    EXPECT_EQ(RepeatText("", 5), "");
    EXPECT_EQ(RepeatText("ab", 0), "");
    // RemoveSuffix ignores case, and FindListEntry returns the first entry matching without regard
    // to case (index 1, not 2). FindItemData searches by the number stored with each entry, and
    // both return -1 when nothing matches.
    EXPECT_EQ(RemoveSuffix("jungle.QBY", ".qby"), "jungle");
    EXPECT_EQ(RemoveSuffix("jungle", ".qby"), "jungle");
    EXPECT_TRUE(ContainsChars("a*b", "*?"));
    EXPECT_FALSE(ContainsChars("ab", "*?"));
    std::vector<ListEntry> list{{"One", 10}, {"two", 20}, {"TWO", 30}};
    EXPECT_EQ(FindListEntry(list, "Two"), 1);
    EXPECT_EQ(FindListEntry(list, "three"), -1);
    EXPECT_EQ(FindItemData(list, 30), 2);
    EXPECT_EQ(FindItemData(list, 40), -1);
}

// File names are UTF-8: an accented Latin capital matches its small letter; the signs and
// the sharp s, which have no other case there, match only themselves.
TEST(EqualsIgnoringCaseUtf8, FoldsAsciiAndTheAccentedLatinLetters) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"\xc3\x84" "ffchen", "\xc3\xa4" "FFCHEN", true},     // Äffchen, äFFCHEN
        {"\xc3\x80\xc3\x9e", "\xc3\xa0\xc3\xbe", true},     // ÀÞ, àþ: the ends of the range
        {"\xc3\x97", "\xc3\xb7", false},                    // ×, ÷
        {"\xc3\x9f", "\xc3\xbf", false},                    // ß, ÿ
        {"\xc3\x84", "A", false},
        {"\x84", "\xa4", false},                             // no lead byte: bytes as they are
        {"Spa\xc3\x9f", "spa\xc3\x9f", true},
        {"ab", "abc", false},
    };
    // Each pair is compared both ways, so the fold must give the same answer in either direction.
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsIgnoringCaseUtf8(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsIgnoringCaseUtf8(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

}  // namespace
