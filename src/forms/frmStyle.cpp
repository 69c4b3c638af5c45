/*
 * A dialog for a level style's texture and its four colour rows, wired to the core's working copy
 * from OpenStyleDialog. Each control calls a core function, such as ChooseTexture, SetColourUsed,
 * AdjustColours or ResetColours, and then ShowRows redraws every shown row and the sample from
 * that copy. The widgets therefore never track changes themselves. An event filter on the colour
 * boxes and the sample writes RGB values under the mouse and opens the colour chooser or the
 * adjust menu. OK hands the working copy to EditorApplyStyle and marks applied_, while Cancel only
 * closes.
 */
#include "forms/frmStyle.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "shell/context.h"
#include "shell/editor_dialogs.h"

namespace {

constexpr int kSampleSize = 108;   // three ground cells each way

// A colour as the level stores it (red in the low byte) and as Qt holds it.
QColor ToQColor(std::int32_t colour) {
    // For example, the stored value 0x336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
std::int32_t FromQColor(const QColor& colour) {
    // The inverse: red 153, green 102 and blue 51 give 153 + 26112 + 3342336 = 3368601, which is
    // 0x336699.
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

void PaintBox(QLabel* box, std::int32_t colour) {
    box->setStyleSheet(QString("background-color: %1; border: 1px solid black;").arg(ToQColor(colour).name()));
}

}  // namespace

frmStyle::frmStyle(Context& ctx, int style, QWidget* parent)
    : QDialog(parent), ctx_(ctx), dialog_(OpenStyleDialog(ctx.Level, style, ctx.sheets.colour)) {
    setObjectName("frmStyle");
    setWindowTitle(ToQString(dialog_.Caption));
    // ChangeColour goes through this std::function; a cancelled QColorDialog returns an invalid
    // colour, which becomes nullopt.
    chooseColour = [this](const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, this, tr("Colour used"));
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };

    cmbTexture_ = new QComboBox(this);
    cmbTexture_->setObjectName("cmbTexture");
    for (const std::string& name : dialog_.Textures) cmbTexture_->addItem(ToQString(name));
    // The combo starts at the core's texture; activated fires only on the user's choice, not on
    // this setCurrentIndex.
    cmbTexture_->setCurrentIndex(dialog_.Texture);
    connect(cmbTexture_, qOverload<int>(&QComboBox::activated), this, [this](int texture) {
        // A new texture can change which rows are shown and their colours, so every row is
        // redrawn.
        ChooseTexture(dialog_, ctx_.Level, texture, ctx_.sheets.colour);
        ShowRows();
    });

    QGroupBox* frame = new QGroupBox(tr("Modify colours"), this);
    frame->setObjectName("fraColours");
    QGridLayout* rows = new QGridLayout(frame);
    rows->addWidget(new QLabel(tr("Normal colour"), frame), 0, 0);
    rows->addWidget(new QLabel(tr("Colour used"), frame), 0, 1);
    for (int i = 0; i < 4; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        lblDefColour_[s] = new QLabel(frame);
        lblDefColour_[s]->setObjectName(QString("lblDefColour_%1").arg(i));
        lblNewColour_[s] = new QLabel(frame);
        lblNewColour_[s]->setObjectName(QString("lblNewColour_%1").arg(i));
        // Both boxes of a row track the mouse and pass through the filter, so hovering either one
        // updates the RGB label.
        for (QLabel* box : {lblDefColour_[s], lblNewColour_[s]}) {
            box->setFixedSize(48, 20);
            box->setMouseTracking(true);
            box->installEventFilter(this);
        }
        cmdColour_[s] = new QPushButton(tr("Change..."), frame);
        cmdColour_[s]->setObjectName(QString("cmdColour_%1").arg(i));
        connect(cmdColour_[s], &QPushButton::clicked, this, [this, i] { ChangeColour(i); });
        rows->addWidget(lblDefColour_[s], i + 1, 0);
        rows->addWidget(lblNewColour_[s], i + 1, 1);
        rows->addWidget(cmdColour_[s], i + 1, 2);
    }
    cmdAdjustColours_ = new QPushButton(tr("Adjust colours..."), frame);
    cmdAdjustColours_->setObjectName("cmdAdjustColours");
    // The menu opens on mouse press; row -1 is passed for this whole-frame button, and a row index
    // is passed for a right press on one box.
    connect(cmdAdjustColours_, &QPushButton::pressed, this, [this] { ShowAdjustMenu(cmdAdjustColours_, -1); });
    QPushButton* reset = new QPushButton(tr("Reset colours"), frame);
    reset->setObjectName("cmdResetColours");
    connect(reset, &QPushButton::clicked, this, [this] {
        ResetColours(dialog_);
        ShowRows();
    });
    rows->addWidget(cmdAdjustColours_, 5, 0, 1, 2);
    rows->addWidget(reset, 5, 2);

    picSample_ = new QLabel(this);
    picSample_->setObjectName("picSample");
    picSample_->setFixedSize(kSampleSize, kSampleSize);
    picSample_->setMouseTracking(true);
    picSample_->installEventFilter(this);
    // The sample surface is sized once to the label's fixed size; ShowRows draws into it and the
    // filter reads its pixels.
    sample_.Resize(kSampleSize, kSampleSize);
    lblRGB_ = new QLabel(this);
    lblRGB_->setObjectName("lblRGB");
    lblRGB_->setMinimumHeight(3 * fontMetrics().height());

    QPushButton* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    QPushButton* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cmdCancel");
    connect(ok, &QPushButton::clicked, this, &frmStyle::OnOk);
    connect(cancel, &QPushButton::clicked, this, &frmStyle::reject);

    QVBoxLayout* left = new QVBoxLayout;
    QLabel* textureLabel = new QLabel(tr("&Texture:"), this);
    textureLabel->setBuddy(cmbTexture_);   // Alt and the underlined letter open the list
    left->addWidget(textureLabel);
    left->addWidget(cmbTexture_);
    left->addWidget(frame);
    QVBoxLayout* right = new QVBoxLayout;
    right->addWidget(picSample_);
    right->addWidget(lblRGB_);
    right->addStretch(1);
    right->addWidget(ok);
    right->addWidget(cancel);
    QHBoxLayout* all = new QHBoxLayout(this);
    all->addLayout(left, 1);
    all->addLayout(right);
    ShowRows();
}

// The rows shown for the working copy, then the sample drawn by the real texture code.
void frmStyle::ShowRows() {
    for (std::size_t i = 0; i < 4; ++i) {
        // Hidden rows keep their old paint; only shown rows are repainted.
        const bool shown = dialog_.Shown[i];
        lblDefColour_[i]->setVisible(shown);
        lblNewColour_[i]->setVisible(shown);
        cmdColour_[i]->setVisible(shown);
        if (!shown) continue;
        PaintBox(lblDefColour_[i], dialog_.Normal[i]);
        PaintBox(lblNewColour_[i], dialog_.Used[i]);
    }
    setCursor(Qt::WaitCursor);
    DrawStyleSample(dialog_, ctx_.sheets.colour, sample_);
    const QImage image(reinterpret_cast<const uchar*>(sample_.Data()), sample_.Width(), sample_.Height(),
                       static_cast<qsizetype>(sample_.Width()) * 4, QImage::Format_RGB32);
    // copy() gives the pixmap its own pixels, since the QImage above only wraps sample_'s memory,
    // which the next redraw overwrites.
    picSample_->setPixmap(QPixmap::fromImage(image.copy()));
    unsetCursor();
}

void frmStyle::ChangeColour(int row) {
    // The chooser opens on the row's used colour; a cancelled choice leaves everything unchanged.
    const std::optional<QColor> chosen = chooseColour(ToQColor(dialog_.Used[static_cast<std::size_t>(row)]));
    if (!chosen) return;
    SetColourUsed(dialog_, row, FromQColor(*chosen));
    ShowRows();
}

void frmStyle::ShowAdjustMenu(QWidget* below, int row) {
    QMenu menu(this);
    menu.setObjectName("AdjustColours");
    // Each entry's index is cast to ColourAdjustment, so kColourAdjustmentNames must list the
    // names in the enum's order.
    for (std::size_t i = 0; i < kColourAdjustmentNames.size(); ++i) {
        QAction* entry = menu.addAction(TrUi(kColourAdjustmentNames[i]));
        connect(entry, &QAction::triggered, this, [this, i, row] {
            AdjustColours(dialog_, static_cast<ColourAdjustment>(i), row);
            ShowRows();
        });
    }
    // exec blocks until the menu closes; the menu opens at the widget's bottom-left corner.
    menu.exec(below->mapToGlobal(QPoint(0, below->height())));
    // Only the frame's button is set back up, because it was opened on press; a colour box has no
    // down state.
    if (below == cmdAdjustColours_) cmdAdjustColours_->setDown(false);
}

// The RGB label over the colour boxes and the sample; a double-click on a "Colour used"
// box changes it, a right press there adjusts that row alone.
bool frmStyle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picSample_ && event->type() == QEvent::MouseMove) {
        // The label has the sample's fixed size, so the mouse position indexes sample_'s pixels
        // directly.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        lblRGB_->setText(ToDisplayText(RgbLabel(ColourFromPixel(sample_.GetPixel(at.x(), at.y())))));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const bool used = watched == lblNewColour_[i];
        // A used box shows Used and also reacts to a double-click and a right press; a normal box
        // only shows Normal.
        if (!used && watched != lblDefColour_[i]) continue;
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            lblRGB_->setText(ToDisplayText(RgbLabel(used ? dialog_.Used[i] : dialog_.Normal[i])));
        if (used && event->type() == QEvent::MouseButtonDblClick) ChangeColour(static_cast<int>(i));
        if (used && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            ShowAdjustMenu(lblNewColour_[i], static_cast<int>(i));
    }
    // Leaving any watched widget clears the label.
    if (event->type() == QEvent::Leave) lblRGB_->clear();
    // Events are always passed on, never consumed.
    return QDialog::eventFilter(watched, event);
}

void frmStyle::OnOk() {
    EditorApplyStyle(ctx_.Editor, dialog_, ctx_.Level);
    // applied_ records that OK wrote the style to the level.
    applied_ = true;
    accept();
}
