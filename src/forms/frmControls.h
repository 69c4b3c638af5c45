#pragma once
// The controls dialog: the keyboard rows with a "Select" key catcher, three mouse rows, a pad button for each control,
// OK, Cancel and Reset. The lists, checks and messages are the core's (shell/controls_dialog.h);
// this class only wires them to widgets.

#include <QDialog>

#include <array>

#include "shell/controls_dialog.h"

struct Context;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class frmControls : public QDialog {
    Q_OBJECT
public:
    frmControls(Context& ctx, QWidget* parent = nullptr);

    // What the lists have selected now.
    ControlsChoice SelectedChoice() const;
    // True while the key panel waits for a key.
    bool IsCatchingKey() const;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildKeyboardFrame();
    void BuildMouseFrame();
    void BuildPadFrame();
    void BuildCatchPanel();
    void Select(const ControlsChoice& choice);
    void StartCatching(int row);
    void StopCatching();
    void OnOk();

    Context& ctx_;
    std::array<QComboBox*, kControlCount> cmbKey_{};
    std::array<QComboBox*, 3> cmbMouse_{};
    std::array<QComboBox*, kControlCount> cmbPad_{};
    QGroupBox* fraKeys_ = nullptr;
    QGroupBox* fraMouse_ = nullptr;
    QGroupBox* fraPad_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QFrame* fraCatch_ = nullptr;
    QLabel* lblCatchName_ = nullptr;
    QLabel* imgCatchIcon_ = nullptr;
    int catchRow_ = -1;
};
