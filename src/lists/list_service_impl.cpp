// The list subsystem behind the list service that the page open calls.
#include "lists/list_service_impl.h"

#include "lists/lista_engravings.h"
#include "lists/lista_fill.h"
#include "lists/lista_generate.h"
#include "lists/lista_walk.h"

int ListServiceImpl::generateLista(int type, int row)
{
    return generate_lista(type, row, false, false, false, true);
}

void ListServiceImpl::checkListaPage(int row)
{
    // The project check calls this from inside its window: the list's walk repaints the check's
    // bar while it runs.
    const ListaCheckProgress inCheck;
    generate_lista_outcome(0, row, false, true, false, true);
}

void ListServiceImpl::fillListaPage(
    int type, int lista, int listaID, bool checkMode, bool& engravingCheck, bool& failed)
{
    engravingCheck = fill_lista_page(type, lista, listaID, checkMode, failed);
}

bool ListServiceImpl::checkGravyrListaPage(bool checkMode)
{
    return lista15_plate_check(checkMode);
}

void install_list_service()
{
    static ListServiceImpl service;
    installListService(&service);
}
