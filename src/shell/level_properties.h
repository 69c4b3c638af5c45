#pragma once
// The logic of the level properties dialog frmLevel: the name, hint and time-limit boxes,
// their checks when a box is left, the statistics line, and OK, which stores the boxes in
// the level. A name or hint never keeps "[" or "]", which end a level's block in the set
// file, nor a control character, which would break its line.

#include <string>

#include "levels/level_record.h"

class Services;

enum TimeBox : int { MinutesBox = 0, SecondsBox = 1 };   // txtTime(0), txtTime(1)
enum TextBox : int { NameBox = 2, HintBox = 3 };          // txtLevelName, txtHint

struct LevelPropertiesDialog {
    std::string Name;        // txtLevelName, at most 40 characters typed
    std::string Hint;        // txtHint
    bool TimeLimited = false;   // optTime(1) "Time limit:" chosen, else optTime(0) "Unlimited"
    std::string Minutes;     // txtTime(0)
    std::string Seconds;     // txtTime(1)
    std::string Statistics;  // lblStats
};

LevelPropertiesDialog OpenLevelProperties(const LevelRecord& level);
// The time boxes are enabled only while "Time limit:" is chosen.
inline bool TimeBoxesEnabled(const LevelPropertiesDialog& dialog) { return dialog.TimeLimited; }

// What the name and hint boxes do when they lose the focus: brackets become parentheses,
// control characters blanks, and blanks at the ends go.
std::string CleanNameOrHint(std::string_view text);
// The time box's check when it loses the focus; false (after the message) when it does
// not hold a number and keeps the focus. The seconds are written with two digits.
bool TimeBoxLostFocus(LevelPropertiesDialog& dialog, Services& services, int box);

struct LevelPropertiesResult {
    bool Accepted = false;       // false: a time box was refused and the dialog stays open
    int FocusBox = -1;           // the refused box: a TimeBox or a TextBox
    bool NameChanged = false;    // the level list shows the new name
};
// OK: the same cleaning and checks as leaving the boxes, then the level takes the values.
// A name or hint with a character the level file's encoding (Windows-1252) cannot hold is
// refused with a message naming the character, and its box takes the focus.
// The caller marks the set Modified (even when nothing changed) and closes the dialog.
LevelPropertiesResult ApplyLevelProperties(LevelPropertiesDialog& dialog, Services& services, LevelRecord& level);
