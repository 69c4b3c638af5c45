#pragma once
// The progress of a level's check: what the search has explored so far and its time against
// the limit, on a bar, with Cancel. It closes by itself (accepted) when the search ends, and
// Cancel (or Escape) calls the search off and closes it at once (rejected). The check is the
// core's (shell/check_level.h); this dialog only shows it.

#include <QDialog>

#include "game/solver.h"

class LevelCheck;
class NumberGrouping;
class QLabel;
class QProgressBar;
class QTimer;

class frmCheckLevel : public QDialog {
    Q_OBJECT
public:
    frmCheckLevel(LevelCheck& check, const NumberGrouping& grouping, QWidget* parent = nullptr);

public slots:
    void reject() override;

private:
    void Refresh();
    void ShowProgress(const SolverProgress& progress);

    LevelCheck& check_;
    const NumberGrouping& grouping_;
    QLabel* lblProgress_ = nullptr;
    QProgressBar* prgSearch_ = nullptr;
    QTimer* timPoll_ = nullptr;
};
