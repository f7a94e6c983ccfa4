// The example library as a user meets it in the library tree: every object opens in its dialog
// and OK stores it as it was, so that the example passes the checks its own dialogs make.
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "make_example/example_project.h"
#include "model/project_document.h"
#include "model/symbib_types.h"
#include "render/page_view.h"
#include "render/transforms.h"
#include "support/project_session_fixture.h"
#include "ui/form_base.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_object_form.h"
#include "ui/modal_runner.h"

#include <QSet>
#include <gtest/gtest.h>

// Both tests write the example project into the fixture's folder and drive its library through the
// program's own commands. The first reads each entry of the listed kinds, opens its dialog with a
// handler that presses OK, then reads the entry again and compares the two. The second opens one
// symbol in the editor and follows the width of the shown view through zooming in and out. The
// fixture collects errors and questions that come up on the way, and the tests expect none.
TEST(ExampleLibrary, EveryObjectsDialogStoresItUnchanged)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(write_example_project(fixture.root()));
    QStringList dialogs;
    ScopedModalHandler pressOk([&dialogs](QDialog& dialog) {
        dialogs << dialog.metaObject()->className();
        auto* form = qobject_cast<FormBase*>(&dialog);
        // A dialog that is not a FormBase has no okClick, so it is answered with 2 directly.
        if (!form)
            return 2;
        form->okClick();
        return form->result();
    });
    const QSet<qint32> kinds = { symbibTyp_pageFormat, symbibTyp_company, symbibTyp_component,
        symbibTyp_currency, symbibTyp_componentGroup, symbibTyp_engraving, symbibTyp_cableType,
        symbibTyp_unit, symbibTyp_wireType, symbibTyp_dinRail, symbibTyp_cableDuct };
    // Collects the kinds met, so that the comparison after the loop fails if the example lacks one
    // of them.
    QSet<qint32> edited;
    for (int id = 2; id < symbibSlot(1).entryCount(); ++id) {
        const symbolBib_v200 before = symbib_get_symbolBib(1, id);
        if (!kinds.contains(before.typ))
            continue;
        SCOPED_TRACE(before.symbolNamn.toStdString() + " " + std::to_string(before.typ));
        komponentRecord component;
        symbibTypeObject type;
        // Contents are loaded before the dialog opens, as the reference for the comparison. An
        // entry that neither loader accepts is compared by kind, name and description alone.
        const bool isComponent = before.typ == symbibTyp_component && komponent_load(1, id, component);
        const bool isType = symbib_type_object_load(1, before.typ, id, type);
        // Emptied for each entry, so the check below cannot pass on a dialog that an earlier entry
        // opened.
        dialogs.clear();

        EXPECT_EQ(symbib_object_edit_command(before.typ, id), id);

        EXPECT_FALSE(dialogs.isEmpty());
        EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.value(0);
        EXPECT_TRUE(fixture.shown.questions.isEmpty()) << fixture.shown.questions.value(0);
        // Reset here, or one entry's message would fail all the entries after it.
        fixture.shown = {};
        const symbolBib_v200 after = symbib_get_symbolBib(1, id);
        EXPECT_EQ(after.typ, before.typ);
        EXPECT_EQ(after.symbolNamn, before.symbolNamn);
        EXPECT_EQ(after.beskrivning, before.beskrivning);
        if (isComponent) {
            komponentRecord stored;
            ASSERT_TRUE(komponent_load(1, id, stored));
            // Saving may change this field, so it is levelled out and the comparison covers the
            // rest of the record.
            stored.modified = component.modified;
            EXPECT_TRUE(stored == component);
        }
        if (isType) {
            symbibTypeObject stored;
            ASSERT_TRUE(symbib_type_object_load(1, before.typ, id, stored));
            stored.modified = type.modified;
            EXPECT_EQ(stored.currency, type.currency);
            EXPECT_EQ(stored.conductors, type.conductors);
            EXPECT_EQ(stored.cableRows, type.cableRows);
            EXPECT_EQ(stored.wireRows, type.wireRows);
        }
        edited.insert(before.typ);
    }
    EXPECT_EQ(edited, kinds);
    destroyLibraryObjectForms();
}

// The symbol editor zooms like a page: in towards the middle or the pointer, and out again no
// further than the object area.
TEST(ExampleLibrary, TheSymbolEditorZoomsInAndOutToTheObjectArea)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(write_example_project(fixture.root()));
    make_sincos_tables();
    resize_page_view(800, 600);
    int id = 0;
    // The id doubles as the stop flag: the search starts at 2, so 0 can only mean that nothing was
    // found.
    for (int i = 2; i < symbibSlot(1).entryCount() && id == 0; ++i)
        if (symbib_get_symbolBib(1, i).typ == 144)
            id = i;
    ASSERT_GT(id, 0);
    ASSERT_TRUE(symbib_oppnaSymbol(false, false, id, 1));
    // Read after the symbol is open, since the sizes come from the open page's settings; the copy
    // then stays fixed while the view changes.
    const ViewRect area { 0, 0, doc().pageSetting.ritningsHuvudX, doc().pageSetting.ritningsHuvudY };
    const auto width = [](const ViewRect& v) { return v.rightX - v.leftX; };
    ASSERT_EQ(width(shown_view()), width(area));

    zoom_in();
    EXPECT_LT(width(shown_view()), width(area));
    // The pointer position lies inside the 800 by 600 view set above.
    zoom_in_at_mouse(100, 100);
    const ViewRect close = shown_view();
    EXPECT_LT(width(close), width(area));
    zoom_out();
    EXPECT_GT(width(shown_view()), width(close));
    // Two steps in and one out leave the view about one step from full, so twenty more run well
    // into the limit. Both edges are compared, not just the width, so a view of the right size but
    // shifted sideways fails too.
    for (int i = 0; i < 20; ++i)
        zoom_out();
    EXPECT_EQ(shown_view().leftX, area.leftX);
    EXPECT_EQ(shown_view().rightX, area.rightX);
    EXPECT_TRUE(fixture.shown.errors.isEmpty());
}
