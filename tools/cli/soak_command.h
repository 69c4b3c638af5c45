#pragma once
// quillaby-cli soak: random play over every level of the standard set and over random
// levels, checking the game's invariants after every step and that each game, played
// again from its seed and actions, ends in the same state.

// The arguments after "soak". Returns the process exit code.
int RunSoakCommand(int argc, char** argv);
