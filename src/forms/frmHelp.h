#pragma once
// The program's own help window: the instructions page with its pictures in a text
// browser, for a desktop that has no browser to open it. Links to the web go to the desktop.

#include <QDialog>

#include <string>

class QTextBrowser;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // helpPath: the page, in the system's own bytes; its pictures are found beside it.
    frmHelp(const std::string& helpPath, QWidget* parent);

private:
    QTextBrowser* txtHelp_ = nullptr;
};
