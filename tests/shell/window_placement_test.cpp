// The main window's placement: restored inside the screen, stored only from the normal state.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fake_services.h"
#include "shell/window_placement.h"

namespace {

constexpr WindowSize kScreen{19200, 14400};   // 1280 x 960 pixels at 15 twips per pixel
constexpr WindowSize kMinimum{8400, 7200};

struct RestoreCase {
    std::map<std::string, std::string> stored;
    WindowPlacement expected;
};

class RestorePlacementTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestorePlacementTest, PullsStoredValuesInsideTheScreen) {
    MemorySettingsStorage storage;
    for (const auto& [name, value] : GetParam().stored) storage.Write("Main Form", name, value);
    const WindowPlacement p = RestorePlacement(storage, kMinimum, kScreen);
    const WindowPlacement& e = GetParam().expected;
    EXPECT_EQ(p.Left, e.Left);
    EXPECT_EQ(p.Top, e.Top);
    EXPECT_EQ(p.Width, e.Width);
    EXPECT_EQ(p.Height, e.Height);
    EXPECT_EQ(p.Maximised, e.Maximised);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestorePlacementTest, ::testing::Values(
    // A first start: centred, halfway between the minimum and the screen.
    RestoreCase{{}, {2700, 1800, 13800, 10800, false}},
    RestoreCase{{{"Left", "-500"}, {"Top", "-1"}}, {0, 0, 13800, 10800, false}},
    RestoreCase{{{"Width", "50000"}, {"Height", "99999"}}, {0, 0, 19200, 14400, false}},
    RestoreCase{{{"Width", "100"}, {"Height", "7"}}, {5400, 3600, 8400, 7200, false}},
    RestoreCase{{{"Left", "99999"}, {"Top", "99999"}}, {5400, 3600, 13800, 10800, false}},
    RestoreCase{{{"Left", "junk"}, {"Width", "wide"}, {"Max", "maybe"}}, {2700, 1800, 13800, 10800, false}},
    RestoreCase{{{"Left", "12.5"}, {"Top", "13.5"}, {"Width", "9000.5"}, {"Height", "7201.5"}},
                {12, 14, 9000, 7202, false}},
    RestoreCase{{{"Left", "300"}, {"Top", "450"}, {"Width", "9000"}, {"Height", "8000"}, {"Max", "True"}},
                {300, 450, 9000, 8000, true}}));

TEST(RestorePlacement, AScreenSmallerThanTheSmallestWindowGivesTheSmallestWindowAtTheCorner) {
    MemorySettingsStorage storage;
    const WindowPlacement p = RestorePlacement(storage, kMinimum, {6000, 5000});
    EXPECT_EQ(p.Left, 0);
    EXPECT_EQ(p.Top, 0);
    EXPECT_EQ(p.Width, kMinimum.Width);
    EXPECT_EQ(p.Height, kMinimum.Height);
}

TEST(MinimumWindowSize, IsTheSmallestClientAreaPlusTheFrameInTwips) {
    const WindowSize size = MinimumWindowSize(15, 15, 2, 30);
    EXPECT_EQ(size.Width, 542 * 15);
    EXPECT_EQ(size.Height, 450 * 15);
}

TEST(SaveFormPosition, StoresThePlacementOnlyFromTheNormalState) {
    MemorySettingsStorage storage;
    SaveFormPosition(storage, WindowState::Normal, true, {300, 450, 9000, 8000, false});
    EXPECT_EQ(storage.sections["Main Form"],
              (std::map<std::string, std::string>{
                  {"Max", "False"}, {"Left", "300"}, {"Top", "450"}, {"Width", "9000"}, {"Height", "8000"},
                  {"Frame Left", "0"}, {"Frame Top", "0"}, {"Frame Right", "0"}, {"Frame Bottom", "0"}}));

    // Maximised: only "Max" changes, so the normal placement survives for the next start.
    SaveFormPosition(storage, WindowState::Maximised, true, {0, 0, 19200, 14400, true});
    EXPECT_EQ(storage.sections["Main Form"]["Max"], "True");
    EXPECT_EQ(storage.sections["Main Form"]["Width"], "9000");
    const WindowPlacement restored = RestorePlacement(storage, kMinimum, kScreen);
    EXPECT_TRUE(restored.Maximised);
    EXPECT_EQ(restored.Left, 300);

    const auto before = storage.sections;
    SaveFormPosition(storage, WindowState::Minimised, true, {1, 2, 3, 4, false});
    SaveFormPosition(storage, WindowState::Normal, false, {1, 2, 3, 4, false});
    EXPECT_EQ(storage.sections, before);
}

}  // namespace

TEST(WindowFrameMargins, AreStoredWithTheNormalPlacementAndReadBackWithinReason) {
    MemorySettingsStorage storage;
    const WindowPlacement normal{1500, 750, 9000, 7500, false};
    SaveFormPosition(storage, WindowState::Normal, true, normal, FrameMargins{30, 465, 30, 30});
    const FrameMargins back = RestoreFrameMargins(storage, RestorePlacement(storage, kMinimum, kScreen));
    EXPECT_EQ(back.Left, 30);
    EXPECT_EQ(back.Top, 465);
    EXPECT_EQ(back.Right, 30);
    EXPECT_EQ(back.Bottom, 30);

    // Nonsense is pulled back: no margins below 0, none above a quarter of the window.
    storage.Write("Main Form", "Frame Left", "-40");
    storage.Write("Main Form", "Frame Top", "999999");
    const FrameMargins pulled = RestoreFrameMargins(storage, RestorePlacement(storage, kMinimum, kScreen));
    EXPECT_EQ(pulled.Left, 0);
    EXPECT_EQ(pulled.Top, 7500 / 4);

    // A maximised window keeps the margins of its last normal placement.
    SaveFormPosition(storage, WindowState::Maximised, true, WindowPlacement{0, 0, 19200, 14400, true},
                     FrameMargins{});
    EXPECT_EQ(storage.Read("Main Form", "Frame Right"), "30");
}
