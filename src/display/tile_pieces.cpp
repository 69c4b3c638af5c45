/*
 * Chooses, for a tile code and a drawing layer, which rectangles of the sprite sheet to copy and
 * where each lands in the cell; nothing is drawn here. ChooseTilePieces splits the code into kind
 * and state. It sends layer 1 floor items to FloorItemPieces, and layer 2 players, apes and other
 * creatures to their own choosers, which fill pieces from index 0 in drawing order. The TileLook
 * gives the drawing mode, the game mode and the tick, and these pick the animation frames: frames
 * advance only in View mode, and most stand still while editing.
 */
#include "display/tile_pieces.h"

#include <cstdlib>

#include "game/tile_codes.h"

namespace {

using namespace piece_flag;
constexpr int kCentred = CentreX | CentreY;

// The argument order differs from Piece's: the flags come before the offsets, and the offsets
// default to 0.
Piece Rect(int x, int y, int w, int h, int flags = 0, int dx = 0, int dy = 0) {
    return Piece{x, y, w, h, dx, dy, flags};
}

// The result is always in 0..n-1 for a positive n, so negative ticks still cycle: Mod(-1, 4) = 3.
int Mod(int value, int n) { return ((value % n) + n) % n; }

struct Frames {
    bool view;               // frames that also run in the editor
    bool viewNotEditing;     // frames that stand still while editing
};

// Only View mode animates; viewNotEditing also requires that the game is not in Editing.
Frames FramesOf(const TileLook& look) {
    bool view = look.mode == TileDrawMode::View;
    return {view, view && look.gameMode != GameMode::Editing};
}

// ---- layer 1: floor items ----

void GatePieces(TilePieces& tile, int kind, int state, const TileLook& look) {
    bool horizontal = kind == item::HorizontalGate || kind == item::HorizontalLockedGate;
    tile.pieces[0] = horizontal ? Rect(529, 0, 36, 28, Opaque | CentreY) : Rect(36, 259, 28, 36, Opaque | CentreX);
    if (kind == item::HorizontalLockedGate || kind == item::VerticalLockedGate) {
        tile.pieces[1] = Rect(199 + 21 * state, 223, 22, 12, Opaque | kCentred);   // the lock, in the key colour
        return;
    }
    // An unlocked gate whose state is outside 1..4 shows the bar alone. States 1..4 pick an arrow
    // picture; the pictures stand 11 pixels apart.
    if (state < 1 || state > 4) return;
    Piece arrow = Rect(293 + 11 * state, 223, 12, 12, Opaque | kCentred);
    if (look.complexAnimation && FramesOf(look).viewNotEditing) {
        // The arrow bobs along its own direction, five pixels each way.
        int p = Mod(look.tick, 4) < 2 ? 5 : -5;
        if (state == DirLeft) arrow.dx -= p;
        if (state == DirRight) arrow.dx += p;
        if (state == DirUp) arrow.dy -= p;
        if (state == DirDown) arrow.dy += p;
    }
    tile.pieces[1] = arrow;
}

void FloorItemPieces(TilePieces& tile, int kind, int state, const TileLook& look) {
    Piece& p = tile.pieces[0];
    const Frames frames = FramesOf(look);
    switch (kind) {
        case item::BananaPile:
            // States 1 and 2 take the narrower pictures; every other state takes the 30-wide one.
            p = state == 1 ? Rect(360, 0, 16, 30, kCentred)
                : state == 2 ? Rect(376, 0, 27, 30, kCentred)
                             : Rect(403, 0, 30, 30, kCentred);
            break;
        case item::ForceArrow: p = Rect(362 + 23 * (state - 1), 235, 24, 24, kCentred); break;
        case item::Key: p = Rect(199 + 31 * state, 208, 31, 15, kCentred); break;
        case item::Hole:
            p = Rect(128, 295, 28, 12, look.mode == TileDrawMode::Icon ? kCentred : CentreX | AlignBottom);
            break;
        case item::HorizontalGate:
        case item::VerticalGate:
        case item::HorizontalLockedGate:
        case item::VerticalLockedGate: GatePieces(tile, kind, state, look); break;
        case item::Raft: {
            // The same 36 × 12 strip is placed three times, at dy 0, 12 and 24, to cover the
            // cell's 36 rows.
            int x = state == 0 ? 156 : 192;
            for (int strip = 0; strip < 3; ++strip) tile.pieces[strip] = Rect(x, 295, 36, 12, 0, 0, 12 * strip);
            break;
        }
        case item::HintSign: p = Rect(484, 0, 32, 30, kCentred); break;
        case item::BonusStar: {
            // Stars of state 0 and of the other states twinkle in turn.
            bool phase = frames.viewNotEditing && Mod(look.tick, 4) >= 2;
            // When the tile is not animating, phase is false: state 0 shows the picture at 241 and
            // other states the one at 273. When it is animating, the two swap every two ticks.
            bool bright = (state == 0) == phase;
            p = Rect(bright ? 273 : 241, 295, 32, 32, kCentred);
            break;
        }
        case item::Splash: p = state == 0 ? Rect(150, 235, 12, 12, kCentred) : Rect(455, 235, 24, 24, kCentred); break;
        case item::ExtraTime: p = Rect(433, 0, 28, 30, kCentred); break;
        case item::ExtraLife: {
            // The frame flips every three ticks: ticks 0–2 give frame 0, ticks 3–5 give frame 1.
            int frame = frames.viewNotEditing ? Mod(look.tick / 3, 2) : 0;
            p = frame == 0 ? Rect(394, 94, 18, 23, kCentred) : Rect(394, 76, 18, 24, kCentred);
            break;
        }
        case item::Starfish: p = Rect(486, 295, 32, 32, kCentred); break;
        default: break;
    }
}

// ---- layer 2: the player ----

struct Arm {
    // The source rectangle of an arm. The arm's dy is the body's top plus 26, minus lift.
    int x, y, w, h;
    int anchor;   // F: the column of the arm that meets the body
    int lift;     // R
};

Arm PlayerArm(int kind, int state) {
    const Arm kind2Front{117, 182, 10, 26, 3, 4};
    // States 1 and 2 use column 2 and state 3 uses column 1; every other state uses column 0.
    int column = (state == 1 || state == 2) ? 2 : state == 3 ? 1 : 0;
    switch (kind) {
        case 2: return column == 2 ? Arm{127, 182, 10, 26, 6, 4} : kind2Front;
        case 3:
            if (column == 2) return {146, 182, 12, 26, 6, 4};
            return state == 0 ? kind2Front : Arm{146, 182, 12, 26, 1, 4};
        case 4:
            if (column == 2) return {372, 199, 26, 16, 7, 4};
            return column == 1 ? Arm{488, 190, 12, 30, 2, 30} : Arm{488, 160, 12, 30, 2, 2};
        case 5:
        case 6: return {169, 182, 19, 26, 12, 4};
        default:   // 7, 8
            if (column == 2) return {206, 182, 32, 24, 5, 4};
            return column == 1 ? Arm{208, 83, 25, 33, 10, 28} : Arm{186, 83, 21, 33, 10, 4};
    }
}

void PlayerPieces(TilePieces& tile, int kind, int state, const TileLook& look) {
    if (look.mode == TileDrawMode::Icon) {
        tile.pieces[0] = look.altPortrait ? Rect(461, 0, 23, 30, kCentred) : Rect(0, 118, 28, 30, CentreX | AlignBottom);
        return;
    }
    tile.columns = 1;
    tile.rows = 2;
    const bool stepping = kind == obj::PlayerWalking || kind == obj::PlayerPushing ||
                          kind == obj::PlayerWalkingCarrying || kind == obj::PlayerPushingCarrying;
    // Indexed by state and then by stepping, so the state must be 0..4. Bodies are 64 high,
    // centred across 36 pixels and placed 4 below the cell's top. For example, state 1 while
    // stepping has width 29, so dx = (36 - 29) / 2 = 3.
    static constexpr int kBodyX[5][2] = {{0, 0}, {64, 105}, {84, 133}, {162, 193}, {0, 30}};
    static constexpr int kBodyW[5][2] = {{30, 30}, {21, 29}, {21, 29}, {31, 34}, {30, 34}};
    const int s = stepping ? 1 : 0;
    const int bodyW = kBodyW[state][s];
    Piece body = Rect(kBodyX[state][s], 118, bodyW, 64, 0, (36 - bodyW) / 2, 4);

    Arm arm = PlayerArm(kind, state);
    if (state == DirRight) arm.x += arm.w - 1;   // the mirrored copy
    // The body column the arm meets: 15 for states 1 and 2, 22 for state 0, and otherwise 23 when
    // stepping or 22 when standing.
    int attach = (state == 1 || state == 2) ? 15 : state == 0 ? 22 : (stepping ? 23 : 22);
    int anchor = arm.anchor;
    // For kinds 4 and up, the left-facing side is the mirrored one; for lower kinds, the
    // right-facing side is. On the mirrored side, attach and anchor are measured from the other
    // edge: attach 23 on a 29-wide body becomes 6.
    bool mirroredSide = kind >= 4 ? state == DirLeft : state == DirRight;
    if (mirroredSide) {
        attach = bodyW - attach;
        anchor = arm.w - anchor;
    }
    // dx places the arm's anchor column on the body's attach column. For example, body dx 3,
    // attach 15 and anchor 6 give dx 12; lift 4 gives dy 4 + 26 - 4 = 26.
    Piece armPiece = Rect(arm.x, arm.y, arm.w, arm.h, 0, body.dx + attach - anchor, body.dy + 26 - arm.lift);

    if (state == DirUp) {
        // pieces[1] stays empty when the player faces up.
        tile.pieces[0] = armPiece;   // the body covers the arm from behind
        tile.pieces[2] = body;
    } else {
        tile.pieces[0] = body;
        tile.pieces[1] = armPiece;
    }
}

// ---- layer 2: the apes ----

int ApeMood(int bananas, const TileLook& look) {
    // A finished level or set gives mood 3, and a failed level or game over gives mood 0. Bonus
    // levels and editor icons give mood 2; in every other case the mood is the number of bananas
    // carried.
    switch (look.gameMode) {
        case GameMode::LevelComplete:
        case GameMode::SetComplete: return 3;
        case GameMode::LevelFailed:
        case GameMode::GameOver: return 0;
        default: break;
    }
    if (look.inBonusLevel || (look.mode == TileDrawMode::Icon && look.gameMode == GameMode::Editing)) return 2;
    return bananas;
}

// The arm of an ape; w == 0 when it has none.
Arm ApeArm(int kind, int bananas, int state, bool stepping) {
    // For these kinds, state 0 returns a zero-width arm, and ApePieces then leaves the arm piece
    // empty.
    if (kind >= 18) {   // has just taken a banana
        switch (state) {
            case 0: return {0, 0, 0, 0, 0, 0};
            case 3: return {165, 83, 22, 35, 7, 35};
            case 4: return {227, 118, 31, 56, 15, 3};
            default: return {0, 182, 45, 29, 42, 3};
        }
    }
    // The carrying arm: each banana count moves the source 55 pixels right and the anchor one
    // column. One banana gives x 0 and anchor 14.
    if (bananas >= 1) return {55 * (bananas - 1), 78, 28, 40, bananas + 13, 4};
    switch (state) {
        case 0: return {89, 182, 28, 28, 13, 4};
        case 3: return stepping ? Arm{517, 30, 12, 40, 4, 4} : Arm{499, 30, 18, 40, 13, 4};
        case 4: return stepping ? Arm{381, 30, 14, 48, 8, 4} : Arm{369, 30, 12, 48, 4, 4};
        default: return stepping ? Arm{472, 30, 14, 45, 4, 4} : Arm{439, 30, 17, 45, 13, 4};
    }
}

void ApePieces(TilePieces& tile, int kind, int state, const TileLook& look) {
    // Ape kinds come in runs of four, and the remainder gives 0..3 bananas.
    const int bananas = (kind - obj::ApeFirst) % 4;
    const int mood = ApeMood(bananas, look);
    if (look.mode == TileDrawMode::Icon) {
        tile.pieces[0] = Rect(28 * mood, 0, 28, 30, kCentred);
        return;
    }
    tile.columns = 2;
    tile.rows = 2;
    // Kinds 13..16 are the stepping ones; the tables below are indexed by state, so the state must
    // be 0..4.
    const bool stepping = kind >= 13 && kind <= 16;

    struct BodySource { int x, w, h; };
    static constexpr BodySource kStanding[5] = {{395, 44, 46}, {173, 46, 53}, {218, 46, 53}, {85, 41, 48}, {0, 41, 48}};
    static constexpr BodySource kStepping[5] = {{395, 44, 46}, {267, 50, 53}, {316, 50, 53}, {131, 41, 48}, {41, 44, 48}};
    const BodySource src = stepping ? kStepping[state] : kStanding[state];
    // The body is placed in a 72-pixel-wide block of two columns. State 1 stands 4 pixels from the
    // right edge and state 2 stands 4 from the left. State 0 is centred, state 3 is at 13 and the
    // other state at 14. For example, state 0 standing is 44 wide and 46 high, which gives dx 14
    // and dy 72 - 46 - 4 = 22.
    const int bodyDx = state == 1 ? 72 - src.w - 4 : state == 2 ? 4 : state == 0 ? (72 - src.w) / 2 : state == 3 ? 13 : 14;
    const Piece body = Rect(src.x, 30, src.w, src.h, 0, bodyDx, 72 - src.h - 4);

    // Face pictures stand 28 pixels apart per mood for states 0 and 4, and 55 apart for states 1
    // and 2. State 3 always takes the same face.
    const int faceX = state == 3 ? 332 : state == 1 ? 112 + 55 * mood : state == 2 ? 139 + 55 * mood : 28 * mood;
    const int faceDx = state == 0   ? body.dx + (body.w - 28) / 2
                       : state == 1 ? body.dx - 18
                       : state == 2 ? body.dx + body.w - 10
                       : state == 3 ? body.dx + 9
                                    : body.dx + 8;
    // The face rises 20 pixels above the body's top for states 0 and 4, and 10 pixels for the
    // others.
    const int faceDy = body.dy - ((state == 0 || state == 4) ? 20 : 10);
    const Piece face = Rect(faceX, 0, 28, state == 3 ? 23 : 30, 0, faceDx, faceDy);

    Piece armPiece;
    Arm arm = ApeArm(kind, bananas, state, stepping);
    if (arm.w > 0) {
        // attach is the body column the arm meets; lower moves the shoulder row down from the
        // body's top.
        int attach = (state == 1 || state == 2) ? 4 : state == 0 ? 29 : (bananas >= 1 ? 32 : 35);
        int lower = (state == 1 || state == 2) ? 14 : state == 3 ? 6 : 3;
        int anchor = arm.anchor;
        if (state == DirRight) {
            arm.x += arm.w - 1;   // the mirrored copy
            // This mirrors attach and anchor as the player's arm does: attach is measured from the
            // body's right edge.
            attach = body.w - attach;
            anchor = arm.w - anchor;
        }
        armPiece = Rect(arm.x, arm.y, arm.w, arm.h, 0, body.dx + attach - anchor, body.dy + lower - arm.lift);
    }

    if (state == DirUp) {
        tile.pieces = {armPiece, face, body};   // seen from behind: the body covers both
    } else {
        tile.pieces = {body, armPiece, face};
    }
}

// ---- layer 2: objects and creatures ----

void TortoisePieces(TilePieces& tile, int state, const TileLook& look) {
    // f flips every three ticks. abs(i - f) gives the two strips pictures 0 and 1 when f is 0, and
    // 1 and 0 when f is 1.
    const int f = FramesOf(look).viewNotEditing ? Mod(look.tick / 3, 2) : 0;
    for (int i = 0; i < 2; ++i) {
        const int picture = std::abs(i - f);   // the two leg strips swap pictures
        if (state == DirLeft || state == DirRight) {
            int dx = state == DirLeft ? (i == 0 ? 7 : 23) : (i == 0 ? 1 : 17);
            tile.pieces[i] = Rect(140 + 11 * picture, 259, 12, 36, 0, dx, 0);
        } else {
            int dy = state == DirDown ? (i == 0 ? 1 : 17) : (i == 0 ? 7 : 23);
            tile.pieces[i] = Rect(529, 104 + 11 * picture, 36, 12, 0, 0, dy);
        }
    }
    if (state == DirLeft || state == DirRight) {
        tile.pieces[2] = Rect(529, state == DirLeft ? 52 : 78, 36, 26, kCentred);
    } else {
        tile.pieces[2] = Rect(state == DirDown ? 114 : 88, 259, 26, 36, kCentred);
    }
}

void RodentPieces(TilePieces& tile, int state, const TileLook& look) {
    // Set even for icons, before the early return.
    tile.movesToAttack = true;
    if (look.mode == TileDrawMode::Icon) {
        tile.pieces[0] = Rect(state == DirRight ? 25 : 0, 295, 26, 26, kCentred);
        return;
    }
    tile.columns = 2;
    const bool moving = state == DirLeft || state == DirRight;
    // Only View mode and the strike mode animate, and only a rodent moving left or right changes
    // frame on each tick.
    const bool animated = look.mode == TileDrawMode::View || look.mode == TileDrawMode::Attacker;
    const int frame = moving && animated ? Mod(look.tick, 2) : 0;
    tile.pieces = {Rect(0, 295, 26, 26, 0, 1, 2), Rect(51, 295, 39, 12, 0, 25, 2),
                   frame == 0 ? Rect(51, 307, 50, 20, 0, 21, 14) : Rect(150, 307, 46, 20, 0, 23, 14)};
    if (state == DirRight) {
        for (Piece& p : tile.pieces) {   // stored facing left: take the mirrored copy
            p.x += p.w - 1;
            // This reflects the piece across the 72-pixel two-column width: the head at dx 1 and
            // 26 wide moves to dx 72 - 1 - 26 = 45.
            p.dx = 72 - p.dx - p.w;
        }
    }
}

void GhostPieces(TilePieces& tile, const TileLook& look) {
    const Piece ghost = Rect(418, 76, 28, 34, kCentred);
    // Outside the strike mode the ghost is a single centred piece.
    if (look.mode != TileDrawMode::Attacker) {
        tile.pieces[0] = ghost;
        return;
    }
    switch (look.attackDirection) {
        case DirLeft:
            // When striking left or right, the second piece reaches 26 or 28 pixels out of the
            // cell, beside the ghost. When striking up or down, it stands 14 above the cell or 26
            // below.
            tile.pieces = {Rect(418, 76, 28, 34, CentreY | AlignRight), Rect(408, 295, 34, 15, 0, -26, 20), Piece{}};
            break;
        case DirRight:
            tile.pieces = {Rect(418, 76, 28, 34, CentreY), Rect(408, 310, 34, 15, 0, 28, 20), Piece{}};
            break;
        case DirUp: tile.pieces = {Rect(401, 295, 7, 32, CentreX, 0, -14), ghost, Piece{}}; break;
        case DirDown: tile.pieces = {ghost, Rect(442, 295, 18, 28, CentreX, 0, 26), Piece{}}; break;
        default: tile.pieces[0] = ghost; break;
    }
}

Piece CrocodilePiece(const TileLook& look) {
    if (look.mode == TileDrawMode::Attacker) {
        // Open jaws reaching 28 pixels into the cell struck.
        switch (look.attackDirection) {
            case DirLeft: return Rect(233, 83, 64, 34, CentreY | AlignRight);
            case DirRight: return Rect(296, 83, 64, 34, CentreY);
            case DirUp: return Rect(258, 117, 34, 64, CentreX | AlignBottom);
            case DirDown: return Rect(292, 117, 34, 64, CentreX);
            default: break;
        }
    }
    return Rect(328, 235, 34, 24, kCentred);
}

void ObjectPieces(TilePieces& tile, int kind, int state, const TileLook& look) {
    Piece& p = tile.pieces[0];
    const bool icon = look.mode == TileDrawMode::Icon;
    // Frames alternate on each tick in View mode only. This includes the editor, unlike most
    // creatures.
    const int f = FramesOf(look).view ? Mod(look.tick, 2) : 0;
    switch (kind) {
        case obj::Tortoise: TortoisePieces(tile, state, look); break;
        case obj::Rodent: RodentPieces(tile, state, look); break;
        case obj::Boulder:
            if (icon) {
                p = Rect(440, 111, 36, 36, kCentred);
            } else {
                // The boulder covers two columns and two rows; its 70-square picture is centred in
                // that block.
                tile.columns = tile.rows = 2;
                p = Rect(418, 111, 70, 70, kCentred);
            }
            break;
        case obj::Rock: p = Rect(360, 83, 34, 34, kCentred); break;
        case obj::Ball: p = state == 0 ? Rect(305, 295, 32, 32, kCentred) : Rect(337 + 32 * f, 295, 32, 32, kCentred); break;
        case obj::Hunter: p = Rect(227, 174, 17, 8, kCentred); break;
        case obj::Arrow:
        case obj::SpentArrow:
            p = state == 1   ? Rect(499, 70, 30, 6, kCentred)
                : state == 2 ? Rect(499, 76, 30, 6, kCentred)
                : state == 4 ? Rect(522, 0, 6, 30, kCentred)
                             : Rect(516, 0, 6, 30, kCentred);
            break;
        case obj::Ghost: GhostPieces(tile, look); break;
        case obj::Crocodile: p = CrocodilePiece(look); break;
        case obj::Snake:
            p = look.mode == TileDrawMode::Attacker ? Rect(390, 117, 27, 63, CentreX) : Rect(529, 127, 36, 36, CentreX);
            break;
        case obj::Rabbit:
            p = state == 0 ? Rect(460, 295, 26, 32, CentreX) : Rect(354, 199, 18, 21, CentreX);
            // This puts the rabbit's last row on row 35 of the cell.
            p.dy = 35 - p.h;   // sits on the cell's bottom row
            break;
        case obj::Bee:
            tile.movesToAttack = true;
            p = f == 0 ? Rect(446, 75, 21, 24, kCentred) : Rect(467, 75, 24, 24, kCentred);
            break;
        case obj::Scorpion: {
            tile.movesToAttack = true;
            int d = look.mode == TileDrawMode::Attacker ? look.attackDirection : state;
            // A direction of 0 is drawn as DirUp. Rows 32 pixels apart pick the direction, and the
            // two frames stand 32 pixels apart.
            if (d == 0) d = DirUp;
            p = Rect(501 + 32 * f, 131 + 32 * d, 32, 32, kCentred);
            break;
        }
        default: break;
    }
}

}  // namespace

TilePieces ChooseTilePieces(int code, int layer, const TileLook& look) {
    TilePieces tile;
    const int kind = KindOf(code);
    const int state = StateOf(code);
    if (kind == obj::Cage && (layer == 1 || layer == 2)) {
        // The cage, and in the floor layer the cage sunk in the water.
        tile.pieces[0] = layer == 2 ? Rect(0, 259, 36, 36) : Rect(416, 259, 36, 36);
    } else if (layer == 1 && kind >= item::BananaPile && kind <= item::Starfish) {
        FloorItemPieces(tile, kind, state, look);
    } else if (layer == 2 && IsPlayerKind(kind)) {
        PlayerPieces(tile, kind, state, look);
    } else if (layer == 2 && IsApeKind(kind)) {
        ApePieces(tile, kind, state, look);
    } else if (layer == 2 && kind >= obj::Tortoise && kind <= obj::Scorpion) {
        ObjectPieces(tile, kind, state, look);
    }
    // Icons always take one cell, whatever size the chooser set.
    if (look.mode == TileDrawMode::Icon) tile.columns = tile.rows = 1;
    return tile;
}
