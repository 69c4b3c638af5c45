// Opening the help page and the web site, and the texts that name them.

#include <gtest/gtest.h>

#include "fake_services.h"
#include "shell/help.h"
#include "shell/program_info.h"
#include "temp_folder.h"

namespace {

// OpenWithShell passes a local page or a web address to the services' open call, and records both
// in order. When that call fails, it returns false and shows one warning per attempt, titled with
// the program's name.
TEST(OpenWithShell, HandsThePageToTheDesktopOrWarns) {
    TempFolder folder;
    const std::string page = folder.Write("Help.htm", "<html></html>");

    FakeServices services;
    EXPECT_TRUE(OpenWithShell(services, page));
    EXPECT_TRUE(OpenWithShell(services, "https://quillaby.example.org/"));
    EXPECT_EQ(services.openedDocuments, (std::vector<std::string>{page, "https://quillaby.example.org/"}));
    EXPECT_TRUE(services.messages.empty());

    // Turning openSucceeds off stands for a desktop that cannot open either the page or the
    // address.
    services.openSucceeds = false;   // nothing registered for web pages
    EXPECT_FALSE(OpenWithShell(services, page));
    EXPECT_FALSE(OpenWithShell(services, "https://quillaby.example.org/"));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, "Sorry, your web browser could not be loaded.");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(services.messages[0].title, "Quillaby");
}

// A page that does not exist fails before the desktop is asked, yet gives the same warning text as
// a failed open.
TEST(OpenWithShell, WarnsAboutAMissingPageWithoutAskingTheDesktop) {
    TempFolder folder;
    FakeServices services;
    EXPECT_FALSE(OpenWithShell(services, folder.File("Help.htm")));
    EXPECT_TRUE(services.openedDocuments.empty());
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"Sorry, your web browser could not be loaded."});
}

// OpenHelpPage tries the desktop first and falls back to showOwn when the desktop fails, still
// reporting true. Only a missing page gives false with a warning, and showOwn is then not called.
TEST(OpenHelpPage, FallsBackToTheOwnHelpWindowAndWarnsOnlyForAMissingPage) {
    TempFolder folder;
    const std::string page = folder.Write("Help.htm", "<html></html>");
    std::vector<std::string> ownShown;
    auto showOwn = [&ownShown](const std::string& path) { ownShown.push_back(path); };

    FakeServices services;
    EXPECT_TRUE(OpenHelpPage(services, page, showOwn));   // the desktop opens it
    EXPECT_TRUE(ownShown.empty());

    services.openSucceeds = false;                          // no browser
    EXPECT_TRUE(OpenHelpPage(services, page, showOwn));
    EXPECT_EQ(ownShown, std::vector<std::string>{page});
    EXPECT_TRUE(services.messages.empty());

    EXPECT_FALSE(OpenHelpPage(services, folder.File("Missing.htm"), showOwn));
    EXPECT_EQ(ownShown.size(), 1u);
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"Sorry, your web browser could not be loaded."});
}

TEST(ProgramInfo, NamesTheVersionTheSiteAndTheMenuEntries) {
    // VersionText drops the last component that FullVersionText shows.
    EXPECT_EQ(VersionText(), "1.0");
    EXPECT_EQ(FullVersionText(), "1.0.0");
    EXPECT_EQ(WebHostName("https://quillaby.example.org/"), "quillaby.example.org");
    EXPECT_EQ(WebHostName("http://example.net:8080/x"), "example.net");
    // The caption is built from the host name, with "&" before the word that marks the menu's
    // access letter.
    EXPECT_EQ(WebMenuCaption("https://quillaby.example.org/"), "&Visit quillaby.example.org");
    EXPECT_EQ(AboutMenuCaption(), "&About Quillaby...");
    EXPECT_EQ(AboutInformationText(), "Visit the Quillaby web site for information and updates.");
}

// A stored file: address is refused, and the default is used. A stored https address is accepted,
// with the blanks around it trimmed.
TEST(WebAddress, IsTheStoredWebAddressOrTheDefault) {
    MemorySettingsStorage storage;
    EXPECT_EQ(WebAddress(storage), kDefaultWebAddress);
    storage.Write("App", "Web Address", "file:///etc/passwd");
    EXPECT_EQ(WebAddress(storage), kDefaultWebAddress);
    storage.Write("App", "Web Address", " https://mirror.example.net/quillaby ");
    EXPECT_EQ(WebAddress(storage), "https://mirror.example.net/quillaby");
}

}  // namespace

namespace {

// F1 shows the page of the player's language where the data holds one, the English page otherwise.
TEST(HelpPagePath, PicksThePlayersLanguageWhenThereIsAPage) {
    TempFolder folder;
    folder.Write("Help.htm", "en");
    folder.Write("Help_de.htm", "de");
    const std::string data = folder.Path().string();
    struct Case {
        const char* language;
        const char* page;
    };
    // The page is Help_<language>.htm when that file exists, otherwise Help.htm. "fr" has no page
    // of its own, and no Help_en.htm is written, so "en" and "" fall back too.
    const Case cases[] = {{"de", "Help_de.htm"}, {"fr", "Help.htm"}, {"en", "Help.htm"}, {"", "Help.htm"}};
    for (const Case& c : cases) EXPECT_EQ(HelpPagePath(data, c.language), folder.File(c.page)) << c.language;
}

}  // namespace
