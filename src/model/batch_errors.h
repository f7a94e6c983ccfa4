// The batch state of the question and error windows: during the trial pass of a print or PDF
// run of the whole project (printBatchMode) they show nothing and record the open page.
#pragma once

#include <QString>
#include <QtGlobal>

// The reference of a page: its row in the page table, and list number and sheet identifier
// for list pages (-1 for other pages).
struct PageReference {
    qint32 ref_nuSida = 0;
    qint32 ref_NuLista = -1;
    qint32 ref_NuListaID = -1;
    bool operator==(const PageReference&) const = default;
};

extern bool printBatchMode;
extern bool batchError; // a message was suppressed during the trial pass
extern PageReference batchErrorPage; // the open page when it was
extern QString batchErrorMessage; // the message held back: its title and text

// The reference of the open page (that of no page while none is open).
PageReference openPageReference();

// Records a suppressed message `message` (its title and text) and the open page; only the first
// message of a run is kept, the one that stopped it.
void recordBatchError(const QString& message);
// Clears the record before a run.
void clearBatchError();
