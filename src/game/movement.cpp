#include "game/movement.h"

#include "shell/context.h"

int Opposite(int direction) {
    switch (direction) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 4;
        case 4: return 3;
        default: return 0;
    }
}

bool MoveObject(Context&, int, int, int direction, int, int&, int&, int) { return direction == 0; }

bool MoveObject(Context& ctx, int x, int y, int direction, int flags) {
    int destX = 0, destY = 0;
    return MoveObject(ctx, x, y, direction, flags, destX, destY, -1);
}

bool ApplyForce(Context&, int, int, int, int) { return false; }

bool OpenGate(Context&, int, int, int, bool, bool) { return false; }
