/*
 * Connects the core's resize state, a ResizeDialog held by frmResize, to Qt widgets: four line
 * edits for left, top, width and height, a mini-map the mouse drags, Trim, Reset, OK and Cancel.
 * The form and the map view work on the same ResizeDialog object, the map through a reference. A
 * change made from either side is therefore followed by ShowBoxes or Refresh so the other side
 * catches up. Mouse positions go in pixels to the core's ResizeMouseDown, Move and Up, and the end
 * of a drag calls back through dragEnded so the boxes show the new area. Box edits flow the other
 * way: TakeBoxes copies all four texts into the state before the core checks a box or applies the
 * resize.
 */
#include "forms/frmResize.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "shell/context.h"
#include "shell/editor_dialogs.h"

namespace {

constexpr int kMinimumWidth = 5500 / 15;    // 5500 × 3700 twips at 15 twips a pixel
constexpr int kMinimumHeight = 3700 / 15;

// Maps the core's pointer kinds to Qt cursor shapes; any other kind falls back to the arrow.
Qt::CursorShape CursorOf(ResizePointer pointer) {
    switch (pointer) {
        case ResizePointer::DiagonalDown: return Qt::SizeFDiagCursor;
        case ResizePointer::DiagonalUp: return Qt::SizeBDiagCursor;
        case ResizePointer::UpDown: return Qt::SizeVerCursor;
        case ResizePointer::LeftRight: return Qt::SizeHorCursor;
        case ResizePointer::Move: return Qt::SizeAllCursor;
        default: return Qt::ArrowCursor;
    }
}

}  // namespace

// ---- The mini-map ----

ResizeMapView::ResizeMapView(Context& ctx, ResizeDialog& dialog, QWidget* parent)
    : QWidget(parent), dialog_(dialog), colours_(MakeMiniMapColours(ctx, MiniMapCharacters(dialog))) {
    setObjectName("picMap");
    // Mouse tracking delivers moves with no button held, so the cursor can change over the handles
    // before any press.
    setMouseTracking(true);
    setMinimumSize(120, 100);
}

void ResizeMapView::Refresh() {
    // The surface is reallocated only when the widget's size has changed, so repeated refreshes
    // during a drag reuse the same pixels.
    if (picture_.Width() != width() || picture_.Height() != height()) picture_.Resize(width(), height());
    DrawMiniMap(picture_, dialog_, colours_);
    update();
}

void ResizeMapView::paintEvent(QPaintEvent*) {
    if (picture_.Width() == 0) return;
    // The QImage wraps the surface's pixels without copying them, four bytes a pixel with tightly
    // packed rows, so it is used only within this paint.
    const QImage image(reinterpret_cast<const uchar*>(picture_.Data()), picture_.Width(), picture_.Height(),
                       static_cast<qsizetype>(picture_.Width()) * 4, QImage::Format_RGB32);
    QPainter(this).drawImage(0, 0, image);
}

void ResizeMapView::resizeEvent(QResizeEvent*) {
    // The core lays the map out for the new size before Refresh draws at that scale.
    LayoutMiniMap(dialog_, width(), height());
    Refresh();
}

void ResizeMapView::UpdateCursor(int x, int y) {
    // While Dragging is 0 the move cursor is shown wherever the pointer is; otherwise the core
    // picks the pointer from the position.
    setCursor(CursorOf(dialog_.Dragging == 0 ? ResizePointer::Move : ResizePointerAt(dialog_, x, y)));
}

void ResizeMapView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    ResizeMouseDown(dialog_, at.x(), at.y());
    UpdateCursor(at.x(), at.y());
    Refresh();
}

void ResizeMapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A negative Dragging means no drag is under way, and a move then only updates the cursor.
    if (dialog_.Dragging >= 0) {
        ResizeMouseMove(dialog_, at.x(), at.y());
        Refresh();
    }
    UpdateCursor(at.x(), at.y());
}

void ResizeMapView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A release with no drag under way is ignored, so dragEnded runs only at the end of a drag.
    if (dialog_.Dragging < 0) return;
    ResizeMouseUp(dialog_, at.x(), at.y());
    UpdateCursor(at.x(), at.y());
    Refresh();
    // dragEnded may be empty; the form sets it to ShowBoxes.
    if (dragEnded) dragEnded();
}

// ---- The dialog ----

frmResize::frmResize(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), dialog_(OpenResizeDialog(ctx.Level)) {
    setObjectName("frmResize");
    setWindowTitle(tr("Resize Level"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    QGridLayout* boxGrid = new QGridLayout;
    const QString captions[] = {tr("&Left:"), tr("&Top:"), tr("&Width:"), tr("H&eight:")};
    const char* names[] = {"txtOffset_0", "txtOffset_1", "txtDimension_0", "txtDimension_1"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = new QLineEdit(this);
        box->setObjectName(names[i]);
        box->setMaximumWidth(60);
        QLabel* label = new QLabel(captions[i], this);
        label->setBuddy(box);   // Alt and the underlined letter go to the box
        boxGrid->addWidget(label, i, 0);
        boxGrid->addWidget(box, i, 1);
        // boxes_ follows the order of names (offsets 0 and 1, then dimensions 0 and 1), which is
        // also the index into dialog_.Boxes used by ShowBoxes and TakeBoxes.
        boxes_[static_cast<std::size_t>(i)] = box;
        // Each box reports its own index, which BoxLeft hands to the core as the box that lost
        // focus.
        connect(box, &QLineEdit::editingFinished, this, [this, i] { BoxLeft(i); });
    }
    boxGrid->setRowStretch(4, 1);

    picMap_ = new ResizeMapView(ctx_, dialog_, this);
    picMap_->dragEnded = [this] { ShowBoxes(); };
    QPushButton* trim = new QPushButton(tr("Trim"), this);
    trim->setObjectName("cmdLayout_0");
    trim->setEnabled(dialog_.Occupied);
    QPushButton* reset = new QPushButton(tr("Reset"), this);
    reset->setObjectName("cmdLayout_1");
    connect(trim, &QPushButton::clicked, this, [this] {
        ResizeTrim(dialog_);
        ShowBoxes();
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        ResizeReset(dialog_);
        ShowBoxes();
    });
    QVBoxLayout* mapColumn = new QVBoxLayout;
    mapColumn->addWidget(picMap_, 1);
    QHBoxLayout* layoutButtons = new QHBoxLayout;
    layoutButtons->addWidget(trim);
    layoutButtons->addWidget(reset);
    layoutButtons->addStretch(1);
    mapColumn->addLayout(layoutButtons);

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    QPushButton* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cmdCancel");
    connect(cmdOK_, &QPushButton::clicked, this, &frmResize::OnOk);
    connect(cancel, &QPushButton::clicked, this, &frmResize::reject);
    QVBoxLayout* okColumn = new QVBoxLayout;
    okColumn->addWidget(cmdOK_);
    okColumn->addWidget(cancel);
    okColumn->addStretch(1);

    QHBoxLayout* all = new QHBoxLayout(this);
    all->addLayout(boxGrid);
    all->addLayout(mapColumn, 1);
    all->addLayout(okColumn);
    resize(520, 340);
    ShowBoxes();
}

void frmResize::ShowBoxes() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QString text = ToQString(dialog_.Boxes[i]);
        // A box is set only when its text differs, so a box that has not changed keeps its cursor
        // and selection.
        if (boxes_[i]->text() != text) boxes_[i]->setText(text);
    }
    picMap_->Refresh();
}

void frmResize::TakeBoxes() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) dialog_.Boxes[i] = FromQString(boxes_[i]->text());
}

// A box left: its check, and its effect on the other boxes; a refused box keeps the focus.
void frmResize::BoxLeft(int box) {
    // Once OK or Cancel has begun closing, the editingFinished sent as a box loses focus must not
    // run the check again.
    if (closing_) return;
    // All four boxes are read, so the core sees every box as typed, not only the one that was
    // left.
    TakeBoxes();
    const bool accepted = ResizeBoxLostFocus(dialog_, ctx_.services, box);
    ShowBoxes();
    if (!accepted) {
        QLineEdit* edit = boxes_[static_cast<std::size_t>(box)];
        // The focus is put back on a zero-delay timer, so it runs after the focus move that
        // emitted editingFinished has completed.
        QTimer::singleShot(0, edit, [edit] {
            edit->setFocus();
            edit->selectAll();
        });
    }
}

void frmResize::OnOk() {
    TakeBoxes();
    const ResizeOutcome outcome = EditorApplyResize(ctx_.Editor, dialog_, ctx_.services, ctx_.Level, ctx_.board);
    ShowBoxes();
    // StayOpen keeps the dialog up with the boxes re-shown; any other outcome closes it.
    if (outcome == ResizeOutcome::StayOpen) return;
    // resized_ is true only for Resized, so an outcome that closes without reshaping reports false
    // through Resized().
    resized_ = outcome == ResizeOutcome::Resized;
    closing_ = true;
    accept();
}

void frmResize::reject() {
    // closing_ is set before the base class hides the dialog, so BoxLeft ignores the
    // editingFinished that follows.
    closing_ = true;
    QDialog::reject();
}
