#pragma once
// The Level menu's operations on the set as a whole: creating, loading and saving sets,
// adding, removing and moving levels, going from level to level, the clipboard, testing,
// the start-up level, and undo and redo over the level and the set. Each one stores the
// edited level first where the level is left, changes the set, starts the right level and
// tells the window what to refresh.

#include <memory>
#include <string>

#include "shell/load_save_dialog.h"
#include "platform/ui_text.h"

struct Context;
struct SetSnapshot;

inline constexpr const char* kRemoveLevelQuestion = Ui::Mark("Are you sure that you want to permanently remove this level?");
inline constexpr const char* kSetChangedOnDiskQuestion =
    Ui::Mark("The file of this set of levels has been changed by another program since it was loaded or saved.\r\n"
    "Do you want to overwrite it with your changes?");
inline constexpr const char* kStandardSetNotWritten = Ui::Mark("The standard set of levels cannot be overwritten.");
inline constexpr const char* kCannotEditStandardSet = Ui::Mark("You cannot edit the default set of levels.");
inline constexpr const char* kSetsFolderPattern = "*.qby";

// The menu's places for a new level and the targets of a move.
enum class AddPlace { Start, End, Before, After };
enum class MovePlace { Start, End, Back, Forward };
int AddPosition(int levelCount, int currentLevel, AddPlace place);
int MoveTarget(int levelCount, int currentLevel, MovePlace place);

// SaveLevelSet(as): stores the level, then writes the set to its file, or asks for a name
// in the save dialog when "as" is wanted or the set was never saved. A file changed on
// disk since it was read or written is overwritten only after Yes.
bool SaveEditedSet(Context& ctx, bool as);
// The set file written, with what a save brings: the file's time noted, the history's
// saved mark, the recovery copy gone. The standard set is never written.
bool WriteSetFile(Context& ctx, const std::string& path);

bool CreateLevelSet(Context& ctx);
// The load dialog (its set mode); true when a set was loaded.
bool ShowLoadSetDialog(Context& ctx);
// After the dialog's checks: ConfirmLeave, the set read, level 1 started (in the editor
// when editing, else as a new game). Also the way a set opened from the desktop arrives.
bool LoadLevelSetFile(Context& ctx, const std::string& path);
bool PlayStandardSet(Context& ctx);
bool EditThisLevel(Context& ctx);
bool AddLevel(Context& ctx, AddPlace place);
bool RemoveLevel(Context& ctx);
bool MoveLevel(Context& ctx, MovePlace place);
// Previous (−1) and next (+1), in the editor and while testing.
bool StepLevel(Context& ctx, int step);
// A level chosen in the level list (1-based); a refused store selects the current one again.
bool ChooseLevel(Context& ctx, int level);
bool CopyLevel(Context& ctx);
bool PasteLevels(Context& ctx);
// Test this level, or finish testing.
bool ToggleTestLevel(Context& ctx);
bool ShowLevelOnStartup(Context& ctx);

// Undo and redo in the editor over map, dialog and set steps; the set's Modified flag
// follows whether the state is the one last saved.
bool UndoEditStep(Context& ctx);
bool RedoEditStep(Context& ctx);
// The set as it is now, shared with the last snapshot when unchanged.
std::shared_ptr<const SetSnapshot> CurrentSetSnapshot(Context& ctx);

// What the set dialogs need to know of the program.
SetDialogInputs SetDialogInputsOf(const Context& ctx);
