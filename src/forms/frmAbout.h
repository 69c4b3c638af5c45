#pragma once
// The about box: the program's icon, title, version, web site and legal notice.

#include <QDialog>

#include <string>

class QIcon;
class QLabel;
class Services;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Services& services, std::string webAddress, const QIcon& icon, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services& services_;
    std::string webAddress_;
    QLabel* lblWeb_ = nullptr;
};
