/*
 * Runs the command-line edit command: it reads the arguments and a `;`-separated list of
 * operations, loads the level set and enters one level for editing. Each operation is then
 * replayed in order on a Session as editor mouse gestures, a flip, a resize dialog or undo/redo,
 * updating the set's Modified flag. The first refused operation stops the command before anything
 * is stored. On success the edited level is stored, its text is printed to stdout and the set is
 * saved if `-o` was given. Messages gathered by RecordingServices go to stderr when a step fails;
 * usage errors exit with 2, failed reads, stores or saves with 1, and success with 0.
 */
#include "edit_command.h"

#include <iostream>

#include "game/level_start.h"
#include "shell/editor_dialogs.h"
#include "levels/map_editor.h"
#include "levels/reshape.h"
#include "platform/memory_settings_storage.h"
#include "shell/context.h"
#include "shell/current_level.h"
#include "shell/world_driver.h"
#include "replay.h"
#include "platform/text_utils.h"

namespace {

// Printed after every usage error.
constexpr const char* kEditUsage =
    "usage: quillaby-cli edit SET.qby LEVEL --ops OPS [-o OUT.qby]\n"
    "       OPS: select C; add X,Y; remove X,Y; rect X1,Y1 X2,Y2; rect-remove X1,Y1 X2,Y2;\n"
    "            flip h; flip v; resize LEFT,TOP,WIDTH,HEIGHT; undo; redo\n";

// A whole number written plainly: an optional minus sign and digits.
bool ReadInteger(const std::string& text, int& value) {
    // Capping the text at six characters keeps `stoi` within int range (at most "999999" or
    // "-99999"), so "1234567" is refused rather than parsed.
    if (text.empty() || text.size() > 6) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    // A lone "-" has no digits and is refused.
    if (i == text.size()) return false;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return false;
    value = std::stoi(text);
    return true;
}

// "N,N,..." with exactly `count` numbers, blanks around each allowed.
bool ReadNumbers(const std::string& text, std::size_t count, std::vector<int>& numbers) {
    numbers.clear();
    std::size_t start = 0;
    // The loop runs once past the last comma so the final field is read. "3, 4" gives {3, 4},
    // while "3," leaves an empty last field and is refused.
    while (start <= text.size()) {
        // A missing comma is clamped to the end so the last field runs to the end of the text.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        int value = 0;
        if (!ReadInteger(TrimBlanks(text.substr(start, comma - start)), value)) return false;
        numbers.push_back(value);
        start = comma + 1;
    }
    return numbers.size() == count;
}

std::optional<EditOperation> ParseOne(const std::string& text) {
    EditOperation op;
    op.text = text;
    const std::size_t blank = text.find_first_of(" \t");
    const std::string word = text.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : TrimBlanks(text.substr(blank));
    std::vector<int> n;
    if (word == "select") {
        // Takes exactly one character, which must appear in kMapAlphabet.
        if (rest.size() != 1 || kMapAlphabet.find(rest[0]) == std::string_view::npos) return std::nullopt;
        op.kind = EditOperation::Kind::Select;
        op.block = rest[0];
    } else if (word == "add" || word == "remove") {
        if (!ReadNumbers(rest, 2, n)) return std::nullopt;
        op.kind = word == "add" ? EditOperation::Kind::Add : EditOperation::Kind::Remove;
        op.x1 = n[0];
        op.y1 = n[1];
    } else if (word == "rect" || word == "rect-remove") {
        // The first corner ends at the first blank, so it must contain no blanks: "1,2 3,4" works
        // but "1, 2 3,4" is refused.
        const std::size_t gap = rest.find_first_of(" \t");
        std::vector<int> second;
        if (gap == std::string::npos || !ReadNumbers(rest.substr(0, gap), 2, n) ||
            !ReadNumbers(TrimBlanks(rest.substr(gap)), 2, second))
            return std::nullopt;
        op.kind = word == "rect" ? EditOperation::Kind::Rect : EditOperation::Kind::RectRemove;
        op.x1 = n[0];
        op.y1 = n[1];
        op.x2 = second[0];
        op.y2 = second[1];
    } else if (word == "flip") {
        if (rest != "h" && rest != "v") return std::nullopt;
        op.kind = EditOperation::Kind::Flip;
        op.horizontally = rest == "h";
    } else if (word == "resize") {
        if (!ReadNumbers(rest, 4, n)) return std::nullopt;
        op.kind = EditOperation::Kind::Resize;
        op.left = n[0];
        op.top = n[1];
        op.width = n[2];
        op.height = n[3];
    } else if ((word == "undo" || word == "redo") && rest.empty()) {
        op.kind = word == "undo" ? EditOperation::Kind::Undo : EditOperation::Kind::Redo;
    } else {
        return std::nullopt;
    }
    return op;
}

// `ctx` is built from `services` and `storage`, which are declared before it and so are
// constructed first.
struct Session {
    RecordingServices services;
    MemorySettingsStorage storage;
    Context ctx{services, storage};
    EditorState editor;
};

bool InsideLevel(const LevelRecord& level, int x, int y) {
    return x >= 0 && y >= 0 && x < level.Width && y < level.Height;
}

// Runs one operation; "" when done, else why it cannot be done.
std::string Apply(Session& s, const EditOperation& op) {
    Context& ctx = s.ctx;
    LevelRecord& level = ctx.Level;
    auto pointer = [](int x, int y) { return EditorPointer{0, true, x, y}; };
    // Gestures only ever set Modified, never clear it.
    auto note = [&](const EditorUpdate& update) { ctx.Set.Modified = ctx.Set.Modified || update.SetModified; };
    using Kind = EditOperation::Kind;
    switch (op.kind) {
        case Kind::Select:
            SelectPaletteItem(s.editor, PaletteItemOf(op.block));
            return "";
        case Kind::Add:
        case Kind::Remove: {
            if (!InsideLevel(level, op.x1, op.y1)) return "the cell is outside the level";
            const int button = op.kind == Kind::Add ? kEditLeftButton : kEditRightButton;
            // Adding or removing is a press and release on the same cell, with the left or right
            // button. The final flag is false here and true for rectangles.
            note(EditorMouseDown(s.editor, level, ctx.board, pointer(op.x1, op.y1), button, false));
            note(EditorMouseUp(s.editor, level, ctx.board, pointer(op.x1, op.y1), button, false));
            return "";
        }
        case Kind::Rect:
        case Kind::RectRemove: {
            if (!InsideLevel(level, op.x1, op.y1) || !InsideLevel(level, op.x2, op.y2))
                return "a cell is outside the level";
            const int button = op.kind == Kind::Rect ? kEditLeftButton : kEditRightButton;
            // A rectangle is a press on the first corner, a move to the second and a release
            // there.
            note(EditorMouseDown(s.editor, level, ctx.board, pointer(op.x1, op.y1), button, true));
            note(EditorMouseMove(s.editor, level, ctx.board, pointer(op.x2, op.y2), button, true));
            note(EditorMouseUp(s.editor, level, ctx.board, pointer(op.x2, op.y2), button, true));
            return "";
        }
        case Kind::Flip:
            if (EditorFlip(s.editor, level, ctx.board, op.horizontally)) ctx.Set.Modified = true;
            return "";
        case Kind::Resize: {
            if (op.width < 4 || op.width > 40 || op.height < 4 || op.height > 40)
                return "the width and height must be 4 to 40";
            // With a level 20 wide, `left` may run from -39 to 19.
            if (op.left < -39 || op.left >= level.Width || op.top < -39 || op.top >= level.Height)
                return "the area must start from -39 up to the level's last column and row";
            // The area must overlap the level: `left` -10 with width 10 ends before column 0 and
            // is refused.
            if (op.left + op.width < 1 || op.top + op.height < 1) return "the area must cover part of the level";
            // The resize goes through the dialog with its boxes filled as text, as if typed.
            ResizeDialog dialog = OpenResizeDialog(level);
            dialog.Boxes = {std::to_string(op.left), std::to_string(op.top), std::to_string(op.width),
                            std::to_string(op.height)};
            // Any message past this count came from the resize itself.
            const std::size_t shown = s.services.messages.size();
            if (EditorApplyResize(s.editor, dialog, s.services, level, ctx.board) == ResizeOutcome::Resized)
                ctx.Set.Modified = true;
            s.services.messages.resize(shown);   // the loss question, answered Yes
            return "";
        }
        case Kind::Undo:
        case Kind::Redo: {
            const bool undo = op.kind == Kind::Undo;
            const EditorHistoryUpdate update =
                undo ? EditorUndo(s.editor, level, ctx.board) : EditorRedo(s.editor, level, ctx.board);
            if (!update.Done) return undo ? "there is nothing to undo" : "there is nothing to redo";
            // Reaching the saved state by undo or redo clears Modified again.
            ctx.Set.Modified = !update.BackAtSave;
            return "";
        }
    }
    // Reached only for a kind the switch does not list.
    return "";
}

void PrintMessages(const RecordingServices& services) {
    for (const auto& message : services.messages) std::cerr << message << "\n";
}

// Usage errors exit with status 2 and show the usage text.
int UsageError(const std::string& message) {
    std::cerr << "quillaby-cli: " << message << "\n" << kEditUsage;
    return 2;
}

}  // namespace

std::optional<std::vector<EditOperation>> ParseEditOperations(const std::string& text, std::string* error) {
    std::vector<EditOperation> operations;
    std::size_t start = 0;
    // Empty pieces are skipped, so "undo;;redo;" gives two operations and an empty string gives
    // none.
    while (start <= text.size()) {
        const std::size_t semicolon = std::min(text.find(';', start), text.size());
        const std::string one = TrimBlanks(text.substr(start, semicolon - start));
        start = semicolon + 1;
        if (one.empty()) continue;
        auto op = ParseOne(one);
        if (!op) {
            if (error) *error = "bad operation \"" + one + "\"";
            return std::nullopt;
        }
        operations.push_back(*op);
    }
    return operations;
}

int RunEditCommand(const std::vector<std::string>& args) {
    std::string setPath, levelText, opsText, outPath;
    bool haveOps = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Each option takes the next argument; if one is repeated, the last value wins.
        if (args[i] == "--ops" || args[i] == "-o") {
            if (i + 1 >= args.size()) return UsageError(args[i] + " needs a value");
            if (args[i] == "--ops") {
                opsText = args[++i];
                haveOps = true;
            } else {
                outPath = args[++i];
            }
        } else if (!args[i].empty() && args[i][0] == '-' && args[i].size() > 1) {
            return UsageError("unknown option " + args[i]);
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2 || !haveOps) return UsageError("edit needs a set, a level and --ops");
    setPath = positional[0];
    int levelNumber = 0;
    // Only the lower bound is checked here; the upper bound needs the set, which is read below.
    if (!ReadInteger(positional[1], levelNumber) || levelNumber < 1) return UsageError("bad level " + positional[1]);
    std::string error;
    const auto operations = ParseEditOperations(opsText, &error);
    if (!operations) return UsageError(error);

    Session s;
    Context& ctx = s.ctx;
    if (!ReadLevelSet(ctx.Set, ctx.services, setPath)) {
        PrintMessages(s.services);
        return 1;
    }
    const int count = static_cast<int>(ctx.Set.Levels.size());
    if (levelNumber > count)
        return UsageError("the set has " + std::to_string(count) + " level" + (count == 1 ? "" : "s"));
    // Notices from reading (a later version, a file cut at the reader's limit) are told once
    // here, apart from the edit's own.
    PrintMessages(s.services);
    s.services.messages.clear();
    if (!EnterLevel(ctx, LevelStart::Edit, levelNumber)) {
        PrintMessages(s.services);
        return 1;
    }
    // Each run starts with fresh tools and an empty history.
    ResetEditorTools(s.editor);
    s.editor.History.Clear();

    for (const EditOperation& op : *operations) {
        const std::string refusal = Apply(s, op);
        // Stops at the first refusal, so nothing is stored or saved.
        if (!refusal.empty()) return UsageError("bad operation \"" + op.text + "\": " + refusal);
    }

    // Messages from the operations are discarded, so only messages from storing are printed if it
    // fails.
    s.services.messages.clear();
    if (!StoreEditedLevel(ctx)) {
        PrintMessages(s.services);
        return 1;
    }
    // `CurrentLevel` is 1-based. The stored text is printed before saving, so it appears even if
    // the save then fails.
    std::cout << ctx.Set.Levels[static_cast<std::size_t>(ctx.Set.CurrentLevel - 1)];
    if (!outPath.empty() && !SaveLevelSet(ctx, outPath)) {
        PrintMessages(s.services);
        return 1;
    }
    return 0;
}
