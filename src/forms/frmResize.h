#pragma once
// The resize dialog: the four boxes, "Trim" and "Reset", the mini-map with the area and its
// eight handles dragged by mouse, OK (with the loss question) and Cancel. Its logic is the
// core's (shell/resize_dialog.h); this class only wires it to widgets.

#include <QDialog>

#include <array>

#include "shell/resize_dialog.h"

struct Context;
class QLineEdit;
class QPushButton;
class ResizeMapView;

class frmResize : public QDialog {
    Q_OBJECT
public:
    frmResize(Context& ctx, QWidget* parent = nullptr);

    // True once OK reshaped the level.
    bool Resized() const { return resized_; }
    const ResizeDialog& State() const { return dialog_; }
    ResizeMapView* MiniMap() const { return picMap_; }

public slots:
    void reject() override;

private:
    void BoxLeft(int box);
    void ShowBoxes();
    void TakeBoxes();
    void OnOk();

    Context& ctx_;
    ResizeDialog dialog_;
    std::array<QLineEdit*, 4> boxes_{};
    ResizeMapView* picMap_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    bool closing_ = false;
    bool resized_ = false;
};

// picMap: the level's mini-map with the area and its handles; the mouse drags them.
class ResizeMapView : public QWidget {
    Q_OBJECT
public:
    ResizeMapView(Context& ctx, ResizeDialog& dialog, QWidget* parent);
    // Draws the map afresh (the area or the boxes changed).
    void Refresh();
    // Called when a drag ends: the boxes take the area.
    std::function<void()> dragEnded;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateCursor(int x, int y);

    ResizeDialog& dialog_;
    MiniMapColours colours_;
    Surface picture_;
};
