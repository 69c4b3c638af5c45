#pragma once
// The pictures of the help page: each one a piece of the sprite sheets, named after the
// file it becomes in data/help/.

#include <array>
#include <string_view>

struct HelpPicture {
    std::string_view file;     // without ".png"
    std::string_view sprite;   // a name of the sheet layout
};

inline constexpr auto kHelpPictures = std::to_array<HelpPicture>({
    {"player", "player_body_front"},
    {"ape_face", "ape_face_front_3"},
    {"bananas_1", "banana_pile_1"},
    {"bananas_2", "banana_pile_2"},
    {"bananas_3", "banana_pile_3"},
    {"rock", "rock"},
    {"boulder", "boulder_icon"},
    {"ball", "ball"},
    {"cage", "cage"},
    {"sunken_cage", "sunken_cage"},
    {"raft", "raft"},
    {"gate_horizontal", "gate_horizontal"},
    {"gate_vertical", "gate_vertical"},
    {"gate_one_way", "gate_arrow_right"},
    {"key", "key_0"},
    {"lock", "lock_0"},
    {"force_arrow", "force_arrow_right"},
    {"hint_sign", "hint_sign"},
    {"bonus_star", "bonus_star_0"},
    {"extra_time", "extra_time"},
    {"extra_life", "extra_life_1"},
    {"starfish", "starfish"},
    {"hole", "hole"},
    {"tortoise", "tortoise_shell_left"},
    {"rodent", "rodent_head_left"},
    {"ghost", "ghost"},
    {"crocodile", "crocodile"},
    {"snake", "snake"},
    {"bee", "bee_0"},
    {"scorpion", "scorpion_down_0"},
    {"rabbit", "rabbit"},
    {"hunter", "bush_0"},
    {"fence", "fence_horizontal"},
});

// The level designers' guide shows one picture per map character: a ground texture with up
// to three sprites drawn over it, each centred and shrunk to fit a cell. The file is
// "map_" followed by the character's code in two hexadecimal digits.
struct MapPicture {
    char character;
    std::string_view ground;                  // a texture of the sheet, tiled over the cell
    std::array<std::string_view, 3> sprites;  // drawn in order; empty names are skipped
};

inline constexpr std::string_view kGrass = "texture_grass", kLake = "texture_lake_normal",
                                  kWall = "texture_wall_normal";

inline constexpr auto kMapPictures = std::to_array<MapPicture>({
    {'.', kGrass, {"", "", ""}},
    {'@', kGrass, {"player_body_front", "", ""}},
    {'a', kGrass, {"ape_face_front_0", "", ""}},
    {'1', kGrass, {"banana_pile_1", "", ""}},
    {'2', kGrass, {"banana_pile_2", "", ""}},
    {'3', kGrass, {"banana_pile_3", "", ""}},
    {'~', kLake, {"", "", ""}},
    {'0', kWall, {"", "", ""}},
    {'F', kGrass, {"bush_0", "", ""}},
    {'C', kGrass, {"cage", "", ""}},
    {'c', kLake, {"sunken_cage", "", ""}},
    {'o', kGrass, {"rock", "", ""}},
    {'O', kGrass, {"boulder_icon", "", ""}},
    {'q', kLake, {"raft", "", ""}},
    {'=', kGrass, {"fence_horizontal", "", ""}},
    {'!', kGrass, {"fence_vertical", "", ""}},
    {'+', kGrass, {"fence_horizontal", "fence_vertical", ""}},
    {'-', kGrass, {"gate_horizontal", "", ""}},
    {'|', kGrass, {"gate_vertical", "", ""}},
    {'<', kGrass, {"gate_vertical", "gate_arrow_left", ""}},
    {'>', kGrass, {"gate_vertical", "gate_arrow_right", ""}},
    {'\\', kGrass, {"gate_horizontal", "gate_arrow_down", ""}},
    {'/', kGrass, {"gate_horizontal", "gate_arrow_up", ""}},
    {'V', kGrass, {"gate_horizontal", "lock_0", ""}},
    {'W', kGrass, {"gate_horizontal", "lock_1", ""}},
    {'X', kGrass, {"gate_horizontal", "lock_2", ""}},
    {'Y', kGrass, {"gate_horizontal", "lock_3", ""}},
    {'Z', kGrass, {"gate_horizontal", "lock_4", ""}},
    {'v', kGrass, {"gate_vertical", "lock_0", ""}},
    {'w', kGrass, {"gate_vertical", "lock_1", ""}},
    {'x', kGrass, {"gate_vertical", "lock_2", ""}},
    {'y', kGrass, {"gate_vertical", "lock_3", ""}},
    {'z', kGrass, {"gate_vertical", "lock_4", ""}},
    {'5', kGrass, {"key_0", "", ""}},
    {'6', kGrass, {"key_1", "", ""}},
    {'7', kGrass, {"key_2", "", ""}},
    {'8', kGrass, {"key_3", "", ""}},
    {'9', kGrass, {"key_4", "", ""}},
    {'K', kLake, {"crocodile", "", ""}},
    {'k', kGrass, {"fence_horizontal", "snake", ""}},
    {'E', kGrass, {"rodent_head_left", "", ""}},
    {'e', kGrass, {"rodent_head_right", "", ""}},
    {'Q', kLake, {"ghost", "", ""}},
    {'j', kGrass, {"hole", "", ""}},
    {'J', kGrass, {"hole", "rabbit", ""}},
    {'P', kGrass, {"scorpion_up_0", "", ""}},
    {'p', kGrass, {"bee_0", "", ""}},
    {'h', kGrass, {"bush_0", "hunter_eyes", ""}},
    {'l', kGrass, {"force_arrow_left", "", ""}},
    {'r', kGrass, {"force_arrow_right", "", ""}},
    {'u', kGrass, {"force_arrow_up", "", ""}},
    {'d', kGrass, {"force_arrow_down", "", ""}},
    {'L', kGrass, {"tortoise_shell_left", "", ""}},
    {'R', kGrass, {"tortoise_shell_right", "", ""}},
    {'U', kGrass, {"tortoise_shell_up", "", ""}},
    {'D', kGrass, {"tortoise_shell_down", "", ""}},
    {'f', kGrass, {"ball", "", ""}},
    {'i', kGrass, {"extra_time", "", ""}},
    {'H', kGrass, {"extra_life_1", "", ""}},
    {'*', kGrass, {"bonus_star_0", "", ""}},
    {'?', kGrass, {"hint_sign", "", ""}},
    {'\xa4', kGrass, {"starfish", "", ""}},
});

// The desktop icon: this picture centred on a square of kIconSize pixels.
inline constexpr std::string_view kIconSprite = "ape_face_front_3";
inline constexpr int kIconSize = 48;
