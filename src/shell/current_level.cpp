/*
 * Links the level set in memory to the program's context. It fills the level record and builds its
 * ground tiles, stores the edited level back into the set before the set is written, and reads the
 * start-up screen's level from the settings.
 */
#include "shell/current_level.h"

#include "display/textures.h"
#include "levels/validation.h"
#include "shell/context.h"
#include "shell/settings.h"
#include "shell/settings_keys.h"

void FillCurrentLevel(Context& ctx) {
    // At the idle start-up screen (last argument true) the record is filled from StartupLevel
    // instead of the current level.
    FillLevelRecord(ctx.Level, ctx.Set, ctx.StartupLevel, ctx.Mode == GameMode::Idle);
    // Ground tiles are built only when there is a window to draw them.
    if (!ctx.Headless) BuildGroundTiles(ctx.sheets, ctx.Level);
}

bool StoreEditedLevel(Context& ctx) {
    return StoreCurrentLevel(ctx.Set, ctx.Level, ctx.Mode == GameMode::Editing, ctx.services);
}

bool SaveLevelSet(Context& ctx, const std::string& path) {
    // The && means the set is written only after storing the edited level succeeded.
    return StoreEditedLevel(ctx) && WriteLevelSet(ctx.Set, ctx.services, path);
}

void ReadStartupLevel(Context& ctx) {
    // The map is cleared first so no earlier value survives; only keys with a non-empty setting
    // are put back.
    ctx.StartupLevel.clear();
    for (const char* key : kSplashValues) {
        std::string value = ReadSetting(ctx.storage, kSplashSection, key);
        if (!value.empty()) ctx.StartupLevel[key] = std::move(value);
    }
}
