// The batch state shared by the question and error windows.
#include "model/batch_errors.h"

bool printBatchMode = false;
bool batchError = false;
PageReference batchErrorPage;

namespace
{

std::function<PageReference()>& pageSource()
{
    static std::function<PageReference()> source;
    return source;
}

} // namespace

void setOpenPageReferenceSource(std::function<PageReference()> source)
{
    pageSource() = std::move(source);
}

PageReference openPageReference()
{
    return pageSource() ? pageSource()() : PageReference {};
}

void recordBatchError()
{
    batchError = true;
    batchErrorPage = openPageReference();
}
