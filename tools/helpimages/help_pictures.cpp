// Keeps the table of help pictures honest at compile time: every name is on the sheet.

#include "help_pictures.h"

#include "sprite_layout.h"

namespace {

constexpr bool OnSheet(std::string_view name) {
    for (const auto& rect : spritegen::kSpriteLayout)
        if (rect.name == name) return true;
    return false;
}

constexpr bool AllOnSheet() {
    for (const auto& picture : kHelpPictures)
        if (!OnSheet(picture.sprite)) return false;
    for (const auto& picture : kMapPictures) {
        if (!OnSheet(picture.ground)) return false;
        for (auto sprite : picture.sprites)
            if (!sprite.empty() && !OnSheet(sprite)) return false;
    }
    return OnSheet(kIconSprite);
}

static_assert(AllOnSheet(), "a help picture names a sprite that is not on the sheet");

}  // namespace
