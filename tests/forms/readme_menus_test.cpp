// The README's menu paths, as "Menu › Entry" with the keys in brackets after them, are
// checked against the window's real menus: every path names an entry of that menu (or
// one of its submenus), and every key named is one of the entry's shortcuts, the one the
// menu shows among them.

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

#include "window_fixture.h"

namespace {

QString Plain(QString caption) { return caption.remove('&').remove(QStringLiteral("...")).trimmed(); }

QString ReadmeText() {
    QFile file(QStringLiteral(QUILLABY_DATA "/../README.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines joined, so a path broken over two lines reads as one.
    return QString::fromUtf8(file.readAll()).simplified();
}

// The entry of the menu (searched through its submenus) whose caption the text begins with.
QAction* EntryAtStartOf(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString caption = Plain(action->text());
        if (!caption.isEmpty() && text.startsWith(caption)) return action;
        if (action->menu() != nullptr)
            if (QAction* inner = EntryAtStartOf(action->menu(), text)) return inner;
    }
    return nullptr;
}

struct Path {
    QString menu, rest;
};

std::vector<Path> Paths(const QString& readme) {
    std::vector<Path> paths;
    const QRegularExpression arrow(QStringLiteral("(\\w+) \u203A (?=(.{0,80}))"));
    for (auto it = arrow.globalMatch(readme); it.hasNext();) {
        const auto match = it.next();
        paths.push_back({match.captured(1), match.captured(2)});
    }
    return paths;
}

}  // namespace

TEST_F(WindowTest, EveryMenuPathInTheReadmeNamesARealEntryWithItsKeys) {
    std::map<QString, QMenu*> menus;
    for (QAction* top : window->menuBar()->actions())
        if (top->menu() != nullptr) menus[Plain(top->text())] = top->menu();
    const std::vector<Path> paths = Paths(ReadmeText());
    ASSERT_GE(paths.size(), 10u);
    for (const Path& path : paths) {
        const QString where = path.menu + " \u203A " + path.rest.left(30);
        ASSERT_TRUE(menus.count(path.menu) != 0) << where.toStdString() << ": no such menu";
        QAction* entry = EntryAtStartOf(menus[path.menu], path.rest);
        ASSERT_NE(entry, nullptr) << where.toStdString() << ": no such entry";
        // "(F4)", "(Ctrl+Y or Ctrl+Shift+Z)" right after the entry's caption.
        const QString after = path.rest.mid(Plain(entry->text()).size()).trimmed();
        if (!after.startsWith('(')) continue;
        const QStringList keys = after.mid(1, after.indexOf(')') - 1).split(QStringLiteral(" or "));
        if (std::any_of(keys.begin(), keys.end(), [](const QString& key) { return key.contains(' '); }))
            continue;   // a remark in brackets, not keys
        QStringList shortcuts;
        for (const QKeySequence& key : entry->shortcuts()) shortcuts << key.toString(QKeySequence::PortableText);
        for (const QString& key : keys)
            EXPECT_TRUE(shortcuts.contains(key)) << where.toStdString() << ": " << key.toStdString() << " is not among "
                                                 << shortcuts.join(", ").toStdString();
        EXPECT_TRUE(keys.contains(entry->shortcut().toString(QKeySequence::PortableText)))
            << where.toStdString() << ": the menu shows " << entry->shortcut().toString().toStdString();
    }
}

// Where the player and the level designer find what they look for: each of these entries
// is named by its path, so a claim about the wrong menu shows up as a missing path.
TEST_F(WindowTest, TheReadmeTellsWhereTheOptionsAndTheLevelsSettingsAre) {
    std::set<QString> named;
    for (const Path& path : Paths(ReadmeText())) named.insert(path.menu + " \u203A " + path.rest);
    for (const char* expected :
         {"Options \u203A Controls", "Options \u203A Speed", "View \u203A Animation", "View \u203A Stretch to fill screen",
          "Options \u203A Level properties (F4)", "Options \u203A Resize level", "Options \u203A Colour and texture",
          "Level \u203A Undo (Ctrl+Z)", "Level \u203A Redo (Ctrl+Y or Ctrl+Shift+Z)"}) {
        const QString wanted = QString::fromUtf8(expected);
        const bool found = std::any_of(named.begin(), named.end(), [&](const QString& n) { return n.startsWith(wanted); });
        EXPECT_TRUE(found) << expected;
    }
}
