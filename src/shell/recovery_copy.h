#pragma once
// The recovery copy of an edited set with unsaved changes: written (atomically) to the
// user's state folder a little after each change, removed by a save or a clean exit, and
// offered back at the next start when the program ended without either.
//
// Two files: "recovery.qby" holds the set (with the level being edited as it is now) and
// "recovery.info" the set's own path and the level that was edited.

#include <optional>
#include <string>
#include "platform/ui_text.h"

struct Context;

inline constexpr long long kRecoveryDelayMs = 2000;   // a burst of changes gives one write
inline constexpr const char* kRecoverySetFile = "recovery.qby";
inline constexpr const char* kRecoveryInfoFile = "recovery.info";
inline constexpr const char* kRecoveryAsideSuffix = ".bad";   // a copy that could not be restored
inline constexpr const char* kRestoreQuestion =
    Ui::Mark("Quillaby did not end properly while a set of levels had unsaved changes.\r\n"
    "Do you want to restore the set as it was then?");

// Called by the window's timer with the time in milliseconds: writes the copy when the
// edited set has changed and stood still for a moment, removes it when nothing is unsaved.
void KeepRecoveryCopy(Context& ctx, long long nowMs);
// Removes the copy (a save, a clean exit, a set loaded afresh).
void RemoveRecoveryCopy(Context& ctx);
// True when a copy waits from an earlier run.
bool RecoveryCopyExists(const Context& ctx);
// At start-up: when a copy waits, asks whether to restore it; Yes opens it in the editor
// as the unsaved set (its own path kept), No removes it. A copy that cannot be read is
// moved aside (".bad" added to its name) with a message naming it. True when it was restored.
bool OfferRecoveryCopy(Context& ctx);
