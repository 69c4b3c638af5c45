#pragma once
// The bits of CheatFlags, switched on and off by typed code words and read by the rules.

namespace cheat {
inline constexpr int AltPortrait = 1;     // "TULIPS"
inline constexpr int NoClipping = 2;      // "KESTREL"
inline constexpr int GoodBehaviour = 4;   // "ORCHID"
inline constexpr int Invincibility = 8;   // "MARBLEHAWK"
inline constexpr int ChooseControl = 16;  // "WALNUT"
inline constexpr int NoForce = 32;        // "LANTERN"
inline constexpr int RepelBeasts = 64;    // "GRANITE"
}  // namespace cheat
