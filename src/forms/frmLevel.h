#pragma once
// The level properties dialog: name, hint, time limit and the statistics line. Its logic
// is the core's (shell/level_properties.h); this class only wires it to widgets.

#include <QDialog>

#include <array>

#include "shell/level_properties.h"

struct Context;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmLevel : public QDialog {
    Q_OBJECT
public:
    frmLevel(Context& ctx, QWidget* parent = nullptr);

    // True once OK stored the boxes in the level.
    bool Applied() const { return applied_; }
    bool NameChanged() const { return nameChanged_; }

public slots:
    void reject() override;

private:
    void TakeBoxes();
    void ShowBoxes();
    void NameOrHintLeft(QLineEdit* box);
    void TimeBoxLeft(int box);
    void OnOk();

    Context& ctx_;
    LevelPropertiesDialog dialog_;
    QLineEdit* txtLevelName_ = nullptr;
    QLineEdit* txtHint_ = nullptr;
    std::array<QRadioButton*, 2> optTime_{};
    std::array<QLineEdit*, 2> txtTime_{};
    QLabel* lblStats_ = nullptr;
    bool closing_ = false;
    bool applied_ = false;
    bool nameChanged_ = false;
};
