// The installed list service.
#include "model/list_service.h"

#include <utility>

namespace
{

ListService* installed = nullptr;

} // namespace

ListService* installListService(ListService* service)
{
    // Swaps in one step, so the caller can put the previous service back later.
    return std::exchange(installed, service);
}

ListService* listService()
{
    return installed;
}
