#pragma once
// A solver search on a worker thread of its own, for the window: it starts when made, tells
// the states explored and the time so far while it runs, can be called off at any moment,
// and is called off and waited for when it goes. The window looks at it from its own timer;
// the search works on copies of its own and never touches the program's context.

#include <atomic>
#include <functional>
#include <thread>

#include "game/solver.h"
#include "shell/level_solver.h"

class SearchThread {
public:
    // The search gets the limits with the cancel flag and the progress report filled in.
    using Search = std::function<LevelSolution(const SolverLimits&)>;

    SearchThread(Search search, SolverLimits limits);
    ~SearchThread();   // calls the search off and waits for its thread
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;

    // Asks the search to stop; it ends at its next look at the flag (a few milliseconds).
    void Cancel() { cancel_.store(true); }
    bool Done() const { return done_.load(); }
    // The states explored and the seconds spent, as last reported (the final figures once Done()).
    SolverProgress Progress() const;
    // The result, once Done().
    const LevelSolution& Result() const { return result_; }

private:
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    std::atomic<std::size_t> states_{0};
    std::atomic<double> seconds_{0};
    LevelSolution result_;
    std::thread worker_;
};
