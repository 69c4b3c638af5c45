#pragma once
// `quillaby-cli solve SET.qby LEVEL`: the shortest win of a level from its start on a seed,
// found by searching every move and wait, confirmed by replaying it as `play` does.

#include <string>
#include <vector>

// The command itself: arguments after "solve"; returns the exit code (0 won, 1 impossible or
// unknown, 2 misuse or an unreadable set).
int RunSolveCommand(const std::vector<std::string>& args);
