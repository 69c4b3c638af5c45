#pragma once
// Everything about the game in progress that is not on the board.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// An arrow in a normal level (cells), a falling object in a bonus level or on the final
// screen (pixels). Code 0 marks a free slot.
struct FlyingSlot {
    std::int16_t X = 0, Y = 0, Code = 0, W = 0, H = 0;
    bool operator==(const FlyingSlot&) const = default;
};

inline constexpr int kFlyingSlotCount = 12;

// The last characters typed, for matching the code words, held in place rather than on the
// heap so that the play state copies as plain bytes. Places past the text stay 0, so that
// equal texts compare equal.
struct TypedKeysText {
    static constexpr std::size_t kCapacity = 21;   // the newest character and the 20 before it

    std::array<char, kCapacity> Chars{};
    std::uint8_t Length = 0;

    std::string_view View() const { return {Chars.data(), Length}; }
    std::size_t size() const { return Length; }
    void clear() { *this = TypedKeysText{}; }
    // Appends a character, dropping the oldest when the text is full.
    void Push(char c) {
        if (Length == kCapacity) {
            for (std::size_t i = 1; i < kCapacity; ++i) Chars[i - 1] = Chars[i];
            --Length;
        }
        Chars[Length++] = c;
    }
    bool operator==(const TypedKeysText&) const = default;
    bool operator==(std::string_view text) const { return View() == text; }
};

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
    TypedKeysText TypedKeys;
    std::int32_t CheatFlags = 0;
    std::array<FlyingSlot, kFlyingSlotCount> FlyingSlots{};
    std::int16_t BonusSpacing = 0;
    // An aid (rewinding, a hint) was used in this game: it is marked as such and its score
    // enters no high-score table. Cleared by a new game or a test, kept by everything else,
    // rewinding included.
    bool Aided = false;
    // One level played alone, from the levels window: a failed level is played again with its
    // lives back, a won one starts again from its introduction, and nothing it scores enters
    // the high-score table. Kept by a restart, cleared by every other start.
    bool Practice = false;
    bool operator==(const GameState&) const = default;
};
