/*
 * Provides the game's desktop services on Qt: message boxes, text prompts and file dialogs over
 * parent_, clipboard text converted to and from Windows-1252, sound effects loaded on first use,
 * and opening documents. Sounds are cached by lower-case name in sounds_, owned by this object and
 * deleted with it. current_ remembers the last one played so that the next one can stop it.
 * OpenDocument first asks handlerQuery_ (by default DesktopHandler, which runs xdg-mime) whether
 * any program handles the document's type, since the launcher's success says nothing about that.
 */
#include "platform/qt/qt_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>

#include "platform/qt/dialog_flags.h"
#include "platform/qt/qt_paths.h"
#include "platform/qt/qt_text.h"
#include "platform/ui_text.h"

namespace {

// These are the only names PlaySound can load. Each is also the file's base name, kept in this
// case for the file and lower-cased for the lookup key.
const char* const kSoundNames[] = {"Bonus", "Click", "Lose", "Over", "Pop", "Push", "Splash", "Win"};

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return QMessageBox::Ok;
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// This is the default SoundReport. It writes the file name in the system's own bytes.
void ReportToStandardError(const QString& file) {
    std::fprintf(stderr, "quillaby: the sound %s cannot be played; the game goes on without it\n",
                 QFile::encodeName(file).constData());
}

}  // namespace

// An empty report falls back to ReportToStandardError, so the status handler in LoadSound can
// always call report_.
QtServices::QtServices(QWidget* parent, const QString& soundFolder, SoundReport report)
    : parent_(parent), soundFolder_(soundFolder), report_(report ? std::move(report) : ReportToStandardError) {}

QSoundEffect* QtServices::LoadSound(const QString& key) {
    for (const char* name : kSoundNames) {
        // The key arrives lower-cased from PlaySound, so the match ignores case: "click" and
        // "CLICK" both find Click.wav.
        if (QString::fromLatin1(name).toLower() != key) continue;
        auto* effect = new QSoundEffect();
        const QString file = soundFolder_ + "/" + QString::fromLatin1(name) + ".wav";
        // Loading finishes in the background; a file that fails says so once, when it fails.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect, file] {
            if (effect->status() == QSoundEffect::Error) report_(file);
        });
        effect->setSource(QUrl::fromLocalFile(file));
        // The effect is cached even if loading later fails, so a bad file is loaded and reported
        // once; later plays skip it by its Error status.
        sounds_.insert(key, effect);
        return effect;
    }
    // An unknown name is not cached, so every PlaySound with it searches the list again and
    // returns without a sound.
    return nullptr;
}

QtServices::~QtServices() { qDeleteAll(sounds_); }

MessageAnswer QtServices::ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                                      const std::string& title) {
    QMessageBox box(ToQtIcon(icon), ToQString(title), ToDisplayText(text), ToQtButtons(buttons), parent_,
                    FixedDialogFlags());
    // Yes is made the default button so that Enter answers yes in both question layouts.
    if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Ok: return MessageAnswer::Ok;
        // Any other result, such as a Cancel press or a box closed without a button, counts as No
        // when only Yes and No were offered, and as Cancel otherwise.
        default: return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

std::optional<std::string> QtServices::PromptText(const std::string& prompt, const std::string& title,
                                                  const std::string& initial) {
    bool accepted = false;
    QString answer = QInputDialog::getText(parent_, ToQString(title), ToDisplayText(prompt), QLineEdit::Normal,
                                           ToQString(initial), &accepted, FixedDialogFlags());
    // Cancelling gives nothing, while accepting an empty field gives an empty string.
    if (!accepted) return std::nullopt;
    return FromQString(answer);
}

std::optional<std::string> QtServices::ChooseFile(FileChoice purpose, const std::string& title,
                                                  const std::string& folder, const std::string& pattern) {
    // A title "Levels" and a pattern "*.txt" give the filter "Levels (*.txt)".
    const QString filter = ToQString(title) + " (" + QString::fromStdString(pattern) + ")";
    const QString start = QFile::decodeName(QByteArray::fromStdString(folder));
    const QString chosen = purpose == FileChoice::Open
                               ? QFileDialog::getOpenFileName(parent_, ToQString(title), start, filter)
                               : QFileDialog::getSaveFileName(parent_, ToQString(title), start, filter);
    // The dialogs return an empty name when cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen).toStdString();   // the system's own bytes
}

std::optional<std::string> QtServices::ReadClipboardText(std::string* error) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        if (error) *error = Ui::Tr("The clipboard is not available.");
        return std::nullopt;
    }
    return QStringToCp1252(clipboard->text());   // levels travel in their file's encoding
}

bool QtServices::WriteClipboardText(const std::string& text, std::string* error) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        if (error) *error = Ui::Tr("The clipboard is not available.");
        return false;
    }
    clipboard->clear();
    clipboard->setText(Cp1252ToQString(text));
    return true;
}

void QtServices::PlaySound(const std::string& name) {
    const QString key = ToQString(name).toLower();
    // value() gives nullptr for a name not yet cached, which starts the lazy load.
    QSoundEffect* effect = sounds_.value(key);
    if (effect == nullptr) effect = LoadSound(key);
    if (effect == nullptr) return;
    // A new sound cuts off the one still playing, whichever it is.
    if (current_ != nullptr) current_->stop();
    current_ = effect;
    // A missing device or file only means silence; play() returns at once either way.
    if (effect->status() != QSoundEffect::Error) effect->play();
}

std::optional<QString> QtServices::DesktopHandler(const QString& type) {
    // The file and the variable mark Flatpak and Snap sandboxes. Answering nothing there lets
    // OpenDocument go ahead without a check.
    if (QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP")) return std::nullopt;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    // The wait is at most 3000 ms. A timeout, a crash, a non-zero exit or a missing xdg-mime all
    // give nothing, which OpenDocument treats as "cannot ask", not as "no program".
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return std::nullopt;
    // Trimming drops the trailing newline, and empty output means no program is registered for the
    // type.
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

bool QtServices::OpenDocument(const std::string& target) {
    // A local file is a path in the system's bytes; anything else is a web address, which a
    // browser opens: the program registered for web pages.
    const QString path = PathToQt(target);
    // Only an existing file counts as local; a path to a missing file is treated as a web address.
    const bool local = QFileInfo::exists(path);
    const QUrl url = local ? QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
                           : QUrl(QString::fromUtf8(target.c_str()));
    if (!url.isValid()) return false;
    if (handlerQuery_) {
        const QString type = local ? QMimeDatabase().mimeTypeForFile(path).name() : QStringLiteral("text/html");
        const std::optional<QString> handler = handlerQuery_(type);
        // The document is refused only when the query answers with an empty name. When the query
        // gives nothing, openUrl is still tried.
        if (handler && handler->isEmpty()) return false;
    }
    return QDesktopServices::openUrl(url);
}
