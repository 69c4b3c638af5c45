/*
 * Sets the info bar's message and gives it eight ticks of life during play. CountDownStatus clears
 * the message when those ticks run out.
 */
#include "display/status_text.h"

#include "shell/context.h"

void SetStatusText(Context& ctx, const std::string& text, bool redraw) {
    if (text == ctx.Status.StatusText) return;
    ctx.Status.StatusText = text;
    if (ctx.Mode == GameMode::Playing) ctx.Status.StatusLifetime = 8;
    if (redraw) {
        ctx.host->DrawInfoBar(0);
        ctx.host->PresentView();
    }
}

void CountDownStatus(Context& ctx) {
    if (ctx.Status.StatusLifetime <= 0) return;
    if (--ctx.Status.StatusLifetime == 0) ctx.Status.StatusText.clear();
}
