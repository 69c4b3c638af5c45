/*
 * Reads the options of the "Options" section through parsers that fall back to defaults and copies
 * them into the context. Single options are written back as "True"/"False" or as decimal text. The
 * language choice is stored as a code and read back as its menu index.
 */
#include "shell/options.h"

#include "shell/context.h"
#include "shell/settings.h"
#include "platform/text_utils.h"

namespace {

bool ReadYesNo(const SettingsStorage& storage, const char* name, bool fallback) {
    return ParseYesNo(ReadSetting(storage, kOptionsSection, name), fallback);
}

// lower and upper bound the value: InfoBarPosition is read into 0..2 and Speed into 0..4.
int ReadWhole(const SettingsStorage& storage, const char* name, int fallback, int lower, int upper) {
    return static_cast<int>(ParseWholeNumber(ReadSetting(storage, kOptionsSection, name), fallback, lower, upper));
}

}  // namespace

Options ReadOptions(const SettingsStorage& storage) {
    Options options;
    options.ComplexAnimation = ReadYesNo(storage, kComplexAnimationValue, true);
    options.Stretch = ReadYesNo(storage, kStretchValue, false);
    options.InfoBarPosition = ReadWhole(storage, kInfoBarPositionValue, 0, 0, 2);
    options.Sound = ReadYesNo(storage, kSoundValue, true);
    options.Speed = ReadWhole(storage, kSpeedValue, kDefaultSpeed, 0, 4);
    options.AllowRewind = ReadYesNo(storage, kAllowRewindValue, true);
    return options;
}

void ApplyOptions(Context& ctx, const Options& options) {
    ctx.viewOptions.ComplexAnimation = options.ComplexAnimation;
    ctx.viewOptions.Stretch = options.Stretch;
    ctx.viewOptions.InfoBarPosition = options.InfoBarPosition;
    ctx.SoundOn = options.Sound;
    ctx.SpeedSetting = options.Speed;
    ctx.controls.RewindAllowed = options.AllowRewind;
}

std::string YesNoText(bool value) { return value ? "True" : "False"; }

bool WriteYesNoOption(SettingsStorage& storage, const char* name, bool value) {
    return WriteSetting(storage, kOptionsSection, name, YesNoText(value));
}

bool WriteNumberOption(SettingsStorage& storage, const char* name, int value) {
    return WriteSetting(storage, kOptionsSection, name, DecimalText(value));
}

int ReadLanguageChoice(const SettingsStorage& storage) {
    // The stored value is lowercased before matching, so "DE" matches "de" and gives 2.
    const std::string stored = ToLower(CleanValue(ReadSetting(storage, kOptionsSection, kLanguageValue)));
    // The loop starts at 1, so index 0 is never matched by its code: a missing or unknown value
    // gives 0, the desktop's language.
    for (int i = 1; i < kLanguageChoices; ++i)
        if (stored == kLanguageCodes[i]) return i;
    return 0;
}

bool WriteLanguageChoice(SettingsStorage& storage, int index) {
    // An index outside the menu writes nothing and reports failure.
    if (index < 0 || index >= kLanguageChoices) return false;
    return WriteSetting(storage, kOptionsSection, kLanguageValue, kLanguageCodes[index]);
}
