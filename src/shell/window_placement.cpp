#include "shell/window_placement.h"

#include <algorithm>

#include "shell/options.h"
#include "shell/settings.h"
#include "platform/text_utils.h"

namespace {

double ReadPlacementValue(const SettingsStorage& storage, const char* name, double fallback, double lower,
                          double upper) {
    return ParseNumber(ReadSetting(storage, kMainFormSection, name), fallback, lower, upper);
}

}  // namespace

WindowSize MinimumWindowSize(double twipsPerPixelX, double twipsPerPixelY, int frameWidth, int frameHeight) {
    return {RoundHalfEven((kMinimumClientWidth + frameWidth) * twipsPerPixelX),
            RoundHalfEven((kMinimumClientHeight + frameHeight) * twipsPerPixelY)};
}

WindowPlacement RestorePlacement(const SettingsStorage& storage, WindowSize minimum, WindowSize screen) {
    // A screen smaller than the smallest window still gets the smallest window, at the top-left.
    const double minW = static_cast<double>(minimum.Width);
    const double minH = static_cast<double>(minimum.Height);
    const double screenW = std::max(static_cast<double>(screen.Width), minW);
    const double screenH = std::max(static_cast<double>(screen.Height), minH);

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
                      const FrameMargins& frame) {
    if (state == WindowState::Minimised || !visible) return;
    WriteSetting(storage, kMainFormSection, kMaximisedValue, YesNoText(state == WindowState::Maximised));
    if (state != WindowState::Normal) return;
    WriteSetting(storage, kMainFormSection, kLeftValue, DecimalText(normal.Left));
    WriteSetting(storage, kMainFormSection, kTopValue, DecimalText(normal.Top));
    WriteSetting(storage, kMainFormSection, kWidthValue, DecimalText(normal.Width));
    WriteSetting(storage, kMainFormSection, kHeightValue, DecimalText(normal.Height));
    WriteSetting(storage, kMainFormSection, kFrameLeftValue, DecimalText(frame.Left));
    WriteSetting(storage, kMainFormSection, kFrameTopValue, DecimalText(frame.Top));
    WriteSetting(storage, kMainFormSection, kFrameRightValue, DecimalText(frame.Right));
    WriteSetting(storage, kMainFormSection, kFrameBottomValue, DecimalText(frame.Bottom));
}
