// Any request on its own, of whatever kind, counts as a request: the shell carries requests
// out while there are any, so one that did not count would wait for a later step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/world_requests.h"

namespace {

struct LoneRequest {
    const char* name;
    std::function<void(WorldRequests&)> ask;
};

const std::vector<LoneRequest> kLoneRequests = {
    {"Sounds", [](WorldRequests& r) { r.Sounds.push_back("Ping"); }},
    {"UpdateInterface", [](WorldRequests& r) { r.UpdateInterface = true; }},
    {"UpdateLevelList", [](WorldRequests& r) { r.UpdateLevelList = true; }},
    {"GroundChanged", [](WorldRequests& r) { r.GroundChanged = true; }},
    {"LayoutView", [](WorldRequests& r) { r.LayoutView = true; }},
    {"LayoutBringsPlayer", [](WorldRequests& r) { r.LayoutBringsPlayer = true; }},
    {"FinalScreen", [](WorldRequests& r) { r.FinalScreen = true; }},
    {"KeepPlayerInView", [](WorldRequests& r) { r.KeepPlayerInView = true; }},
    {"DrawInfoBar", [](WorldRequests& r) { r.DrawInfoBar = true; }},
    {"RedrawView", [](WorldRequests& r) { r.RedrawView = true; }},
    {"PresentView", [](WorldRequests& r) { r.PresentView = true; }},
    {"Minimise", [](WorldRequests& r) { r.Minimise = true; }},
    {"ShowPopUpMenu", [](WorldRequests& r) { r.ShowPopUpMenu = true; }},
    {"BackToEditor", [](WorldRequests& r) { r.BackToEditor = true; }},
    {"Question", [](WorldRequests& r) { r.Question = WorldQuestion::AskLevelNumber; }},
    {"HighScore", [](WorldRequests& r) { r.HighScore = 0; }},   // a score of 0 is still a score
    {"Played.StepAction", [](WorldRequests& r) { r.Played.StepAction = 0; }},
    {"Played.Typed", [](WorldRequests& r) { r.Played.Typed = "x"; }},
    {"Played.ChosenCell", [](WorldRequests& r) { r.Played.ChosenCell = std::pair{0, 0}; }},
};

}  // namespace

TEST(WorldRequests, AnEmptyRecordAsksNothing) {
    EXPECT_FALSE(WorldRequests{}.Any());
    EXPECT_FALSE(PlayedInput{}.Any());
}

TEST(WorldRequests, EveryRequestOnItsOwnCounts) {
    for (const LoneRequest& request : kLoneRequests) {
        WorldRequests r;
        request.ask(r);
        EXPECT_TRUE(r.Any()) << request.name;
    }
}
