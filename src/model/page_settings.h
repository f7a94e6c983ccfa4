// The pageSetting_Memory record: the page open in the main window (identity, designations,
// title-block texts, neighbours, drawing-header geometry, list layout, undo bookkeeping), and
// its program-wide instance `pageSetting`, refilled at every page opening and never saved.
// Lengths are in 1/10000 mm; `sidTexter` keeps its stored index range 1..20 (entry 0 unused).
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

struct pageSetting_Memory {
    // Identity and designations of the open page.
    QString nuInstallation;
    QString nuLocation;
    QString nuFunction;
    QString nuSidnummer; // the page number as shown (list pages add the list number)
    QString nuInstLoc; // sign_inst + installation, sign_loc + location
    QString nuInstLocFunc; // nuInstLoc, sign_func + function
    QString nuInstLocFuncSida; // the full page designation
    qint32 ref_nuInstallation = 0;
    qint32 ref_nuLocation = 0;
    qint32 ref_nuFunction = 0;
    qint32 nuSida = 0;
    // ref_nuSida, ref_NuLista, ref_NuListaID together are the page reference of the open page;
    // the list number and sheet identifier are -1 for pages that are not list pages.
    qint32 ref_nuSida = 0;
    qint32 ref_NuLista = 0;
    qint32 ref_NuListaID = 0;
    qint32 nuSidaTyp = 0;

    // Navigation.
    QString previousSida;
    QString nextSida;
    QString previousSida_inomProjekt;
    QString nextSida_inomProjekt;
    qint32 pageUpSida_ID = 0;
    qint32 pageUpSida_Lista = 0;
    qint32 pageUpSida_ListaID = 0;
    qint32 pageDownSida_ID = 0;
    qint32 pageDownSida_Lista = 0;
    qint32 pageDownSida_ListaID = 0;

    // Title-block texts of the page.
    QString nuPageBeskrivning1;
    QString nuPageBeskrivning2;
    QString nuSidaSkapad;
    QString nuSidaAndrad;
    QString nuListaSkapad;
    QString nu_created_anvandare_initialer;
    QString nu_modified_anvandare_initialer;
    QString nu_list_created_anvandare_initialer;

    // Drawing header geometry.
    qint32 headerX = 0;
    qint32 headerY = 0;
    qint32 layoutX = 0;
    qint32 layoutY = 0;
    qint32 header_FontSize = 0;

    // List layout of a list page.
    bool listfirstPage = false;
    qint32 listGrupperade = 0;
    qint32 listRaderMax = 0;
    qint32 listGruppPosPlus = 0;
    qint32 listRaderPosPlus = 0;
    qint32 list_infoMisc = 0;
    bool list_showOnlyMainRows = false;

    // Undo bookkeeping of the page being edited.
    QString undoFile;
    qint32 loggFilIDPos = 0;
    qint32 loggNr = 0;
    bool tomSidaVidLadda = false;

    // Zones and frame.
    qint32 antalKolumnerX = 0;
    qint32 antalKolumnerY = 0;
    qint32 ritningsHuvudX = 0;
    qint32 ritningsHuvudY = 0;
    qint32 ritningsHuvudX_start = 0;
    qint32 ritningsHuvudY_start = 0;
    qint32 ritningsHuvudX_stopp = 0;
    qint32 ritningsHuvudY_stopp = 0;
    qint32 kolumnXtext = 0; // 0 numbers, 1 lower-case letters, 2 upper-case letters
    qint32 kolumnYtext = 0;
    std::array<QString, 21> sidTexter; // [1..20]
    qint32 marginTop = 0;
    qint32 marginRight = 0;
    qint32 marginBottom = 0;
    qint32 marginLef = 0;
    bool marginUse = false;
    // Label cells of list types 15 and 73: start x, start y, cell width, cell height, gap in x,
    // gap in y (world units); rows and columns per sheet; whether cell frames are drawn.
    std::array<qint32, 6> labelCellValues {};
    std::array<qint32, 2> labelRowsColumns {};
    bool labelCellFrames = false;
    QString nuInstallation_desc;
    QString nuLocation_desc;
    QString nuFunction_desc;
};
