#pragma once
// quillaby-cli render: the view of a level, after some actions, drawn by the game's own
// display code into a PNG file.

// The arguments after "render". Returns the process exit code.
int RunRenderCommand(int argc, char** argv);
