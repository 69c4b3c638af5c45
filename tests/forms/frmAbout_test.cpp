// The about box on the offscreen platform: its texts and the web label.

#include <gtest/gtest.h>

#include <QIcon>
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

}  // namespace
