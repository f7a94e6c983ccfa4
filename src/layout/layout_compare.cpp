// The comparison of a layout page with the symbol library.
#include "layout/layout_compare.h"

#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "layout/layout_symbols.h"
#include "layout/rails_ducts.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/designations.h"
#include "model/language_texts.h"
#include "model/layout_service.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_resets.h"
#include "model/store_rows.h"

namespace
{

constexpr int kNoComponentText = 32;

QString objectName(qint32 bibID)
{
    return symbib_get_objekt_name(programSettings().computerSetting.showSID, bibID);
}

// The component's description in slot 0 followed by its name in brackets.
QString componentText(const symbolBib_v200& component)
{
    return component.beskrivning[0] + QStringLiteral(" (") + component.symbolNamn + QStringLiteral(")");
}

// Cuts both links, to the placed symbol and to the component, but keeps bibID, so the record still
// names its layout symbol. Each text is marked as manual.
void unlink(pageMacroLayoutTyp& m)
{
    for (macroTextRecord& r : m.texter)
        r.man = true;
    m.filID_EDS = 0;
    m.komp_Ref = 0;
}

void setAllManual(pageMacroLayoutTyp& m, bool manual)
{
    for (macroTextRecord& r : m.texter)
        r.man = manual;
}

// The inserts must already be set on the shared message object. The call waits for the user and
// returns the answer number.
int ask(qint32 question)
{
    TeMessage& q = eMessage();
    q.questionNr = question;
    q.visashowmodal();
    return q.svar;
}

// Asks the question of a layout symbol's difference and changes the record by the answer.
void answerLayoutSymbol(qint32 question, pageMacroLayoutTyp& m)
{
    TeMessage& q = eMessage();
    // komp_Ref can lead to something that is not a component, so each case tests isComponent
    // before it uses the component's name or symbol.
    const symbolBib_v200 component = komponent_get_refs(0, m.komp_Ref);
    const bool isComponent = component.typ == symbibTyp_component;
    const qint32 componentSymbol = komponent_get_layoutSymbol_ID(m.komp_Ref);
    q.tal1 = m.x1;
    q.tal2 = m.y1;
    // The edit pointer shows which layout symbol the question is about.
    objectDialogView().showEditPointer(m.x1, m.y1);
    // The test relies on these question numbers lying in one unbroken range. Such questions share
    // their first two inserts; a case that needs others overwrites them.
    if (question >= kLayoutComponentGone && question <= kLayoutOutlineButComponentSymbol) {
        q.str1 = objectName(m.bibID);
        q.str2 = get_objekt_designation(m.filID_EDS, 0, 0, 0, false);
    }
    // Preset to 1, so the last three cases carry out their first choice without asking when the
    // reference is not a component.
    int answer = 1;
    switch (question) {
    case kLayoutComponentGone:
        q.str3 = objectName(m.komp_Ref);
        answer = ask(question);
        if (answer == 1)
            unlink(m);
        break;
    case kLayoutOtherSymbolThanComponent:
        // The comparison found a different symbol, but the component now names none. The question
        // is changed to fit, and answer 1 then removes the symbol instead of replacing it.
        if (isComponent && componentSymbol == 0)
            question = kLayoutComponentHasNoSymbol;
        q.str3 = isComponent ? objectName(componentSymbol)
                             : lang_get_text(kNoComponentText, programSettings().languageIndex);
        answer = ask(question);
        if (answer == 1 && question == kLayoutComponentHasNoSymbol) {
            setAllManual(m, true);
            m.bibID = 0;
        } else if (answer == 1) {
            m.bibID = componentSymbol;
            m.bibID_ID = 1;
        } else if (answer == 2) {
            unlink(m);
        }
        break;
    case kLayoutOutlineButComponentSymbol:
        // Without a component symbol there is nothing to offer, so the record is unlinked without
        // a question. Returning here also skips the reset for answer 3.
        if (!isComponent || componentSymbol == 0) {
            unlink(m);
            return;
        }
        q.str1 = objectName(componentSymbol);
        q.str3 = componentText(component);
        answer = ask(question);
        if (answer == 1) {
            // The outline turns into the component's symbol, so the manual marks on its texts are
            // lifted. Going from symbol to outline sets them instead.
            setAllManual(m, false);
            m.bibID = componentSymbol;
            m.bibID_ID = 1;
        } else if (answer == 2) {
            unlink(m);
        }
        break;
    case kLayoutComponentSymbolDiffers:
        if (isComponent) {
            q.str1 = componentText(component);
            q.str2 = objectName(m.bibID);
            q.str3 = objectName(componentSymbol);
            answer = ask(question);
        }
        if (answer == 1)
            m.bibID = componentSymbol;
        break;
    case kLayoutComponentNamesNone:
        if (isComponent) {
            q.str1 = componentText(component);
            q.str2 = objectName(m.bibID);
            answer = ask(question);
        }
        if (answer == 1) {
            setAllManual(m, true);
            m.bibID = 0;
            m.bibID_ID = 0;
            // With bibID 0 no library symbol is named, so the record takes its outline size from
            // the component.
            m.sizeX = component.info_groupAntal[5];
            m.sizeY = component.info_groupAntal[6];
        } else if (answer == 2) {
            // Unlike unlink, this drops only the component; the link to the placed symbol and the
            // marks on the texts stay.
            m.komp_Ref = 0;
        }
        break;
    case kLayoutComponentNamesOneForOutline:
        if (isComponent) {
            q.str1 = componentText(component);
            q.str2 = objectName(componentSymbol);
            answer = ask(question);
        }
        if (answer == 1) {
            m.bibID = componentSymbol;
            m.bibID_ID = 1;
        } else if (answer == 2) {
            m.komp_Ref = 0;
        }
        break;
    default:
        return;
    }
    // Answer 3 empties the record whichever question was asked. It comes after the switch so that
    // it works on the record as the case left it, and the caller stores the result.
    if (answer == 3)
        reset_pageMacroLayoutTyp(m);
}

// The inserts of a withdrawn rail's or duct's question: its definition's name, its position and,
// for an alternative, the alternative's name; gives the alternative (0: none).
qint32 setRailDuctInserts(qint32 question, qint32 bibID, qint32 x, qint32 y)
{
    TeMessage& q = eMessage();
    q.str1 = objectName(bibID);
    q.str2 = logg_position_pair(x, y);
    // A withdrawn rail or duct has no alternative to offer, so 0 is returned and the third insert
    // is left as it was.
    if (question != kRailHasAlternative && question != kDuctHasAlternative)
        return 0;
    const qint32 library = bibID_get_library(bibID);
    const symbolBib_v200 d = symbib_get_symbolBib(int(library), bibID_get_record(bibID));
    // The definition gives its alternative without a library number. The library of the present
    // definition is added, so the alternative is looked up in that same library.
    qint32 alternative = d.alternativ;
    bibID_add_library(library, alternative);
    q.str3 = objectName(alternative);
    return alternative;
}

// Asks the question of rail `row` and applies the answer: 1 edits the rail (withdrawn) or takes
// the alternative, 3 deletes it. True when the record was changed.
bool answerRail(qint32 question, int row)
{
    // Row 0 and rows past the end are refused before anything is read or shown.
    if (row <= 0 || row >= familyRowCount<pageSkena>())
        return false;
    const pageSkena before = get_pageSkena(row);
    const QString& undo = doc().pageSetting.undoFile;
    const qint32 alternative = setRailDuctInserts(question, before.value1, before.x1, before.y1);
    objectDialogView().showEditPointer(before.x1, before.y1);
    const int answer = ask(question);
    if (answer == 1) {
        // The undo file gets the rail before and after the change, so this copy must stand ahead
        // of both the edit and the replacement.
        copy_pageSkena(undo, row, 0, 0, undoTyp_changed);
        if (question == kRailWithdrawn) {
            if (LayoutService* layout = layoutService())
                layout->editSkenaProperties(false, row);
        } else {
            pageSkena r = before;
            // Only the definition is exchanged; position and the other fields stay as they were.
            r.value1 = alternative;
            put_pageSkena(row, r);
        }
        copy_pageSkena(undo, row, 0, 0, kUndoAfterChange + undoTyp_changed);
    } else if (answer == 3) {
        // Copied first, because the row's contents are gone once the rail is deleted.
        copy_pageSkena(undo, row, 0, 0, undoTyp_deleted);
        delete_skena(row);
    }
    // Compares the stored row with the copy taken at the start instead of trusting the answer.
    // Choosing to edit and then leaving the rail as it was does not count as a change.
    const bool changed = !(get_pageSkena(row) == before);
    if (changed)
        doc().pageModified = true;
    return changed;
}

// Follows the same steps as answerRail, on the duct's store and with the duct's editor. A change
// to the order of undo copies in one belongs in the other too.
bool answerDuct(qint32 question, int row)
{
    if (row <= 0 || row >= familyRowCount<pageKanal>())
        return false;
    const pageKanal before = get_pageKanal(row);
    const QString& undo = doc().pageSetting.undoFile;
    const qint32 alternative = setRailDuctInserts(question, before.value1, before.x1, before.y1);
    objectDialogView().showEditPointer(before.x1, before.y1);
    const int answer = ask(question);
    if (answer == 1) {
        copy_pageKanal(undo, row, 0, 0, undoTyp_changed);
        if (question == kDuctWithdrawn) {
            if (LayoutService* layout = layoutService())
                layout->editKabelkanalProperties(false, row);
        } else {
            pageKanal r = before;
            r.value1 = alternative;
            put_pageKanal(row, r);
        }
        copy_pageKanal(undo, row, 0, 0, kUndoAfterChange + undoTyp_changed);
    } else if (answer == 3) {
        copy_pageKanal(undo, row, 0, 0, undoTyp_deleted);
        delete_kabelkanal(row);
    }
    const bool changed = !(get_pageKanal(row) == before);
    if (changed)
        doc().pageModified = true;
    return changed;
}

} // namespace

// Goes through the objects of the open page and puts to the user the questions stored in them by
// an earlier comparison. Answers change the store rows behind the objects and not the objects
// themselves. All changes lie in one undo step, and the result tells whether a row really changed.
bool update_layout_objects_from_library()
{
    // 1.
    pageSetting_Memory& settings = doc().pageSetting;
    settings.loggNr = begin_undoStep();
    // Without an undo step no question is asked, since the answers could not be taken back.
    if (settings.loggNr < 1)
        return false;
    // 2.
    bool changed = false;
    const OpenPageState& p = doc().openPage;
    // The count is fixed before the loop, so objects added while a question or an editor is open
    // are not visited.
    const int count = p.objektNasta;
    for (int i = 0; i < count; ++i) {
        const objektRecord e = p.e_gfx[i];
        if (!e.aktiv)
            continue;
        // For layout symbols x2 holds the question number, and 0 means that there is nothing to
        // ask.
        if ((e.typ == 200 || e.typ == 205) && e.x2 != 0) {
            const int row = e.filID;
            if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>())
                continue;
            copy_pageMacroLayout(settings.undoFile, row, 0, 0, undoTyp_changed);
            // This copy is compared with the answered record at the end, so a question answered
            // without effect leaves the page unmodified.
            const pageMacroLayoutTyp before = get_pageMacroLayoutTyp(row);
            pageMacroLayoutTyp m = before;
            answerLayoutSymbol(e.x2, m);
            put_pageMacroLayoutTyp(row, m);
            copy_pageMacroLayout(settings.undoFile, row, 0, 0, kUndoAfterChange + undoTyp_changed);
            if (!(m == before)) {
                changed = true;
                doc().pageModified = true;
            }
        } else if (e.typ == kRailOutline && i + 1 < count) {
            // A rail's question number is in y2 of the entry right after its outline, hence the
            // bound of i + 1.
            const qint32 question = p.e_gfx[i + 1].y2;
            // The call stands before the `or`: the other way round, the first change would keep
            // all later rail questions from being asked.
            if (question == kRailWithdrawn || question == kRailHasAlternative)
                changed = answerRail(question, e.filID) || changed;
        } else if (e.typ == kDuctOutline && i + 2 < count) {
            // A duct keeps its question number in x1 of the second entry after its outline, so two
            // more entries must exist.
            const qint32 question = p.e_gfx[i + 2].x1;
            if (question == kDuctWithdrawn || question == kDuctHasAlternative)
                changed = answerDuct(question, e.filID) || changed;
        }
    }
    // 3.
    commit_undoStep();
    return changed;
}
