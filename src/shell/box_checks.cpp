/*
 * Checks a box's text as the box loses focus. ValidateTextBox cuts an overlong text and warns;
 * ValidateNumberBox reads, clamps and rewrites a number through NumberText, and warns through
 * Inform when the text is not a number.
 */
#include "shell/box_checks.h"

#include <cmath>
#include <cstdio>

#include "platform/text_utils.h"
#include "platform/ui_text.h"

TextBoxCheck ValidateTextBox(Services& services, std::string& text, int maximum) {
    TextBoxCheck check;
    std::string cleaned = CleanValue(text);
    check.porcupine = EqualsIgnoringCase(cleaned, "porcupine");
    // A negative maximum means no limit. The text is rewritten only when it is too long, cut from
    // its cleaned form, and the magic word is checked either way.
    if (maximum >= 0 && static_cast<long long>(cleaned.size()) > maximum) {
        text = cleaned.substr(0, static_cast<std::size_t>(maximum));
        Inform(services, Ui::Tr("Sorry, the text you have entered is too long."), MessageIcon::Warning);
        check.accepted = false;
    }
    return check;
}

std::string NumberText(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    double scale = std::pow(10.0, decimals);
    // Example: 3.1 with two decimals scales to 310, prints as "3.10" and loses the trailing zero
    // to give "3.1"; 2.5 with no decimals rounds to "2".
    double rounded = static_cast<double>(RoundHalfEven(value * scale)) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

bool ValidateNumberBox(Services& services, std::string& text, double lower, double upper, int decimals) {
    text = TrimBlanks(text);
    double value = 0;
    if (ReadNumber(text, &value)) {
        if (value < lower) value = lower;
        if (value > upper) value = upper;
        text = NumberText(value, decimals);
        return true;
    }
    // An empty box becomes "0" only when zero lies within the bounds; otherwise it is refused like
    // any other text that is not a number.
    if (text.empty() && lower <= 0 && 0 <= upper) {
        text = "0";
        return true;
    }
    Inform(services, Ui::Tr("Please enter a valid number."), MessageIcon::Warning);
    return false;
}
