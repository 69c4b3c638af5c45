#pragma once
// Undo and redo over whole snapshots of what is edited. Each step keeps the state from
// before it and a short name for the menu ("Undo rectangle"); the oldest steps go once
// the history is full. A mark remembers which state was last saved, so undoing back to
// it can tell the caller that nothing is changed any more.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include "platform/ui_text.h"

inline constexpr std::size_t kUndoSteps = 200;

template <typename Snapshot>
class UndoHistory {
public:
    // Forgets every step; the state now edited counts as saved when savedNow is set.
    void Clear(bool savedNow = true) {
        undo_.clear();
        redo_.clear();
        current_ = ++lastId_;
        saved_ = savedNow ? current_ : kNever;
    }

    // One finished step: `before` is the state it started from. Redo is no longer possible.
    void Record(std::string name, Snapshot before) {
        undo_.push_back({std::move(name), std::move(before), current_});
        if (undo_.size() > kUndoSteps) undo_.pop_front();
        redo_.clear();
        current_ = ++lastId_;
    }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoCount() const { return undo_.size(); }
    // The name of the step that Undo (Redo) would take back (put back); "" when none.
    std::string UndoName() const { return undo_.empty() ? "" : undo_.back().name; }
    std::string RedoName() const { return redo_.empty() ? "" : redo_.back().name; }

    // Takes the last step back: `now` (the state edited) goes to the redo list and the
    // state before the step is returned. Nothing when there is no step.
    std::optional<Snapshot> Undo(Snapshot now) { return Move(undo_, redo_, std::move(now)); }
    std::optional<Snapshot> Redo(Snapshot now) { return Move(redo_, undo_, std::move(now)); }

    // The state edited now is the one on disk.
    void MarkSaved() { saved_ = current_; }
    bool AtSavedState() const { return current_ == saved_; }

private:
    static constexpr unsigned long long kNever = 0;
    struct Step {
        std::string name;
        Snapshot state;
        unsigned long long id;   // which state this snapshot is, for the saved mark
    };

    std::optional<Snapshot> Move(std::deque<Step>& from, std::deque<Step>& to, Snapshot now) {
        if (from.empty()) return std::nullopt;
        Step step = std::move(from.back());
        from.pop_back();
        to.push_back({step.name, std::move(now), current_});
        current_ = step.id;
        return std::move(step.state);
    }

    std::deque<Step> undo_;
    std::deque<Step> redo_;
    unsigned long long lastId_ = 1;
    unsigned long long current_ = 1;
    unsigned long long saved_ = 1;
};

// The menu captions for a step's name (marked English): "&Undo rectangle", or "&Undo" when
// there is nothing to take back.
inline std::string UndoCaptionFor(const std::string& name) {
    return name.empty() ? Ui::Tr("&Undo") : Ui::Format(Ui::Tr("&Undo %1"), {Ui::Tr(name)});
}
inline std::string RedoCaptionFor(const std::string& name) {
    return name.empty() ? Ui::Tr("&Redo") : Ui::Format(Ui::Tr("&Redo %1"), {Ui::Tr(name)});
}
template <typename Snapshot>
std::string UndoCaption(const UndoHistory<Snapshot>& history) {
    return UndoCaptionFor(history.UndoName());
}
template <typename Snapshot>
std::string RedoCaption(const UndoHistory<Snapshot>& history) {
    return RedoCaptionFor(history.RedoName());
}
