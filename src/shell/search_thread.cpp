/*
 * Starts the search on its own thread as soon as it is built, with the cancel flag and progress
 * reports wired to atomics that the window reads while the search runs.
 */
#include "shell/search_thread.h"

#include <utility>

SearchThread::SearchThread(Search search, SolverLimits limits) {
    limits.cancel = &cancel_;
    limits.progress = [this](const SolverProgress& progress) {
        states_.store(progress.states);
        seconds_.store(progress.seconds);
    };
    worker_ = std::thread([this, search = std::move(search), limits = std::move(limits)] {
        result_ = search(limits);
        states_.store(result_.outcome.states);
        seconds_.store(result_.outcome.seconds);
        // Set last, after the result and the final figures, so a reader that sees Done() can read
        // Result() and Progress() whole.
        done_.store(true);
    });
}

SearchThread::~SearchThread() {
    cancel_.store(true);
    if (worker_.joinable()) worker_.join();
}

SolverProgress SearchThread::Progress() const { return {states_.load(), seconds_.load()}; }
