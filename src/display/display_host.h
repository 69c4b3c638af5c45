#pragma once
// The display's side of GameHost: lays out, scrolls and redraws the view and the
// information bar on the context's surfaces. The command-line tools use it as it stands;
// the window derives from it to refresh its menus and to show the surface on screen.

#include "game/game_host.h"

struct Context;

class DisplayHost : public GameHost {
public:
    explicit DisplayHost(Context& ctx) : ctx_(ctx) {}

    void LayoutView(bool bringPlayerIntoView) override;
    void RedrawView() override;
    void DrawInfoBar(int mode) override;
    void ChangeZoom(double zoom) override;
    void KeepPlayerInView() override;
    bool MouseOverGame(int& cellX, int& cellY) override;

protected:
    // The editor's brush, which the board cell under the pointer must leave room for.
    virtual int BrushWidth() const { return 1; }
    virtual int BrushHeight() const { return 1; }

    Context& ctx_;
};
