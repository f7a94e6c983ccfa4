// Shared main of every test program: an application object on the offscreen platform (a
// QApplication for the user-interface tests, a QGuiApplication for the layers below, which do
// not link Qt Widgets), and QUELT_TEST_DATA naming the build's program folder (the language files
// and the shipped settings file). The home, configuration, cache and runtime folders lie in a
// temporary folder of the test process, so that nothing a test (or Qt, or a tool it starts)
// writes there outlives the run or meets what another run left. The programs of the editing
// layers check every undo step a test makes (support/undo_write_check.h).
#include <gtest/gtest.h>

#ifdef QUELT_TEST_UNDO_WRITE_CHECK
#include "support/undo_write_check.h"
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#ifdef QUELT_TEST_WIDGETS
#include "formats/library/symbib_slot.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/undo_list.h"
#include "render/project_tree.h"
#include "ui/main_window_widget.h"
#include "ui/message_windows.h"
#include "ui/shell/main_form_timers.h"
#include "ui/wheel_focus_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>
#include <QWindow>
using TestApplication = QApplication;

// No test leaves the program's message windows installed, the main window's mouse and focus
// state or a modifier key held for the next: a test that starts the program and one that shows
// an error without a handler would otherwise wait on a window, mouse moves be ignored, and a
// Ctrl still held reset the window layout at start-up.
class FreshProgramState : public ::testing::EmptyTestEventListener
{
    // Each test starts as the program does: no document open (a fresh one, as a close leaves
    // it), no library in the slots, the settings not yet read, no project tree, no undo list of
    // a page, nothing copied. A test that opens a project or a library without the windows'
    // services, changes a setting or copies leaves nothing behind for the next.
    void OnTestStart(const ::testing::TestInfo&) override
    {
        doc().replaceWithFresh();
        symbib_reset_state();
        forget_undoList();
        programSettings() = ProgramSettings();
        clear_projektMMTree();
        copyBufferA().clear();
        QApplication::clipboard()->clear();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        uninstallMessageWindows();
        mainFormState = MainFormState();
        // The main window's dialogs made while no main window stood belong to nobody. Deleting
        // one deletes the windows it owns, so each is held by a guard until its turn.
        QList<QPointer<QWidget>> unowned;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!window->parentWidget() && window->property(kMainWindowDialogProperty).toBool())
                unowned.append(window);
        for (const QPointer<QWidget>& window : unowned)
            delete window.data();
        if (QGuiApplication::queryKeyboardModifiers() != Qt::NoModifier) {
            QWindow window;
            for (const Qt::Key key : { Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt })
                QTest::keyRelease(&window, key, Qt::NoModifier);
        }
    }
};
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    // A test program that runs itself again (a child killed mid-save, say) keeps its parent's.
    std::optional<QTemporaryDir> home;
    if (!qEnvironmentVariableIsSet("QUELT_TEST_HOME")) {
        home.emplace(QDir::tempPath() + QStringLiteral("/quelt-test-home-XXXXXX"));
        if (!home->isValid())
            return 1;
        qputenv("QUELT_TEST_HOME", QFile::encodeName(home->path()));
        const auto homeFolder = [&](const char* variable, const char* folder) {
            const QString path = home->filePath(QString::fromLatin1(folder));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(variable, QFile::encodeName(path));
        };
        homeFolder("HOME", ".");
        homeFolder("XDG_CONFIG_HOME", ".config");
        homeFolder("XDG_CACHE_HOME", ".cache");
        homeFolder("XDG_DATA_HOME", ".local/share");
        homeFolder("XDG_STATE_HOME", ".local/state");
        homeFolder("XDG_RUNTIME_DIR", "runtime");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QUELT_TEST_DATA"))
        qputenv("QUELT_TEST_DATA", QUELT_PROGRAM_DIR);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef QUELT_TEST_WIDGETS
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramState);
    // As the program's start does: the wheel steps only the number field that has the focus.
    installWheelFocusGuard();
#endif
#ifdef QUELT_TEST_UNDO_WRITE_CHECK
    // Every edit a test makes is checked: its undo step records each row it changes. The
    // listeners own the check.
    auto* undoWriteCheck = new UndoWriteCheck;
    installUndoStepWatcher(undoWriteCheck);
    ::testing::UnitTest::GetInstance()->listeners().Append(undoWriteCheck);
#endif
    return RUN_ALL_TESTS();
}
