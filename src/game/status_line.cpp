/*
 * Sets the status message, giving it a lifetime of 8 while Playing, and counts that lifetime down
 * so the message clears itself.
 */
#include "game/status_line.h"

#include "game/game_world.h"

void SetStatusText(GameWorld& world, const std::string& text, bool redraw) {
    if (text == world.Status.StatusText) return;
    world.Status.StatusText = text;
    if (world.Mode == GameMode::Playing) world.Status.StatusLifetime = 8;
    if (redraw) {
        world.Requests.DrawInfoBar = true;
        world.Requests.PresentView = true;
    }
}

void CountDownStatus(GameWorld& world) {
    // Zero means no limit, so nothing counts down.
    if (world.Status.StatusLifetime <= 0) return;
    if (--world.Status.StatusLifetime == 0) world.Status.StatusText.clear();
}
