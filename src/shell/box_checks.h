#pragma once
// The checks a text box or number box runs when it loses the focus. The form passes the
// box's text in and puts the focus back on the box when the check returns false.

#include <string>

#include "platform/services.h"

struct TextBoxCheck {
    bool accepted = true;
    bool porcupine = false;   // the user typed the magic word: the dialog turns light blue
};

// Refuses a text longer than the maximum, cutting it and warning the user.
TextBoxCheck ValidateTextBox(Services& services, std::string& text, int maximum);

// Repairs what it can (blanks, bounds, decimals, an empty box) and warns about the rest.
bool ValidateNumberBox(Services& services, std::string& text, double lower, double upper, int decimals);

// The value rounded to the decimals (halves to even) in its shortest text form.
std::string NumberText(double value, int decimals);
