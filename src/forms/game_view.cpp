#include "forms/game_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/surface.h"

GameView::GameView(const Surface& surface, GameViewInput& input, QWidget* parent)
    : QWidget(parent), surface_(surface), input_(&input) {
    setObjectName("picView");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameView::SetMarker(const QRect& marker) {
    if (marker == marker_) return;
    update(marker_.adjusted(-2, -2, 2, 2));
    marker_ = marker;
    update(marker_.adjusted(-2, -2, 2, 2));
}

void GameView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (surface_.Empty()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    // The surface's pixels are 0xFFRRGGBB words, which is exactly QImage's RGB32: no copy.
    const QImage image(reinterpret_cast<const uchar*>(surface_.Data()), surface_.Width(), surface_.Height(),
                       static_cast<qsizetype>(surface_.Width()) * 4, QImage::Format_RGB32);
    const QRect shown = event->rect() & image.rect();
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image, shown);
    // Between two layouts the widget may be larger than the surface for a moment.
    if (surface_.Width() < width()) painter.fillRect(surface_.Width(), 0, width() - surface_.Width(), height(), Qt::black);
    if (surface_.Height() < height())
        painter.fillRect(0, surface_.Height(), width(), height() - surface_.Height(), Qt::black);
    if (!marker_.isEmpty()) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(marker_.adjusted(1, 1, -1, -1));
    }
}

void GameView::keyPressEvent(QKeyEvent* event) { if (input_) input_->ViewKeyDown(event); }
void GameView::keyReleaseEvent(QKeyEvent* event) { if (input_) input_->ViewKeyUp(event); }
void GameView::mousePressEvent(QMouseEvent* event) { if (input_) input_->ViewMouseDown(event); }
void GameView::mouseReleaseEvent(QMouseEvent* event) { if (input_) input_->ViewMouseUp(event); }
void GameView::mouseMoveEvent(QMouseEvent* event) { if (input_) input_->ViewMouseMove(event); }
void GameView::mouseDoubleClickEvent(QMouseEvent* event) { if (input_) input_->ViewDoubleClick(event); }

void GameView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (input_) input_->ViewResized(width(), height());
}

void GameView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (input_) input_->ViewFocusLost();
}

// Tab stays with the game (it may be bound to a control), except while buttons stand over
// the view (the start-up screen's): then it walks them, as on any desktop form.
bool GameView::focusNextPrevChild(bool next) {
    for (const QPushButton* button : findChildren<QPushButton*>())
        if (button->isVisible() && (button->focusPolicy() & Qt::TabFocus)) return QWidget::focusNextPrevChild(next);
    return false;
}
