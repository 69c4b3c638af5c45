// Where every picture lies on the two sprite sheets (colour and mask, 565 x 327).
// The game copies pieces out of these rectangles by fixed coordinates, so this
// table is the contract between the sheet generator, the game and the tests.
#pragma once

#include <array>
#include <string_view>

namespace spritegen {

// Sheet width in pixels, reached exactly by the rightmost rows: gate_horizontal at x 529 with w 36
// gives 529 + 36 = 565, and scorpion_left_1 at 533 with w 32 also ends at 565.
inline constexpr int kSheetWidth = 565;
// Sheet height in pixels, reached by the lowest rows: rodent_body_left_0 at y 307 with h 20 gives
// 327, as do the row-295 pictures with h 32.
inline constexpr int kSheetHeight = 327;

// Tells the generator how to obtain a rectangle's pixels; in the table every LR, UD and IN row
// names its source row in `of`, while P and RT rows leave it empty.
enum class Origin {
    // The painter is looked up in the PainterTable under the row's own name, e.g. "digit_0" or
    // "plant".
    Painted,          // drawn by its own painter
    // For example, ape_face_right_0 at x 139 mirrors ape_face_left_0 at x 112 with w 28, so 112 +
    // 28 - 1 = 139 and both use column 139.
    MirrorLeftRight,  // the left-right mirror image of `of`
    // Mirrors can chain: corner_bottom_right_own flips corner_top_right_own, which itself is the
    // left-right mirror of corner_top_left_own.
    MirrorUpDown,     // the upside-down mirror image of `of`
    // The rectangle lies within its source's: boulder_icon at (440,111) 36x36 starts 22 columns
    // into boulder at (418,111) 70x70 and ends at column 58 of 70; player_portrait shares
    // player_body_front's top-left corner.
    InsideOf,         // a part of the picture `of` (an icon cut out of a larger picture)
    // Only the four ground and scratch cells of row 259 use this origin.
    RunTime,          // left blank: the game writes it while running
};

// Says how a picture's mask relates to its colour pixels.
enum class Cover {
    // This is the default for any row that gives no cover, and most rows do not give one.
    Masked,  // transparent where the mask is white; sprite pixels are never pure black
    // Used by the textures, gates, fences, locks and gate arrows, which fill their whole
    // rectangle.
    Opaque,  // copied without its mask: every pixel belongs to the picture
    // Only the eight lake-corner rows of row 235 use this; their black is the kMaskOnly colour of
    // the painter header.
    Cutout,  // a lake-corner mask: black colour inside the mask on purpose (adds nothing)
};

// One named rectangle that sits at the same place on both sheets; aggregate initialisation lets a
// row leave out trailing fields, so {name, x, y, w, h} alone means a Painted, Masked picture with
// no source.
struct SpriteRect {
    // findSprite compares against this key, and the generator uses it to find the row's painter.
    std::string_view name;
    // Here x, y is the top-left pixel, measured from the sheet's top-left corner, and the
    // rectangle covers columns x to x + w - 1; this is why a mirror placed at x + w - 1 shares one
    // column with its original.
    int x, y, w, h;
    // Defaults to Painted, so mirrored, inside and runtime rows must give their origin as the
    // sixth value.
    Origin origin = Origin::Painted;
    // Holds the name of the source row for mirrored and InsideOf rectangles; Painted and RunTime
    // rows leave it empty.
    std::string_view of = {};
    // Fields are positional, so a Painted row that needs a cover other than Masked must still
    // write P and {} before it, as the texture rows do.
    Cover cover = Cover::Masked;
};

namespace detail {
// Short aliases used only inside the table rows; the lambda's using-directive brings them into
// scope there, and no directive is needed at namespace scope.
constexpr Origin P = Origin::Painted;
constexpr Origin LR = Origin::MirrorLeftRight;
constexpr Origin UD = Origin::MirrorUpDown;
constexpr Origin IN = Origin::InsideOf;
constexpr Origin RT = Origin::RunTime;
constexpr Cover kOpaque = Cover::Opaque;
constexpr Cover kCutout = Cover::Cutout;
}  // namespace detail

// A right-facing copy starts at x + w - 1 of its left-facing original: the two share a column.
inline constexpr auto kSpriteLayout = [] {
    using namespace detail;
    // std::to_array takes the array length from the number of rows, so adding or removing a row
    // needs no separate count; the immediately invoked lambda keeps the whole table constexpr.
    return std::to_array<SpriteRect>({
        // --- row 0: ape faces (mood 0 sad .. 3 delighted), floor items ---
        {"ape_face_front_0", 0, 0, 28, 30},
        {"ape_face_front_1", 28, 0, 28, 30},
        {"ape_face_front_2", 56, 0, 28, 30},
        {"ape_face_front_3", 84, 0, 28, 30},
        {"ape_face_left_0", 112, 0, 28, 30},
        {"ape_face_right_0", 139, 0, 28, 30, LR, "ape_face_left_0"},
        {"ape_face_left_1", 167, 0, 28, 30},
        {"ape_face_right_1", 194, 0, 28, 30, LR, "ape_face_left_1"},
        {"ape_face_left_2", 222, 0, 28, 30},
        {"ape_face_right_2", 249, 0, 28, 30, LR, "ape_face_left_2"},
        {"ape_face_left_3", 277, 0, 28, 30},
        {"ape_face_right_3", 304, 0, 28, 30, LR, "ape_face_left_3"},
        {"ape_face_back", 332, 0, 28, 23},
        {"banana_pile_1", 360, 0, 16, 30},
        {"banana_pile_2", 376, 0, 27, 30},
        {"banana_pile_3", 403, 0, 30, 30},
        {"extra_time", 433, 0, 28, 30},
        {"player_portrait_alt", 461, 0, 23, 30},
        {"hint_sign", 484, 0, 32, 30},
        {"arrow_up", 516, 0, 6, 30},
        {"arrow_down", 522, 0, 6, 30, UD, "arrow_up"},
        {"gate_horizontal", 529, 0, 36, 28, P, {}, kOpaque},
        {"fence_horizontal", 529, 28, 36, 24, P, {}, kOpaque},
        {"tortoise_shell_left", 529, 52, 36, 26},
        {"tortoise_shell_right", 529, 78, 36, 26, LR, "tortoise_shell_left"},
        {"tortoise_legs_across_0", 529, 104, 36, 12},
        {"tortoise_legs_across_1", 529, 115, 36, 12, UD, "tortoise_legs_across_0"},

        // --- row 30: ape bodies and empty ape arms ---
        {"ape_body_down", 0, 30, 41, 48},
        {"ape_body_down_step", 41, 30, 44, 48},
        {"ape_body_up", 85, 30, 41, 48},
        {"ape_body_up_step", 131, 30, 41, 48},
        {"ape_body_left", 173, 30, 46, 53},
        {"ape_body_right", 218, 30, 46, 53, LR, "ape_body_left"},
        {"ape_body_left_step", 267, 30, 50, 53},
        {"ape_body_right_step", 316, 30, 50, 53, LR, "ape_body_left_step"},
        {"ape_arm_empty_down", 369, 30, 12, 48},
        {"ape_arm_empty_down_step", 381, 30, 14, 48},
        {"ape_body_front", 395, 30, 44, 46},
        {"ape_arm_empty_left", 439, 30, 17, 45},
        {"ape_arm_empty_right", 455, 30, 17, 45, LR, "ape_arm_empty_left"},
        {"ape_arm_empty_left_step", 472, 30, 14, 45},
        {"ape_arm_empty_right_step", 485, 30, 14, 45, LR, "ape_arm_empty_left_step"},
        {"ape_arm_empty_up", 499, 30, 18, 40},
        {"ape_arm_empty_up_step", 517, 30, 12, 40},

        // --- rows 70..117: flying arrows, arms with bananas, creatures ---
        {"arrow_left", 499, 70, 30, 6},
        {"arrow_right", 499, 76, 30, 6, LR, "arrow_left"},
        {"ape_arm_bananas_1", 0, 78, 28, 40},
        {"ape_arm_bananas_1_right", 27, 78, 28, 40, LR, "ape_arm_bananas_1"},
        {"ape_arm_bananas_2", 55, 78, 28, 40},
        {"ape_arm_bananas_2_right", 82, 78, 28, 40, LR, "ape_arm_bananas_2"},
        {"ape_arm_bananas_3", 110, 78, 28, 40},
        {"ape_arm_bananas_3_right", 137, 78, 28, 40, LR, "ape_arm_bananas_3"},
        {"ape_arm_grab_up", 165, 83, 22, 35},
        {"player_arm_reach_front", 186, 83, 21, 33},
        {"player_arm_reach_up", 208, 83, 25, 33},
        {"crocodile_attack_left", 233, 83, 64, 34},
        {"crocodile_attack_right", 296, 83, 64, 34, LR, "crocodile_attack_left"},
        {"rock", 360, 83, 34, 34},
        {"extra_life_1", 394, 76, 18, 24},
        {"extra_life_0", 394, 94, 18, 23},
        {"ghost", 418, 76, 28, 34},
        {"bee_0", 446, 75, 21, 24},
        {"bee_1", 467, 75, 24, 24},
        {"boulder", 418, 111, 70, 70},
        {"boulder_icon", 440, 111, 36, 36, IN, "boulder"},

        // --- row 118: player bodies (head included) and tall pictures ---
        {"player_body_front", 0, 118, 30, 64},
        {"player_portrait", 0, 118, 28, 30, IN, "player_body_front"},
        {"player_body_down_step", 30, 118, 34, 64},
        {"player_body_left", 64, 118, 21, 64},
        {"player_body_right", 84, 118, 21, 64, LR, "player_body_left"},
        {"player_body_left_step", 105, 118, 29, 64},
        {"player_body_right_step", 133, 118, 29, 64, LR, "player_body_left_step"},
        {"player_body_up", 162, 118, 31, 64},
        {"player_body_up_step", 193, 118, 34, 64},
        {"ape_arm_grab_down", 227, 118, 31, 56},
        {"crocodile_attack_up", 258, 117, 34, 64},
        {"crocodile_attack_down", 292, 117, 34, 64, UD, "crocodile_attack_up"},
        {"plant", 326, 117, 64, 64},
        {"snake_attack", 390, 117, 27, 63},
        {"snake", 529, 127, 36, 36},
        {"player_arm_push_front", 488, 160, 12, 30},
        {"player_arm_push_up", 488, 190, 12, 30},
        {"scorpion_left_0", 501, 163, 32, 32},
        {"scorpion_left_1", 533, 163, 32, 32},
        {"scorpion_right_0", 501, 195, 32, 32, LR, "scorpion_left_0"},
        {"scorpion_right_1", 533, 195, 32, 32, LR, "scorpion_left_1"},
        {"scorpion_up_0", 501, 227, 32, 32},
        {"scorpion_up_1", 533, 227, 32, 32},
        {"scorpion_down_0", 501, 259, 32, 32, UD, "scorpion_up_0"},
        {"scorpion_down_1", 533, 259, 32, 32, UD, "scorpion_up_1"},
        {"hunter_eyes", 227, 174, 17, 8},
        {"caption_strip", 269, 181, 91, 18},
        {"texture_earth", 360, 181, 18, 18, P, {}, kOpaque},
        {"texture_stone", 378, 181, 18, 18, P, {}, kOpaque},
        {"texture_tiling", 396, 181, 18, 18, P, {}, kOpaque},
        {"texture_stars", 414, 181, 18, 18, P, {}, kOpaque},  // also the night sky of the final screen

        // --- row 182: arms ---
        {"ape_arm_grab_left", 0, 182, 45, 29},
        {"ape_arm_grab_right", 44, 182, 45, 29, LR, "ape_arm_grab_left"},
        {"ape_arm_empty_front", 89, 182, 28, 28},
        {"player_arm_front", 117, 182, 10, 26},
        {"player_arm_left", 127, 182, 10, 26},
        {"player_arm_right", 136, 182, 10, 26, LR, "player_arm_left"},
        {"player_arm_walk", 146, 182, 12, 26},
        {"player_arm_walk_right", 157, 182, 12, 26, LR, "player_arm_walk"},
        {"player_arm_carry", 169, 182, 19, 26},
        {"player_arm_carry_right", 187, 182, 19, 26, LR, "player_arm_carry"},
        {"player_arm_reach_left", 206, 182, 32, 24},
        {"player_arm_reach_right", 237, 182, 32, 24, LR, "player_arm_reach_left"},
        {"texture_wall_normal", 269, 199, 18, 9, P, {}, kOpaque},
        {"texture_wall_embossed", 287, 199, 18, 9, P, {}, kOpaque},
        {"texture_wall_flat", 305, 199, 18, 9, P, {}, kOpaque},
        {"rabbit_peeking", 354, 199, 18, 21},
        {"player_arm_push_left", 372, 199, 26, 16},
        {"player_arm_push_right", 397, 199, 26, 16, LR, "player_arm_push_left"},

        // --- rows 208..234: keys, locks, picture digits, labels ---
        {"key_0", 199, 208, 31, 15},
        {"key_1", 230, 208, 31, 15},
        {"key_2", 261, 208, 31, 15},
        {"key_3", 292, 208, 31, 15},
        {"key_4", 323, 208, 31, 15},
        {"digit_0", 0, 211, 18, 24},
        {"digit_1", 18, 211, 10, 24},
        {"digit_2", 28, 211, 15, 24},
        {"digit_3", 43, 211, 15, 24},
        {"digit_4", 58, 211, 16, 24},
        {"digit_5", 74, 211, 15, 24},
        {"digit_6", 89, 211, 18, 24},
        {"digit_7", 107, 211, 16, 24},
        {"digit_8", 123, 211, 17, 24},
        {"digit_9", 140, 211, 17, 24},
        {"glyph_minus", 157, 211, 17, 7},
        {"glyph_plus", 157, 218, 17, 17},
        {"glyph_colon", 174, 211, 7, 24},
        {"glyph_thousands", 181, 211, 18, 24},
        // Neighbouring locks and gate arrows share their border column.
        {"lock_0", 199, 223, 22, 12, P, {}, kOpaque},
        {"lock_1", 220, 223, 22, 12, P, {}, kOpaque},
        {"lock_2", 241, 223, 22, 12, P, {}, kOpaque},
        {"lock_3", 262, 223, 22, 12, P, {}, kOpaque},
        {"lock_4", 283, 223, 22, 12, P, {}, kOpaque},
        {"gate_arrow_left", 304, 223, 12, 12, P, {}, kOpaque},
        {"gate_arrow_right", 315, 223, 12, 12, LR, "gate_arrow_left", kOpaque},
        {"gate_arrow_up", 326, 223, 12, 12, P, {}, kOpaque},
        {"gate_arrow_down", 337, 223, 12, 12, UD, "gate_arrow_up", kOpaque},
        {"bonus_level_label", 354, 220, 138, 15},

        // --- row 235: lake corners, small textures, logo, crocodile, force arrows ---
        // Each corner pair: the cell's own part (with the floor-side shore line), then
        // the inserted part (with the lake-side shore line).
        {"corner_top_left_own", 0, 235, 12, 12, P, {}, kCutout},
        {"corner_top_left_inserted", 12, 235, 12, 12, P, {}, kCutout},
        {"corner_top_right_own", 24, 235, 12, 12, LR, "corner_top_left_own", kCutout},
        {"corner_top_right_inserted", 36, 235, 12, 12, LR, "corner_top_left_inserted", kCutout},
        {"corner_bottom_left_own", 48, 235, 12, 12, UD, "corner_top_left_own", kCutout},
        {"corner_bottom_left_inserted", 60, 235, 12, 12, UD, "corner_top_left_inserted", kCutout},
        {"corner_bottom_right_own", 72, 235, 12, 12, UD, "corner_top_right_own", kCutout},
        {"corner_bottom_right_inserted", 84, 235, 12, 12, UD, "corner_top_right_inserted", kCutout},
        {"texture_grass", 96, 235, 18, 12, P, {}, kOpaque},
        {"texture_sand", 114, 235, 18, 12, P, {}, kOpaque},
        {"texture_ice", 132, 235, 18, 12, P, {}, kOpaque},
        {"splash_small", 150, 235, 12, 12},
        {"logo_first_word", 162, 235, 48, 24},
        {"logo_second_word", 210, 235, 118, 24},
        {"crocodile", 328, 235, 34, 24},
        {"force_arrow_left", 362, 235, 24, 24},
        {"force_arrow_right", 385, 235, 24, 24, LR, "force_arrow_left"},
        {"force_arrow_up", 408, 235, 24, 24},
        {"force_arrow_down", 431, 235, 24, 24, UD, "force_arrow_up"},
        {"splash_big", 455, 235, 24, 24},
        {"texture_lake_normal", 0, 247, 18, 12, P, {}, kOpaque},
        {"texture_lake_calm", 18, 247, 18, 12, P, {}, kOpaque},

        // --- row 259: cells ---
        {"cage", 0, 259, 36, 36},
        {"gate_vertical", 36, 259, 28, 36, P, {}, kOpaque},
        {"fence_vertical", 64, 259, 24, 36, P, {}, kOpaque},
        {"tortoise_shell_up", 88, 259, 26, 36},
        {"tortoise_shell_down", 114, 259, 26, 36, UD, "tortoise_shell_up"},
        {"tortoise_legs_along_0", 140, 259, 12, 36},
        {"tortoise_legs_along_1", 151, 259, 12, 36, LR, "tortoise_legs_along_0"},
        {"bush_0", 163, 259, 36, 36},
        {"bush_1", 199, 259, 36, 36},
        {"bush_2", 235, 259, 36, 36},
        {"ground_floor", 271, 259, 36, 36, RT},
        {"ground_lake", 307, 259, 36, 36, RT},
        {"ground_wall", 343, 259, 36, 36, RT},
        {"scratch_cell", 379, 259, 36, 36, RT},
        {"sunken_cage", 416, 259, 36, 36},

        // --- row 295: rodent, small floor items, ball, ghost tails, rabbit ---
        {"rodent_head_left", 0, 295, 26, 26},
        {"rodent_head_right", 25, 295, 26, 26, LR, "rodent_head_left"},
        {"rodent_back_left", 51, 295, 39, 12},
        {"rodent_back_right", 89, 295, 39, 12, LR, "rodent_back_left"},
        {"hole", 128, 295, 28, 12},
        {"raft", 156, 295, 36, 12},
        {"raft_sinking", 192, 295, 36, 12},
        {"rodent_body_left_0", 51, 307, 50, 20},
        {"rodent_body_right_0", 100, 307, 50, 20, LR, "rodent_body_left_0"},
        {"rodent_body_left_1", 150, 307, 46, 20},
        {"rodent_body_right_1", 195, 307, 46, 20, LR, "rodent_body_left_1"},
        {"bonus_star_0", 241, 295, 32, 32},
        {"bonus_star_1", 273, 295, 32, 32},
        {"ball", 305, 295, 32, 32},
        {"ball_rolling_0", 337, 295, 32, 32},
        {"ball_rolling_1", 369, 295, 32, 32},
        {"ghost_tail_up", 401, 295, 7, 32},
        {"ghost_tail_left", 408, 295, 34, 15},
        {"ghost_tail_right", 408, 310, 34, 15, LR, "ghost_tail_left"},
        {"ghost_tail_down", 442, 295, 18, 28},
        {"rabbit", 460, 295, 26, 32},
        {"starfish", 486, 295, 32, 32},
    });
}();

// The rectangle of the given name, or nullptr.
constexpr const SpriteRect* findSprite(std::string_view name) {
    // Scans the rows in table order and can run at compile time because the table is constexpr; if
    // two rows had the same name, only the first would ever be returned.
    for (const SpriteRect& s : kSpriteLayout)
        if (s.name == name) return &s;
    // Reached when no row has that name, so callers must check for nullptr before they read the
    // rectangle.
    return nullptr;
}

}  // namespace spritegen
