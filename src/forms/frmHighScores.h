#pragma once
// The high-score dialog: the eight rows, the name box over the new row, "Clear High Scores"
// and OK/Close. The states, texts and stores are the core's (shell/high_scores_dialog.h).

#include <QDialog>

#include <array>

#include "shell/high_scores_dialog.h"

class NumberGrouping;
class QLabel;
class QLineEdit;
class QPushButton;
class Services;
class SettingsStorage;

class frmHighScores : public QDialog {
    Q_OBJECT
public:
    // newEntryIndex: the row whose name is asked for, or -1 to show the table.
    frmHighScores(HighScoreTable& table, int newEntryIndex, Services& services, SettingsStorage& storage,
                  const NumberGrouping& grouping, const QIcon& icon, QWidget* parent = nullptr);

protected:
    // Escape presses OK like Enter; only the window's close box leaves without a name.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowRows();
    void ShowState();
    void OnOk();
    void OnClear();

    HighScoresDialog dialog_;
    Services& services_;
    SettingsStorage& storage_;
    const NumberGrouping& grouping_;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblInfo_ = nullptr;
    std::array<QLabel*, kHighScoreRows> lblName_{};
    std::array<QLabel*, kHighScoreRows> lblScore_{};
    QLineEdit* txtName_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
};
