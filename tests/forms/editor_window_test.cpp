// The map editor in the main window: drawing with the mouse on the palette and the board,
// flipping, and the resize, level properties and colour dialogs, OK and Cancel.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include <cstdlib>
#include <functional>

#include "forms/frmResize.h"
#include "forms/frmStyle.h"
#include "levels/map_editor.h"
#include "levels/palette_layout.h"
#include "shell/current_level.h"
#include "platform/file_utils.h"
#include "platform/qt/qt_text_drawer.h"
#include "shell/set_files.h"
#include "window_fixture.h"

namespace {

class EditorWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(EnterLevel(*ctx, LevelStart::Edit, 1));
        ASSERT_EQ(ctx->Mode, GameMode::Editing);
        ctx->Set.Modified = false;
    }

    char MapAt(int x, int y) const { return ctx->Level.Map[static_cast<std::size_t>(y * ctx->Level.Width + x)]; }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, at, window->view()->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(window->view(), &event);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, at, button, button);
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // A press on one cell, moves across to another, a release there.
    void Drag(QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Send(QEvent::MouseButtonPress, from, button, button, modifiers);
        for (int step = 1; step <= 4; ++step)
            Send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, button, modifiers);
        Send(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
    }
    QPoint PaletteItem(char character) const {
        const ViewGeometry& v = ctx->view;
        const PixelRect icon =
            PaletteIconRect(PaletteGrid{v.InfoPanelLeft, v.PaletteTop, v.PaletteColumns}, PaletteItemOf(character));
        return {icon.x + 18, icon.y + 18};
    }
    // Runs `act` on the modal dialog as soon as it is open.
    template <class Dialog>
    void WhenOpen(std::function<void(Dialog&)> act) {
        QTimer::singleShot(0, [act] {
            Dialog* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
    }
    template <class Widget>
    static Widget* Child(QWidget& parent, const char* name) {
        Widget* widget = parent.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void Type(QWidget& dialog, const char* box, const QString& text) {
        QLineEdit* edit = Child<QLineEdit>(dialog, box);
        edit->setText(text);
        emit edit->editingFinished();
    }
    static void Press(QWidget& dialog, const char* button) { Child<QPushButton>(dialog, button)->click(); }
};

TEST_F(EditorWindowTest, DrawsALevelWithTheMouse) {
    // A block chosen on the palette carries the red frame.
    Click(PaletteItem('o'));
    EXPECT_EQ(ctx->Editor.SelectedBlock, 'o');
    EXPECT_EQ(ctx->display.PaletteSelection, PaletteItemOf('o'));
    const QPoint palette = PaletteItem('o');
    EXPECT_EQ(ctx->window.GetPixel(palette.x() - 20, palette.y()), Rgb(255, 0, 0));
    EXPECT_FALSE(ctx->Set.Modified);

    // A click adds it; the window's picture shows the cell changed.
    const Surface before = ctx->window;
    Click(CellCentre(4, 3));
    EXPECT_EQ(MapAt(4, 3), 'o');
    EXPECT_TRUE(ctx->Set.Modified);
    EXPECT_NE(ctx->window, before);

    // A drag paints cell after cell; the right button takes away.
    Drag(CellCentre(5, 3), CellCentre(8, 3), Qt::LeftButton);
    for (int x = 5; x <= 8; ++x) EXPECT_EQ(MapAt(x, 3), 'o') << x;
    Click(CellCentre(6, 3), Qt::RightButton);
    EXPECT_EQ(MapAt(6, 3), '.');

    // A Shift-drag fills the rectangle from the anchor to the release cell.
    Drag(CellCentre(2, 5), CellCentre(4, 7), Qt::LeftButton, Qt::ShiftModifier);
    for (int y = 5; y <= 7; ++y)
        for (int x = 2; x <= 4; ++x) EXPECT_EQ(MapAt(x, y), 'o') << x << "," << y;
    EXPECT_EQ(MapAt(5, 5), '.');
    // And with the right button clears it.
    Drag(CellCentre(2, 5), CellCentre(3, 6), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(MapAt(2, 5), '.');
    EXPECT_EQ(MapAt(3, 6), '.');
    EXPECT_EQ(MapAt(4, 7), 'o');

    // The player is moved, never copied.
    Click(PaletteItem('@'));
    Click(CellCentre(10, 1));
    EXPECT_EQ(MapAt(10, 1), '@');
    EXPECT_EQ(MapAt(1, 1), '.');
    EXPECT_EQ(std::count(ctx->Level.Map.begin(), ctx->Level.Map.end(), '@'), 1);
}

TEST_F(EditorWindowTest, AQuickDoubleClickIsTwoClicks) {
    Click(PaletteItem('1'));
    const QPoint ape = CellCentre(8, 5);
    Send(QEvent::MouseButtonPress, ape, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, ape, Qt::LeftButton, Qt::NoButton);
    Send(QEvent::MouseButtonDblClick, ape, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, ape, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(MapAt(8, 5), 'b');   // an ape holding two bananas
    EXPECT_EQ(ctx->input.HeldButtons, 0);
}

TEST_F(EditorWindowTest, PointerShowsTheHintMarkerAndShape) {
    Send(QEvent::MouseMove, PaletteItem('a'), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ctx->Status.StatusText, "Click to select this block.");
    EXPECT_EQ(window->view()->cursor().shape(), Qt::UpArrowCursor);

    Send(QEvent::MouseMove, CellCentre(3, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ctx->Status.StatusText, "(3,2) - click to clear a space");
    EXPECT_FALSE(window->view()->Marker().isEmpty());
    EXPECT_TRUE(window->view()->Marker().contains(CellCentre(3, 2)));

    // A 2 × 2 brush is kept on the board at its last column.
    Click(PaletteItem('a'));
    Send(QEvent::MouseMove, CellCentre(11, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ctx->Status.StatusText, "(10,2) - left-click to add a block, right-click to remove it");

    // While a Shift-rectangle is drawn the hint and the marker show the whole of it.
    Click(PaletteItem('o'));
    Send(QEvent::MouseButtonPress, CellCentre(2, 3), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    Send(QEvent::MouseMove, CellCentre(4, 5), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(ctx->Status.StatusText, "(2,3)-(4,5) - hold down Shift to draw out a rectangular area");
    EXPECT_TRUE(window->view()->Marker().contains(CellCentre(2, 3)));
    EXPECT_TRUE(window->view()->Marker().contains(CellCentre(4, 5)));
    EXPECT_EQ(MapAt(2, 3), '.');   // nothing is placed before the release
    Send(QEvent::MouseButtonRelease, CellCentre(4, 5), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(MapAt(3, 4), 'o');
}

TEST_F(EditorWindowTest, ARightClickOffTheBoardAndThePaletteShowsTheLevelMenu) {
    const std::string map = ctx->Level.Map;
    const ViewGeometry& v = ctx->view;
    Click(QPoint(v.ViewLeft + v.ViewWidth + 20, v.ViewTop + v.ViewHeight + 20), Qt::RightButton);
    QMenu* level = window->findChild<QMenu*>("mnuLevel");
    EXPECT_TRUE(QTest::qWaitFor([&] { return level->isVisible(); }, 5000));
    level->close();
    EXPECT_EQ(ctx->Level.Map, map);

    Click(CellCentre(1, 1), Qt::RightButton);   // over the board it takes the player away instead
    EXPECT_FALSE(level->isVisible());
    EXPECT_EQ(MapAt(1, 1), '.');
}

TEST_F(EditorWindowTest, FlipsMirrorTheLevelAndTwiceGiveItBack) {
    const std::string map = ctx->Level.Map;
    window->menus().mnuFlipLevel[0]->trigger();
    EXPECT_EQ(MapAt(10, 1), '@');   // the player stood in column 1 of 12
    EXPECT_TRUE(ctx->Set.Modified);
    EXPECT_EQ(ctx->Editor.History.UndoName(), "flip");
    EXPECT_EQ(ctx->Mode, GameMode::Editing);
    window->menus().mnuFlipLevel[0]->trigger();
    EXPECT_EQ(ctx->Level.Map, map);
    window->menus().mnuFlipLevel[1]->trigger();
    EXPECT_EQ(MapAt(1, 5), '@');   // rows 1..2 of 8 become rows 5..6
    window->menus().mnuFlipLevel[1]->trigger();
    EXPECT_EQ(ctx->Level.Map, map);
}

TEST_F(EditorWindowTest, ResizeDialogOkResizesAndCancelChangesNothing) {
    const LevelRecord level = ctx->Level;
    WhenOpen<frmResize>([](frmResize& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Resize Level");
        Type(dialog, "txtDimension_0", "6");
        Press(dialog, "cmdCancel");
    });
    window->menus().mnuResizeLevel->trigger();
    EXPECT_EQ(ctx->Level, level);
    EXPECT_FALSE(ctx->Set.Modified);

    // Two more columns on the left and one row fewer at the bottom: nothing is lost.
    WhenOpen<frmResize>([](frmResize& dialog) {
        Type(dialog, "txtOffset_0", "-2");
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtDimension_0")->text(), "12");   // already reaches the board
        Type(dialog, "txtDimension_0", "14");
        Type(dialog, "txtDimension_1", "7");
        Press(dialog, "cmdOK");
    });
    window->menus().mnuResizeLevel->trigger();
    EXPECT_EQ(ctx->Level.Width, 14);
    EXPECT_EQ(ctx->Level.Height, 7);
    EXPECT_EQ(MapAt(3, 1), '@');
    EXPECT_TRUE(ctx->Set.Modified);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(EditorWindowTest, ResizeHandlesOnTheMiniMapDragTheAreaInWholeCells) {
    WhenOpen<frmResize>([](frmResize& dialog) {
        ResizeMapView* map = dialog.MiniMap();
        const ResizeDialog& state = dialog.State();
        const PixelRect handle = ResizeHandlePixels(state, ResizeAreaShown(state), 5);   // right middle
        const QPoint grab(handle.x + handle.w / 2, handle.y + handle.h / 2);
        QMouseEvent hover(QEvent::MouseMove, grab, map->mapToGlobal(grab), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map, &hover);
        EXPECT_EQ(map->cursor().shape(), Qt::SizeHorCursor);
        const QPoint to = grab + QPoint(3 * state.CellSize, 0);
        QTest::mousePress(map, Qt::LeftButton, Qt::NoModifier, grab);
        QMouseEvent drag(QEvent::MouseMove, to, map->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(map, &drag);
        QTest::mouseRelease(map, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtDimension_0")->text(), "15");
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtOffset_0")->text(), "0");
        Press(dialog, "cmdOK");
    });
    window->menus().mnuResizeLevel->trigger();
    EXPECT_EQ(ctx->Level.Width, 15);
    EXPECT_EQ(ctx->Editor.History.UndoName(), "resize");
}

TEST_F(EditorWindowTest, ResizeThatLosesContentsAsksAndNoKeepsTheDialogOpen) {
    const LevelRecord level = ctx->Level;
    services.answers = {MessageAnswer::No};
    WhenOpen<frmResize>([this](frmResize& dialog) {
        Press(dialog, "cmdLayout_0");   // Trim: the player and the apes
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtOffset_0")->text(), "1");
        Type(dialog, "txtDimension_0", "8");   // the apes' last column falls outside
        Press(dialog, "cmdOK");
        EXPECT_TRUE(dialog.isVisible());       // No: still open
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, kResizeLossQuestion);
        Press(dialog, "cmdCancel");
    });
    window->menus().mnuResizeLevel->trigger();
    EXPECT_EQ(ctx->Level, level);
}

TEST_F(EditorWindowTest, LevelPropertiesOkStoresCleanTextsAndCancelChangesNothing) {
    Click(PaletteItem('1'));   // a banana for each ape, so that the level can be saved
    Click(CellCentre(5, 1));
    Click(CellCentre(6, 1));
    ctx->Set.Modified = false;
    const LevelRecord level = ctx->Level;
    WhenOpen<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmLevel");
        Type(dialog, "txtLevelName", "Changed");
        Press(dialog, "cmdCancel");
    });
    window->menus().mnuLevelProperties->trigger();
    EXPECT_EQ(ctx->Level, level);
    EXPECT_FALSE(ctx->Set.Modified);

    WhenOpen<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Level Properties");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "optTime_0")->isChecked());
        EXPECT_FALSE(Child<QLineEdit>(dialog, "txtTime_0")->isEnabled());
        // Enter on OK while the name box still holds the brackets.
        Child<QLineEdit>(dialog, "txtLevelName")->setText("  [Hard] walk ");
        Child<QLineEdit>(dialog, "txtHint")->setText("Go [right]");
        Child<QRadioButton>(dialog, "optTime_1")->setChecked(true);
        EXPECT_TRUE(Child<QLineEdit>(dialog, "txtTime_0")->isEnabled());
        Child<QLineEdit>(dialog, "txtTime_0")->setText("2");
        Child<QLineEdit>(dialog, "txtTime_1")->setText("5");
        Press(dialog, "cmdOK");
    });
    window->menus().mnuLevelProperties->trigger();
    EXPECT_EQ(ctx->Level.Name, "(Hard) walk");
    EXPECT_EQ(ctx->Level.Hint, "Go (right)");
    EXPECT_EQ(ctx->Level.TimeLimit, 125);
    EXPECT_TRUE(ctx->Set.Modified);
    // The level list shows the new name at once.
    EXPECT_TRUE(window->findChild<QComboBox*>("cmbLevels")->itemText(0).contains("(Hard) walk"));

    // The saved file holds the cleaned texts; an undo takes the OK back.
    ASSERT_TRUE(SaveLevelSet(*ctx, folder.File("saved.qby"))) << (services.messages.empty() ? "" : services.messages.back().text);
    const std::string saved = folder.Read("saved.qby");
    EXPECT_NE(saved.find("name:\t(Hard) walk\r\n"), std::string::npos);
    EXPECT_NE(saved.find("hint:\tGo (right)\r\n"), std::string::npos);
    EXPECT_NE(saved.find("time:\t125\r\n"), std::string::npos);
    EXPECT_TRUE(EditorUndo(ctx->Editor, ctx->Level, ctx->board).Done);
    EXPECT_EQ(ctx->Level, level);
}

TEST_F(EditorWindowTest, StyleDialogOkChangesTheLookAndCancelChangesNothing) {
    const LevelRecord level = ctx->Level;
    WhenOpen<frmStyle>([](frmStyle& dialog) {
        Child<QComboBox>(dialog, "cmbTexture")->setCurrentIndex(2);
        emit Child<QComboBox>(dialog, "cmbTexture")->activated(2);
        Press(dialog, "cmdCancel");
    });
    window->menus().mnuStyle[0]->trigger();
    EXPECT_EQ(ctx->Level, level);
    EXPECT_FALSE(ctx->Set.Modified);

    const Surface before = ctx->window;
    WhenOpen<frmStyle>([](frmStyle& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Colour and texture - Walls");
        dialog.chooseColour = [](const QColor&) { return std::optional<QColor>(QColor(255, 0, 128)); };
        ASSERT_TRUE(dialog.State().Shown[0]);
        Press(dialog, "cmdColour_0");
        EXPECT_EQ(dialog.State().Used[0], 255 + 65536 * 128);
        Press(dialog, "cmdOK");
    });
    window->menus().mnuStyle[2]->trigger();
    const StyleRecord& walls = ctx->Level.Styles[WallStyle];
    EXPECT_EQ(walls.ReplacementColours[0], 255 + 65536 * 128);
    EXPECT_GE(walls.NormalColours[0], 0);
    EXPECT_TRUE(ctx->Set.Modified);
    EXPECT_EQ(ctx->Editor.History.UndoName(), "colour and texture");
    EXPECT_NE(ctx->window, before);   // the board is drawn with the new walls
}

TEST_F(EditorWindowTest, StyleDialogAdjustsAndResetsTheColoursUsed) {
    WhenOpen<frmStyle>([](frmStyle& dialog) {
        const StyleDialog start = dialog.State();
        // "Adjust colours..." opens its menu below the button; "Darker" acts on every shown row.
        QTimer::singleShot(0, [] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->objectName(), "AdjustColours");
            ASSERT_EQ(menu->actions().size(), 8);
            EXPECT_EQ(menu->actions()[6]->text(), "Darker");
            menu->actions()[6]->trigger();
            menu->close();
        });
        Press(dialog, "cmdAdjustColours");
        for (std::size_t i = 0; i < 4; ++i) {
            if (!start.Shown[i]) continue;
            EXPECT_EQ(dialog.State().Used[i], AdjustColour(start.Used[i], ColourAdjustment::Darker)) << i;
        }
        Press(dialog, "cmdResetColours");
        EXPECT_EQ(dialog.State().Used, dialog.State().Normal);
        Press(dialog, "cmdCancel");
    });
    const LevelRecord level = ctx->Level;
    window->menus().mnuStyle[1]->trigger();
    EXPECT_EQ(ctx->Level, level);
}

TEST_F(EditorWindowTest, ZoomedInTheWholeBoardCanBeReachedAndEdited) {
    window->resize(640, 480);
    QApplication::processEvents();
    window->menus().mnuZoomIn->trigger();
    ASSERT_EQ(ctx->viewOptions.EditorZoom, 2);
    QScrollBar* across = window->findChild<QScrollBar*>("hscLevel");
    QScrollBar* down = window->findChild<QScrollBar*>("vscLevel");
    ASSERT_TRUE(across->isVisible());
    ASSERT_TRUE(down->isVisible());
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    EXPECT_EQ(ctx->view.ScrollX + ctx->view.ViewBoardWidth, 12 * 36);
    EXPECT_EQ(ctx->view.ScrollY + ctx->view.ViewBoardHeight, 8 * 36);
    // The far corner cell, shown at twice its size, takes a block.
    Click(PaletteItem('o'));
    Click(CellCentre(11, 7));
    EXPECT_EQ(MapAt(11, 7), 'o');
}

// Pictures of the editor and its dialogs, written to the folder QUILLABY_EDITOR_SHOTS names
// (scripts/editor-screenshots.sh runs this under a virtual X server); without it the test
// only checks that each dialog opens over the window with its level's values.
TEST_F(EditorWindowTest, PicturesOfTheEditorAndItsDialogs) {
    const char* shots = std::getenv("QUILLABY_EDITOR_SHOTS");
    auto save = [shots](QWidget& widget, const char* name) {
        if (shots != nullptr) {
            EXPECT_TRUE(widget.grab().save(QString("%1/%2.png").arg(shots, name))) << name;
        }
    };
    QtTextDrawer text;   // the status line in the desktop's font, as the program draws it
    ctx->textDrawer = &text;
    window->resize(1000, 700);
    QApplication::processEvents();
    // A small level drawn with the mouse: a lake, a wall, rocks, bananas and an ape.
    struct Stroke { char block; int x1, y1, x2, y2; };
    for (const Stroke& s : {Stroke{'~', 3, 3, 6, 5}, Stroke{'0', 0, 7, 11, 7}, Stroke{'o', 8, 1, 10, 1},
                            Stroke{'1', 2, 1, 2, 1}, Stroke{'a', 8, 3, 8, 3}}) {
        Click(PaletteItem(s.block));
        Drag(CellCentre(s.x1, s.y1), CellCentre(s.x2, s.y2), Qt::LeftButton, Qt::ShiftModifier);
    }
    Click(PaletteItem('1'));
    Send(QEvent::MouseMove, CellCentre(9, 2), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(MapAt(8, 3), 'a');
    save(*window, "editor");

    WhenOpen<frmResize>([&](frmResize& dialog) {
        Type(dialog, "txtOffset_0", "-2");
        Type(dialog, "txtDimension_1", "10");
        QApplication::processEvents();
        save(dialog, "frmResize");
        Press(dialog, "cmdCancel");
    });
    window->menus().mnuResizeLevel->trigger();
    WhenOpen<QDialog>([&](QDialog& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtLevelName")->text(), "Walk");
        Child<QRadioButton>(dialog, "optTime_1")->setChecked(true);
        QApplication::processEvents();
        save(dialog, "frmLevel");
        Press(dialog, "cmdCancel");
    });
    window->menus().mnuLevelProperties->trigger();
    WhenOpen<frmStyle>([&](frmStyle& dialog) {
        EXPECT_EQ(dialog.parentWidget(), window.get());
        dialog.chooseColour = [](const QColor&) { return std::optional<QColor>(QColor(40, 90, 200)); };
        Press(dialog, "cmdColour_0");
        QApplication::processEvents();
        save(dialog, "frmStyle");
        Press(dialog, "cmdCancel");
    });
    window->menus().mnuStyle[0]->trigger();
    ctx->textDrawer = &ctx->plainText;
}

}  // namespace

namespace {

// The whole round of a level designer: a new set, a level drawn with the mouse, test-played
// and back in the editor, a step undone, the set saved, a fresh set, and the saved one loaded
// again through the set dialog, holding what was drawn.
class DesignerRoundTest : public EditorWindowTest {
protected:
    using WindowTest::Press;   // keys to the window, not buttons of a dialog
};

TEST_F(DesignerRoundTest, DrawTestUndoSaveAndLoadAgain) {
    ctx->SetFiles.UserSetsFolder = folder.File("levels");
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(ctx->Mode, GameMode::Editing);
    ASSERT_EQ(ctx->Set.Levels.size(), 1u);

    Click(PaletteItem('@'));
    Click(CellCentre(1, 1));
    Click(PaletteItem('a'));
    Click(CellCentre(4, 1));
    Click(PaletteItem('1'));
    Click(CellCentre(1, 4));
    Click(CellCentre(2, 4));   // a second banana, to be undone
    ASSERT_EQ(MapAt(4, 1), 'a');
    ASSERT_EQ(MapAt(1, 4), '1');
    ASSERT_EQ(MapAt(2, 4), '1');
    const std::string drawn = ctx->Level.Map;

    // Test-play it: the game starts on the level as drawn; finishing the test brings it back.
    Action("mnuTestLevel")->trigger();
    ASSERT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_TRUE(ctx->Game.Testing);
    Press(Qt::Key_Space);
    ASSERT_EQ(ctx->Mode, GameMode::Playing);
    Press(Qt::Key_Right);
    Tick(4);
    Action("mnuTestLevel")->trigger();
    ASSERT_EQ(ctx->Mode, GameMode::Editing);
    EXPECT_EQ(ctx->Level.Map, drawn);

    Press(Qt::Key_Z, Qt::ControlModifier);   // the second banana goes
    EXPECT_EQ(MapAt(2, 4), '.');
    EXPECT_EQ(MapAt(1, 4), '1');

    WhenModal("frmSave", [](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("cmbList")->setText("Round");
        dialog->findChild<QPushButton*>("cmdOK")->click();
    });
    Press(Qt::Key_S, Qt::ControlModifier);
    Activate();
    const std::string saved = JoinPath(folder.File("levels"), "Round.qby");
    ASSERT_EQ(ctx->Set.SetPath, saved);
    EXPECT_FALSE(ctx->Set.Modified);
    const std::string kept = ctx->Level.Map;

    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(ctx->Set.SetPath, "");
    services.answers = {MessageAnswer::No};   // nothing drawn in the new set is kept
    WhenModal("frmSave", [](QWidget* dialog) {
        auto* items = dialog->findChild<QListWidget*>("cmbListItems");
        ASSERT_EQ(items->count(), 1);
        items->setCurrentRow(0);
        dialog->findChild<QPushButton*>("cmdOK")->click();
    });
    Press(Qt::Key_O, Qt::ControlModifier);
    Activate();
    ASSERT_EQ(ctx->Set.SetPath, saved);
    ASSERT_EQ(ctx->Mode, GameMode::Editing);
    EXPECT_EQ(ctx->Level.Map, kept);
    EXPECT_EQ(MapAt(4, 1), 'a');
    EXPECT_EQ(MapAt(2, 4), '.');
}

}  // namespace
