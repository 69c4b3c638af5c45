#pragma once
// The map editor's mouse in the main window: a press, a move or a release over the
// palette or the board goes to the headless editor, and what it changed is shown: the
// palette's frame, the board's cells, the set's Modified flag, the status line, the
// pointer and its marker.

#include "display/pointer_state.h"

struct Context;
struct EditorState;

enum class EditorMouseKind { Down, Move, Up };

// button: for Down and Up the button pressed or released (1 left, 2 right); for Move the
// bits of the buttons held. True when the editor took the event (only in Editing; a press
// only on the palette or over the board).
bool EditorMouseEvent(Context& ctx, EditorMouseKind kind, int button, bool shift, int x, int y);

// The editor's tools as the pointer's shape and marker need them.
EditorPointerInputs EditorPointerInputsOf(const EditorState& editor);
