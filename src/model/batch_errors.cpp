// The batch state shared by the question and error windows.
#include "model/batch_errors.h"

#include "model/project_document.h"

// Keeps one suppressed message together with the page open at that moment. Recording sets flag,
// page and text as a unit, and clearing resets those three but leaves printBatchMode as it is.
bool printBatchMode = false;
bool batchError = false;
PageReference batchErrorPage;
QString batchErrorMessage;

PageReference openPageReference()
{
    const pageSetting_Memory& page = doc().pageSetting;
    return PageReference { page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID };
}

void recordBatchError(const QString& message)
{
    if (batchError)
        return;
    batchError = true;
    batchErrorPage = openPageReference();
    batchErrorMessage = message;
}

void clearBatchError()
{
    batchError = false;
    batchErrorPage = {};
    batchErrorMessage.clear();
}
