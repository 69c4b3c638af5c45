#pragma once
// Apes and bananas: counting and moving bananas between piles, the player and apes, the
// player's grab and drop, an ape's turn, and the test for fair shares.

struct GameWorld;

struct BananaHold {
    int count;      // bananas there now
    int capacity;   // how many it can hold; 0 when it takes part in no transfer
};

BananaHold BananaCount(const GameWorld& world, int x, int y, int layer);

// Moves as many bananas as the receiver has room for. direction is the side the
// receiver reaches to, 0 when it takes from its own cells.
bool TransferBananas(GameWorld& world, int fromX, int fromY, int fromLayer, int toX, int toY, int toLayer,
                     int direction);

// Rewrites a pile (layer 1), a player or an ape (layer 2) holding `count` for count + change.
void SetBananas(GameWorld& world, int x, int y, int layer, int count, int change, int direction);

// Action 5 grab, 6 drop, 10 grab only when already holding one (the controlled object);
// action 0 is an ape's turn in the board pass, `forced` when force arrows moved it.
void HandleBananas(GameWorld& world, int x, int y, int action, bool forced);

// The direction 1..4 with most bananas near the ape anchored at (x, y); 0 when none.
int BestBananaDirection(const GameWorld& world, int x, int y);

// Every ape holds the same number of bananas, and that number is 1, 2 or 3.
bool SharesEqual(const GameWorld& world);
