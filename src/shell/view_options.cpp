/*
 * Each View command updates ctx.viewOptions, writes the changed option to storage and lays the
 * view out again. The animation and info-bar choices return early, writing nothing, when the
 * choice is already set. OfferToStopStretching follows up on the slow-drawing watch that
 * ToggleStretch resets.
 */
#include "shell/view_options.h"

#include "display/view_layout.h"
#include "shell/context.h"
#include "shell/options.h"
#include "shell/world_driver.h"
#include "platform/ui_text.h"

void ZoomMenu(Context& ctx, int zoom) {
    if (ChangeZoom(ctx, zoom)) RelayOut(ctx, false);
}

void ToggleStretch(Context& ctx) {
    ctx.viewOptions.Stretch = !ctx.viewOptions.Stretch;
    WriteYesNoOption(ctx.storage, kStretchValue, ctx.viewOptions.Stretch);
    // Setting 0 starts the slow-drawing watch over for the new setting; a No to the offer below
    // sets it to −1 instead.
    ctx.display.SlowDrawingWatch = 0;
    RelayOut(ctx, false);
}

void ChooseAnimation(Context& ctx, int index) {
    // Any nonzero index counts as complex, so index 2 acts like 1.
    if ((index != 0) == ctx.viewOptions.ComplexAnimation) return;
    ctx.viewOptions.ComplexAnimation = index != 0;
    WriteYesNoOption(ctx.storage, kComplexAnimationValue, ctx.viewOptions.ComplexAnimation);
    RelayOut(ctx, false);
}

void ChooseInfoBarPosition(Context& ctx, int index) {
    if (index == ctx.viewOptions.InfoBarPosition) return;
    ctx.viewOptions.InfoBarPosition = index;
    WriteNumberOption(ctx.storage, kInfoBarPositionValue, index);
    RelayOut(ctx, false);
}

void OfferToStopStretching(Context& ctx) {
    // The notice is cleared before asking, so each slowness noticed leads to one question.
    if (!ctx.display.SlowDrawingNoticed) return;
    ctx.display.SlowDrawingNoticed = false;
    const std::string text =
        Ui::Format(Ui::Tr("The game appears to be running very slowly with these View settings.\r\n"
                          "Would you like to turn off '%1' in order to improve performance?"),
                   {StretchCaptionWithoutAccessKey()});
    if (ctx.services.ShowMessage(text, MessageIcon::Warning, MessageButtons::YesNo, kProgramTitle) ==
        MessageAnswer::Yes) {
        ToggleStretch(ctx);
        ctx.host->OptionsChanged();   // the menu's mark follows
    } else {
        ctx.display.SlowDrawingWatch = -1;
    }
}
