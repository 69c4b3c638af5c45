#include "display/slow_drawing.h"

#include <chrono>

#include "display/redraw.h"
#include "display/view_menu.h"
#include "display/screen.h"
#include "game/game_world.h"

namespace {

constexpr int kMeasuredRedraws = 12;
constexpr double kSlowRedrawSeconds = 0.1;

}  // namespace

double TimeOfDay(const Screen& screen) {
    if (screen.display.TimeOfDay) return screen.display.TimeOfDay();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void WatchRedraw(Screen& screen, double started) {
    const GameWorld& world = screen.World();
    DisplayState& d = screen.display;
    const double now = TimeOfDay(screen);
    if (d.SlowDrawingWatch < 1 || now <= started || world.Mode == GameMode::Editing || !ViewIsScaled(screen)) return;
    d.SlowDrawingTime += now - started;
    if (d.SlowDrawingWatch != kMeasuredRedraws) {
        ++d.SlowDrawingWatch;
        return;
    }
    if (d.SlowDrawingTime / kMeasuredRedraws > kSlowRedrawSeconds && screen.viewOptions.Stretch) {
        // The watch rests until the shell has asked whether to stop stretching.
        d.SlowDrawingNoticed = true;
        d.SlowDrawingWatch = 0;
        return;
    }
    d.SlowDrawingWatch = 1;
    d.SlowDrawingTime = 0;
}
