/*
 * Opens a resizable window that shows a local help page in a text browser. The page's folder is
 * added to the search paths so that its relative pictures load. The window is titled from the
 * page's own title, or from a fallback when the page has none, and a Close button closes it.
 */
#include "forms/frmHelp.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/qt_paths.h"

// The Qt::Window flag makes the dialog a top-level window with the usual frame buttons.
frmHelp::frmHelp(const std::string& helpPath, QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    txtHelp_ = new QTextBrowser(this);
    txtHelp_->setObjectName(QStringLiteral("txtHelp"));
    txtHelp_->setOpenExternalLinks(true);   // web links go to the desktop, page links stay here
    const QFileInfo page(PathToQt(helpPath));
    txtHelp_->setSearchPaths({page.absolutePath()});
    txtHelp_->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    const QString title = txtHelp_->documentTitle();
    // documentTitle is empty when the page sets no title or does not load.
    setWindowTitle(title.isEmpty() ? tr("Quillaby instructions") : title);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp_);
    layout->addWidget(buttons);
    resize(760, 620);
}
