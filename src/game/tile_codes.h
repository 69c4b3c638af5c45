#pragma once
// Tile codes of the floor-item and object layers: kind × 5 + state. A state that is a
// direction uses the directions below.

#include <cstdint>

enum Direction : int { DirNone = 0, DirLeft = 1, DirRight = 2, DirUp = 3, DirDown = 4 };

constexpr int KindOf(int code) { return code / 5; }
constexpr int StateOf(int code) { return code % 5; }
constexpr int MakeCode(int kind, int state) { return kind * 5 + state; }

// Floor-item kinds (layer 1).
namespace item {
inline constexpr int BananaPile = 2;
inline constexpr int ForceArrow = 3;
inline constexpr int Key = 4;
inline constexpr int Hole = 5;
inline constexpr int HorizontalGate = 6;
inline constexpr int VerticalGate = 7;
inline constexpr int HorizontalLockedGate = 8;
inline constexpr int VerticalLockedGate = 9;
inline constexpr int Raft = 10;
inline constexpr int HintSign = 11;
inline constexpr int BonusStar = 12;
inline constexpr int Splash = 13;
inline constexpr int ExtraTime = 14;
inline constexpr int ExtraLife = 15;
inline constexpr int Starfish = 16;
inline constexpr int SunkenCage = 50;
}  // namespace item

// Object kinds (layer 2). The player's and the apes' kinds carry their pose and load.
namespace obj {
// The player's kinds: standing, walking and pushing empty-handed, the same three carrying a
// banana, and reaching for one (which holds it already).
inline constexpr int PlayerStanding = 2;
inline constexpr int PlayerWalking = 3;
inline constexpr int PlayerPushing = 4;
inline constexpr int PlayerStandingCarrying = 5;
inline constexpr int PlayerWalkingCarrying = 6;
inline constexpr int PlayerPushingCarrying = 7;
inline constexpr int PlayerReaching = 8;
inline constexpr int PlayerFirst = PlayerStanding;
inline constexpr int PlayerLast = PlayerReaching;
inline constexpr int ApeFirst = 9;      // bananas held = (kind − 9) mod 4
inline constexpr int ApeLast = 20;
inline constexpr int Tortoise = 21;
inline constexpr int Rodent = 22;
inline constexpr int Boulder = 23;
inline constexpr int Rock = 24;
inline constexpr int Ball = 25;
inline constexpr int Hunter = 26;
inline constexpr int Arrow = 27;
inline constexpr int SpentArrow = 28;
inline constexpr int Ghost = 29;
inline constexpr int Crocodile = 30;
inline constexpr int Snake = 31;
inline constexpr int Rabbit = 32;
inline constexpr int Bee = 33;
inline constexpr int Scorpion = 34;
inline constexpr int Cage = 50;
}  // namespace obj

constexpr bool IsPlayerKind(int kind) { return kind >= obj::PlayerFirst && kind <= obj::PlayerLast; }
constexpr bool PlayerCarries(int kind) { return kind >= obj::PlayerStandingCarrying && kind <= obj::PlayerReaching; }
// The standing kind with the same load: what walking, pushing and reaching come back to.
constexpr int PlayerStandingKind(int kind) {
    return PlayerCarries(kind) ? obj::PlayerStandingCarrying : obj::PlayerStanding;
}
constexpr bool IsApeKind(int kind) { return kind >= obj::ApeFirst && kind <= obj::ApeLast; }

// Terrain types (high nibble of layer 0).
namespace terrain {
inline constexpr int Floor = 0;
inline constexpr int Lake = 1;
inline constexpr int Wall = 2;
inline constexpr int BushFirst = 3;   // 3, 4, 5: the three looks of a bush
inline constexpr int BushLast = 5;
inline constexpr int Fence = 6;
}  // namespace terrain

// Fence run bits (low nibble of a fence's terrain byte).
inline constexpr int kRunLeft = 1, kRunRight = 2, kRunUp = 4, kRunDown = 8;
