// The dimension popup's items over the dimension commands of the layout objects.
#include "ui/layout/dimension_popup.h"

#include "editor/click_dispatch.h"
#include "layout/dimension_commands.h"
#include "layout/dimension_geometry.h"
#include "model/annotation_service.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/label_text.h"
#include "ui/shell/main_form_popups.h"

#include <QAction>

namespace
{

// The dimension whose part the popup was opened on.
int grabbedDimensionRow()
{
    const OpenPageState& open = doc().openPage;
    const int n = editorState().grabbedObject;
    // The grabbed number may lie outside the object list. The 0 returned then, or for an object of
    // another kind, means no dimension, and both callers test for a row above 0.
    if (!open.e_gfx.inRange(n))
        return 0;
    const objektRecord& e = open.e_gfx[n];
    return e.typ == dimensionKind_horizontal || e.typ == dimensionKind_vertical ? e.filID : 0;
}

// The dimension is looked up when the item is clicked, not when the popup opens. Without a
// dimension or an annotation service the click does nothing. item is the number in the action's
// name: pop5_7 sends 7.
void command(int item, int arrow)
{
    const int row = grabbedDimensionRow();
    AnnotationService* annotations = annotationService();
    if (row > 0 && annotations)
        annotations->dimensionPopupCommand(item, row, arrow);
}

} // namespace

void prepare_dimension_popup(MainFormPopups& popups, const DrawingPopup& popup)
{
    QAction* arrow = popups.item(QStringLiteral("pop5_9"));
    if (!arrow)
        return;
    const int row = grabbedDimensionRow();
    arrow->setVisible(popup.arrowRow > 0 && row > 0);
    // The arrow travels in the action's data, because the handler made in connect_dimension_popup
    // reads it on the click.
    arrow->setData(popup.arrowRow);
    if (popup.arrowRow < 1 || row < 1)
        return;
    const bool horizontal = get_pageMattsattningTyp(row).typ == dimensionKind_horizontal;
    const qint32 offset = mattsattning_get_pil_offset(horizontal, row, popup.arrowRow);
    arrow->setText(lang_get_text_params(588, programSettings().languageIndex, millimetre_text(offset)));
}

// The four items are looked up before the first connection, so false means that nothing was
// connected. Call it once for each set of popups: a second call would connect the handlers again
// and run each command twice.
bool connect_dimension_popup(MainFormPopups& popups)
{
    QAction* add = popups.item(QStringLiteral("pop5_7"));
    QAction* automatic = popups.item(QStringLiteral("pop5_8"));
    QAction* remove = popups.item(QStringLiteral("pop5_9"));
    QAction* properties = popups.item(QStringLiteral("pop5_10"));
    if (!add || !automatic || !remove || !properties)
        return false;
    QObject::connect(properties, &QAction::triggered, [] { command(10, 0); });
    QObject::connect(add, &QAction::triggered, [] { command(7, 0); });
    QObject::connect(automatic, &QAction::triggered, [] { command(8, 0); });
    QObject::connect(remove, &QAction::triggered, [remove] { command(9, remove->data().toInt()); });
    return true;
}
