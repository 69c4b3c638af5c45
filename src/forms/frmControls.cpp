/*
 * Builds a controls dialog from three groups of lists (keyboard, pad and mouse) and a hidden panel
 * for catching a key. Each list item carries an integer value from the core's entry lists. On
 * opening, the lists select the current choice, and Reset selects the default one. OK reads every
 * list into a ControlsChoice, has the core check it, and either applies it to the context or shows
 * the problem. A row's Select button swaps the groups and buttons for the panel; while catchRow_
 * is 0 or more the event filter takes the keys, and StopCatching puts everything back.
 */
#include "forms/frmControls.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_key_codes.h"
#include "platform/qt/qt_text.h"
#include "shell/context.h"

namespace {

// Builds the name of a row's widget, for example Indexed("cmbKey", 3) gives "cmbKey(3)".
QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

void Fill(QComboBox* list, const std::vector<ListEntry>& entries) {
    // The values are stored as qlonglong, so SelectData must wrap its search value the same way
    // for findData to match it.
    for (const ListEntry& e : entries) list->addItem(ToQString(e.text), QVariant::fromValue<qlonglong>(e.data));
}

// Selects the entry carrying the value; the first entry ("(None)") when none does.
void SelectData(QComboBox* list, int value) {
    const int at = list->findData(QVariant::fromValue<qlonglong>(value));
    list->setCurrentIndex(at >= 0 ? at : 0);
}

// Narrows the stored value back to int; a list with no current item yields an empty variant, which
// converts to 0.
int SelectedData(const QComboBox* list) { return static_cast<int>(list->currentData().toLongLong()); }

}  // namespace

frmControls::frmControls(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    // The override cursor must be restored at the end of the constructor, because override cursors
    // stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("frmControls"));
    setWindowTitle(tr("Controls"));

    BuildKeyboardFrame();
    BuildPadFrame();   // made before the mouse rows: the focus goes from the keys to the pad's rows
    BuildMouseFrame();
    BuildCatchPanel();

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(tr("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdReset_ = new QPushButton(tr("Reset"), this);
    cmdReset_->setObjectName(QStringLiteral("cmdReset"));
    connect(cmdOK_, &QPushButton::clicked, this, &frmControls::OnOk);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmControls::reject);
    // Reset only changes what the lists select; nothing is applied until OK.
    connect(cmdReset_, &QPushButton::clicked, this, [this] { Select(DefaultControlsChoice()); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    buttons->addWidget(cmdReset_);

    // The pad's buttons stand beside the keys, row for row.
    auto* bindings = new QHBoxLayout;
    bindings->addWidget(fraKeys_, 1);
    bindings->addWidget(fraPad_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bindings);
    layout->addWidget(fraMouse_);
    layout->addWidget(fraCatch_);
    layout->addLayout(buttons);

    // The current choice is selected only after every list exists and is filled.
    Select(CurrentControlsChoice(ctx_.controls));
    QApplication::restoreOverrideCursor();
}

void frmControls::BuildKeyboardFrame() {
    fraKeys_ = new QGroupBox(tr("Keyboard controls"), this);
    fraKeys_->setObjectName(QStringLiteral("fraKeys"));
    auto* grid = new QGridLayout(fraKeys_);
    const std::vector<ListEntry> keys = KeyListEntries();
    // Row numbers are control indices: row i fills cmbKey_[i] and later Keys[i] of the choice.
    for (int row = 0; row < kControlCount; ++row) {
        auto* label = new QLabel(ToQString(KeyRowLabel(row)), fraKeys_);
        label->setObjectName(Indexed("lblKey", row));
        auto* list = new QComboBox(fraKeys_);
        list->setObjectName(Indexed("cmbKey", row));
        Fill(list, keys);
        auto* select = new QPushButton(tr("Select"), fraKeys_);
        select->setObjectName(Indexed("cmdSelect", row));
        // Without this, a focused Select button would become the default button and take Enter
        // from OK.
        select->setAutoDefault(false);
        connect(select, &QPushButton::clicked, this, [this, row] { StartCatching(row); });
        // The boss key's note stands under its row, before the hint and rewind controls.
        const int gridRow = row < kStepControlCount ? row : row + 1;
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(list, gridRow, 1);
        grid->addWidget(select, gridRow, 2);
        cmbKey_[static_cast<std::size_t>(row)] = list;
    }
    auto* note = new QLabel(TrUi(kBossKeyNote), fraKeys_);
    note->setObjectName(QStringLiteral("lblBossNote"));
    note->setWordWrap(true);
    // The note spans all three columns of the grid row that the loop left free.
    grid->addWidget(note, kStepControlCount, 0, 1, 3);
}

void frmControls::BuildMouseFrame() {
    fraMouse_ = new QGroupBox(tr("Mouse controls"), this);
    fraMouse_->setObjectName(QStringLiteral("fraMouse"));
    auto* grid = new QGridLayout(fraMouse_);
    const std::vector<ListEntry> actions = MouseListEntries();
    // There are three mouse rows, matching the size of cmbMouse_.
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(ToQString(MouseRowLabel(row)), fraMouse_);
        label->setObjectName(Indexed("lblMouse", row));
        auto* list = new QComboBox(fraMouse_);
        list->setObjectName(Indexed("cmbMouse", row));
        Fill(list, actions);
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1);
        cmbMouse_[static_cast<std::size_t>(row)] = list;
    }
}

void frmControls::BuildPadFrame() {
    fraPad_ = new QGroupBox(tr("Pad controls"), this);
    fraPad_->setObjectName(QStringLiteral("fraPad"));
    auto* grid = new QGridLayout(fraPad_);
    const std::vector<ListEntry> buttons = PadListEntries();
    for (int row = 0; row < kControlCount; ++row) {
        auto* label = new QLabel(ToQString(KeyRowLabel(row)), fraPad_);
        label->setObjectName(Indexed("lblPad", row));
        auto* list = new QComboBox(fraPad_);
        list->setObjectName(Indexed("cmbPad", row));
        Fill(list, buttons);
        // With the list as the label's buddy, the label's shortcut letter moves the focus to that
        // list.
        label->setBuddy(list);
        // The step rows keep their place and the later rows move down one, so the pad rows line up
        // with the key rows around the note.
        const int gridRow = row < kStepControlCount ? row : row + 1;   // level with the key rows
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(list, gridRow, 1);
        cmbPad_[static_cast<std::size_t>(row)] = list;
    }
    // The pad has no note; its free row takes any spare height instead.
    grid->setRowStretch(kStepControlCount, 1);
}

void frmControls::BuildCatchPanel() {
    fraCatch_ = new QFrame(this);
    fraCatch_->setObjectName(QStringLiteral("fraCatch"));
    fraCatch_->setFrameShape(QFrame::StyledPanel);
    // Strong focus lets the panel hold the keyboard focus, and the filter sends its key events to
    // eventFilter.
    fraCatch_->setFocusPolicy(Qt::StrongFocus);
    fraCatch_->installEventFilter(this);

    lblCatchName_ = new QLabel(fraCatch_);
    lblCatchName_->setObjectName(QStringLiteral("lblCatchName"));
    QFont bold = lblCatchName_->font();
    bold.setBold(true);
    lblCatchName_->setFont(bold);
    imgCatchIcon_ = new QLabel(fraCatch_);
    imgCatchIcon_->setObjectName(QStringLiteral("imgCatchIcon"));
    auto* prompt = new QLabel(TrUi(kCatchKeyPrompt), fraCatch_);
    prompt->setObjectName(QStringLiteral("lblCatchPrompt"));
    prompt->setWordWrap(true);
    auto* cancel = new QLabel(TrUi(kCatchKeyCancelNote), fraCatch_);
    cancel->setObjectName(QStringLiteral("lblCatchCancel"));

    auto* heading = new QHBoxLayout;
    heading->addWidget(imgCatchIcon_);
    heading->addWidget(lblCatchName_, 1);
    auto* layout = new QVBoxLayout(fraCatch_);
    layout->addLayout(heading);
    layout->addWidget(prompt);
    layout->addWidget(cancel);
    // The panel stays hidden until a Select button calls StartCatching.
    fraCatch_->hide();
}

ControlsChoice frmControls::SelectedChoice() const {
    ControlsChoice choice;
    for (std::size_t i = 0; i < cmbKey_.size(); ++i) choice.Keys[i] = SelectedData(cmbKey_[i]);
    for (std::size_t i = 0; i < cmbMouse_.size(); ++i) choice.Mouse[i] = SelectedData(cmbMouse_[i]);
    for (std::size_t i = 0; i < cmbPad_.size(); ++i) choice.Pad[i] = SelectedData(cmbPad_[i]);
    return choice;
}

bool frmControls::IsCatchingKey() const { return catchRow_ >= 0; }

void frmControls::Select(const ControlsChoice& choice) {
    for (std::size_t i = 0; i < cmbKey_.size(); ++i) SelectData(cmbKey_[i], choice.Keys[i]);
    for (std::size_t i = 0; i < cmbMouse_.size(); ++i) SelectData(cmbMouse_[i], choice.Mouse[i]);
    for (std::size_t i = 0; i < cmbPad_.size(); ++i) SelectData(cmbPad_[i], choice.Pad[i]);
}

void frmControls::StartCatching(int row) {
    // Setting the row first is what makes eventFilter and reject treat the dialog as catching.
    catchRow_ = row;
    lblCatchName_->setText(ToQString(ControlName(row)));
    // The main window's icon is used when there is a parent, and otherwise the dialog's own.
    const QIcon icon = parentWidget() ? parentWidget()->windowIcon() : windowIcon();
    imgCatchIcon_->setPixmap(icon.pixmap(32, 32));
    // Every group and button is hidden, so that only the focused panel can take input.
    for (QWidget* w : {static_cast<QWidget*>(fraKeys_), static_cast<QWidget*>(fraMouse_),
                       static_cast<QWidget*>(fraPad_), static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(cmdCancel_),
                       static_cast<QWidget*>(cmdReset_)})
        w->hide();
    fraCatch_->show();
    fraCatch_->setFocus();
}

void frmControls::StopCatching() {
    // The row is kept before it is cleared so that the focus can return to that row's key list.
    const int row = catchRow_;
    catchRow_ = -1;
    fraCatch_->hide();
    for (QWidget* w : {static_cast<QWidget*>(fraKeys_), static_cast<QWidget*>(fraMouse_),
                       static_cast<QWidget*>(fraPad_), static_cast<QWidget*>(cmdOK_), static_cast<QWidget*>(cmdCancel_),
                       static_cast<QWidget*>(cmdReset_)})
        w->show();
    cmbKey_[static_cast<std::size_t>(row)]->setFocus();
}

bool frmControls::eventFilter(QObject* watched, QEvent* event) {
    if (watched != fraCatch_ || catchRow_ < 0) return QDialog::eventFilter(watched, event);
    // The panel takes every key, Tab and Enter included, before the dialog can act on it.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key held down is caught only once; its repeats are swallowed.
    if (key->isAutoRepeat()) return true;
    // Escape maps to kEscapeKey whatever the modifiers; every other key is translated together
    // with its modifiers.
    const int code = key->key() == Qt::Key_Escape ? kEscapeKey : VirtualKeyFromQt(key->key(), key->modifiers());
    // 0 is the number of no key at all: a key without a number of its own cannot be bound.
    const KeyCatch answer = code == 0 ? KeyCatch::Refused : CatchKey(code);
    if (answer == KeyCatch::Refused) {
        // After a refusal the panel keeps catching and takes back the focus, so that another key
        // can be pressed.
        Inform(ctx_.services, Ui::Tr(kCannotUseKeyMessage), MessageIcon::Warning);
        fraCatch_->setFocus();
        return true;
    }
    // Only an accepted key changes the row's list; any other answer ends the catching and leaves
    // the list as it was.
    if (answer == KeyCatch::Accepted) SelectData(cmbKey_[static_cast<std::size_t>(catchRow_)], code);
    StopCatching();
    return true;
}

void frmControls::reject() {
    if (IsCatchingKey()) return;   // only a key (or Escape on the panel) ends the catching
    QDialog::reject();
}

// A non-empty problem text keeps the dialog open with its selections untouched. Otherwise the
// choice is applied to the context before the dialog accepts.
void frmControls::OnOk() {
    const ControlsChoice choice = SelectedChoice();
    const std::string problem = CheckControlsChoice(choice);
    if (!problem.empty()) {
        Inform(ctx_.services, problem, MessageIcon::Warning);
        return;
    }
    ApplyControlsChoice(ctx_, choice);
    accept();
}
