#include "display/view_menu.h"

#include <algorithm>

#include "display/view_layout.h"
#include "display/view_scroll.h"
#include "game/board.h"
#include "shell/context.h"
#include "shell/settings.h"

namespace {

const char* YesNoText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string StretchCaptionWithoutAccessKey() {
    std::string caption = kStretchCaption;
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

bool ChangeZoom(Context& ctx, int zoom) {
    if (zoom == ctx.viewOptions.EditorZoom) return false;
    ctx.viewOptions.EditorZoom = zoom;
    return true;
}

void ZoomMenu(Context& ctx, int zoom) {
    if (ChangeZoom(ctx, zoom)) LayoutView(ctx, false);
}

void ToggleStretch(Context& ctx) {
    ctx.viewOptions.Stretch = !ctx.viewOptions.Stretch;
    WriteSetting(ctx.storage, "Options", "Stretch", YesNoText(ctx.viewOptions.Stretch));
    ctx.display.SlowDrawingWatch = 0;
    LayoutView(ctx, false);
}

void ChooseAnimation(Context& ctx, int index) {
    if ((index != 0) == ctx.viewOptions.ComplexAnimation) return;
    ctx.viewOptions.ComplexAnimation = index != 0;
    WriteSetting(ctx.storage, "Options", "Complex Animation", YesNoText(ctx.viewOptions.ComplexAnimation));
    LayoutView(ctx, false);
}

void ChooseInfoBarPosition(Context& ctx, int index) {
    if (index == ctx.viewOptions.InfoBarPosition) return;
    ctx.viewOptions.InfoBarPosition = index;
    WriteSetting(ctx.storage, "Options", "InfoBar Position", std::to_string(index));
    LayoutView(ctx, false);
}

void ScrollBarChanged(Context& ctx, bool horizontal, int value) {
    const ViewGeometry& v = ctx.view;
    if (horizontal && value != v.ScrollX) ScrollView(ctx, value, v.ScrollY, false);
    if (!horizontal && value != v.ScrollY) ScrollView(ctx, v.ScrollX, value, false);
}

bool MouseOverGame(const Context& ctx, int& cellX, int& cellY, int brushWidth, int brushHeight) {
    if (ctx.Mode != GameMode::Playing && ctx.Mode != GameMode::Editing) return false;
    const ViewGeometry& v = ctx.view;
    const int x = ctx.input.PointerX, y = ctx.input.PointerY;
    if (x < v.ViewLeft || x >= v.ViewLeft + v.ViewWidth || y < v.ViewTop || y >= v.ViewTop + v.ViewHeight)
        return false;
    cellX = static_cast<int>(((x - v.ViewLeft) * double(v.ViewBoardWidth) / v.ViewWidth + v.ScrollX) / kCellPixels);
    cellY = static_cast<int>(((y - v.ViewTop) * double(v.ViewBoardHeight) / v.ViewHeight + v.ScrollY) / kCellPixels);
    if (ctx.Mode == GameMode::Editing) {
        cellX = std::clamp(cellX, 0, std::max(ctx.Level.Width - brushWidth, 0));
        cellY = std::clamp(cellY, 0, std::max(ctx.Level.Height - brushHeight, 0));
    }
    return true;
}
