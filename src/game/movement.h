#pragma once
// Every change of place on the board: walking, pushing, being carried by force arrows,
// arrows flying, jumps; and the gates the player opens on the way.

struct GameWorld;

// Flags of a move.
inline constexpr int Animate = 1;    // pose and direction are updated; the player may push
inline constexpr int Bounce = 2;     // a blocked mover turns back
inline constexpr int TestOnly = 4;   // everything is tested, nothing changes

// Directions beyond 1..4 that a move accepts.
inline constexpr int kOwnDirection = 5;   // the mover's state is its direction
inline constexpr int kJump = 6;           // to the cell passed in destX, destY

// 1 ↔ 2, 3 ↔ 4; 0 for anything else.
int Opposite(int direction);

// Moves the board object anchored at (x, y) (slot −1) or flying slot `slot` one cell in
// `direction`, or jumps it to (destX, destY). destX, destY return the destination. True
// when direction is 0 or the mover changed place.
bool MoveObject(GameWorld& world, int x, int y, int direction, int flags, int& destX, int& destY, int slot = -1);
// The same for a board object when the destination is not needed.
bool MoveObject(GameWorld& world, int x, int y, int direction, int flags);

// Moves the object at (x, y) of footprint w × h by the force arrows under it; true when
// the arrows exert a net force, whether or not the object could move.
bool ApplyForce(GameWorld& world, int x, int y, int w, int h);

// Whether the player may pass the gate at (x, y) moving in `direction`; unless `test`,
// the gate and the rest of its line are opened.
bool OpenGate(GameWorld& world, int x, int y, int direction, bool test, bool horizontal);
