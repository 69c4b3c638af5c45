// Opening the instructions and the web site through the desktop. The desktop's launcher
// reports success as soon as it starts, whether or not a browser is there to open the page;
// here a URL handler stands in for that launcher, so no browser is ever started, and the
// question "which program opens web pages?" is answered by the test.

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_services.h"
#include "shell/help.h"
#include "temp_folder.h"

namespace {

// Takes every address the desktop is asked to open, and says it was opened.
class Launcher : public QObject {
    Q_OBJECT
public:
    Launcher() {
        for (const char* scheme : {"file", "https", "http"}) QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~Launcher() override {
        for (const char* scheme : {"file", "https", "http"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

struct HandlerCase {
    const char* name;
    std::optional<QString> handler;   // what the desktop answers for web pages
    bool opens;
};

}  // namespace

TEST(OpenDocument, IsRefusedWhenTheDesktopHasNoProgramForWebPages) {
    TempFolder folder;
    const std::string page = folder.Write("Help.htm", "<html><body>Help</body></html>");
    const HandlerCase cases[] = {
        {"a browser is registered", QStringLiteral("firefox-esr.desktop"), true},
        {"no program is registered", QString(), false},
        {"the desktop cannot be asked", std::nullopt, true},   // the launcher decides
    };
    for (const HandlerCase& c : cases) {
        Launcher launcher;
        QtServices services(nullptr, QString());
        std::vector<QString> asked;
        services.SetHandlerQuery([&](const QString& type) {
            asked.push_back(type);
            return c.handler;
        });
        EXPECT_EQ(services.OpenDocument(page), c.opens) << c.name;
        EXPECT_EQ(services.OpenDocument("https://quillaby.example.org/"), c.opens) << c.name;
        EXPECT_EQ(launcher.opened.size(), c.opens ? 2u : 0u) << c.name;
        EXPECT_EQ(asked, (std::vector<QString>{"text/html", "text/html"})) << c.name;
    }
}

// Without a browser the instructions come up in the program's own help window; nothing is
// handed to the desktop.
TEST(OpenDocument, WithoutABrowserTheInstructionsComeUpInTheOwnHelpWindow) {
    TempFolder folder;
    const std::string page = folder.Write("Help.htm", "<html><body>Help</body></html>");
    Launcher launcher;
    QtServices services(nullptr, QString());
    services.SetHandlerQuery([](const QString&) { return std::optional<QString>(QString()); });
    std::vector<std::string> shownOwn;
    EXPECT_TRUE(OpenHelpPage(services, page, [&](const std::string& path) { shownOwn.push_back(path); }));
    EXPECT_EQ(shownOwn, std::vector<std::string>{page});
    EXPECT_TRUE(launcher.opened.empty());
}

#include "open_document_test.moc"
