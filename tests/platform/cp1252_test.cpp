#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all)), all);
}

TEST(Cp1252, MapsTheCharactersThatDifferFromLatin1) {
    EXPECT_EQ(Cp1252ToUtf16("\x80\xA4\x99"), u"\u20AC\u00A4\u2122");
    EXPECT_EQ(Utf16ToCp1252(u"\u20AC \u00E9 \u4E2D"), "\x80 \xE9 ?");
}

// A path in the system's bytes, shown in a message.
TEST(Cp1252, ShowsUtf8PathsAsFarAsWindows1252Reaches) {
    EXPECT_EQ(Utf8ToCp1252("/home/zo\xc3\xab/\xc3\xa9t\xc3\xa9.qby"), "/home/zo\xeb/\xe9t\xe9.qby");
    EXPECT_EQ(Utf8ToCp1252("\xe6\xbc\xa2\xe5\xad\x97 \xe2\x82\xac"), "?? \x80");
    EXPECT_EQ(Utf8ToCp1252("\xf0\x9f\x8d\x8c"), "?");              // outside the basic plane
    EXPECT_EQ(Utf8ToCp1252("caf\xe9 \xc3"), "caf\xe9 \xc3");          // not UTF-8: taken as it is
}

}  // namespace
