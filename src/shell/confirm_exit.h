#pragma once
// The questions asked before the game in progress or the edited set is left behind, and
// before the program ends.

#include <functional>
#include "platform/ui_text.h"

struct Context;

inline constexpr const char* kAbandonGameQuestion = Ui::Mark("Do you want to abandon the game that you are currently playing?");
inline constexpr const char* kSaveChangesQuestion =
    Ui::Mark("Do you want to save the changes that you have made to this set of levels?\r\n"
    "(If you click No, your changes will be abandoned.)");

// True when the caller may go on. A game in progress (not a test) is abandoned only after
// Yes, and then ends as game over; a modified set being edited or tested is saved with
// saveLevelSet after Yes (the set's own save when none is given), dropped after No, and Cancel stops.
bool ConfirmLeave(Context& ctx, const std::function<bool()>& saveLevelSet = {});

// ConfirmLeave, then the window placement is stored; false when the program must keep running.
bool ConfirmExit(Context& ctx, const std::function<void()>& saveFormPosition,
                 const std::function<bool()>& saveLevelSet = {});
