// The version steps of typed-file projects: the staging of a step's files, the table of steps
// from 1.0.0 to 1.1.9 and what each rewrites. Shared by the chain and its tests.
#pragma once

#include "formats/project_upgrade_v1.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The files one step writes, staged as name + "0" until the step commits.
class V1StepFiles
{
public:
    explicit V1StepFiles(const V1ProjectFiles& files);
    ~V1StepFiles(); // discards what was staged unless the step committed
    V1StepFiles(const V1StepFiles&) = delete;
    V1StepFiles& operator=(const V1StepFiles&) = delete;

    // The settings record of the new version; staged before any table.
    bool stageSettings(const QByteArray& record);
    bool stage(const QString& path, const QByteArray& bytes);
    // Renames the staged settings file, then every staged table, over the old files.
    bool commit();

private:
    void discard();

    V1ProjectFiles m_files;
    QStringList m_tables;
    bool m_committed = false;
};

// One step of the chain: from `from` (and the further source versions) to `to`.
struct V1Step {
    std::vector<V1Version> from;
    V1Version to;
    int oldSettingsSize;
    int newSettingsSize;
    // Builds the settings record of `to` from the old one (without the version triple).
    QByteArray (*settings)(const QByteArray& old);
    // Stages the step's table files; false on a read or write failure.
    bool (*tables)(V1StepFiles& staging, const V1ProjectFiles& files, const QByteArray& newSettings);
};

// The step whose source version is `version`; nullptr when there is none.
const V1Step* v1_step_from(const V1Version& version);
// Runs one step: reads the settings record, stages the new files and commits them.
// `beforeCommit` (when given) runs once everything is staged, before the first file is
// replaced; false from it gives the step up with the files as they were.
bool run_v1_step(
    const V1Step& step, const V1ProjectFiles& files, const std::function<bool()>& beforeCommit = {});

// The numbers of the project-wide table files of version 1.1.9 (".qlp00" and so on).
std::vector<int> v1_table_file_numbers();

// Shown once by the step to 1.1.9 when the project has list pages whose caches it converted.
void show_list_caches_rebuilt_notice();
