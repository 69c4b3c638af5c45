#pragma once
// The Options menu's sound switch and speed choice: each changes the option and writes
// it to the settings the moment it changes.

struct Context;

// mnuSound / mnuPopUpSound: sound on or off; a sound already playing goes on.
void ToggleSound(Context& ctx);

// mnuSpeed(index): false (and nothing written) when it is the speed already.
bool ChooseSpeed(Context& ctx, int speed);

// The game clock's interval for a speed setting: 600 ms for 0 down to 120 ms for 4.
int ClockInterval(int speed);
