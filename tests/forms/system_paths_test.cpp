// Paths travel as the system's own bytes between Qt and the files they name: names in any
// script reach their files, the desktop entry stays UTF-8 and names the real program, and
// the settings give a stored path back byte for byte. Level texts stay Windows-1252.

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/file_system.h"
#include "platform/qt/qt_paths.h"
#include "platform/qt/qt_settings_storage.h"
#include "shell/data_folder.h"
#include "shell/desktop_entry.h"
#include "shell/file_association.h"
#include "temp_folder.h"

namespace {

// Each test gets its own TempFolder; Name() reads the parameter as UTF-8 and Folder() is that
// scratch folder's path.
class SystemPathsTest : public ::testing::TestWithParam<const char*> {
protected:
    QString Name() const { return QString::fromUtf8(GetParam()); }
    QString Folder() const { return QString::fromStdString(folder.Path().string()); }
    TempFolder folder;
};

// Qt writes the file, PathFromQt gives the core its bytes, and ReadFilePrefix reads it back. The
// content is shorter than the 100-byte limit, so it returns whole, and PathToQt must give back the
// same QString.
TEST_P(SystemPathsTest, ANameMadeByQtOpensThroughTheCoreAndComesBack) {
    const QString file = Folder() + "/" + Name() + ".qby";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[\r\nname:\tx\r\n]");
    out.close();
    const std::string path = PathFromQt(file);
    std::string error;
    const auto text = ReadFilePrefix(path, 100, &error);
    ASSERT_TRUE(text.has_value()) << error;
    EXPECT_EQ(*text, "[\r\nname:\tx\r\n]");
    EXPECT_EQ(PathToQt(path), file);
    EXPECT_TRUE(FileExists(path));
}

TEST_P(SystemPathsTest, TheDesktopEntryIsUtf8AndNamesTheProgram) {
    const QString program = Folder() + "/" + Name() + "/bin/quillaby";
    // Desktop files only ever name a program that is there.
    ASSERT_TRUE(QDir().mkpath(Folder() + "/" + Name() + "/bin"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The program needs the owner's execute bit as well as existing before the entry is installed.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    XdgDesktopIntegration desktop(PathFromQt(Folder() + "/share"), PathFromQt(program), "",
                                  [](const std::vector<std::string>&) { return true; });
    ASSERT_TRUE(desktop.Install());
    QFile entry(PathToQt(desktop.DesktopEntryPath()));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray bytes = entry.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Decoding then re-encoding must reproduce the bytes exactly; bytes that are not valid UTF-8
    // would be replaced while decoding and so differ.
    EXPECT_EQ(text.toUtf8(), bytes) << "not UTF-8";
    // The Exec line quotes the program path and puts -- before %f.
    EXPECT_TRUE(text.contains("Exec=\"" + program + "\" -- %f")) << text.toStdString();
}

TEST_P(SystemPathsTest, AStoredPathComesBackByteForByte) {
    const std::string path = PathFromQt(Folder() + "/" + Name() + "/Jungle.qby");
    {
        QtSettingsStorage storage(QString::fromStdString(folder.File("settings.ini")));
        ASSERT_TRUE(storage.Write("Saved Games", "Set", path));
    }
    QtSettingsStorage again(QString::fromStdString(folder.File("settings.ini")));
    EXPECT_EQ(again.Read("Saved Games", "Set"), path);
}

TEST_P(SystemPathsTest, AnInstalledProgramFindsItsDataUnderSuchAFolder) {
    namespace fs = std::filesystem;
    const std::string root = PathFromQt(Folder() + "/" + Name());
    fs::create_directories(fs::path(root) / "bin");
    fs::create_directories(fs::path(root) / "share" / "quillaby");
    std::ofstream(fs::path(root) / "share" / "quillaby" / "Default.qby") << "[]";
    const std::string found = FindDataFolder(nullptr, root + "/bin", "");
    EXPECT_EQ(found, (fs::path(root) / "share" / "quillaby").string());
}

// Four folder names, passed as UTF-8 bytes, two of them with spaces; every TEST_P above runs once
// for each.
INSTANTIATE_TEST_SUITE_P(Names, SystemPathsTest,
                         ::testing::Values("quillaby \xc3\xa9t\xc3\xa9", "zo\xc3\xab", "\xe6\xbc\xa2\xe5\xad\x97",
                                           "\xed\x95\x9c\xea\xb8\x80 \xe3\x81\x8b\xe3\x81\xaa"));

TEST(SystemPaths, ArgumentsArriveAsTheSystemsBytes) {
    char program[] = "quillaby";
    char cjk[] = "\xe6\xbc\xa2\xe5\xad\x97.qby";
    char accented[] = "\xc3\xa9t\xc3\xa9.qby";
    char* argv[] = {program, cjk, accented, nullptr};
    // The count of 3 excludes the terminating null. The program name in argv[0] is dropped,
    // leaving two arguments whose bytes are unchanged.
    const std::vector<std::string> args = ArgumentBytes(3, argv);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], cjk);
    EXPECT_EQ(args[1], accented);
}

// A path that is not valid UTF-8 gives no entry text at all, rather than a mangled one.
TEST(SystemPaths, ADesktopEntryRefusesAPathThatIsNotUtf8) {
    EXPECT_FALSE(DesktopEntryText("/opt/zo\xeb/bin/quillaby").has_value());   // Windows-1252 bytes
    EXPECT_TRUE(DesktopEntryText("/opt/zo\xc3\xab/bin/quillaby").has_value());
}

}  // namespace
