/*
 * Copies the mode, game flags, level-set details, last save, sound, speed, view options and the
 * editor's undo and redo names into one InterfaceInputs value. The window's menus, buttons and
 * caption can then be worked out from that value alone. The last saved slot and name and whether
 * the previous level is shown come from the caller, not from the context.
 */
#include "shell/interface_inputs.h"

#include "shell/context.h"

InterfaceInputs InterfaceInputsOf(const Context& ctx, int lastSavedSlot, const std::string& lastSavedName,
                                  bool previousLevelShown) {
    InterfaceInputs in;
    in.Mode = ctx.Mode;
    in.Testing = ctx.Game.Testing;
    in.Practice = ctx.Game.Practice;
    in.InBonusLevel = ctx.Game.InBonusLevel;
    in.LevelTicks = ctx.Game.LevelTicks;
    // The level count is cast to int from the vector's size.
    in.LevelCount = static_cast<int>(ctx.Set.Levels.size());
    in.CurrentLevel = ctx.Set.CurrentLevel;
    in.SetPath = ctx.Set.SetPath;
    in.StandardSetPath = ctx.Set.StandardSetPath;
    in.Loaded = ctx.Set.Loaded;
    in.LastSavedSlot = lastSavedSlot;
    in.LastSavedName = lastSavedName;
    in.PreviousLevelShown = previousLevelShown;
    in.SoundOn = ctx.SoundOn;
    in.RewindAllowed = ctx.controls.RewindAllowed;
    in.SpeedSetting = ctx.SpeedSetting;
    in.View = ctx.viewOptions;
    in.Modified = ctx.Set.Modified;
    // The undo and redo names are read from the editor's history for the menu items.
    in.UndoName = ctx.Editor.History.UndoName();
    in.RedoName = ctx.Editor.History.RedoName();
    return in;
}
