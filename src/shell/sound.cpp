/*
 * Passes a sound name to the services only while sound is on.
 */
#include "shell/sound.h"

#include "shell/context.h"

void PlayGameSound(Context& ctx, const std::string& name) {
    if (ctx.SoundOn) ctx.services.PlaySound(name);
}
