#pragma once
// The client area of the main window: shows the window surface the display draws on,
// the editor's cell marker over it, and passes keyboard and mouse events on.

#include <QRect>
#include <QWidget>

class Surface;

// Receives the view's input; the main window implements it.
class GameViewInput {
public:
    virtual ~GameViewInput() = default;
    virtual void ViewKeyDown(QKeyEvent* event) = 0;
    virtual void ViewKeyUp(QKeyEvent* event) = 0;
    virtual void ViewMouseDown(QMouseEvent* event) = 0;
    virtual void ViewMouseUp(QMouseEvent* event) = 0;
    virtual void ViewMouseMove(QMouseEvent* event) = 0;
    virtual void ViewDoubleClick(QMouseEvent* event) = 0;
    virtual void ViewResized(int width, int height) = 0;
    // The keyboard focus went to a menu, a dialog or another window.
    virtual void ViewFocusLost() = 0;
};

class GameView : public QWidget {
    Q_OBJECT
public:
    GameView(const Surface& surface, GameViewInput& input, QWidget* parent);

    // shpMarker: a frame that inverts the pixels beneath it; an empty rectangle hides it.
    void SetMarker(const QRect& marker);
    QRect Marker() const { return marker_; }
    // The window stops receiving events before it is taken apart (focus changes still arrive then).
    void DetachInput() { input_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab is a key the game may bind, not a move to the next control, except on the
    // start-up screen, where it walks the buttons over the view.
    bool focusNextPrevChild(bool next) override;

private:
    const Surface& surface_;
    GameViewInput* input_;
    QRect marker_;
};
