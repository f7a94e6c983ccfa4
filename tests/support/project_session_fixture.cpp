// The project folder and program state of the open, save and close tests.
#include "support/project_session_fixture.h"

#include "formats/project_file_writer.h"
#include "formats/project_settings_block.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/instance_lock.h"
#include "session/lock_file.h"
#include "session/project_session.h"

#include <QFile>

ProjectSessionFixture::ProjectSessionFixture()
{
    // The instance lock of this test process lies in its own folder, so that test programs
    // running side by side do not count as second instances of each other.
    if (!programInstanceLock().isHeld()) {
        m_hadRuntimeFolder = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        programInstanceLock() = InstanceLock(InstanceLock::defaultPath());
        programInstanceLock().anotherInstanceRunning();
        m_ownsInstanceLock = true;
    }
    set_program_folders(m_dir.path());
    programSettings().languageIndex = 2;
    languageFilePath = qEnvironmentVariable("QUELT_TEST_DATA", QStringLiteral(QUELT_PROGRAM_DIR))
        + QStringLiteral("/Quelt.qll");
    setInstallationIdentityFile(m_dir.filePath(QStringLiteral("installation.id")));
    programSettings().computerSetting = computerSettingRecord_Memory();
    programSettings().computerSetting.anvandare_initialer = QStringLiteral("AB");
    programSettings().computerSetting.anvandare_fullname = QStringLiteral("Anna Berg");
    m_messages.onError = [this](qint32 nr) { shown.errors.append(nr); };
    m_messages.onQuestion = [this](const QuestionWindowContent& question) {
        shown.questions.append(question.questionNr);
        return questionAnswer;
    };
    doc().projectFolder.clear();
    doc().saveInProgress = false;
}

ProjectSessionFixture::~ProjectSessionFixture()
{
    close_document();
    setInstallationIdentityFile(QString());
    if (m_ownsInstanceLock) {
        programInstanceLock().release(); // its folder goes with this fixture
        // Later tests must not write into the removed folder (settings services recreate it).
        if (m_hadRuntimeFolder)
            qputenv("XDG_RUNTIME_DIR", m_runtimeFolder);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
}

QString ProjectSessionFixture::createProject(const QString& name)
{
    const QString folder = m_dir.path() + QLatin1Char('/') + name + QLatin1Char('/');
    if (!create_project_folders(m_dir.path() + QLatin1Char('/') + name))
        return {};
    clear_project_lists();
    doc().projectSetting = projectSetting_Memory();
    set_default_project_settings(doc().projectSetting);
    doc().projectSetting.projID = kSessionProjID;
    doc().projectSetting.nuBibliotek = folder;
    doc().projectSetting.nuProjekt = name;
    add_project_header_rows(kSessionProjID);
    pageSummary circuit;
    circuit.aktiv = true;
    circuit.typ = 1;
    circuit.sidnummer = 1;
    add_pageSummary(circuit);
    pageSummary list = circuit;
    list.typ = 10;
    list.sidnummer = 2;
    // The paging of a list without a template, as the project tree keeps it: an open changes
    // nothing in this project.
    list.lista_Max = -1;
    const int listRow = add_pageSummary(list);
    // A list file header: signature, project id, a further value, a row count.
    QByteArray header;
    for (qint32 v : { 82673346, kSessionProjID, 0, 0 })
        header.append(reinterpret_cast<const char*>(&v), 4);
    QFile listFile(folder + QStringLiteral("Data/P%1.qlp21").arg(listRow));
    if (!listFile.open(QIODevice::WriteOnly) || listFile.write(header) != 16)
        return {};
    listFile.close();
    if (beforeWriting)
        beforeWriting();
    if (write_project_file(folder + name + projectExtension) != 0)
        return {};
    clear_project_lists();
    return folder;
}
