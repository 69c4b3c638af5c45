// Recipes for the game's eight sound effects. Each returns the raw mix;
// mastering (levels, fades) happens afterwards for all of them alike.
#pragma once

#include "samples.h"

namespace quillaby::soundgen {

// Short mechanical sounds (effects_noises.cpp).
Samples MakeClick();   // a gate line opening
Samples MakePop();
Samples MakePush();    // a heavy block shoved one cell
Samples MakeSplash();  // something falling into water

// Little tunes (effects_tunes.cpp).
Samples MakeWin();    // level complete: rising fanfare
Samples MakeLose();   // a life lost: falling phrase
Samples MakeOver();   // game over: longer, sadder fall
Samples MakeBonus();  // bonus star: cheerful jingle

}  // namespace quillaby::soundgen
