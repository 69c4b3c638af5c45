#pragma once
// Every section and value name of the settings store, in this one table. Files written by
// earlier runs rely on these exact texts, so each is written here and nowhere else: code
// names the constant, and a misspelt constant does not compile where a misspelt text
// would quietly read and write a setting of its own.

#include <array>

// "App": the program's own records.
inline constexpr const char* kAppSection = "App";
inline constexpr const char* kInstalledVersionValue = "Installed Version";
inline constexpr const char* kWebAddressValue = "Web Address";

// "Options": the view, sound, speed and language options.
inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kComplexAnimationValue = "Complex Animation";
inline constexpr const char* kStretchValue = "Stretch";
inline constexpr const char* kInfoBarPositionValue = "InfoBar Position";
inline constexpr const char* kSoundValue = "Sound";
inline constexpr const char* kSpeedValue = "Speed";
inline constexpr const char* kAllowRewindValue = "Allow Rewind";
inline constexpr const char* kLanguageValue = "Language";

// "Keys" and "Mouse": one value for each control, named as the controls' table names it
// (kControlNames and kMouseNames).
inline constexpr const char* kKeysSection = "Keys";
inline constexpr const char* kMouseSection = "Mouse";

// "High Scores": "Name 0".."Name 7" and "Score 0".."Score 7", best first.
inline constexpr const char* kHighScoresSection = "High Scores";
inline constexpr const char* kHighScoreNamePrefix = "Name ";
inline constexpr const char* kHighScoreScorePrefix = "Score ";
inline constexpr const char* kDefaultNameValue = "Default Name";

// "Main Form": the main window's placement in twips.
inline constexpr const char* kMainFormSection = "Main Form";
inline constexpr const char* kLeftValue = "Left";
inline constexpr const char* kTopValue = "Top";
inline constexpr const char* kWidthValue = "Width";
inline constexpr const char* kHeightValue = "Height";
inline constexpr const char* kMaximisedValue = "Max";
inline constexpr const char* kFrameLeftValue = "Frame Left";
inline constexpr const char* kFrameTopValue = "Frame Top";
inline constexpr const char* kFrameRightValue = "Frame Right";
inline constexpr const char* kFrameBottomValue = "Frame Bottom";

// "Saved Games": "Previous", and "Name 1".."Name 100" with "Data 1".."Data 100"; "Aided n"
// is "1" when the game of slot n used an aid (games saved before it existed have none).
inline constexpr const char* kSavedGamesSection = "Saved Games";
inline constexpr const char* kPreviousValue = "Previous";
inline constexpr const char* kSavedGameNamePrefix = "Name ";
inline constexpr const char* kSavedGameDataPrefix = "Data ";
inline constexpr const char* kSavedGameAidedPrefix = "Aided ";

// "Splash Screen": the level shown on the start-up screen, one value for each of its
// fields, named as the level's fields are.
inline constexpr const char* kSplashSection = "Splash Screen";
inline constexpr std::array<const char*, 6> kSplashValues = {"Data", "Width", "Height", "Back", "Lakes", "Walls"};

// The sections removed with the file type on request ("Splash Screen" stays).
inline constexpr std::array<const char*, 7> kRemovedSections = {
    kAppSection, kHighScoresSection, kKeysSection, kMainFormSection, kMouseSection, kOptionsSection,
    kSavedGamesSection};
