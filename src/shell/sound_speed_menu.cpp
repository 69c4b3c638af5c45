/*
 * Changes the sound and speed options in the context and stores each through the option writers at
 * once. Example: speed 2 gives a clock interval of 600 / 3 = 200 ms.
 */
#include "shell/sound_speed_menu.h"

#include "shell/context.h"
#include "shell/options.h"

void ToggleSound(Context& ctx) {
    ctx.SoundOn = !ctx.SoundOn;
    WriteYesNoOption(ctx.storage, kSoundValue, ctx.SoundOn);
}

bool ChooseSpeed(Context& ctx, int speed) {
    if (speed == ctx.SpeedSetting) return false;
    ctx.SpeedSetting = speed;
    WriteNumberOption(ctx.storage, kSpeedValue, speed);
    return true;
}

int ClockInterval(int speed) { return 600 / (speed + 1); }
