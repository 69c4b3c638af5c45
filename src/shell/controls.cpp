/*
 * Loads and saves the three binding tables (keys, pad buttons, mouse actions) between the settings
 * store and ctx.controls. Each entry's setting name is the item at the same position of a
 * '|'-separated names list, and its default is the item at that position of a defaults list, so
 * both lists must stay in the order of the binding arrays. ReadControls falls back to the default
 * for anything unusable, and WriteControls hands every value to the store in a single WriteAll
 * call.
 */
#include "shell/controls.h"

#include "shell/context.h"
#include "shell/settings.h"
#include "shell/settings_keys.h"
#include "platform/gamepad.h"
#include "platform/text_utils.h"

void ReadControls(Context& ctx) {
    for (int i = 0; i < kControlCount; ++i) {
        // The default is itself text from a list, read within 0..127 with 0 when it gives no
        // number.
        const int fallback = static_cast<int>(ParseWholeNumber(ListItem(i, kDefaultKeys, '|'), 0, 0, 127));
        const std::string text = ReadSetting(ctx.storage, kKeysSection, ListItem(i, kControlNames, '|'));
        // The stored text is read within 0..127, and the list's default stands in when it gives no
        // usable number, for instance when the setting is missing.
        int key = static_cast<int>(ParseWholeNumber(text, fallback, 0, 127));
        // A number in range may still name no key; such a code is replaced by the default rather
        // than kept.
        if (KeyName(key).empty()) key = fallback;   // a key that cannot be bound
        ctx.controls.KeyBindings[static_cast<std::size_t>(i)] = key;
    }
    for (int i = 0; i < kControlCount; ++i) {
        const int fallback = static_cast<int>(ParseWholeNumber(ListItem(i, kDefaultPadButtons, '|'), 0, 0, kPadButtonLimit));
        const std::string text = ReadSetting(ctx.storage, kPadSection, ListItem(i, kControlNames, '|'));
        int button = static_cast<int>(ParseWholeNumber(text, fallback, 0, kPadButtonLimit));
        // Zero means the control has no button and is kept as it is; any other number must be a
        // button a control may take.
        if (button != 0 && !IsBindablePadButton(button)) button = fallback;   // Start, Back, the stick
        ctx.controls.PadBindings[static_cast<std::size_t>(i)] = button;
    }
    // Three mouse entries: the left button, the right button and the double-click. Their values
    // 0..10 are the action numbers that the dialog's mouse list carries.
    for (int i = 0; i < 3; ++i) {
        const int fallback = static_cast<int>(ParseWholeNumber(ListItem(i, kDefaultMouse, '|'), 0, 0, 10));
        const std::string text = ReadSetting(ctx.storage, kMouseSection, ListItem(i, kMouseNames, '|'));
        ctx.controls.MouseBindings[static_cast<std::size_t>(i)] =
            static_cast<int>(ParseWholeNumber(text, fallback, 0, 10));
    }
}

void WriteControls(Context& ctx) {
    std::vector<SettingValue> values;
    for (int i = 0; i < kControlCount; ++i)
        values.push_back(StoredSetting(kKeysSection, ListItem(i, kControlNames, '|'),
                                       DecimalText(ctx.controls.KeyBindings[static_cast<std::size_t>(i)])));
    for (int i = 0; i < kControlCount; ++i)
        values.push_back(StoredSetting(kPadSection, ListItem(i, kControlNames, '|'),
                                       DecimalText(ctx.controls.PadBindings[static_cast<std::size_t>(i)])));
    for (int i = 0; i < 3; ++i)
        values.push_back(StoredSetting(kMouseSection, ListItem(i, kMouseNames, '|'),
                                       DecimalText(ctx.controls.MouseBindings[static_cast<std::size_t>(i)])));
    // All the gathered values go to the store together, after the three loops have built them.
    ctx.storage.WriteAll(values);
}
