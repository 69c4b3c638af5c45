#pragma once
// Everything about the game in progress that is not on the board.

#include <array>
#include <cstdint>
#include <string>

// An arrow in a normal level (cells), a falling object in a bonus level or on the final
// screen (pixels). Code 0 marks a free slot.
struct FlyingSlot {
    std::int16_t X = 0, Y = 0, Code = 0, W = 0, H = 0;
};

inline constexpr int kFlyingSlotCount = 12;

struct GameState {
    std::int32_t Score = 0;
    std::int16_t Lives = 3;
    std::int16_t TimeLeft = -1;            // quarter seconds of level time; negative: no limit
    std::int32_t LevelScoreAtStart = 0;
    std::int16_t LevelLivesAtStart = 3;
    std::int32_t LevelTicks = 0;
    bool SkipDeclined = false;
    std::uint8_t KeysHeld = 0;             // bit c: the key of colour c was taken
    bool BonusAwarded = false;
    bool InBonusLevel = false;
    bool Testing = false;
    std::int16_t BonusCatch = 0;
    std::int16_t PlayerX = -1, PlayerY = -1;
    std::int16_t CatcherMove = 0;
    std::int16_t StartX = -1, StartY = -1;
    std::array<std::int16_t, 4> ApeCounts{};   // apes holding 0, 1, 2, 3 bananas
    std::int16_t PlayerDown = 0;
    std::int16_t AttackerX = -1, AttackerY = -1;
    std::int16_t AttackDirection = 0;
    std::int16_t FeedCooldown = 0;
    std::int16_t StartGrace = 0;
    std::int16_t Tick = 60;
    std::string TypedKeys;
    std::int32_t CheatFlags = 0;
    std::array<FlyingSlot, kFlyingSlotCount> FlyingSlots{};
    std::int16_t BonusSpacing = 0;
};
