// The main window's placement: restored inside the screen, stored only from the normal state.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "fake_services.h"
#include "shell/window_placement.h"

namespace {

constexpr WindowSize kScreen{19200, 14400};   // 1280 x 960 pixels at 15 twips per pixel
// Both sizes are in twips; the restore cases below derive their defaults from these two values.
constexpr WindowSize kMinimum{8400, 7200};

// Values stored under "Main Form", and the placement RestorePlacement must produce from them.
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

// The default size is halfway: (8400 + 19200) / 2 = 13800 by (7200 + 14400) / 2 = 10800, centred
// at (19200 − 13800) / 2 = 2700 and 1800. Negative positions clamp to 0, oversized sizes to the
// screen and undersized ones to the minimum; a far position is pulled to 19200 − 13800 = 5400 so
// the window ends at the edge. Unparsable values and "maybe" give the defaults. Halves round to
// even: 12.5 → 12, 13.5 → 14, 7201.5 → 7202.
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

// When the screen is smaller than the minimum, the minimum wins and the window sits at 0,0.
TEST(RestorePlacement, AScreenSmallerThanTheSmallestWindowGivesTheSmallestWindowAtTheCorner) {
    MemorySettingsStorage storage;
    const WindowPlacement p = RestorePlacement(storage, kMinimum, {6000, 5000});
    EXPECT_EQ(p.Left, 0);
    EXPECT_EQ(p.Top, 0);
    EXPECT_EQ(p.Width, kMinimum.Width);
    EXPECT_EQ(p.Height, kMinimum.Height);
}

TEST(MinimumWindowSize, IsTheSmallestClientAreaPlusTheFrameInTwips) {
    // The result is pixel counts times the 15 twips per pixel passed in, here 8130 by 6750 twips.
    const WindowSize size = MinimumWindowSize(15, 15, 2, 30);
    EXPECT_EQ(size.Width, 542 * 15);
    EXPECT_EQ(size.Height, 450 * 15);
}

TEST(SaveFormPosition, StoresThePlacementOnlyFromTheNormalState) {
    MemorySettingsStorage storage;
    SaveFormPosition(storage, WindowState::Normal, true, {300, 450, 9000, 8000, false});
    EXPECT_EQ(storage.sections["Main Form"],
              (std::map<std::string, std::string>{
                  {"Max", "False"}, {"Left", "300"}, {"Top", "450"}, {"Width", "9000"}, {"Height", "8000"}}));

    // Maximised: only "Max" changes, so the normal placement survives for the next start.
    SaveFormPosition(storage, WindowState::Maximised, true, {0, 0, 19200, 14400, true});
    // A maximised save flips Max and leaves Width at the normal 9000, so the restore is maximised
    // yet keeps Left 300.
    EXPECT_EQ(storage.sections["Main Form"]["Max"], "True");
    EXPECT_EQ(storage.sections["Main Form"]["Width"], "9000");
    const WindowPlacement restored = RestorePlacement(storage, kMinimum, kScreen);
    EXPECT_TRUE(restored.Maximised);
    EXPECT_EQ(restored.Left, 300);

    // Snapshot taken before two calls that must write nothing: a minimised state, and a normal
    // state whose boolean argument is false.
    const auto before = storage.sections;
    SaveFormPosition(storage, WindowState::Minimised, true, {1, 2, 3, 4, false});
    SaveFormPosition(storage, WindowState::Normal, false, {1, 2, 3, 4, false});
    EXPECT_EQ(storage.sections, before);
}

}  // namespace

// Margins round-trip with the normal placement and are clamped against the restored window, not
// the screen.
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
    // The quarter comes from the restored height of 7500, giving 1875.
    EXPECT_EQ(pulled.Top, 7500 / 4);

    // A maximised window keeps the margins of its last normal placement.
    SaveFormPosition(storage, WindowState::Maximised, true, WindowPlacement{0, 0, 19200, 14400, true},
                     FrameMargins{});
    // The empty FrameMargins passed with a maximised save did not overwrite the stored 30.
    EXPECT_EQ(storage.Read("Main Form", "Frame Right"), "30");
}

// ---- Frames known late, and desktops without positions ----

namespace {

using Values = std::map<std::string, std::string>;

// Each case gives the storage before, the frame if the desktop knows it, whether the desktop
// allows positions, and the storage after.
struct SaveCase {
    const char* name;
    Values stored;                        // "Main Form" before
    std::optional<FrameMargins> frame;    // the desktop's frame, once known
    bool positions;
    Values expected;                      // "Main Form" after
};

}  // namespace

// With margins known only from storage, the client is grown into the outer rectangle: 1500 − 15 =
// 1485, 1500 − 420 = 1080, 9000 + 15 + 15 = 9030, 7500 + 420 + 15 = 7935. With a frame passed in,
// the reported placement is stored as it is. Without positions, Left and Top are never written and
// are kept if present.
TEST(SaveFormPosition, StoresFrameMarginsOnlyOnceTheDesktopHasFramedTheWindow) {
    const WindowPlacement client{1500, 1500, 9000, 7500, false};   // what the window reports
    const SaveCase cases[] = {
        {"framed: the frame is stored with the outer placement", {}, FrameMargins{15, 420, 15, 15}, true,
         {{"Max", "False"}, {"Left", "1500"}, {"Top", "1500"}, {"Width", "9000"}, {"Height", "7500"},
          {"Frame Left", "15"}, {"Frame Top", "420"}, {"Frame Right", "15"}, {"Frame Bottom", "15"}}},
        {"not framed, nothing known: no margins are stored", {}, std::nullopt, true,
         {{"Max", "False"}, {"Left", "1500"}, {"Top", "1500"}, {"Width", "9000"}, {"Height", "7500"}}},
        {"not framed, margins known from before: they stand, and the frame goes around the client",
         {{"Frame Left", "15"}, {"Frame Top", "420"}, {"Frame Right", "15"}, {"Frame Bottom", "15"}}, std::nullopt,
         true,
         {{"Max", "False"}, {"Left", "1485"}, {"Top", "1080"}, {"Width", "9030"}, {"Height", "7935"},
          {"Frame Left", "15"}, {"Frame Top", "420"}, {"Frame Right", "15"}, {"Frame Bottom", "15"}}},
        {"no positions (Wayland): Left and Top keep what they hold", {{"Left", "3000"}, {"Top", "600"}},
         FrameMargins{15, 420, 15, 15}, false,
         {{"Max", "False"}, {"Left", "3000"}, {"Top", "600"}, {"Width", "9000"}, {"Height", "7500"},
          {"Frame Left", "15"}, {"Frame Top", "420"}, {"Frame Right", "15"}, {"Frame Bottom", "15"}}},
        {"no positions, none stored: none is made up", {}, std::nullopt, false,
         {{"Max", "False"}, {"Width", "9000"}, {"Height", "7500"}}},
    };
    for (const SaveCase& c : cases) {
        MemorySettingsStorage storage;
        for (const auto& [name, value] : c.stored) storage.Write("Main Form", name, value);
        // The frame and the positions flag are the two trailing arguments; the state is Normal for
        // every case here.
        SaveFormPosition(storage, WindowState::Normal, true, client, c.frame, c.positions);
        EXPECT_EQ(storage.sections["Main Form"], c.expected) << c.name;
    }
}

namespace {

// A screen, the stored values, the frame of an already shown window if any, and the expected
// client rectangle with its Place and Maximised flags.
struct RestoreWindowCase {
    const char* name;
    PlacementScreen screen;
    Values stored;
    std::optional<PixelMargins> frame;
    RestoredWindow expected;
};

// Free areas: a large screen, a small one under a 27-pixel panel, a second screen to the right.
constexpr PixelRect kLarge{0, 0, 1920, 1080};
// Starts at y 27 below the panel and is 573 high, so it ends at 600.
constexpr PixelRect kSmall{0, 27, 1024, 573};
constexpr PixelRect kRight{1920, 0, 1280, 1024};

// Builds a screen from a free area with a 30-pixel chrome height; positions false makes a desktop
// that lets no window position be set.
PlacementScreen On(PixelRect area, bool positions = true) {
    PlacementScreen screen;
    screen.Available = area;
    screen.ChromeHeight = 30;   // the menu bar
    screen.Positions = positions;
    return screen;
}

}  // namespace

// At 15 twips per pixel, the stored outer window is 300,200 and 800x600 with a 1/28/1/1 frame, so
// the client is 300 + 1 = 301, 200 + 28 = 228, 800 − 2 = 798 by 600 − 29 = 571. Positions count
// from the area's corner, giving 1920 + 301 = 2221 on the right screen. On the small screen the
// 1920x1080 outer window shrinks to the area: 1024 − 2 = 1022 by 573 − 29 = 544 at 1,55. A passed
// 4/20/4/4 frame replaces the stored one: 304, 220, 792 by 576.
TEST(RestoreWindow, PlacesTheClientAreaSoThatTheStoredFrameFitsTheScreen) {
    // 300 x 200 pixels from the area's corner, 800 x 600 outer, frame 1/28/1/1 pixels.
    const Values framed = {{"Left", "4500"}, {"Top", "3000"}, {"Width", "12000"}, {"Height", "9000"},
                           {"Frame Left", "15"}, {"Frame Top", "420"}, {"Frame Right", "15"}, {"Frame Bottom", "15"}};
    // A whole large screen stored before the desktop framed it: no margins known.
    const Values unframed = {{"Left", "0"}, {"Top", "0"}, {"Width", "28800"}, {"Height", "16200"}, {"Max", "True"}};
    // Without stored margins the client takes the whole free area and stays maximised; Place is
    // false only when the screen has no positions.
    const RestoreWindowCase cases[] = {
        {"framed, large screen: exactly as it was", On(kLarge), framed, std::nullopt,
         {{301, 228, 798, 571}, true, false}},
        {"framed, on the right-hand screen", On(kRight), framed, std::nullopt, {{2221, 228, 798, 571}, true, false}},
        {"framed, stored larger than the small screen: the frame fits under the panel", On(kSmall),
         {{"Left", "0"}, {"Top", "0"}, {"Width", "28800"}, {"Height", "16200"}, {"Frame Left", "15"},
          {"Frame Top", "420"}, {"Frame Right", "15"}, {"Frame Bottom", "15"}},
         std::nullopt, {{1, 55, 1022, 544}, true, false}},
        {"unframed, small screen: the client fills the area until the desktop frames it", On(kSmall), unframed,
         std::nullopt, {{0, 27, 1024, 573}, true, true}},
        {"already shown: its own frame counts, not the stored one", On(kLarge), framed, PixelMargins{4, 20, 4, 4},
         {{304, 220, 792, 576}, true, false}},
        {"no positions (Wayland): the size alone", On(kLarge, false), framed, std::nullopt,
         {{301, 228, 798, 571}, false, false}},
    };
    for (const RestoreWindowCase& c : cases) {
        MemorySettingsStorage storage;
        for (const auto& [name, value] : c.stored) storage.Write("Main Form", name, value);
        const RestoredWindow r = RestoreWindow(storage, c.screen, c.frame);
        EXPECT_EQ(r.Client, c.expected.Client) << c.name << ": " << r.Client.Left << "," << r.Client.Top << " "
                                               << r.Client.Width << "x" << r.Client.Height;
        EXPECT_EQ(r.Place, c.expected.Place) << c.name;
        EXPECT_EQ(r.Maximised, c.expected.Maximised) << c.name;
    }
}

namespace {

struct FitCase {
    const char* name;
    PixelRect client;
    PixelMargins frame;
    PixelRect available;
    PixelRect expected;
};

}  // namespace

// FitFramedWindow moves the client so its whole frame lies inside the area, with 540 by 450 as the
// smallest client. Off the right and bottom of the small area: 1024 − 1 − 600 = 423 and 27 + 573 −
// 1 − 450 = 149. Above the area the top becomes 27 + 28 = 55. In a 500 by 400 area the minimum
// size wins and the client goes to 1,55, its title bar at the top-left.
TEST(FitFramedWindow, KeepsTheWholeFramedWindowTitleBarIncludedInsideTheArea) {
    constexpr PixelMargins openbox{1, 28, 1, 1};
    const FitCase cases[] = {
        {"fits already: unchanged", {301, 228, 798, 571}, openbox, kLarge, {301, 228, 798, 571}},
        {"the client filled the small screen: title bar pushed off, now under the panel", {0, 27, 1024, 573},
         openbox, kSmall, {1, 55, 1022, 544}},
        {"the desktop framed it above the area: moved down", {100, 10, 600, 450}, openbox, kSmall,
         {100, 55, 600, 450}},
        {"off the right and bottom edges: moved back", {900, 500, 600, 450}, openbox, kSmall, {423, 149, 600, 450}},
        {"on the right-hand screen, partly off it", {3000, 0, 600, 450}, openbox, kRight, {2599, 28, 600, 450}},
        {"an area smaller than the smallest window: the title bar stays at the top-left", {0, 0, 600, 600},
         openbox, PixelRect{0, 27, 500, 400}, {1, 55, 540, 450}},
    };
    for (const FitCase& c : cases) {
        const PixelRect r = FitFramedWindow(c.client, c.frame, c.available, 540, 450);
        EXPECT_EQ(r, c.expected) << c.name << ": " << r.Left << "," << r.Top << " " << r.Width << "x" << r.Height;
        // The edge checks apply only when the area can hold the smallest framed window: 540 + 1 +
        // 1 = 542 wide and 450 + 28 + 1 = 479 high.
        if (c.available.Width >= 542 && c.available.Height >= 479) {
            EXPECT_GE(r.Left - c.frame.Left, c.available.Left) << c.name;
            EXPECT_GE(r.Top - c.frame.Top, c.available.Top) << c.name;
            EXPECT_LE(r.Left + r.Width + c.frame.Right, c.available.Left + c.available.Width) << c.name;
            EXPECT_LE(r.Top + r.Height + c.frame.Bottom, c.available.Top + c.available.Height) << c.name;
        }
    }
}

// Maximised in the first session on a large screen, before the desktop framed the window;
// then started on a small screen. The title bar must end up on the screen.
TEST(WindowPlacement, AWindowMaximisedBeforeItWasFramedComesBackWithItsTitleBarOnASmallScreen) {
    MemorySettingsStorage storage;
    const double twips = 15;
    // First session: shown, laid out (not framed yet), then maximised.
    SaveFormPosition(storage, WindowState::Normal, true,
                     {static_cast<long long>(460 * twips), static_cast<long long>(240 * twips),
                      static_cast<long long>(1000 * twips), static_cast<long long>(600 * twips), false},
                     std::nullopt);
    // The first session saved 460,240 and 1000x600 pixels at 15 twips each with no margins, then a
    // maximised 1920x1080 window with margins passed.
    SaveFormPosition(storage, WindowState::Maximised, true, {0, 0, 28800, 16200, true}, FrameMargins{15, 420, 15, 15});
    // Second session, on the small screen.
    const RestoredWindow restored = RestoreWindow(storage, On(kSmall), std::nullopt);
    const PixelMargins openbox{1, 28, 1, 1};
    // The same frame and 540 by 450 minimum as in the fit cases above.
    const PixelRect fitted = FitFramedWindow(restored.Client, openbox, kSmall, 540, 450);
    EXPECT_GE(fitted.Top - openbox.Top, kSmall.Top) << "the title bar is off the screen";
    EXPECT_LE(fitted.Top + fitted.Height + openbox.Bottom, kSmall.Top + kSmall.Height);
    EXPECT_GE(fitted.Left - openbox.Left, kSmall.Left);
    EXPECT_LE(fitted.Left + fitted.Width + openbox.Right, kSmall.Left + kSmall.Width);
}
