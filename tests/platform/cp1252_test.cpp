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

}  // namespace
