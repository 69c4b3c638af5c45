/*
 * Turns the main window's placement, stored in twips, into a window placed inside the screen, and
 * stores it back. RestoreWindow reads the outer placement through RestorePlacement and the frame
 * margins through RestoreFrameMargins, converts both to pixels and yields the client area.
 * SaveFormPosition writes the outer placement and, once the desktop has given it, the frame.
 * FitFramedWindow then pulls an already framed window into the available area. Every stored value
 * is read through ReadPlacementValue and pulled into its range there.
 */
#include "shell/window_placement.h"

#include <algorithm>
#include <cmath>

#include "shell/options.h"
#include "shell/settings.h"
#include "platform/text_utils.h"

namespace {

// Reads one value of the main form's section: text that is no number gives the fallback, and a
// number is pulled into lower..upper.
double ReadPlacementValue(const SettingsStorage& storage, const char* name, double fallback, double lower,
                          double upper) {
    return ParseNumber(ReadSetting(storage, kMainFormSection, name), fallback, lower, upper);
}

}  // namespace

WindowSize MinimumWindowSize(double twipsPerPixelX, double twipsPerPixelY, int frameWidth, int frameHeight) {
    // Example: a frame 16 pixels wide at 15 twips per pixel gives (540 + 16) × 15 = 8340 twips,
    // rounded to whole twips.
    return {RoundHalfEven((kMinimumClientWidth + frameWidth) * twipsPerPixelX),
            RoundHalfEven((kMinimumClientHeight + frameHeight) * twipsPerPixelY)};
}

WindowPlacement RestorePlacement(const SettingsStorage& storage, WindowSize minimum, WindowSize screen) {
    // A screen smaller than the smallest window still gets the smallest window, at the top-left.
    const double minW = static_cast<double>(minimum.Width);
    const double minH = static_cast<double>(minimum.Height);
    const double screenW = std::max(static_cast<double>(screen.Width), minW);
    const double screenH = std::max(static_cast<double>(screen.Height), minH);

    // Width and height are read before left and top because those ranges depend on them: left lies
    // in 0..screenW - width, so the whole window stays on the screen. On a first start, a minimum
    // of 8340 and a screen of 28800 give width 8340 + 10230 = 18570 and left (28800 - 18570) / 2 =
    // 5115.
    const double width = ReadPlacementValue(storage, kWidthValue, minW + (screenW - minW) / 2, minW, screenW);
    const double height = ReadPlacementValue(storage, kHeightValue, minH + (screenH - minH) / 2, minH, screenH);
    const double left = ReadPlacementValue(storage, kLeftValue, (screenW - width) / 2, 0, screenW - width);
    const double top = ReadPlacementValue(storage, kTopValue, (screenH - height) / 2, 0, screenH - height);

    WindowPlacement placement;
    placement.Left = RoundHalfEven(left);
    placement.Top = RoundHalfEven(top);
    placement.Width = RoundHalfEven(width);
    placement.Height = RoundHalfEven(height);
    placement.Maximised = ParseYesNo(ReadSetting(storage, kMainFormSection, kMaximisedValue), false);
    return placement;
}

FrameMargins RestoreFrameMargins(const SettingsStorage& storage, const WindowPlacement& placement) {
    // The cap depends on the outer size, so a placement must be known first: a window 8000 twips
    // wide takes side margins of at most 2000 each.
    const double frameX = static_cast<double>(placement.Width) / 4;
    const double frameY = static_cast<double>(placement.Height) / 4;
    FrameMargins frame;
    frame.Left = RoundHalfEven(ReadPlacementValue(storage, kFrameLeftValue, 0, 0, frameX));
    frame.Right = RoundHalfEven(ReadPlacementValue(storage, kFrameRightValue, 0, 0, frameX));
    frame.Top = RoundHalfEven(ReadPlacementValue(storage, kFrameTopValue, 0, 0, frameY));
    frame.Bottom = RoundHalfEven(ReadPlacementValue(storage, kFrameBottomValue, 0, 0, frameY));
    return frame;
}

void SaveFormPosition(SettingsStorage& storage, WindowState state, bool visible, const WindowPlacement& normal,
                      const std::optional<FrameMargins>& frame, bool storePosition) {
    // A minimised or hidden window writes nothing. A maximised one writes only its flag, so the
    // placement stored from its normal state stays.
    if (state == WindowState::Minimised || !visible) return;
    WriteSetting(storage, kMainFormSection, kMaximisedValue, YesNoText(state == WindowState::Maximised));
    if (state != WindowState::Normal) return;
    WindowPlacement outer = normal;
    if (!frame) {
        // Not framed yet: what was given is the client area; the frame goes around it as stored.
        const FrameMargins stored = RestoreFrameMargins(storage, normal);
        outer.Left -= stored.Left;
        outer.Top -= stored.Top;
        outer.Width += stored.Left + stored.Right;
        outer.Height += stored.Top + stored.Bottom;
    }
    if (storePosition) {
        WriteSetting(storage, kMainFormSection, kLeftValue, DecimalText(outer.Left));
        WriteSetting(storage, kMainFormSection, kTopValue, DecimalText(outer.Top));
    }
    WriteSetting(storage, kMainFormSection, kWidthValue, DecimalText(outer.Width));
    WriteSetting(storage, kMainFormSection, kHeightValue, DecimalText(outer.Height));
    // Margins are written only once the desktop has given them; until then the stored ones stand.
    if (!frame) return;
    WriteSetting(storage, kMainFormSection, kFrameLeftValue, DecimalText(frame->Left));
    WriteSetting(storage, kMainFormSection, kFrameTopValue, DecimalText(frame->Top));
    WriteSetting(storage, kMainFormSection, kFrameRightValue, DecimalText(frame->Right));
    WriteSetting(storage, kMainFormSection, kFrameBottomValue, DecimalText(frame->Bottom));
}

RestoredWindow RestoreWindow(const SettingsStorage& storage, const PlacementScreen& screen,
                             const std::optional<PixelMargins>& frame) {
    const double twipsX = screen.TwipsPerPixelX, twipsY = screen.TwipsPerPixelY;
    auto pixelsX = [twipsX](long long twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / twipsX)); };
    auto pixelsY = [twipsY](long long twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / twipsY)); };
    const WindowSize screenSize{std::llround(screen.Available.Width * twipsX),
                                std::llround(screen.Available.Height * twipsY)};
    // The smallest window includes the menu bar and the frame, so it is worked out again for each
    // set of margins.
    auto placementWith = [&](const PixelMargins& f) {
        const WindowSize minimum = MinimumWindowSize(twipsX, twipsY, screen.ChromeWidth + f.Left + f.Right,
                                                     screen.ChromeHeight + f.Top + f.Bottom);
        return RestorePlacement(storage, minimum, screenSize);
    };
    PixelMargins margins = frame.value_or(PixelMargins{});
    WindowPlacement placement = placementWith(margins);
    // Without the desktop's frame, the stored margins are read against the first placement, since
    // their cap depends on its size. The placement is then worked out again with them, because
    // they raise the minimum.
    if (!frame) {
        const FrameMargins stored = RestoreFrameMargins(storage, placement);
        margins = {pixelsX(stored.Left), pixelsY(stored.Top), pixelsX(stored.Right), pixelsY(stored.Bottom)};
        placement = placementWith(margins);
    }
    // Example: at 15 twips per pixel, a stored Left of 1500 twips is 100 pixels, and a left margin
    // of 8 puts the client at the area's left + 108.
    RestoredWindow restored;
    // The client area exactly where it was; the frame goes around it.
    restored.Client = {screen.Available.Left + pixelsX(placement.Left) + margins.Left,
                       screen.Available.Top + pixelsY(placement.Top) + margins.Top,
                       pixelsX(placement.Width) - margins.Left - margins.Right,
                       pixelsY(placement.Height) - margins.Top - margins.Bottom};
    restored.Place = screen.Positions;
    restored.Maximised = placement.Maximised;
    return restored;
}

PixelRect FitFramedWindow(const PixelRect& client, const PixelMargins& frame, const PixelRect& available,
                          int minimumClientWidth, int minimumClientHeight) {
    const int frameWidth = frame.Left + frame.Right, frameHeight = frame.Top + frame.Bottom;
    // The minimum is applied after the cap, so it wins: an area 500 pixels wide with a frame of 8
    // + 8 still gives a width of 540 + 16 = 556.
    const int width = std::max(std::min(client.Width + frameWidth, available.Width), minimumClientWidth + frameWidth);
    const int height =
        std::max(std::min(client.Height + frameHeight, available.Height), minimumClientHeight + frameHeight);
    // Pulled in from the right and bottom first, so that a window larger than the area keeps
    // its left edge and its title bar on the screen.
    int left = std::min(client.Left - frame.Left, available.Left + available.Width - width);
    int top = std::min(client.Top - frame.Top, available.Top + available.Height - height);
    // The max comes last, so the left and top edges win over the right and bottom ones.
    left = std::max(left, available.Left);
    top = std::max(top, available.Top);
    return {left + frame.Left, top + frame.Top, width - frameWidth, height - frameHeight};
}
