/*
 * Times redraws of a scaled view outside the editor and, after twelve have been summed, offers to
 * turn Stretch off if they averaged more than a tenth of a second. DisplayState carries the watch
 * between calls: SlowDrawingWatch counts measured redraws from 1, and SlowDrawingTime sums their
 * seconds. A caller reads TimeOfDay before the redraw and passes that value to WatchRedraw
 * afterwards.
 */
#include "display/slow_drawing.h"

#include <chrono>

#include "display/redraw.h"
#include "display/view_menu.h"
#include "shell/context.h"

namespace {

constexpr int kMeasuredRedraws = 12;
constexpr double kSlowRedrawSeconds = 0.1;

}  // namespace

double TimeOfDay(const Context& ctx) {
    if (ctx.display.TimeOfDay) return ctx.display.TimeOfDay();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void WatchRedraw(Context& ctx, double started) {
    DisplayState& d = ctx.display;
    const double now = TimeOfDay(ctx);
    // A watch below 1 is off. A clock that did not advance, the editor and an unscaled view leave
    // both the count and the sum untouched.
    if (d.SlowDrawingWatch < 1 || now <= started || ctx.Mode == GameMode::Editing || !ViewIsScaled(ctx)) return;
    d.SlowDrawingTime += now - started;
    if (d.SlowDrawingWatch != kMeasuredRedraws) {
        ++d.SlowDrawingWatch;
        return;
    }
    if (d.SlowDrawingTime / kMeasuredRedraws > kSlowRedrawSeconds && ctx.viewOptions.Stretch) {
        const std::string text = std::string("The game appears to be running very slowly with these View settings.") +
                                 "\r\nWould you like to turn off '" + StretchCaptionWithoutAccessKey() +
                                 "' in order to improve performance?";
        if (ctx.services.ShowMessage(text, MessageIcon::Warning, MessageButtons::YesNo, kProgramTitle) ==
            MessageAnswer::Yes) {
            ToggleStretch(ctx);
            ctx.host->UpdateInterface();   // the menu's mark shows stretching is off
        } else {
            // Declining sets -1, which fails the first test of every later call until the watch is
            // set again.
            d.SlowDrawingWatch = -1;
        }
        return;
    }
    d.SlowDrawingWatch = 1;
    d.SlowDrawingTime = 0;
}
