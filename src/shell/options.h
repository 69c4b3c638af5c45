#pragma once
// The view, sound and speed options of the section "Options": read forgivingly at
// start-up, each written by its menu entry the moment it changes.

#include <string>

#include "platform/ui_text.h"
#include "shell/settings_keys.h"

struct Context;
class SettingsStorage;

// Options › Language: the desktop's language (""), English, German, French, in menu order.
inline constexpr const char* kLanguageCodes[] = {"", "en", "de", "fr"};
inline constexpr int kLanguageChoices = 4;
// The menu index of the stored choice; an unknown value reads as the desktop's.
int ReadLanguageChoice(const SettingsStorage& storage);
// Stores the choice; the language changes at the next start.
bool WriteLanguageChoice(SettingsStorage& storage, int index);
inline constexpr const char* kLanguageChangedMessage =
    Ui::Mark("The new language is used when Quillaby is started again.");

inline constexpr int kDefaultSpeed = 2;   // 0 very slow .. 4 very fast

struct Options {
    bool ComplexAnimation = true;
    bool Stretch = false;
    int InfoBarPosition = 0;   // 0 left, 1 right, 2 above and below
    bool Sound = true;
    int Speed = kDefaultSpeed;
    bool AllowRewind = true;
};

// A missing, damaged or out-of-range value gives its default or its nearer bound.
Options ReadOptions(const SettingsStorage& storage);
// Puts the options into the program's records (the view options, SoundOn, SpeedSetting,
// whether rewinding is allowed).
void ApplyOptions(Context& ctx, const Options& options);

// The fixed forms in which the options are written.
bool WriteYesNoOption(SettingsStorage& storage, const char* name, bool value);
bool WriteNumberOption(SettingsStorage& storage, const char* name, int value);
std::string YesNoText(bool value);   // "True" or "False"
