/*
 * Keeps a copy of an edited set with unsaved changes on disk and offers it back at start-up.
 * KeepRecoveryCopy, called with the time, writes the info file and then the set copy once a
 * changed text has waited out the delay. It removes both once nothing is unsaved. RecoveryState in
 * the context holds the last text written and when the change began waiting. OfferRecoveryCopy
 * reads both files back, installs the set as modified and enters the editor, or moves an
 * unreadable copy aside.
 */
#include "shell/recovery_copy.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "levels/level_set.h"
#include "platform/file_system.h"
#include "shell/context.h"
#include "platform/file_utils.h"
#include "shell/set_files.h"
#include "shell/world_driver.h"
#include "platform/ui_text.h"

namespace {

constexpr const char* kCrLf = "\r\n";

std::string SetCopyPath(const Context& ctx) { return JoinPath(ctx.SetFiles.RecoveryFolder, kRecoverySetFile); }
std::string InfoPath(const Context& ctx) { return JoinPath(ctx.SetFiles.RecoveryFolder, kRecoveryInfoFile); }

// Only editing or testing a loaded, modified set counts; a modified set during ordinary play keeps
// no copy.
bool SomethingUnsaved(const Context& ctx) {
    return ctx.Set.Loaded && ctx.Set.Modified && (ctx.Mode == GameMode::Editing || ctx.Game.Testing);
}

// The set as a save would write it, with the edited level as it stands (unchecked: the
// copy keeps what is there, even a level that could not be stored yet).
std::string CopyText(const Context& ctx) {
    // The set is copied so that the edited level can be put into it without changing the loaded
    // set.
    LevelSet set = ctx.Set;
    const LevelRecord& level = ctx.Game.Testing && ctx.Editor.LevelUnderTest ? *ctx.Editor.LevelUnderTest : ctx.Level;
    const int current = set.CurrentLevel;
    if (ctx.Mode == GameMode::Editing && current >= 1 && current <= static_cast<int>(set.Levels.size()))
        set.Levels[static_cast<std::size_t>(current - 1)] = LevelToText(level);
    return LevelSetText(set, true, 1, static_cast<int>(set.Levels.size()));
}

// A copy that cannot be restored is moved aside under a name no start looks for, so that
// it is offered once and still there for the curious; the message names both files.
void SetCopyAside(Context& ctx, const std::string& reason) {
    const std::string copyPath = SetCopyPath(ctx);
    const std::string asidePath = copyPath + kRecoveryAsideSuffix;
    std::string text =
        Ui::Format(Ui::Tr("The recovery copy %1 could not be restored."), {copyPath}) + kCrLf + reason;
    // When the rename fails, the copy is deleted instead, so it is not offered again. The info
    // file goes either way, and the state is reset.
    if (std::rename(copyPath.c_str(), asidePath.c_str()) == 0)
        text += std::string(kCrLf) + kCrLf + Ui::Format(Ui::Tr("It has been kept as %1."), {asidePath});
    else
        std::remove(copyPath.c_str());
    std::remove(InfoPath(ctx).c_str());
    ctx.Recovery = RecoveryState{};
    Inform(ctx.services, text, MessageIcon::Warning);
}

}  // namespace

void KeepRecoveryCopy(Context& ctx, long long nowMs) {
    RecoveryState& state = ctx.Recovery;
    if (ctx.SetFiles.RecoveryFolder.empty()) return;
    if (!SomethingUnsaved(ctx)) {
        if (state.Written) RemoveRecoveryCopy(ctx);
        state.PendingSince.reset();
        return;
    }
    std::string text = CopyText(ctx);
    // An unchanged text clears the pending time, so a later change starts a fresh wait.
    if (state.Written && text == state.LastText) {
        state.PendingSince.reset();
        return;
    }
    // The wait counts from the first change not yet written. With changes at 0, 500 and 1500 ms,
    // the write happens at the first call from 2000 ms on, not 2000 ms after the last change.
    if (!state.PendingSince) state.PendingSince = nowMs;
    if (nowMs - *state.PendingSince < kRecoveryDelayMs) return;
    // A folder that cannot be made leaves PendingSince set, so the write is tried again at the
    // next call.
    if (!MakeFolder(ctx.SetFiles.RecoveryFolder)) return;
    const std::string info = ctx.Set.SetPath + "\n" + std::to_string(ctx.Set.CurrentLevel) + "\n";
    std::string error;
    // If either write fails, Written and LastText stay as they were. Because the wait is cleared,
    // the next call starts a new delay before trying again.
    if (ReplaceFileContent(InfoPath(ctx), info, &error) && ReplaceFileContent(SetCopyPath(ctx), text, &error)) {
        state.Written = true;
        state.LastText = std::move(text);
    }
    state.PendingSince.reset();
}

void RemoveRecoveryCopy(Context& ctx) {
    RecoveryState& state = ctx.Recovery;
    state = RecoveryState{};
    if (ctx.SetFiles.RecoveryFolder.empty()) return;
    std::remove(SetCopyPath(ctx).c_str());
    std::remove(InfoPath(ctx).c_str());
}

bool RecoveryCopyExists(const Context& ctx) {
    return !ctx.SetFiles.RecoveryFolder.empty() && FileExists(SetCopyPath(ctx));
}

bool OfferRecoveryCopy(Context& ctx) {
    if (!RecoveryCopyExists(ctx)) return false;
    if (ctx.services.ShowMessage(Ui::Tr(kRestoreQuestion), MessageIcon::Question, MessageButtons::YesNo, kProgramTitle) !=
        MessageAnswer::Yes) {
        RemoveRecoveryCopy(ctx);
        return false;
    }
    std::string setPath;
    int current = 1;
    // Without a readable info file, the set path stays empty and level 1 is used. A missing or
    // unparsable number gives atoi's 0, which the clamp below raises to 1.
    if (const auto info = ReadFilePrefix(InfoPath(ctx), 1 << 16, nullptr)) {
        const std::size_t end = info->find('\n');
        setPath = info->substr(0, end);
        if (end != std::string::npos) current = std::atoi(info->c_str() + end + 1);
    }
    // The copy is read quietly: what is wrong with it is told once, naming it.
    const std::string copyPath = SetCopyPath(ctx);
    std::string error;
    const std::optional<std::string> text = ReadFilePrefix(copyPath, kMaxSetFileChars, &error);
    ParsedLevels parsed = text ? ParseLevelSetText(*text, kMaxLevels) : ParsedLevels{};
    if (parsed.levels.empty()) {
        SetCopyAside(ctx, text ? Ui::Format(Ui::Tr("It does not contain any valid %1 levels."), {kProgramTitle}) : error);
        return false;
    }
    LevelSet restored;
    restored.StandardSetPath = ctx.Set.StandardSetPath;
    restored.Levels = std::move(parsed.levels);
    restored.Preamble = std::move(parsed.preamble);
    restored.SetPath = setPath;
    restored.Modified = true;
    restored.Loaded = true;
    ctx.Set = std::move(restored);
    // The editor's history and snapshot belonged to the replaced set, so they are dropped. The
    // file stamp is taken from the set's own path, or is none when that path is empty.
    ctx.Editor.History.Clear(false);
    ctx.Editor.LastSetSnapshot.reset();
    ctx.SetFiles.StampPath = setPath;
    ctx.SetFiles.Stamp = setPath.empty() ? std::nullopt : FileStamp(setPath);
    const int count = static_cast<int>(ctx.Set.Levels.size());
    return EnterLevel(ctx, LevelStart::Edit, std::clamp(current, 1, count));
}
