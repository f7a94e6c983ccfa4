// The agreement of wire specifications over a wire, written straight into the columns, and the
// descriptions question 39 shows of the two candidates.
#include "analysis/wire_spec_sync.h"

#include "analysis/logic_columns.h"
#include "analysis/wire_checks.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/open_page_rows.h"
#include "model/program_settings.h"
#include "model/question_service.h"

namespace
{

int slotInUse()
{
    return qBound(0, doc().projectSetting.useTranslation, kTranslationSlots - 1);
}

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// What question 39 tells of a specification: its comment, then its length and wire type. A type
// without a length unit is described as unknown, with the length alone.
QString description(const pageWireSpec& s)
{
    QString d = s.wireKommentar[size_t(slotInUse())] + u'\n';
    const WireTypeInfo type = find_wireType(s);
    const QString length = shown_number_text(s.wireLength / 10.0, 'f', 1);
    if (!type.found || type.lengthUnit <= 0) {
        if (s.wireLength > 0)
            d += length + u' ' + text(4335) + u' ';
        return d + text(4336);
    }
    if (s.wireLength > 0)
        d += length + wireType_unit_text(type, type.lengthUnit) + u' ';
    return d + type.name + u' ' + wireSpec_field_text(31, s, type) + u' ' + type.texts[0] + u'\n'
        + wireSpec_field_text(24, s, type) + QStringLiteral("\n\n");
}

// Question 39: true when the user keeps `own` rather than `other`.
bool userKeeps(const pageWireSpec& own, const pageWireSpec& other)
{
    TeMessage& q = eMessage();
    q.questionNr = 39;
    // The question sets the two apart by its own line breaks.
    q.str1 = (text(4333) + u' ' + description(own)).trimmed();
    q.str2 = (text(4334) + u' ' + description(other)).trimmed();
    q.str3 = text(4333);
    q.str4 = text(4334);
    q.visashowmodal();
    return q.svar == 1;
}

} // namespace

bool wireSpecs_equal(const pageWireSpec& a, const pageWireSpec& b)
{
    const size_t slot = size_t(slotInUse());
    return a.wire_bibID == b.wire_bibID && a.wire_bibID_ID == b.wire_bibID_ID && a.wireLength == b.wireLength
        && a.wireKommentar[slot] == b.wireKommentar[slot];
}

void copy_wireSpec_to_group(qint32 group, const pageWireSpec& source)
{
    const columnTable& table = doc().store.table(StoreFamily::pageWireSpec);
    const size_t slot = size_t(slotInUse());
    for (int row = 1; row < table.rowCount(); ++row) {
        if (!table.isActiveRecord(row))
            continue;
        pageWireSpec s = get_pageWireSpec(row);
        if (s.wireNumberChange != group)
            continue;
        s.wire_bibID = source.wire_bibID;
        s.wire_bibID_ID = source.wire_bibID_ID;
        s.wireLength = source.wireLength;
        s.wireKommentar[slot] = source.wireKommentar[slot];
        putRecord(row, s, false);
    }
}

void propagate_wireSpec(qint32 group, const pageWireSpec& source)
{
    copy_wireSpec_to_group(group, source);
    LogicColumns logic;
    for (int r = 1; r < logic.rowCount(); ++r) {
        if (!logic.active(r) || logic.wireSpecRef(r) <= 0 || logic.wireSpecRef_subPage(r) != group)
            continue;
        const pageWireSpec own = get_pageWireSpec(logic.wireSpecRef(r));
        if (!wireSpecs_equal(own, source))
            copy_wireSpec_to_group(
                own.wireNumberChange > 0 ? own.wireNumberChange : logic.wireSpecRef(r), source);
    }
}

void sync_wireSpecs()
{
    // 1. A specification that follows another one of its wire but differs from it.
    forEachOnOpenPage<pageWireSpec>([](int row, pageWireSpec& s) {
        const qint32 g = s.wireNumberChange;
        if (g <= 0 || g == row)
            return;
        const pageWireSpec first = get_pageWireSpec(g);
        if (wireSpecs_equal(s, first))
            return;
        bool keepOwn = false;
        if (s.moved || first.moved)
            keepOwn = !first.moved;
        else
            keepOwn = userKeeps(s, first);
        propagate_wireSpec(g, keepOwn ? s : first);
    });
    // 2. The specifications of other pages that this page's wires reach take their values.
    LogicColumns logic;
    forEachOnOpenPage<pageWireSpec>([&logic](int row, pageWireSpec& s) {
        if (s.typ != 162)
            return;
        for (int r = 1; r < logic.rowCount(); ++r) {
            if (!logic.active(r) || logic.wireSpecRef(r) < 1 || logic.wireSpecRef_subPage(r) != row)
                continue;
            const qint32 other = logic.wireSpecRef(r);
            if (!wireSpecs_equal(get_pageWireSpec(other), s))
                copy_wireSpec_to_group(other, s);
        }
    });
}
