#include "display/startup_panel.h"

#include <algorithm>

#include "display/draw_tile.h"
#include "display/screen.h"
#include "game/game_world.h"

namespace {

constexpr int kPlantX = 326, kPlantY = 117, kPlantSize = 64;
constexpr int kCaptionX = 269, kCaptionY = 181, kCaptionWidth = 91, kCaptionHeight = 18;
constexpr int kButtonGap = 12;
constexpr int kButtonMargin = 12;   // the least room left and right of the row

}  // namespace

int SplashButtonRowWidth(const Screen& screen) {
    const auto& buttons = screen.display.cmdSplash;
    int width = kButtonGap * (static_cast<int>(buttons.size()) - 1) + 2 * kButtonMargin;
    for (const ControlPlace& button : buttons) width += button.Width;
    return width;
}

int SplashButtonHeight(const Screen& screen) {
    int height = 0;
    for (const ControlPlace& button : screen.display.cmdSplash) height = std::max(height, button.Height);
    return height;
}

void LayOutStartupScreen(Screen& screen) {
    DisplayState& d = screen.display;
    auto& buttons = d.cmdSplash;

    // The buttons first: the panel is placed against where they stand now, not where an
    // earlier layout (a smaller window) left them, or it drifts away from the view.
    int widths = 0;
    for (const ControlPlace& button : buttons) widths += button.Width;
    const int count = static_cast<int>(buttons.size());
    int x = std::max((d.ScaleWidth - widths - kButtonGap * (count - 1)) / 2, kButtonMargin);
    for (ControlPlace& button : buttons) {
        button.Left = x;
        button.Top = d.ScaleHeight - button.Height - 8;
        x += button.Width + kButtonGap;
    }

    const int left = std::min(screen.view.ViewLeft - 252, buttons[0].Left);
    const int top = std::max(8, std::min(screen.view.ViewTop, (buttons[0].Top - 320) / 2));

    BitBlt(screen.window, left, top, kPlantSize, kPlantSize, screen.sheets.colour, kPlantX, kPlantY, RasterOp::SrcCopy);
    DrawTitleLogo(screen, left + 8, top + 8, 0);
    BitBlt(screen.window, left + 80, top + 40, kCaptionWidth, kCaptionHeight, screen.sheets.colour, kCaptionX, kCaptionY,
           RasterOp::SrcCopy);

    screen.view.InfoPanelLeft = left;
    d.SplashPanelTop = top;
}
