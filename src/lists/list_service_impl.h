// The list subsystem behind the list service that the page open calls.
#pragma once

#include "model/list_service.h"

class ListServiceImpl : public ListService
{
public:
    int generateLista(int type, int row) override;
    void checkListaPage(int row) override;
    void fillListaPage(
        int type, int lista, int listaID, bool checkMode, bool& engravingCheck, bool& failed) override;
    bool checkGravyrListaPage(bool checkMode) override;
};

// The program's list service; installs it on first use.
void install_list_service();
