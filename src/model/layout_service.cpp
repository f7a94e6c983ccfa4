// The installed layout service.
#include "model/layout_service.h"

#include <utility>

namespace
{

// Not owned: nothing here deletes it.
LayoutService* installed = nullptr;

} // namespace

LayoutService* installLayoutService(LayoutService* service)
{
    // Handing back the previous service lets the caller reinstall it later.
    return std::exchange(installed, service);
}

LayoutService* layoutService()
{
    return installed;
}
