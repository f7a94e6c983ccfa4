// The open project and its one instance.
#include "model/project_document.h"

#include <QMetaMethod>

// Builds the single project document, resets it in place and names its signals that have no
// connection.
ProjectDocument::ProjectDocument()
{
    for (LibSlotMapRow& row : libSlotMap)
        row.fill(-1);
}

void ProjectDocument::replaceWithFresh()
{
    // Assigns only the ProjectState part, so the QObject and its connections stay; modified falls
    // to false without modifiedChanged being emitted.
    static_cast<ProjectState&>(*this) = ProjectState {};
    // The fresh state's rows lack the -1 that means no matching slot.
    for (LibSlotMapRow& row : libSlotMap)
        row.fill(-1);
}

QStringList ProjectDocument::unfollowedSignals() const
{
    QStringList names;
    const auto check = [&](const QMetaMethod& signal) {
        if (!isSignalConnected(signal))
            names.append(QString::fromLatin1(signal.name()));
    };
    // A signal added to the class needs a line here, or it is never reported.
    check(QMetaMethod::fromSignal(&ProjectDocument::opened));
    check(QMetaMethod::fromSignal(&ProjectDocument::closed));
    check(QMetaMethod::fromSignal(&ProjectDocument::modifiedChanged));
    check(QMetaMethod::fromSignal(&ProjectDocument::pagesChanged));
    check(QMetaMethod::fromSignal(&ProjectDocument::saveEnabledChanged));
    check(QMetaMethod::fromSignal(&ProjectDocument::pageViewChanged));
    return names;
}

ProjectDocument& doc()
{
    static ProjectDocument document;
    return document;
}
