/*
 * Builds a fixed-size about dialog with the icon on the left and a column of texts on the right,
 * and an OK button that accepts it. The web label shows only the host name but acts as a link: the
 * dialog filters the label's events, and a left-button release opens the whole stored address
 * through the shell services. The services are held by reference, so they must outlive the dialog.
 */
#include "forms/frmAbout.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/dialog_flags.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "shell/help.h"
#include "shell/program_info.h"

namespace {

// The object name lets each label be found by name (for example with findChild), and the parent
// takes ownership, so no delete is needed.
QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

// The address is moved in and kept whole for the click, while the label only ever shows its host
// part.
frmAbout::frmAbout(Services& services, std::string webAddress, const QIcon& icon, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()),
      services_(services),
      webAddress_(std::move(webAddress)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));

    auto* imgIcon = NamedLabel(QString(), "imgIcon", this);
    // The icon is drawn at most 48 by 48 pixels, whatever sizes it carries.
    imgIcon->setPixmap(icon.pixmap(48, 48));
    imgIcon->setAlignment(Qt::AlignTop);

    auto* lblTitle = NamedLabel(QLatin1String(kProgramTitle), "lblTitle", this);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    // The title is one and a half times the label's default size, for example 10 points becomes
    // 15.
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    lblTitle->setFont(bold);
    auto* lblVersion = NamedLabel(tr("Version %1").arg(ToQString(FullVersionText())), "lblVersion", this);
    auto* linHeading = new QFrame(this);
    linHeading->setObjectName(QStringLiteral("linHeading"));
    linHeading->setFrameShape(QFrame::HLine);
    auto* lblInfo = NamedLabel(ToQString(AboutInformationText()), "lblInfo", this);
    lblInfo->setWordWrap(true);
    lblWeb_ = NamedLabel(ToQString(WebHostName(webAddress_)), "lblWeb", this);
    // The desktop theme's link colour (blue on a light theme, a light blue on a dark one),
    // underlined; it follows the palette when the theme changes.
    lblWeb_->setForegroundRole(QPalette::Link);
    QFont underlined = lblWeb_->font();
    underlined.setUnderline(true);
    lblWeb_->setFont(underlined);
    lblWeb_->setCursor(Qt::PointingHandCursor);
    // Installing the filter is what routes the label's mouse events to eventFilter below; without
    // it the link text would do nothing.
    lblWeb_->installEventFilter(this);
    auto* lblLegal = NamedLabel(TrUi(kLegalNotice), "lblLegal", this);
    lblLegal->setWordWrap(true);

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Every text lines up to the right of the icon, whatever the icon's size.
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(linHeading);
    texts->addWidget(lblInfo);
    texts->addWidget(lblWeb_);
    texts->addSpacing(8);
    texts->addWidget(lblLegal);
    auto* body = new QHBoxLayout;
    body->addWidget(imgIcon, 0, Qt::AlignTop);
    body->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // The width is set before adjustSize so that the wrapped info and legal texts break at no less
    // than 360 pixels.
    setMinimumWidth(360);
    // A box of fixed size, known before it is shown: a desktop then offers nothing to maximise.
    adjustSize();
    setFixedSize(size());
}

// Only a left-button release on the web label opens the address, and returning true consumes it.
// Any other event, or any other watched object, goes on to QDialog's own filter.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblWeb_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OpenWithShell(services_, webAddress_);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
