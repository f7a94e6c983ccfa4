// A project folder in a temporary folder, written by the project file writer, with the
// program-wide state the open, save and close use pointed into that folder; and a record of
// the messages shown.
#pragma once

#include "support/recorded_messages.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

inline constexpr qint32 kSessionProjID = 24061101;

// The errors and questions shown, in order.
struct ShownMessages {
    QList<int> errors;
    QList<int> questions;
};

class ProjectSessionFixture
{
public:
    ProjectSessionFixture();
    ~ProjectSessionFixture();

    // Creates folder root + "/" + name with its sub-folders and writes a project of one circuit
    // page and one list page (type 10) with its list file; returns the project folder with "/".
    QString createProject(const QString& name);
    QString root() const { return m_dir.path(); }

    // The errors and questions go to `shown`; questions are answered `questionAnswer`.
    ShownMessages shown;
    int questionAnswer = 2;
    QString chosenFile; // the file a file dialog of the test picks
    // Runs in createProject just before the project file is written: a test's own settings.
    std::function<void()> beforeWriting;

private:
    QTemporaryDir m_dir;
    ScopedMessageWindows m_messages;
    bool m_ownsInstanceLock = false;
    QByteArray m_runtimeFolder; // XDG_RUNTIME_DIR before this fixture pointed it into m_dir
    bool m_hadRuntimeFolder = false;
};
