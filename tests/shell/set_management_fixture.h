#pragma once
// A set of small levels in a scratch folder, edited headless, with the window's part
// played by a host that records the level-list refreshes and answers the set dialogs.

#include <gtest/gtest.h>

#include <functional>

#include "levels/level_set.h"
#include "shell/set_management.h"
#include "shell/world_driver.h"
#include "temp_folder.h"
#include "test_context.h"

struct ScriptedHost : Frontend {
    std::function<bool(LoadSaveDialog&)> dialog;   // nothing: the dialog is cancelled
    int levelLists = 0;
    std::vector<std::string> dialogCaptions;
    void UpdateLevelList() override { ++levelLists; }
    bool ShowSetDialog(LoadSaveDialog& d) override {
        dialogCaptions.push_back(d.Caption());
        if (!d.Open() || !dialog) return false;
        return dialog(d);
    }
};

// A dialog answer: the name typed, then OK.
inline std::function<bool(LoadSaveDialog&)> TypeName(const std::string& name) {
    return [name](LoadSaveDialog& d) {
        d.SetNameText(name);
        const LoadSaveStep step = d.Ok();
        return step.Close && step.Result;
    };
}

// A valid level named as given: a player, an ape and its banana.
inline LevelText NamedLevel(const std::string& name) {
    LevelRecord record;
    record.Name = name;
    record.Width = 4;
    record.Height = 4;
    record.Map = "@a`1" "```." "...." "....";
    return LevelToText(record);
}

// Gives a new level (player top-left) the ape and banana it needs to be stored.
inline void AddApe(LevelRecord& level) {
    level.Map[1] = 'a';
    level.Map[3] = '1';
}

// A set file's (or the clipboard's) text holding levels of these names.
inline std::string SetTextOf(std::initializer_list<std::string> names) {
    LevelSet set;
    for (const std::string& name : names) set.Levels.push_back(NamedLevel(name));
    return LevelSetText(set, false, 1, static_cast<int>(set.Levels.size()));
}

class SetManagementTest : public ::testing::Test {
protected:
    SetManagementTest() {
        ctx.host = &host;
        ctx.Headless = true;
        ctx.Set.StandardSetPath = folder.File("Default.qby");
        ctx.SetFiles.UserSetsFolder = folder.File("levels");
        ctx.SetFiles.RecoveryFolder = folder.File("state");
    }

    // A saved set of levels "L1".."Ln" in the editor at the given level.
    void EditSet(int count, int current = 1) {
        ctx.Set.Levels.clear();
        for (int i = 1; i <= count; ++i) ctx.Set.Levels.push_back(NamedLevel("L" + std::to_string(i)));
        ctx.Set.SetPath = folder.File("Mine.qby");
        ctx.Set.Loaded = true;
        ctx.Set.CurrentLevel = static_cast<std::int16_t>(current);
        ASSERT_TRUE(WriteSetFile(ctx, ctx.Set.SetPath));
        ctx.Editor.History.Clear(true);
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, current));
        ASSERT_EQ(ctx.Mode, GameMode::Editing);
    }

    // The levels' names in order, the current one as the record has it.
    std::string Names() const {
        std::string names;
        for (std::size_t i = 0; i < ctx.Set.Levels.size(); ++i) {
            const bool current = static_cast<int>(i) + 1 == ctx.Set.CurrentLevel;
            names += (names.empty() ? "" : " ") +
                     (current ? "*" + ctx.Level.Name : ReadFieldFromText(ctx.Set.Levels[i], "name", 40));
        }
        return names;
    }

    TempFolder folder;
    TestContext t;
    Context& ctx = t.ctx;
    ScriptedHost host;
};
