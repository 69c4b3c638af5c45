#pragma once
// The levels window (Game › Levels…): the levels of the set in play with what the player has
// done on each and its par, and the buttons that practise the chosen level or watch its
// solution or the player's best run. The window only chooses; the main window starts it.

#include <QDialog>

#include <vector>

#include "shell/levels_window.h"

struct Context;
class QPushButton;
class QTableWidget;

class frmLevels : public QDialog {
    Q_OBJECT
public:
    enum class Choice { None, Practise, Watch, WatchBest };

    frmLevels(const Context& ctx, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    Choice choice() const { return choice_; }
    int chosenLevel() const { return chosenLevel_; }

private:
    void ShowButtonsFor(int row);
    void Choose(Choice choice);

    std::vector<LevelsWindowRow> rows_;
    QTableWidget* table_ = nullptr;
    QPushButton* cmdPractise_ = nullptr;
    QPushButton* cmdWatch_ = nullptr;
    QPushButton* cmdWatchBest_ = nullptr;
    Choice choice_ = Choice::None;
    int chosenLevel_ = 0;
};
