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

// The desktop icon: this picture centred on a square of kIconSize pixels.
inline constexpr std::string_view kIconSprite = "ape_face_front_3";
inline constexpr int kIconSize = 48;
