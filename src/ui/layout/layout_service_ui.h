// The layout service the program installs at start-up: the comparison of a layout page with the
// library, and the placing and editing of layout objects through their dialogs.
#pragma once

#include "layout/layout_symbols.h"
#include "model/layout_service.h"

class LayoutServiceUi : public LayoutService
{
public:
    bool updateLayoutObjectsFromLibrary() override;
    void insertLayoutObject(LayoutObjectWay way, qint32 bibID) override;
    bool editLayoutSymbolProperties(int row) override;
    bool layoutSymbolHasManualTexts(int row) override;
    bool resetLayoutSymbolTexts(int row) override;
    void insertSkena() override;
    void insertKabelkanal() override;
    bool editSkenaProperties(bool withUndo, int row) override;
    bool editKabelkanalProperties(bool withUndo, int row) override;
    void insertGravyr() override;
    void insertSymbolGravyr() override;
    bool editGravyrProperties(int row) override;

    // Builds the floating objects of a layout symbol from the dialog's input; false when
    // nothing was built (no variant and no outline size).
    static bool buildTemplate(const LayoutSymbolInput& input);
};

LayoutServiceUi& layoutServiceUi();
// Installs the layout service (start-up).
void install_layout_service();
