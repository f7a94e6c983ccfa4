// The list subsystem as the page open reaches it: the lists layer implements it and the ui
// installs it once at start-up; without one (tests of the layers below) a list page shows its
// template alone and nothing is generated.
#pragma once

#include <QtGlobal>

// True for the list page types 10 to 19 and 70 to 79.
inline bool is_lista_type(qint32 type)
{
    return (type >= 10 && type <= 19) || (type >= 70 && type <= 79);
}

class ListService
{
public:
    virtual ~ListService() = default;
    // Generates the rows of list page `row` (list type `type`, 0 = the page's own) again and
    // writes its list page file; the list type when done, 0 after a failure that was shown.
    virtual int generateLista(int type, int row) = 0;
    // Runs the generator of list page `row` in check mode: its findings go to the check log and
    // the page, its rows and its list page file stay as they are.
    virtual void checkListaPage(int row) = 0;
    // Fills the open list page's cells for sheet `lista` (and `listaID` of the company lists);
    // `failed` is set when the sheet cannot be filled (the error was shown); `engravingCheck`
    // when an engraving list's plate shows a placeholder for its definition.
    virtual void fillListaPage(
        int type, int lista, int listaID, bool checkMode, bool& engravingCheck, bool& failed)
        = 0;
    // The plate check of the open engraving list page after a fill that showed a placeholder;
    // true when it changed the project, so the list must be generated again. In `checkMode`
    // it asks nothing and only logs.
    virtual bool checkGravyrListaPage(bool checkMode) = 0;
};

// Installs `service` (nullptr: none); the caller keeps it alive. Returns the previous one.
ListService* installListService(ListService* service);
// The installed service, or nullptr.
ListService* listService();
