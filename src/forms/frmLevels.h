#pragma once
// The levels window (Game › Levels…): the levels of the set in play with what the player has
// done on each and its par; it shows the shell's rows and changes nothing.

#include <QDialog>

struct Context;
class QTableWidget;

class frmLevels : public QDialog {
    Q_OBJECT
public:
    frmLevels(const Context& ctx, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

private:
    QTableWidget* table_ = nullptr;
};
