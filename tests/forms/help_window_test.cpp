// F1 with no browser: the instructions open in the program's own help window, pictures
// included, instead of a warning that leaves the player without them.

#include <QTextBrowser>
#include <QTextDocument>

#include "window_fixture.h"

TEST_F(WindowTest, WithoutABrowserTheInstructionsOpenInTheOwnHelpWindow) {
    services.openSucceeds = false;
    Press(Qt::Key_F1);
    EXPECT_TRUE(services.messages.empty()) << services.messages[0].text;
    QWidget* help = window->findChild<QWidget*>("frmHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* text = help->findChild<QTextBrowser*>("txtHelp");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains("Quillaby"));
    EXPECT_EQ(help->windowTitle(), "Quillaby instructions");
    // The pictures beside the page are found.
    const QVariant picture = text->document()->resource(QTextDocument::ImageResource, QUrl("help/player.png"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_FALSE(picture.value<QImage>().isNull() && picture.value<QPixmap>().isNull());

    Press(Qt::Key_F1);   // again: the same window comes forward
    EXPECT_EQ(window->findChildren<QWidget*>("frmHelp").size(), 1);
}

TEST_F(WindowTest, TheWebSiteStillWarnsWithoutABrowser) {
    services.openSucceeds = false;
    Action("mnuWeb")->trigger();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Sorry, your web browser could not be loaded.");
    EXPECT_EQ(window->findChild<QWidget*>("frmHelp"), nullptr);
}
