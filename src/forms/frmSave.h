#pragma once
// The load/save dialog in its four modes: a list of saved games to load, or a name box with
// the list below it for saving a game and for loading and saving a set of levels, OK,
// Cancel and, for sets, an optional "Browse...". Everything it decides is the core's
// (shell/load_save_dialog.h); the form shows it and passes the user's actions in.

#include <QDialog>

#include "shell/load_save_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmSave : public QDialog {
    Q_OBJECT
public:
    // The dialog must have been opened (LoadSaveDialog::Open) with true.
    frmSave(LoadSaveDialog& dialog, QWidget* parent = nullptr);

    bool Result() const { return result_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString NameToQt(const std::string& name) const;
    std::string NameFromQt(const QString& name) const;
    void ShowList();
    void ShowOkState();
    void ShowPorcupine();
    void Finish(const LoadSaveStep& step);
    void OnOk();
    void OnBrowse();

    LoadSaveDialog& dialog_;
    QLabel* lblInfo_ = nullptr;
    QListWidget* list_ = nullptr;         // lstList (mode 0) or the list of cmbList
    QLineEdit* txtName_ = nullptr;        // the name box of cmbList (modes 1 to 3)
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdBrowse_ = nullptr;
    bool result_ = false;
    bool busy_ = false;                   // OK or Browse is at work: their messages take the focus
};

// Opens the dialog modally over the parent in the dialog's mode; true when OK completed its
// action (false when cancelled, when its action failed, or when there was nothing to load).
bool ShowLoadSaveDialog(LoadSaveDialog& dialog, QWidget* parent);
