// The about box on the offscreen platform: its texts and the web label.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include "forms/frmAbout.h"
#include "fake_services.h"

namespace {

QString Text(const frmAbout& box, const char* name) {
    auto* label = box.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(FrmAbout, ShowsTitleVersionSiteAndNoticeRightOfTheIcon) {
    FakeServices services;
    QPixmap picture(64, 64);
    picture.fill(Qt::darkGreen);
    frmAbout box(services, "https://quillaby.example.org/", QIcon(picture));
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(Text(box, "lblTitle"), QStringLiteral("Quillaby"));
    EXPECT_EQ(Text(box, "lblVersion"), QStringLiteral("Version 1.0.0"));
    EXPECT_EQ(Text(box, "lblWeb"), QStringLiteral("quillaby.example.org"));
    EXPECT_EQ(Text(box, "lblInfo"), QStringLiteral("Visit the Quillaby web site for information and updates."));
    EXPECT_TRUE(Text(box, "lblLegal").startsWith(QStringLiteral("Copyright \u00A9")));

    const QWidget* icon = box.findChild<QLabel*>(QStringLiteral("imgIcon"));
    for (const char* name : {"lblTitle", "lblVersion", "lblWeb", "lblLegal"})
        EXPECT_GE(box.findChild<QLabel*>(QLatin1String(name))->x(), icon->x() + icon->width()) << name;
}

TEST(FrmAbout, ClickingTheSiteOpensItOrWarns) {
    FakeServices services;
    frmAbout box(services, "https://quillaby.example.org/", QIcon());
    auto* web = box.findChild<QLabel*>(QStringLiteral("lblWeb"));
    QTest::mouseClick(web, Qt::LeftButton);
    EXPECT_EQ(services.openedDocuments, std::vector<std::string>{"https://quillaby.example.org/"});
    services.openSucceeds = false;
    QTest::mouseClick(web, Qt::LeftButton);
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"Sorry, your web browser could not be loaded."});
}

// The flags the desktop reads for its title-bar buttons: with the customising flag set,
// only the title and the close button are asked for, so no minimise or maximise button.
TEST(FrmAbout, HasNoMinimiseOrMaximiseButton) {
    FakeServices services;
    frmAbout box(services, "https://quillaby.example.org/", QIcon());
    box.show();
    const Qt::WindowFlags flags = box.windowHandle()->flags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());   // not resizable either
}


// The web label is drawn in the theme's link colour: on a dark theme a light blue that reads
// against the dark background, on a light one the usual blue. Its underline gives pixels of
// exactly that colour; pure blue (2:1 on a dark background) appears nowhere.
TEST(FrmAbout, TheWebAddressTakesTheThemesLinkColour) {
    const QPalette original = QApplication::palette();
    const QColor darkLink(138, 180, 248);
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, darkLink);
    const QPalette themes[] = {original, dark};
    for (const QPalette& theme : themes) {
        QApplication::setPalette(theme);
        FakeServices services;
        frmAbout box(services, "https://quillaby.example.org/", QIcon());
        box.show();
        auto* web = box.findChild<QLabel*>(QStringLiteral("lblWeb"));
        const QImage picture = web->grab().toImage();
        const QColor link = theme.color(QPalette::Link);
        int linkPixels = 0, pureBlue = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.rgb() == link.rgb()) ++linkPixels;
                if (pixel.rgb() == QColor(Qt::blue).rgb() && link.rgb() != QColor(Qt::blue).rgb()) ++pureBlue;
            }
        EXPECT_GT(linkPixels, 10) << link.name().toStdString();
        EXPECT_EQ(pureBlue, 0) << link.name().toStdString();
        EXPECT_TRUE(web->font().underline());
    }
    QApplication::setPalette(original);
}

}  // namespace
