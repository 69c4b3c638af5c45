#pragma once
// The view, sound and speed options of the section "Options": read forgivingly at
// start-up, each written by its menu entry the moment it changes.

#include <string>

struct Context;
class SettingsStorage;

inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kComplexAnimationValue = "Complex Animation";
inline constexpr const char* kStretchValue = "Stretch";
inline constexpr const char* kInfoBarPositionValue = "InfoBar Position";
inline constexpr const char* kSoundValue = "Sound";
inline constexpr const char* kSpeedValue = "Speed";
inline constexpr const char* kAllowRewindValue = "Allow Rewind";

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
