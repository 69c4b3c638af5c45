#pragma once
// quillaby-cli edit SET.qby LEVEL --ops OPS [-o OUT.qby]: edits one level of a set headless
// with the editor's own operations, stores it, prints its text as the set file holds it,
// and with -o writes the whole set there.

#include <optional>
#include <string>
#include <vector>

// One editing operation of the --ops list.
struct EditOperation {
    enum class Kind { Select, Add, Remove, Rect, RectRemove, Flip, Resize, Undo, Redo };
    Kind kind = Kind::Select;
    std::string text;            // the operation as written, for messages
    char block = '.';            // Select: the palette character
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // Add, Remove: x1, y1; Rect: both cells
    bool horizontally = true;    // Flip
    int left = 0, top = 0, width = 0, height = 0;   // Resize
};

// "select C; add X,Y; remove X,Y; rect X1,Y1 X2,Y2; rect-remove X1,Y1 X2,Y2; flip h; flip v;
// resize L,T,W,H; undo; redo", separated by ";" with blanks around them ignored. Nothing,
// with the bad operation named in *error, when one does not read.
std::optional<std::vector<EditOperation>> ParseEditOperations(const std::string& text, std::string* error);

// The command's arguments after "edit"; the exit status: 0 done, 1 the level or the set
// was refused, 2 a usage error.
int RunEditCommand(const std::vector<std::string>& args);
