#pragma once
// The colour and texture dialog for one of the level's styles: the texture list, the four
// colour rows with "Change..." (the desktop's colour dialog), "Adjust colours...", "Reset
// colours", the live sample and the RGB label. Its logic is the core's
// (shell/style_dialog.h); this class only wires it to widgets.

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "shell/style_dialog.h"

struct Context;
class QComboBox;
class QLabel;
class QPushButton;

class frmStyle : public QDialog {
    Q_OBJECT
public:
    frmStyle(Context& ctx, int style, QWidget* parent = nullptr);

    // True once OK gave the level the working copy.
    bool Applied() const { return applied_; }
    const StyleDialog& State() const { return dialog_; }

    // The desktop's colour dialog, starting at a colour; nothing when cancelled. Tests replace it.
    std::function<std::optional<QColor>(const QColor&)> chooseColour;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRows();
    void ChangeColour(int row);
    void ShowAdjustMenu(QWidget* below, int row);
    void OnOk();

    Context& ctx_;
    StyleDialog dialog_;
    Surface sample_;
    QComboBox* cmbTexture_ = nullptr;
    std::array<QLabel*, 4> lblDefColour_{};
    std::array<QLabel*, 4> lblNewColour_{};
    std::array<QPushButton*, 4> cmdColour_{};
    QLabel* picSample_ = nullptr;
    QLabel* lblRGB_ = nullptr;
    QPushButton* cmdAdjustColours_ = nullptr;
    bool applied_ = false;
};
