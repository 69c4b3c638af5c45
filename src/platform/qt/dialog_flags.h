#pragma once
// The window flags of a box of fixed size: a title and a close button, and nothing for the
// desktop to minimise or maximise. Without the customising flag a window manager adds
// both buttons to every dialog, even to a message box.

#include <Qt>

inline Qt::WindowFlags FixedDialogFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}
