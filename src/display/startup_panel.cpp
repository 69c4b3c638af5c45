#include "display/startup_panel.h"

#include <algorithm>

#include "display/draw_tile.h"
#include "shell/context.h"

namespace {

constexpr int kPlantX = 326, kPlantY = 117, kPlantSize = 64;
constexpr int kCaptionX = 269, kCaptionY = 181, kCaptionWidth = 91, kCaptionHeight = 18;
constexpr int kButtonGap = 12;

}  // namespace

int SplashButtonHeight(const Context& ctx) {
    int height = 0;
    for (const ControlPlace& button : ctx.display.cmdSplash) height = std::max(height, button.Height);
    return height;
}

void LayOutStartupScreen(Context& ctx) {
    DisplayState& d = ctx.display;
    auto& buttons = d.cmdSplash;

    // The buttons first: the panel is placed against where they stand now, not where an
    // earlier layout (a smaller window) left them, or it drifts away from the view.
    int widths = 0;
    for (const ControlPlace& button : buttons) widths += button.Width;
    const int count = static_cast<int>(buttons.size());
    int x = std::max((d.ScaleWidth - widths - kButtonGap * (count - 1)) / 2, 12);
    for (ControlPlace& button : buttons) {
        button.Left = x;
        button.Top = d.ScaleHeight - button.Height - 8;
        x += button.Width + kButtonGap;
    }

    const int left = std::min(ctx.view.ViewLeft - 252, buttons[0].Left);
    const int top = std::max(8, std::min(ctx.view.ViewTop, (buttons[0].Top - 320) / 2));

    BitBlt(ctx.window, left, top, kPlantSize, kPlantSize, ctx.sheets.colour, kPlantX, kPlantY, RasterOp::SrcCopy);
    DrawTitleLogo(ctx, left + 8, top + 8, 0);
    BitBlt(ctx.window, left + 80, top + 40, kCaptionWidth, kCaptionHeight, ctx.sheets.colour, kCaptionX, kCaptionY,
           RasterOp::SrcCopy);

    ctx.view.InfoPanelLeft = left;
    d.SplashPanelTop = top;
}
