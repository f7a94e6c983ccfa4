// Companies, currencies, component groups, units, page formats, DIN rails, cable ducts,
// engravings, cable types and wire types through the shared object pattern: created, edited, copied and
// pasted into a second library whose translation slots differ, imported through the slot map, and checked the
// way their dialogs check them.
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "library_objects_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "model/project_document.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Library A: base language 1, languages 5, 9 and 12 in slots 1, 3 and 4. Library B holds
// language 12 in slot 2, A's base language in slot 3 and language 5 in slot 5; it lacks 9.
const std::initializer_list<std::pair<int, int>> languagesA = { { 0, 1 }, { 1, 5 }, { 3, 9 }, { 4, 12 } };
// Each pair is a slot and a language id. B's base language 2 does not occur in A, so no language
// id of A leads to B's slot 0; the tests expect that slot to take A's slot-0 text.
const std::initializer_list<std::pair<int, int>> languagesB = { { 0, 2 }, { 2, 12 }, { 3, 1 }, { 5, 5 } };
// Where each slot of A lands in B (-1: dropped); B's slot 3 also takes A's base texts.
const std::array<int, 16> slotInB = { 0, 5, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };

// Each step of a test passes its own day, so a created, modified or price time shows which step
// wrote it. The day must be a valid January day, and noon UTC has to agree with dateOf below.
QDateTime at(int day)
{
    return QDateTime(QDate(2025, 1, day), QTime(12, 0), Qt::UTC);
}

// The text names its own field and slot, so a text that lands in the wrong place fails the
// comparison: text(2, 5, "new") gives "new f2 s5". The tag goes in first, so it must not hold a
// place marker such as %2 itself.
QString text(size_t field, size_t slot, const QString& tag)
{
    return QStringLiteral("%1 f%2 s%3").arg(tag).arg(field).arg(slot);
}

// A record of the kind with every text filled: translated kinds in the used slots of library A.
symbibObjectRecord filledRecord(qint32 typ, const QString& tag)
{
    // The pointer is used without a check, so typ must be one of the kinds that symbib_object_kind
    // knows.
    const symbibObjectKind& kind = *symbib_object_kind(typ);
    // The empty record fixes how many texts and values the kind has; the loops below only fill
    // them. Plain numbers become 20000, 30000, 40000 and so on by position, so two swapped values
    // do not compare equal.
    symbibObjectRecord r = symbib_object_empty_record(kind);
    for (size_t f = 0; f < r.texts.size(); ++f) {
        for (auto [k, id] : languagesA) {
            // A text placed as the name exists once per object, even in a translated kind, so it
            // must not be filled per language.
            const bool perLanguage = kind.translated && kind.texts[f].place != symbibTextPlace::Name;
            // A text that is not kept per language is filled in slot 0 only. A translated one gets
            // slots 0, 1, 3 and 4, the ones library A uses; the rest stay empty.
            if (perLanguage || (k == 0 && id > 0))
                r.texts[f][size_t(k)] = text(f, size_t(k), tag);
        }
    }
    // A check box holds 0 or 1.
    for (size_t v = 0; v < r.values.size(); ++v)
        r.values[v] = kind.values[v].ticked >= 0 ? qint32(v % 2) : qint32(10000 * (v + 2));
    return r;
}

// A dialog that puts the given record in place of the one shown.
symbibObjectDialog dialogGiving(const symbibObjectRecord& result)
{
    // The lambda keeps its own copy of the result, so the caller may change or reuse its record
    // afterwards. Returning true stands for the user accepting the dialog.
    return [result](symbibObjectRecord& shown) {
        // Only the number of the record on show survives. Texts, values, status and dates all come
        // from the given record, which may have been built for no object at all.
        const qint32 id = shown.id;
        shown = result;
        shown.id = id;
        return true;
    };
}

// The parameter is the kind under test. Libraries and copy buffers are shared state outside the
// fixture, so each test starts from an emptied state with library A in slot 1 and clears up after
// itself.
class ObjectFamilyTest : public ::testing::TestWithParam<qint32>
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        clear_copyTarget();
        makeLibrary(1, languagesA);
    }
    void TearDown() override
    {
        symbib_reset_state();
        clear_copyTarget();
        // The slot map belongs to the document and is not part of the library state reset above.
        // Setting its entries to -1, nothing mapped, keeps the map of one import from reaching the
        // next test.
        doc().libSlotMap[0].fill(-1);
    }
};

} // namespace

// One object passes through new, load, edit, load, copy, a change of library, paste and load. Each
// stage is compared with the record of the stage before, so the first failing check tells which
// step lost something.
TEST_P(ObjectFamilyTest, CreatedEditedCopiedAndPastedTextsFollowTheirLanguage)
{
    const qint32 typ = GetParam();
    const symbibObjectKind& kind = *symbib_object_kind(typ);
    const symbibObjectRecord made = filledRecord(typ, QStringLiteral("new"));

    const qint32 id = symbib_object_new(typ, dialogGiving(made), at(1));
    // Objects are numbered from 2 upwards. A store that fails answers 0, so this check also
    // catches a refused create before its number is used as an index below.
    ASSERT_GE(id, 2);
    symbibObjectRecord loaded;
    ASSERT_TRUE(symbib_object_load(1, typ, id, loaded));
    EXPECT_EQ(loaded.texts, made.texts);
    EXPECT_EQ(loaded.values, made.values);
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].revision, -1);
    EXPECT_DOUBLE_EQ(loaded.created, symbib_dayCount(at(1)));

    // Editing one text of the display slot: the tree shows it only for the tree's fields.
    const size_t field = kind.texts.size() - 1;
    // The edit starts from the loaded record, so the creation date and the other texts are those
    // the library gave back, and a single text differs.
    symbibObjectRecord edited = loaded;
    edited.texts[field][0] = QStringLiteral("edited");
    const symbibObjectEdit edit = symbib_object_edit(typ, id, dialogGiving(edited), at(2));
    EXPECT_EQ(edit.id, id);
    // The answer has to follow the kind's own list: when the last field is among treeFields the
    // tree must be redrawn, otherwise the edit must report false although a text did change.
    EXPECT_EQ(edit.treeChanged, std::count(kind.treeFields.begin(), kind.treeFields.end(), int(field)) > 0);
    ASSERT_TRUE(symbib_object_load(1, typ, id, loaded));
    EXPECT_EQ(loaded.texts, edited.texts);
    // An edit at day 2 moves only the modification date; the creation date stays at day 1 even
    // though the stored block is replaced.
    EXPECT_DOUBLE_EQ(loaded.created, symbib_dayCount(at(1)));
    EXPECT_DOUBLE_EQ(loaded.modified, symbib_dayCount(at(2)));

    // Zero means the copy succeeded. It must happen before library B is made, because B takes the
    // place of A in the same slot and from then on the buffer is the only source.
    ASSERT_EQ(symbib_object_copy(1, typ, id), 0);
    // The user opens library B for editing and pastes there.
    makeLibrary(1, languagesB);
    symbibObjectRecord shown;
    // The dialog callback keeps what it was shown and accepts it unchanged, so both the record
    // offered to the user and the one finally stored can be checked.
    const qint32 pasted = symbib_object_paste(
        [&](symbibObjectRecord& r) {
            shown = r;
            return true;
        },
        at(3));
    ASSERT_GE(pasted, 2);
    // While the dialog is open the pasted object has no number yet; 0 marks it as new. Its status
    // starts at 0 as well.
    EXPECT_EQ(shown.id, 0);
    EXPECT_EQ(shown.status, 0);
    symbibObjectRecord inB;
    ASSERT_TRUE(symbib_object_load(1, typ, pasted, inB));
    for (size_t f = 0; f < kind.texts.size(); ++f) {
        // All sixteen slots start empty and the whole array is compared, so a text that strays
        // into a slot B does not use is caught too.
        symbibTexts16 expected {};
        // Slot 0 goes to slot 0 whatever the base languages are, here 1 in A and 2 in B. For a
        // name or an untranslated kind it is the only text expected.
        expected[0] = edited.texts[f][0];
        if (kind.translated && kind.texts[f].place != symbibTextPlace::Name) {
            // B holds A's base language 1 in slot 3, so the base text is expected there a second
            // time.
            expected[3] = edited.texts[f][0];
            for (size_t k = 1; k < 16; ++k) {
                // The entries of -1 are skipped, and starting at k = 1 leaves slot 0 to the line
                // above. A's slot 1 goes to 5 and slot 4 to 2, while slot 3, language 9, is
                // dropped. The result has slots 0, 2, 3 and 5 filled.
                if (slotInB[k] > 0)
                    expected[size_t(slotInB[k])] = edited.texts[f][k];
            }
        }
        EXPECT_EQ(inB.texts[f], expected) << "field " << f;
    }
    EXPECT_EQ(inB.values, edited.values);
    // A paste makes a new object, so it is created at the paste time, day 3, and not at the day of
    // the original.
    EXPECT_DOUBLE_EQ(inB.created, symbib_dayCount(at(3)));
}

// An import works on two loaded libraries instead of the copy buffer: the source is loaded from
// slot 2, its texts are moved by the slot map, and the record is stored in slot 1 as a new object.
TEST_P(ObjectFamilyTest, ImportMapsTranslatedTextsThroughTheSlotMap)
{
    const qint32 typ = GetParam();
    const symbibObjectKind& kind = *symbib_object_kind(typ);
    symbibObjectRecord source = filledRecord(typ, QStringLiteral("src"));
    // A status other than 0 shows the difference from a paste: the import is expected to keep it,
    // where a paste sets it back to 0.
    source.status = 1;
    ASSERT_GE(symbib_object_store(1, 0, source, false, at(4)), 2);
    // The copy to slot 2 has to come first, since making library B overwrites slot 1.
    ASSERT_TRUE(symbib_copy_slot(1, 2)); // the source library in slot 2
    makeLibrary(1, languagesB);

    // The map is built from the languages of both libraries, so both must be in their slots before
    // this call, and it must be filled before the texts are remapped.
    symbib_fill_slot_map(2, 1);
    symbibObjectRecord record;
    // The source is the first object stored in a freshly made library, which is number 2.
    ASSERT_TRUE(symbib_object_load(2, typ, 2, record));
    symbib_object_remap_texts(record);
    // A target number of 0 asks for a new object instead of replacing one. The record still
    // carries its number from the source library, which says nothing about library B.
    const qint32 id = symbib_object_store(1, 0, record, false, at(5));
    ASSERT_GE(id, 2);
    symbibObjectRecord imported;
    ASSERT_TRUE(symbib_object_load(1, typ, id, imported));
    EXPECT_EQ(imported.status, 1);
    for (size_t f = 0; f < kind.texts.size(); ++f) {
        symbibTexts16 expected {};
        expected[0] = source.texts[f][0];
        if (kind.translated && kind.texts[f].place != symbibTextPlace::Name) {
            expected[3] = source.texts[f][0];
            for (size_t k = 1; k < 16; ++k) {
                if (slotInB[k] > 0)
                    expected[size_t(slotInB[k])] = source.texts[f][k];
            }
        }
        EXPECT_EQ(imported.texts[f], expected) << "field " << f;
    }
}

// Two refusals are covered: copying a number that does not hold the wanted kind, and pasting a
// buffer that ends too early. The paste must fail before the dialog opens, so that the user never
// edits an object that cannot be stored.
TEST_P(ObjectFamilyTest, CopyOfAnotherKindAndPasteOfAShortBufferAreRefused)
{
    const qint32 typ = GetParam();
    // The other kind has to differ from the one under test, so the company run takes a currency
    // and the other runs take a company.
    const qint32 other = typ == symbibTyp_company ? symbibTyp_currency : symbibTyp_company;
    const qint32 id = symbib_object_store(1, 0, filledRecord(other, QStringLiteral("x")), true, at(1));
    ASSERT_GE(id, 2);
    EXPECT_EQ(symbib_object_copy(1, typ, id), 921);
    // Number 1 exists in the library but is no object of the kind, so it is refused with the same
    // code as a wrong kind.
    EXPECT_EQ(symbib_object_copy(1, typ, 1), 921);

    const qint32 own = symbib_object_store(1, 0, filledRecord(typ, QStringLiteral("y")), true, at(1));
    ASSERT_EQ(symbib_object_copy(1, typ, own), 0);
    // One missing record is the smallest possible damage: the start of the buffer still looks like
    // a proper copy, and only its length gives it away.
    copyBufferA().pop_back();
    bool shown = false;
    // The assignment inside the return notes the call and also answers true, so a paste that
    // wrongly reached the dialog would go on to store and fail the entry count below too.
    EXPECT_EQ(symbib_object_paste([&](symbibObjectRecord&) { return shown = true; }, at(2)), 0);
    EXPECT_FALSE(shown);
    // Numbers run up without gaps and own was the last one given, so a count of own + 1 means
    // nothing was added.
    EXPECT_EQ(symbibSlot(1).entryCount(), own + 1);
}

// A copy after a duplicate (copy target buffer B) replaces buffer A and leaves buffer B alone.
TEST_P(ObjectFamilyTest, CopyAfterADuplicateReplacesBufferAAndKeepsBufferB)
{
    const qint32 typ = GetParam();
    const qint32 id = symbib_object_store(1, 0, filledRecord(typ, QStringLiteral("z")), true, at(1));
    ASSERT_GE(id, 2);
    // Type 7 is only a mark that differs from the kinds copied here, so leftovers in either buffer
    // can be recognised.
    copyRecord_Memory stale;
    stale.typ = 7;
    put_copyRecord_A(-1, stale);
    put_copyRecord_B(-1, stale);
    // This recreates the state after a duplicate, where the current target names the other buffer.
    // The copy must choose buffer A by itself and not follow that setting.
    set_currentCopyTarget(programSettings().duplicateFileName);

    ASSERT_EQ(symbib_object_copy(1, typ, id), 0);
    copyRecord_Memory first;
    ASSERT_TRUE(get_copyRecord_A(0, first));
    // The record at index 0 must be the object's own header. Type 7 here would mean the copy had
    // added to the old contents instead of replacing them.
    EXPECT_EQ(first.typ, typ);
    EXPECT_EQ(copyRecordTables().bufferB.size(), 1u);
    copyRecordTables() = {};
}

// A replacing store that cannot write the new block leaves the library as it was, byte for byte.
TEST_P(ObjectFamilyTest, FailedReplacingStoreLeavesTheLibraryUnchanged)
{
    const qint32 typ = GetParam();
    const qint32 first = symbib_object_store(1, 0, filledRecord(typ, QStringLiteral("a")), true, at(1));
    // A second object lies behind the first, so replacing the first touches what follows it. Had
    // the failed store cut out the old block already, this object would no longer be found at its
    // place.
    const qint32 id = symbib_object_store(1, 0, filledRecord(typ, QStringLiteral("b")), true, at(1));
    ASSERT_GE(first, 2);
    ASSERT_GT(id, first);
    // This is a full copy of the slot, not a reference; the comparisons below need the stream and
    // index as they were before the attempt.
    const symbib_slot before = symbibSlot(1);

    symbibObjectRecord r;
    ASSERT_TRUE(symbib_object_load(1, typ, first, r));
    // A text longer than a stored text can be cannot be written.
    r.texts[0][0] = QString(70000, QLatin1Char('x'));
    EXPECT_EQ(symbib_object_store(1, first, r, true, at(2)), 0);
    EXPECT_EQ(symbibSlot(1).stream, before.stream);
    EXPECT_EQ(symbibSlot(1).index, before.index);
    symbibObjectRecord back;
    ASSERT_TRUE(symbib_object_load(1, typ, id, back));
    EXPECT_EQ(back.texts, filledRecord(typ, QStringLiteral("b")).texts);
}

// The five parameterised tests above run once for each of these eight kinds, forty runs in all. A
// new kind of the family gets the whole life cycle tested by adding its type here.
INSTANTIATE_TEST_SUITE_P(Kinds, ObjectFamilyTest,
    ::testing::Values(symbibTyp_company, symbibTyp_currency, symbibTyp_componentGroup, symbibTyp_unit,
        symbibTyp_pageFormat, symbibTyp_dinRail, symbibTyp_cableDuct, symbibTyp_engraving));

// The table drives symbib_object_check with one record per row. An empty key is reported first,
// then a new object with a status other than 0, then a key already used; 0 in both results means
// the dialog may close.
TEST(ObjectFamilyCheck, DialogChecksInOrder)
{
    symbib_reset_state();
    makeLibrary(1, languagesA);
    // Numbers at their smallest accepted value, so that only the texts and the status decide.
    const auto make = [](qint32 typ, int keySlot, const QString& key) {
        const symbibObjectKind& kind = *symbib_object_kind(typ);
        symbibObjectRecord r = symbib_object_empty_record(kind);
        // The key goes only into the slot the dialog displays; the other slots stay empty. With
        // slot 1 the record therefore has no base text at all.
        r.texts[size_t(kind.keyField)][size_t(keySlot)] = key;
        for (size_t v = 0; v < kind.values.size(); ++v)
            r.values[v] = kind.values[v].minimum;
        return r;
    };
    ASSERT_GE(symbib_object_store(1, 0, make(symbibTyp_company, 0, QStringLiteral("Acme")), true, at(1)), 2);
    symbibObjectRecord translated = make(symbibTyp_company, 0, QStringLiteral("Base AB"));
    // This company is called "Shared" in slot 1 but "Base AB" in slot 0. It lets the table show
    // that a new "Shared" is accepted while "base ab" is refused.
    translated.texts[companyField::name][1] = QStringLiteral("Shared");
    ASSERT_GE(symbib_object_store(1, 0, translated, true, at(1)), 2);
    ASSERT_GE(symbib_object_store(1, 0, make(symbibTyp_currency, 0, QStringLiteral("EUR")), true, at(1)), 2);
    // The number is kept because one row checks this very object against the library again, where
    // its own name must not count as a duplicate.
    const qint32 group
        = symbib_object_store(1, 0, make(symbibTyp_componentGroup, 0, QStringLiteral("Relays")), true, at(1));
    ASSERT_GE(group, 2);
    ASSERT_GE(symbib_object_store(1, 0, make(symbibTyp_unit, 0, QStringLiteral("MM")), true, at(1)), 2);
    ASSERT_GE(symbib_object_store(1, 0, make(symbibTyp_pageFormat, 0, QStringLiteral("A4")), true, at(1)), 2);
    ASSERT_GE(symbib_object_store(1, 0, make(symbibTyp_dinRail, 0, QStringLiteral("TS35")), true, at(1)), 2);
    ASSERT_GE(symbib_object_store(1, 0, make(symbibTyp_cableDuct, 0, QStringLiteral("K40")), true, at(1)), 2);
    ASSERT_GE(
        symbib_object_store(1, 0, make(symbibTyp_engraving, 0, QStringLiteral("PLATE")), true, at(1)), 2);

    struct Case {
        qint32 typ;
        // The slot decides which text is taken from the record, not which texts of the library it
        // is compared with.
        int displaySlot;
        QString key;
        // Zero stands for an object not yet stored. Any other number makes it an existing one,
        // which may hold a status of 1 or 2.
        qint32 id;
        qint32 status;
        // The status before the dialog opened matters for the question alone: going from 1 to 2
        // asks question 18, staying at 2 asks nothing.
        qint32 statusBefore;
        int error;
        int question;
    };
    // Comparison ignores case and surrounding blanks: " acme " meets the stored "Acme" and gives
    // 242. Near misses must pass, so "m²" is accepted beside "MM" and "A3" beside "A4".
    const Case cases[] = {
        { symbibTyp_company, 0, QStringLiteral("  "), 0, 0, 0, 240, 0 },
        { symbibTyp_company, 0, QStringLiteral("New AB"), 0, 1, 0, 241, 0 },
        { symbibTyp_company, 0, QStringLiteral(" acme "), 0, 0, 0, 242, 0 },
        // The name shown is compared with the slot-0 names only.
        { symbibTyp_company, 1, QStringLiteral("Shared"), 0, 0, 0, 0, 0 },
        { symbibTyp_company, 1, QStringLiteral("base ab"), 0, 0, 0, 242, 0 },
        { symbibTyp_company, 0, QStringLiteral("Other AB"), 99, 2, 1, 0, 18 },
        { symbibTyp_company, 0, QStringLiteral("Other AB"), 99, 2, 2, 0, 0 },
        { symbibTyp_currency, 0, QString(), 0, 0, 0, 261, 0 },
        { symbibTyp_currency, 0, QStringLiteral("USD"), 0, 2, 0, 262, 0 },
        { symbibTyp_currency, 0, QStringLiteral("eur"), 0, 0, 0, 263, 0 },
        { symbibTyp_componentGroup, 0, QString(), 0, 0, 0, 243, 0 },
        { symbibTyp_componentGroup, 0, QStringLiteral("Motors"), 0, 1, 0, 244, 0 },
        { symbibTyp_componentGroup, 0, QStringLiteral("RELAYS"), 0, 0, 0, 245, 0 },
        // An object may keep its own name.
        { symbibTyp_componentGroup, 0, QStringLiteral("Relays"), group, 2, 0, 0, 0 },
        { symbibTyp_unit, 0, QStringLiteral(" "), 0, 0, 0, 237, 0 },
        { symbibTyp_unit, 0, QStringLiteral("m"), 0, 1, 0, 238, 0 },
        { symbibTyp_unit, 0, QStringLiteral("mm"), 0, 0, 0, 239, 0 },
        { symbibTyp_unit, 0, QStringLiteral("m²"), 0, 0, 0, 0, 0 },
        { symbibTyp_pageFormat, 0, QString(), 0, 0, 0, 250, 0 },
        { symbibTyp_pageFormat, 0, QStringLiteral("A3"), 0, 2, 0, 251, 0 },
        { symbibTyp_pageFormat, 0, QStringLiteral(" a4"), 0, 0, 0, 252, 0 },
        { symbibTyp_pageFormat, 0, QStringLiteral("A3"), 0, 0, 0, 0, 0 },
        // Rail and duct names are upper case, so a lower-case name meets its upper-case twin.
        { symbibTyp_dinRail, 0, QStringLiteral(" "), 0, 0, 0, 293, 0 },
        { symbibTyp_dinRail, 0, QStringLiteral(" ts35 "), 0, 0, 0, 852, 0 },
        { symbibTyp_dinRail, 0, QStringLiteral("ts15"), 0, 0, 0, 0, 0 },
        { symbibTyp_cableDuct, 0, QString(), 0, 0, 0, 274, 0 },
        { symbibTyp_cableDuct, 0, QStringLiteral("k40"), 0, 0, 0, 852, 0 },
        { symbibTyp_cableDuct, 0, QStringLiteral("k60"), 0, 0, 0, 0, 0 },
        { symbibTyp_engraving, 0, QString(), 0, 0, 0, 265, 0 },
        { symbibTyp_engraving, 0, QStringLiteral("Sign"), 0, 1, 0, 999, 0 },
        { symbibTyp_engraving, 0, QStringLiteral("plate"), 0, 0, 0, 852, 0 },
        { symbibTyp_engraving, 0, QStringLiteral("sign"), 0, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        symbibObjectRecord r = make(c.typ, c.displaySlot, c.key);
        r.id = c.id;
        r.status = c.status;
        // The record is handed over for changing, not only for reading: for some kinds the check
        // rewrites the key, so r must be inspected after this call.
        const symbibObjectCheck check = symbib_object_check(1, r, c.displaySlot, c.statusBefore);
        EXPECT_EQ(check.error, c.error) << c.typ << " " << c.key.toStdString();
        EXPECT_EQ(check.question, c.question) << c.typ << " " << c.key.toStdString();
        const symbibObjectKind& kind = *symbib_object_kind(c.typ);
        // For these kinds the key is left trimmed and in upper case whether or not the check
        // passed: " ts35 " becomes "TS35" and is then refused as a duplicate.
        if (kind.upperCaseKey) {
            const QString key = r.texts[size_t(kind.keyField)][size_t(c.displaySlot)];
            EXPECT_EQ(key, key.toUpper().trimmed());
        }
    }
    symbib_reset_state();
}

// A currency has a date of its own for its rate beside the modification date. Three stores on
// three days tell them apart: create, rename only, then change an amount.
TEST(ObjectFamilyCurrency, RateDateChangesOnlyWithTheAmounts)
{
    symbib_reset_state();
    makeLibrary(1);
    symbibObjectRecord r = filledRecord(symbibTyp_currency, QStringLiteral("cur"));
    const qint32 id = symbib_object_store(1, 0, r, true, at(1));
    ASSERT_GE(id, 2);
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_currency, id, r));
    EXPECT_DOUBLE_EQ(r.extra_datum, symbib_dayCount(at(1)));
    // The rate is the default amount divided by the amount. One operand is turned into a double
    // first, since two whole numbers would lose the fraction.
    EXPECT_DOUBLE_EQ(valuta_get_rate(1, id),
        double(r.values[currencyField::defaultAmount]) / r.values[currencyField::amount]);

    // Only the name changes here, so the modification date moves to day 2 while the rate date must
    // stay at day 1.
    r.texts[currencyField::name][0] = QStringLiteral("renamed");
    ASSERT_EQ(symbib_object_store(1, id, r, true, at(2)), id);
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_currency, id, r));
    EXPECT_DOUBLE_EQ(r.extra_datum, symbib_dayCount(at(1)));
    EXPECT_DOUBLE_EQ(r.modified, symbib_dayCount(at(2)));

    // Changing one of the two amounts is enough to date the rate anew, and the day of this third
    // store is expected.
    r.values[currencyField::defaultAmount] = 123456;
    ASSERT_EQ(symbib_object_store(1, id, r, true, at(3)), id);
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_currency, id, r));
    EXPECT_DOUBLE_EQ(r.extra_datum, symbib_dayCount(at(3)));
    EXPECT_EQ(r.values[currencyField::defaultAmount], 123456);
    symbib_reset_state();
}

// Status 2 loses data for good. The company is stored at status 2, loaded, set back to status 1
// and stored again, and only what survived the middle stage may appear.
TEST(ObjectFamilyCompany, WithdrawnCompanyKeepsItsNamesAndBasePhoneOnly)
{
    symbib_reset_state();
    makeLibrary(1, languagesA);
    symbibObjectRecord r = filledRecord(symbibTyp_company, QStringLiteral("co"));
    const qint32 id = symbib_object_store(1, 0, r, true, at(1));
    ASSERT_GE(id, 2);
    // The number and status are set on the original full record, so what is missing afterwards was
    // dropped by the store and not by the test.
    r.id = id;
    r.status = 2;
    ASSERT_EQ(symbib_object_store(1, id, r, true, at(2)), id);

    // Set back to status 1, it comes back with the name and phone of slot 0 only: a withdrawn
    // company is stored without its body, which holds every other text.
    symbibObjectRecord back;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_company, id, back));
    back.status = 1;
    ASSERT_EQ(symbib_object_store(1, id, back, true, at(3)), id);
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_company, id, back));
    EXPECT_EQ(back.status, 1);
    for (size_t f : { companyField::name, companyField::phone }) {
        // Slot 0 alone is filled in the expected array, so the translated names of slots 1, 3 and
        // 4 must be gone.
        symbibTexts16 base {};
        base[0] = r.texts[f][0];
        EXPECT_EQ(back.texts[f], base) << "field " << f;
    }
    // The loop counts on name and phone lying before fax in the field order. A field that is to
    // survive withdrawal must not be placed at fax or later without changing this test.
    for (size_t f = companyField::fax; f < companyField::count; ++f)
        EXPECT_EQ(back.texts[f], symbibTexts16 {}) << "field " << f;
    symbib_reset_state();
}

TEST(ObjectFamilyCheck, NumbersThatAreDividedByMustNotFallBelowTheirMinimum)
{
    symbib_reset_state();
    makeLibrary(1);
    // A copy buffer or an old library can bring what the dialog's limits would not let through.
    const struct {
        qint32 typ;
        // The two numbers are the kind's values in field order. For the page format 200000 is the
        // smallest accepted size, so 199999 is refused; a currency amount may go down to 1, while
        // 0 and -5 are refused.
        qint32 first;
        qint32 second;
        int error;
    } cases[] = {
        { symbibTyp_pageFormat, 2970000, 2100000, 0 },
        { symbibTyp_pageFormat, 200000, 200000, 0 },
        { symbibTyp_pageFormat, 0, 2100000, 993 },
        { symbibTyp_pageFormat, 2970000, 199999, 993 },
        { symbibTyp_pageFormat, -2970000, 2100000, 993 },
        { symbibTyp_currency, 10000, 1, 0 },
        { symbibTyp_currency, 0, 10000, 963 },
        { symbibTyp_currency, 10000, -5, 963 },
    };
    for (const auto& c : cases) {
        symbibObjectRecord r = symbib_object_empty_record(*symbib_object_kind(c.typ));
        // Both texts are filled so that an empty key is not reported first and hides the result
        // for the numbers.
        r.texts[0][0] = QStringLiteral("X");
        r.texts[1][0] = QStringLiteral("X");
        r.values = { c.first, c.second };
        EXPECT_EQ(symbib_object_check(1, r, 0, 0).error, c.error)
            << c.typ << " " << c.first << " " << c.second;
    }
    symbib_reset_state();
}

// A page format's width and height are kept in its index entry, and the header read later takes
// its sizes from there. The test checks both ends, so a change of the index layout shows up here.
TEST(ObjectFamilyPageFormat, SizeIsKeptInTheIndexAndReadBackIntoTheHeader)
{
    symbib_reset_state();
    makeLibrary(1);
    const symbibObjectKind& kind = *symbib_object_kind(symbibTyp_pageFormat);
    symbibObjectRecord r = symbib_object_empty_record(kind);
    r.texts[pageFormatField::shortName][0] = QStringLiteral("A4");
    // Typed sizes are stored as whole numbers, ten thousand to the unit: 297.0 becomes 2970000 and
    // 210.0 becomes 2100000. The return value is an error code, with 0 for success.
    ASSERT_EQ(
        symbib_scale_value(kind.values[pageFormatField::width], 297.0, r.values[pageFormatField::width]), 0);
    ASSERT_EQ(
        symbib_scale_value(kind.values[pageFormatField::height], 210.0, r.values[pageFormatField::height]),
        0);
    const qint32 id = symbib_object_store(1, 0, r, true, at(1));
    ASSERT_GE(id, 2);
    const symbibIndexEntry& entry = symbibSlot(1).index[size_t(id)];
    EXPECT_EQ(entry.start_E1[1], 2970000);
    EXPECT_EQ(entry.start_E1[2], 2100000);
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    EXPECT_EQ(h.symbolNamn, QStringLiteral("A4"));
    EXPECT_EQ(h.edit_XSize, 2970000);
    EXPECT_EQ(h.edit_ySize, 2100000);
    symbib_reset_state();
}

// Rails and ducts put their numbers in different index fields, and the same index field can hold
// different things for the two kinds. The tests use distinct numbers for the fields they check, so
// a mix-up cannot pass.
TEST(ObjectFamilyRailAndDuct, NumbersAreKeptInTheIndexAndListChoicesByTheirCode)
{
    symbib_reset_state();
    makeLibrary(1);
    symbibObjectRecord rail = symbib_object_empty_record(*symbib_object_kind(symbibTyp_dinRail));
    rail.texts[dinRailField::name][0] = QStringLiteral("TS35");
    // In field order, the first value goes to start_E1[1], the third to start_E1[3] and the eighth
    // to start_E1[8]; the ninth, the list choice 3, goes to info_symID.
    rail.values = { 4000000, 350000, 50000, 300000, 0, 0, 0, 10000, 3 };
    const qint32 railId = symbib_object_store(1, 0, rail, true, at(1));
    ASSERT_GE(railId, 2);
    // The reference points into the index and is used only until the duct is stored, since that
    // store adds an entry.
    const symbibIndexEntry& railEntry = symbibSlot(1).index[size_t(railId)];
    EXPECT_EQ(railEntry.start_E1[1], 4000000);
    EXPECT_EQ(railEntry.start_E1[3], 50000);
    EXPECT_EQ(railEntry.start_E1[8], 10000);
    EXPECT_EQ(railEntry.info_symID, 3);
    const symbolBib_v200 railHeader = symbib_get_symbolBib(1, railId);
    EXPECT_EQ(railHeader.edit_XSize, 4000000);
    EXPECT_EQ(railHeader.edit_ySize, 350000);
    EXPECT_EQ(railHeader.info_groupAntal[2], 300000);

    symbibObjectRecord duct = symbib_object_empty_record(*symbib_object_kind(symbibTyp_cableDuct));
    duct.texts[cableDuctField::name][0] = QStringLiteral("K40");
    // Here the third value, 400000, goes to edit_gridSetting and the fourth, 20000, to info_symID,
    // the field in which a rail keeps its list choice. The fifth and seventh go to start_E1[3] and
    // start_E1[5].
    duct.values = { 4000000, 600000, 400000, 20000, 1, 0, 3 };
    const qint32 ductId = symbib_object_store(1, 0, duct, true, at(1));
    ASSERT_GE(ductId, 2);
    const symbibIndexEntry& ductEntry = symbibSlot(1).index[size_t(ductId)];
    EXPECT_EQ(ductEntry.edit_gridSetting, 400000);
    EXPECT_EQ(ductEntry.info_symID, 20000);
    EXPECT_EQ(ductEntry.start_E1[3], 1);
    EXPECT_EQ(ductEntry.start_E1[5], 3);
    const symbolBib_v200 ductHeader = symbib_get_symbolBib(1, ductId);
    EXPECT_EQ(ductHeader.edit_ySize, 600000);
    EXPECT_EQ(ductHeader.origoY, 3);
    symbibObjectRecord back;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_cableDuct, ductId, back));
    EXPECT_EQ(back.values, duct.values);

    // The appearance lists store their first item as 0 and item k as k + 1; code 1 is never
    // written and reads as the first item.
    const symbibValueField& look = symbib_object_kind(symbibTyp_cableDuct)->values[cableDuctField::ductLook];
    // Each pair is a list item and its stored code. Item 1 is stored as 2 and item 6 as 7, so a
    // reader that only subtracts one would turn the first item's code 0 into -1.
    const std::pair<int, qint32> codes[] = { { 0, 0 }, { 1, 2 }, { 6, 7 } };
    for (auto [item, code] : codes) {
        EXPECT_EQ(symbib_choice_value(look, item), code);
        EXPECT_EQ(symbib_choice_item(look, code), item);
    }
    EXPECT_EQ(symbib_choice_item(look, 1), 0);
    // A code beyond the end of the list falls back to the first item as well, so a strange number
    // in a library still gives a valid choice.
    EXPECT_EQ(symbib_choice_item(look, 99), 0);
    // The rotation list has no such shift: the item number is the code, in both directions. The
    // rule comes from the value field, so the two lists must not share a fixed conversion.
    const symbibValueField& turn = symbib_object_kind(symbibTyp_dinRail)->values[dinRailField::rotation];
    EXPECT_EQ(symbib_choice_value(turn, 2), 2);
    EXPECT_EQ(symbib_choice_item(turn, 3), 3);
    symbib_reset_state();
}

// A replacing store of an engraving keeps its drawing and the values the drawing set.
TEST(ObjectFamilyEngraving, ReplacingStoreKeepsTheDrawing)
{
    symbib_reset_state();
    makeLibrary(1, languagesA);
    const qint32 id
        = symbib_object_store(1, 0, filledRecord(symbibTyp_engraving, QStringLiteral("e")), true, at(1));
    ASSERT_GE(id, 2);
    // The test writes into the index entry directly to imitate a drawing without building one. The
    // reference is not used after the store, which replaces the object.
    symbibIndexEntry& entry = symbibSlot(1).index[size_t(id)];
    entry.start_E1[1] = 7; // where the drawing's block lies
    entry.start_E1[3] = 4; // its text lines
    symbibObjectRecord r;
    // The load comes after the two index values are set, so the record compared at the end was
    // read with them in place.
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_engraving, id, r));
    r.texts[engravingField::plateColour][4] = QStringLiteral("RED");
    r.values[engravingField::plateWidth] = 123456;
    ASSERT_EQ(symbib_object_store(1, id, r, true, at(2)), id);
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].start_E1[1], 7);
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].start_E1[3], 4);
    symbibObjectRecord back;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_engraving, id, back));
    EXPECT_EQ(back.texts, r.texts);
    EXPECT_EQ(back.values, r.values);
    symbib_reset_state();
}

namespace
{

// Cable types and wire types keep rows, companies and a currency beside their texts; they go
// through the same life cycle as the kinds above.
class TypeObjectTest : public ObjectFamilyTest
{
protected:
    // Library 1 with a maker, a supplier, a currency and a unit at the same numbers each time.
    void makeTypeLibrary(std::initializer_list<std::pair<int, int>> languages)
    {
        // SetUp has already made a library, and this call replaces it. Companies, currency and
        // unit are added in a fixed order after that, which gives them equal numbers in both
        // libraries; another order would break the checks on maker and supplier after a paste.
        makeLibrary(1, languages);
        maker = addCompany(1, QStringLiteral("Maker"));
        supplier = addCompany(1, QStringLiteral("Supplier"));
        currency = addCurrency(1, QStringLiteral("EUR"), 1, 1);
        unit = addUnit(1, QStringLiteral("mm²"), QStringLiteral("square millimetre"));
    }

    symbibTypeObject filled(qint32 typ)
    {
        // The object fills one row list and leaves the other empty, depending on the kind. Every
        // reference, to maker, supplier, currency and unit, must already exist, so makeTypeLibrary
        // has to run first.
        symbibTypeObject o;
        o.typ = typ;
        o.name = QStringLiteral("H07");
        for (auto [k, id] : languagesA)
            o.descriptions[size_t(k)] = text(0, size_t(k), QStringLiteral("d"));
        o.maker = maker;
        o.supplier = supplier;
        o.currency = currency;
        // The rows are numbered 3 and 7, so the highest number is not the number of rows. Code
        // that takes a row's position for its number fails on that gap.
        o.highestRow = 7;
        if (typ == symbibTyp_cableType) {
            o.conductors.kabelFarger = { QStringLiteral("BN"), QStringLiteral("BK"), QStringLiteral("GY") };
            o.conductors.kabelFarger_jordFinns = true;
            o.conductors.kabelFarger_jord = QStringLiteral("GNYE");
            // The size 150 is 1.5 stored with two decimals. This first row has its order text,
            // amounts and units filled, while the second keeps what the helper gives it, so full
            // and sparse rows are both covered.
            cableRowRecord a = cableRow(3, 3, true, false, 150, unit);
            a.c2_text = QStringLiteral("ORD-3");
            a.c8_value = 100;
            a.c9_unit = unit;
            a.c10_x100 = 100000;
            a.c11_x100 = 1000;
            a.c14_x100 = 980;
            a.c15_unit = unit;
            o.cableRows = { a, cableRow(7, 2, false, true, 250, unit) };
        } else {
            wireRowRecord a = wireRow(3, 150, unit);
            a.c4_text = QStringLiteral("black");
            a.c5_text = QStringLiteral("ORD-3");
            a.c6_value = 100;
            a.c7_unit = unit;
            a.c8_x100 = 100000;
            a.c9_x100 = 1000;
            a.c12_x100 = 300;
            a.c13_unit = unit;
            o.wireRows = { a, wireRow(7, 250, unit) };
        }
        return o;
    }

    // The object as a load gives it back: its number, dates and the price times of the rows.
    static symbibTypeObject asStored(symbibTypeObject o, qint32 id, double created, double modified)
    {
        o.id = id;
        o.created = created;
        o.modified = modified;
        // The set of rows priced now is an instruction to the store and is not saved, so a loaded
        // object has it empty.
        o.pricedNow.clear();
        return o;
    }

    // These numbers are 0, meaning no reference, until makeTypeLibrary fills them; each later call
    // overwrites them.
    qint32 maker = 0;
    qint32 supplier = 0;
    qint32 currency = 0;
    qint32 unit = 0;
};

// This is the same moment as at(day), split into the fields in which a row keeps its price time.
// The two helpers must change together.
symbibDateFields dateOf(int day)
{
    return { 2025, 1, quint8(day), 12, 0, 0 };
}

} // namespace

// The same stages as for the simple kinds, with price times followed per row. Paste is in two
// steps here: symbib_type_object_paste_read only fills an object from the buffer, and nothing
// reaches the library until it is stored.
TEST_P(TypeObjectTest, CreatedEditedCopiedAndPastedIntoASecondLibrary)
{
    const qint32 typ = GetParam();
    makeTypeLibrary(languagesA);
    symbibTypeObject made = filled(typ);
    // Row 3 is reported as newly priced and row 7 is not, so after the store only the first row
    // may carry day 1.
    made.pricedNow = { 3 };

    const qint32 id = symbib_type_object_store(1, 0, made, true, at(1));
    ASSERT_GE(id, 2);
    symbibTypeObject loaded;
    ASSERT_TRUE(symbib_type_object_load(1, typ, id, loaded));
    symbibTypeObject expected = asStored(made, id, symbib_dayCount(at(1)), symbib_dayCount(at(1)));
    // Only the row whose price changed is dated with the store time.
    if (typ == symbibTyp_cableType)
        expected.cableRows[0].c13_date = dateOf(1);
    else
        expected.wireRows[0].c11_date = dateOf(1);
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].revision, -1);

    // An edit replaces the block and keeps the creation date and every other price time.
    symbibTypeObject edited = loaded;
    edited.name = QStringLiteral("H07 edited");
    // The status is set to 1 so that the check after the paste means something: the pasted object
    // must be back at 0.
    edited.status = 1;
    // The edited object came from a load, so its set of priced rows is empty and the store must
    // leave both rows' price times alone.
    ASSERT_EQ(symbib_type_object_store(1, id, edited, true, at(2)), id);
    ASSERT_TRUE(symbib_type_object_load(1, typ, id, loaded));
    EXPECT_EQ(loaded, asStored(edited, id, symbib_dayCount(at(1)), symbib_dayCount(at(2))));

    ASSERT_EQ(symbib_type_object_copy(1, typ, id), 0);
    // Library B holds the same companies and currency under the same numbers.
    makeTypeLibrary(languagesB);
    symbibTypeObject pasted;
    ASSERT_TRUE(symbib_type_object_paste_read(1, pasted));
    EXPECT_EQ(pasted.id, 0);
    EXPECT_EQ(pasted.status, 0);
    EXPECT_EQ(pasted.alternative, 0);
    EXPECT_EQ(pasted.watermark, 0);
    EXPECT_EQ(pasted.highestRow, 7);
    // After a paste both rows count as newly priced, including row 7, which was never dated in
    // library A.
    EXPECT_EQ(pasted.pricedNow, (std::set<qint32> { 3, 7 }));
    const qint32 inB = symbib_type_object_store(1, 0, pasted, true, at(3));
    ASSERT_GE(inB, 2);
    ASSERT_TRUE(symbib_type_object_load(1, typ, inB, loaded));
    // The descriptions follow the same slot rule as the texts of the simple kinds: slots 0 and 3
    // get the base text, slot 5 takes A's slot 1 and slot 2 takes A's slot 4.
    symbibTexts16 descriptions {};
    descriptions[0] = edited.descriptions[0];
    descriptions[3] = edited.descriptions[0];
    for (size_t k = 1; k < 16; ++k) {
        if (slotInB[k] > 0)
            descriptions[size_t(slotInB[k])] = edited.descriptions[k];
    }
    EXPECT_EQ(loaded.descriptions, descriptions);
    EXPECT_EQ(loaded.name, edited.name);
    EXPECT_EQ(loaded.maker, maker);
    EXPECT_EQ(loaded.supplier, supplier);
    EXPECT_EQ(loaded.currency, currency);
    EXPECT_EQ(loaded.conductors, edited.conductors);
    // Every pasted row is priced at the store time; everything else is as copied.
    for (cableRowRecord& r : edited.cableRows)
        r.c13_date = dateOf(3);
    // One of the two row lists is empty for either kind, so one of these loops does nothing and no
    // branch on the kind is needed.
    for (wireRowRecord& r : edited.wireRows)
        r.c11_date = dateOf(3);
    EXPECT_EQ(loaded.cableRows, edited.cableRows);
    EXPECT_EQ(loaded.wireRows, edited.wireRows);
}

TEST_P(TypeObjectTest, PasteDropsCompaniesTheLibraryLacksAndRefusesAShortBuffer)
{
    const qint32 typ = GetParam();
    makeTypeLibrary(languagesA);
    const qint32 id = symbib_type_object_store(1, 0, filled(typ), true, at(1));
    ASSERT_EQ(symbib_type_object_copy(1, typ, id), 0);

    // This library has neither companies nor a currency, only the unit added below, so the
    // references of the copied object lead nowhere.
    makeLibrary(1, languagesB);
    addUnit(1, QStringLiteral("mm²"), QString());
    symbibTypeObject pasted;
    ASSERT_TRUE(symbib_type_object_paste_read(1, pasted));
    // A missing company or currency does not refuse the paste. The reference becomes 0, because a
    // number kept from the other library could point at an unrelated object.
    EXPECT_EQ(pasted.maker, 0);
    EXPECT_EQ(pasted.supplier, 0);
    EXPECT_EQ(pasted.currency, 0);

    // Every shorter buffer, from one record short down to the header alone.
    for (size_t keep = copyBufferA().size() - 1; keep >= 1; --keep) {
        // The buffer is shortened in place from pass to pass and is never restored, so the loop
        // must count down. It ends with the header record alone.
        copyBufferA().resize(keep);
        EXPECT_FALSE(symbib_type_object_paste_read(1, pasted)) << "records kept: " << keep;
    }
    EXPECT_EQ(symbib_type_object_copy(1, typ, 1), 921);
}

// A replacing store that cannot write the new block leaves the library as it was, byte for byte.
TEST_P(TypeObjectTest, FailedReplacingStoreLeavesTheLibraryUnchanged)
{
    const qint32 typ = GetParam();
    makeTypeLibrary(languagesA);
    const qint32 first = symbib_type_object_store(1, 0, filled(typ), true, at(1));
    // Both objects carry the same name and the store accepts them; looking for duplicates is not
    // its task. The second lies behind the first, so a half-done replacement would show.
    const qint32 second = symbib_type_object_store(1, 0, filled(typ), true, at(1));
    ASSERT_GT(second, first);
    const symbib_slot before = symbibSlot(1);

    symbibTypeObject o;
    ASSERT_TRUE(symbib_type_object_load(1, typ, first, o));
    o.descriptions[0] = QString(70000, QLatin1Char('x'));
    EXPECT_EQ(symbib_type_object_store(1, first, o, true, at(2)), 0);
    EXPECT_EQ(symbibSlot(1).stream, before.stream);
    EXPECT_EQ(symbibSlot(1).index, before.index);
    // An object of the other kind is never replaced.
    const qint32 other = typ == symbibTyp_cableType ? symbibTyp_wireType : symbibTyp_cableType;
    symbibTypeObject wrong = filled(other);
    // Object first is of the kind under test, so a store of the other kind over its number must
    // answer 0 without writing, although the object itself is valid.
    EXPECT_EQ(symbib_type_object_store(1, first, wrong, true, at(2)), 0);
    EXPECT_EQ(symbibSlot(1).stream, before.stream);
}

// The three tests above run for both kinds, six runs in all. The tests of the base fixture belong
// to their own suite and are not repeated here.
INSTANTIATE_TEST_SUITE_P(Kinds, TypeObjectTest, ::testing::Values(symbibTyp_cableType, symbibTyp_wireType));

// Typed text becomes a whole number by scaling with the decimals, and both comma and point are
// accepted. Code 887 stands for text that is no usable number, 888 for a number below the minimum
// or too large to store.
TEST(TypeObjectSizes, TypedSizesAreScaledOrRefused)
{
    struct Case {
        const char* text;
        double minimum;
        int decimals;
        int error;
        qint32 scaled;
    };
    // With two decimals 21474836.47 gives 2147483647, the largest 32-bit number, and one hundredth
    // more is refused. The same 99999999 fits without decimals but not with two. The text 1e400
    // exceeds a double and counts as no number.
    const Case cases[] = {
        { "1,5", 0.01, 2, 0, 150 },
        { "1.5", 0.01, 2, 0, 150 },
        { " 2.345 ", 0.01, 2, 0, 234 }, // halves to the even neighbour
        { "21474836.47", 0.01, 2, 0, 2147483647 },
        { "21474836.48", 0.01, 2, 888, -1 },
        { "99999999", 0.01, 2, 888, -1 },
        { "99999999", 1, 0, 0, 99999999 },
        { "0", 0.01, 2, 888, -1 },
        { "-3", 0, 2, 888, -1 },
        { "abc", 0.01, 2, 887, -1 },
        { "", 0.01, 2, 887, -1 },
        { "1e400", 0.01, 2, 887, -1 },
    };
    for (const Case& c : cases) {
        // The value -1 shows whether the output was touched: after a refusal it must still be
        // there, so a caller keeps its earlier number.
        qint32 scaled = -1;
        EXPECT_EQ(symbib_type_scale_text(QString::fromUtf8(c.text), c.minimum, c.decimals, scaled), c.error)
            << c.text;
        EXPECT_EQ(scaled, c.scaled) << c.text;
    }
}

namespace
{

// An engraving of library 1 with a drawing of two elements (variant 1) after its block.
qint32 engravingWithDrawing(std::vector<symbolFil>& drawing)
{
    // The object is stored first, because the drawing block needs its number and header. The
    // elements are handed back through the parameter so that a test can compare them with what it
    // reads later.
    symbibObjectRecord r = filledRecord(symbibTyp_engraving, QStringLiteral("plate"));
    const qint32 id = symbib_object_store(1, 0, r, true, at(1));
    symbolFil frame = element(16, 0, 0);
    frame.x2 = 600000;
    frame.y2 = 200000;
    symbolFil line = element(146, 50000, 50000, QStringLiteral("MAIN SWITCH"));
    line.textH = 35000;
    line.textJust = 4;
    line.textRot = 90;
    line.ref_ID = 7;
    line.beskrivning = QStringLiteral("first line");
    drawing = { frame, line };
    const qint64 position = symbib_append_variant_block(1, id, 1, symbib_get_symbolBib(1, id), drawing);
    // The block's position has to be entered in the index by hand; start_E1[1] is where an
    // engraving's drawing is looked up, and without it the block would lie in the stream
    // unreachable.
    symbibSlot(1).index[size_t(id)].start_E1[1] = qint32(position);
    return id;
}

} // namespace

// The drawing must survive two different journeys: an edit, after which its block lies elsewhere
// in the stream, and a copy into another library through the buffer.
TEST(EngravingDrawing, TravelsWithCopyAndPasteAndSurvivesAnEdit)
{
    symbib_reset_state();
    clear_copyTarget();
    makeLibrary(1, languagesA);
    std::vector<symbolFil> drawing;
    const qint32 id = engravingWithDrawing(drawing);
    // A later object, so that the edit below moves the drawing's block.
    ASSERT_GE(
        symbib_object_store(1, 0, filledRecord(symbibTyp_dinRail, QStringLiteral("r")), true, at(1)), 2);

    symbibObjectRecord r;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_engraving, id, r));
    r.texts[engravingField::name][0] = QStringLiteral("PLATE 2");
    ASSERT_EQ(symbib_object_store(1, id, r, true, at(2)), id);
    std::vector<symbolFil> back;
    // The read goes through the object's number, so it succeeds only if the edit also corrected
    // the stored position of the moved block.
    ASSERT_TRUE(symbib_read_variant(1, id, 1, back));
    EXPECT_EQ(back, drawing);

    ASSERT_EQ(symbib_object_copy(1, symbibTyp_engraving, id), 0);
    // The first two records carry the numbers where a paste looks for them: the sizes, grid and
    // the plate's place in the header record, the outline and text-line numbers in the record
    // that marks the languages that follow.
    const std::vector<copyRecord_Memory> records = copyBufferA();
    // The table below indexes records 0 and 1 directly, so the test has to stop here when the
    // buffer is shorter.
    ASSERT_GE(records.size(), 2u);
    namespace F = engravingField;
    struct Case {
        size_t record;
        // A pointer to a member lets each row name the record field it checks, so one loop covers
        // the whole layout of both records.
        qint32 copyRecord_Memory::*field;
        qint32 value;
    };
    const Case cases[] = {
        { 0, &copyRecord_Memory::typ, symbibTyp_engraving },
        { 0, &copyRecord_Memory::x1, r.values[F::plateWidth] },
        { 0, &copyRecord_Memory::y1, r.values[F::plateHeight] },
        { 0, &copyRecord_Memory::x2, r.values[F::gridShown] },
        { 0, &copyRecord_Memory::y2, r.values[F::gridStep] },
        { 0, &copyRecord_Memory::objektNr, r.values[F::drawingWidth] },
        { 0, &copyRecord_Memory::specialInfo, r.values[F::drawingHeight] },
        { 0, &copyRecord_Memory::textH, r.values[F::plateX] },
        { 0, &copyRecord_Memory::textRot, r.values[F::plateY] },
        { 1, &copyRecord_Memory::typ, 1911230 },
        { 1, &copyRecord_Memory::x1, r.values[F::plateOutline] },
        { 1, &copyRecord_Memory::y1, r.values[F::textLines] },
        { 1, &copyRecord_Memory::x2, symbibSlot(1).symbib_translationLang[0] },
        { 1, &copyRecord_Memory::y2, qint32(symbib_language_slots(1).size()) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(records[c.record].*c.field, c.value) << c.record << " " << c.value;
    // The texts of slot 0 travel in these two records: the name in the header and the description
    // in the one that opens the languages.
    EXPECT_EQ(records[0].text, r.texts[F::name][0]);
    EXPECT_EQ(records[1].text, r.texts[F::description][0]);
    makeLibrary(1, languagesB);
    const qint32 pasted = symbib_object_paste([](symbibObjectRecord&) { return true; }, at(3));
    ASSERT_GE(pasted, 2);
    ASSERT_TRUE(symbib_read_variant(1, pasted, 1, back));
    EXPECT_EQ(back, drawing);
    EXPECT_EQ(symbib_get_symbolBib(1, pasted).symbolNamn, QStringLiteral("PLATE 2"));
}

TEST(EngravingDrawing, ATruncatedPasteIsRefusedAndWritesNothing)
{
    symbib_reset_state();
    clear_copyTarget();
    makeLibrary(1, languagesA);
    std::vector<symbolFil> drawing;
    const qint32 id = engravingWithDrawing(drawing);
    ASSERT_EQ(symbib_object_copy(1, symbibTyp_engraving, id), 0);
    // Each pass damages the buffer, so the whole copy is kept aside and put back before the next
    // cut.
    const std::vector<copyRecord_Memory> whole = copyBufferA();
    makeLibrary(1, languagesB);
    const symbib_slot before = symbibSlot(1);
    // Cut inside an element's pair of records, and after a whole element.
    for (size_t cut : { size_t(1), size_t(2) }) {
        // An element takes two records. Cutting one leaves half an element; cutting two leaves a
        // buffer that is well formed but one element short, which only the expected number of
        // elements can reveal.
        copyBufferA() = whole;
        copyBufferA().resize(whole.size() - cut);
        bool shown = false;
        EXPECT_EQ(symbib_object_paste([&](symbibObjectRecord&) { return shown = true; }, at(3)), 0) << cut;
        EXPECT_FALSE(shown);
        EXPECT_EQ(symbibSlot(1).stream, before.stream);
        EXPECT_EQ(symbibSlot(1).index, before.index);
    }
}

namespace
{

// Layout symbols: created with their default variant, given more variants, copied whole or by
// variant and pasted into a second library.
class LayoutSymbolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        clear_copyTarget();
        makeLibrary(1, languagesA);
    }
    void TearDown() override
    {
        symbib_reset_state();
        clear_copyTarget();
    }

    // The sizes are 400000 by 200000 with a grid of 25000 switched on; the tests below compare
    // against these numbers, so changing one here means changing them there.
    static layoutSymHeader header(const QString& name, qint32 status = 0)
    {
        return { name, QStringLiteral("motor starter"), 400000, 200000, 25000, true, status, 0 };
    }

    static qint32 create(const QString& name) { return layoutSym_spara(1, 0, 0, header(name), true, at(1)); }

    // Stream and index are compared whole, so leftover bytes at the end of the stream fail the
    // check even when no index entry points at them.
    static void expectUnchanged(const symbib_slot& before)
    {
        EXPECT_EQ(symbibSlot(1).stream, before.stream);
        EXPECT_EQ(symbibSlot(1).index, before.index);
    }
};

} // namespace

// The expected positions follow from the size 400000 by 200000: the first element lies at a
// quarter of it, 100000 and 50000, and the second ends at half of it, 200000 and 100000.
TEST_F(LayoutSymbolTest, ANewLayoutSymbolGetsItsDefaultVariant)
{
    const qint32 id = create(QStringLiteral("K1"));
    ASSERT_GE(id, 2);
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    EXPECT_EQ(h.typ, symbibTyp_layoutSymbol);
    EXPECT_EQ(h.symbolNamn, QStringLiteral("K1"));
    EXPECT_EQ(h.edit_XSize, 400000);
    EXPECT_EQ(h.edit_gridSetting, 25000);
    EXPECT_TRUE(h.edit_gridOn);
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].revision, -1);
    std::vector<symbolFil> elements;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, elements));
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].typ, 200);
    EXPECT_EQ(std::pair(elements[0].x1, elements[0].y1), std::pair(100000, 50000));
    EXPECT_FALSE(elements[0].text.isEmpty());
    EXPECT_EQ(elements[1].typ, 201);
    EXPECT_EQ(std::pair(elements[1].x2, elements[1].y2), std::pair(200000, 100000));
    EXPECT_EQ(elements[2].typ, 133);
    EXPECT_EQ(std::pair(elements[2].x1, elements[2].textH), std::pair(50000, 20000));
    EXPECT_EQ(layoutSym_variants(1, id), std::vector<int> { 1 });
    // Status 2 gives a layout symbol without graphics.
    const qint32 withdrawn = layoutSym_spara(1, 0, 0, header(QStringLiteral("K2"), 2), true, at(1));
    ASSERT_GE(withdrawn, 2);
    EXPECT_TRUE(layoutSym_variants(1, withdrawn).empty());
}

TEST_F(LayoutSymbolTest, VariantsFillTheFirstFreeNumberUpToEight)
{
    const qint32 id = create(QStringLiteral("K1"));
    int variant = 0;
    // The new symbol already has variant 1, so the seven additions must give 2 to 8. The number
    // comes back through the last argument, the error code as the result.
    for (int expected = 2; expected <= 8; ++expected) {
        ASSERT_EQ(layoutSym_add_variant(1, id, at(2), variant), 0);
        EXPECT_EQ(variant, expected);
    }
    const symbib_slot full = symbibSlot(1);
    EXPECT_EQ(layoutSym_add_variant(1, id, at(2), variant), 882);
    expectUnchanged(full);

    QString text;
    ASSERT_EQ(layoutSym_variant_text(1, id, 3, text), 0);
    // Deleting a variant leaves a hole: 4 to 8 keep their numbers. The next addition must fill 3
    // again instead of failing because 8 is taken.
    ASSERT_TRUE(layoutSym_delete_variant(1, id, 3, at(3)));
    EXPECT_EQ(layoutSym_variants(1, id), (std::vector<int> { 1, 2, 4, 5, 6, 7, 8 }));
    ASSERT_EQ(layoutSym_add_variant(1, id, at(4), variant), 0);
    EXPECT_EQ(variant, 3);
    EXPECT_EQ(layoutSym_variants(1, id).size(), 8u);
    // Asking for the text of a variant that does not exist, here number 2 of a new symbol, gives
    // 884 as well.
    EXPECT_EQ(layoutSym_variant_text(1, create(QStringLiteral("K9")), 2, text), 884);
}

TEST_F(LayoutSymbolTest, AVariantWithoutHeadTextCannotBeDeleted)
{
    // The block is appended before the object exists, because the header must already hold its
    // position. The number is therefore worked out ahead as the next free one, and the check on
    // addObject confirms it.
    const qint32 id = symbibSlot(1).entryCount();
    symbolBib_v200 h = newHeader(symbibTyp_layoutSymbol, QStringLiteral("K1"));
    std::vector<symbolFil> elements = layoutSym_default_variant(400000, 200000, QString());
    h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
    ASSERT_EQ(addObject(1, h), id);
    QString text;
    EXPECT_EQ(layoutSym_variant_text(1, id, 1, text), 884);
    EXPECT_FALSE(layoutSym_delete_variant(1, id, 1, at(2)));
}

TEST_F(LayoutSymbolTest, CopiedWholeAndPastedIntoASecondLibrary)
{
    const qint32 id = create(QStringLiteral("K1"));
    int variant = 0;
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(layoutSym_add_variant(1, id, at(2), variant), 0);
    // Deleting 2 and 3 of four variants leaves 1 and 4. The gap shows whether the paste keeps the
    // variant numbers or closes them up.
    ASSERT_TRUE(layoutSym_delete_variant(1, id, 2, at(2)));
    ASSERT_TRUE(layoutSym_delete_variant(1, id, 3, at(2)));
    std::vector<symbolFil> first;
    std::vector<symbolFil> fourth;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, first));
    ASSERT_TRUE(symbib_read_variant(1, id, 4, fourth));

    // A variant number of 0 asks for the whole symbol; any real number would copy just that
    // variant.
    ASSERT_EQ(layoutSym_copy(1, id, 0), 0);
    copyRecord_Memory presence;
    ASSERT_TRUE(get_copyRecord_A(2, presence));
    // Each of the eight characters stands for one variant number, counted from the left, so 1 and
    // 4 give "10010000".
    EXPECT_EQ(presence.text, QStringLiteral("10010000"));
    EXPECT_FALSE(copyBufferA_has_layoutSym_variant());

    makeLibrary(1, languagesB);
    const qint32 pasted = layoutSym_paste(at(5));
    ASSERT_GE(pasted, 2);
    const symbolBib_v200 h = symbib_get_symbolBib(1, pasted);
    EXPECT_EQ(h.symbolNamn, QStringLiteral("K1"));
    EXPECT_EQ(h.beskrivning[0], QStringLiteral("motor starter"));
    EXPECT_EQ(h.edit_ySize, 200000);
    EXPECT_EQ(h.edit_gridSetting, 25000);
    EXPECT_EQ(layoutSym_variants(1, pasted), (std::vector<int> { 1, 4 }));
    std::vector<symbolFil> back;
    ASSERT_TRUE(symbib_read_variant(1, pasted, 1, back));
    EXPECT_EQ(back, first);
    ASSERT_TRUE(symbib_read_variant(1, pasted, 4, back));
    EXPECT_EQ(back, fourth);
}

// Each case starts from a good buffer and spoils one thing. The paste must read and check the
// buffer to its end before it writes, otherwise a cut element pair would leave a symbol with part
// of its graphics.
TEST_F(LayoutSymbolTest, ABrokenPasteWritesNothing)
{
    const qint32 id = create(QStringLiteral("K1"));
    ASSERT_EQ(layoutSym_copy(1, id, 0), 0);
    const std::vector<copyRecord_Memory> whole = copyBufferA();
    makeLibrary(1, languagesB);
    const symbib_slot before = symbibSlot(1);
    struct Case {
        const char* name;
        std::function<void(std::vector<copyRecord_Memory>&)> damage;
    };
    const Case cases[] = {
        { "presence text too short", [](auto& b) { b[2].text = QStringLiteral("1"); } },
        { "presence text empty", [](auto& b) { b[2].text.clear(); } },
        { "no presence record", [](auto& b) { b.resize(2); } },
        { "element pair cut", [](auto& b) { b.pop_back(); } },
        { "a single variant", [](auto& b) { b[0].x1 = 1; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The assignment restores the buffer that the previous case has damaged, so the cases do
        // not depend on their order.
        copyBufferA() = whole;
        c.damage(copyBufferA());
        EXPECT_EQ(layoutSym_paste(at(5)), 0);
        expectUnchanged(before);
    }
}

TEST_F(LayoutSymbolTest, OneVariantIsPastedIntoTheFirstFreeNumber)
{
    const qint32 source = create(QStringLiteral("K1"));
    const qint32 target = create(QStringLiteral("K2"));
    int variant = 0;
    ASSERT_EQ(layoutSym_add_variant(1, target, at(2), variant), 0);
    ASSERT_EQ(layoutSym_add_variant(1, target, at(2), variant), 0);
    // Nothing has been copied yet, so there is no variant to paste and 886 is expected.
    EXPECT_EQ(layoutSym_paste_variant(target, at(3), variant), 886);

    ASSERT_EQ(layoutSym_copy(1, source, 1), 0);
    EXPECT_TRUE(copyBufferA_has_layoutSym_variant());
    EXPECT_EQ(layoutSym_paste(at(3)), 0); // one variant is no whole layout symbol
    // The target already has 1, 2 and 3, so the pasted variant becomes 4 although it was number 1
    // in its source.
    ASSERT_EQ(layoutSym_paste_variant(target, at(3), variant), 0);
    EXPECT_EQ(variant, 4);
    std::vector<symbolFil> copied;
    std::vector<symbolFil> pasted;
    ASSERT_TRUE(symbib_read_variant(1, source, 1, copied));
    ASSERT_TRUE(symbib_read_variant(1, target, 4, pasted));
    EXPECT_EQ(pasted, copied);
    // Four more bring the target from 4 to 8 variants, the limit. The buffer still holds a good
    // variant, so the refusal with 882 comes from the full target alone.
    for (int n = 0; n < 4; ++n)
        ASSERT_EQ(layoutSym_add_variant(1, target, at(2), variant), 0);
    EXPECT_EQ(layoutSym_paste_variant(target, at(3), variant), 882);
}

TEST_F(LayoutSymbolTest, StatusTwoDropsTheGraphicsAndAFailedStoreChangesNothing)
{
    const qint32 id = create(QStringLiteral("K1"));
    // A second symbol behind the first shows that replacing the first, with or without its
    // graphics, leaves the position of later blocks correct.
    const qint32 later = create(QStringLiteral("K2"));
    int variant = 0;
    ASSERT_EQ(layoutSym_add_variant(1, id, at(2), variant), 0);
    layoutSymHeader edited = header(QStringLiteral("K1 NEW"));
    ASSERT_EQ(layoutSym_store_header(1, id, edited, at(3)), id);
    EXPECT_EQ(symbib_get_symbolBib(1, id).symbolNamn, QStringLiteral("K1 NEW"));
    EXPECT_EQ(layoutSym_variants(1, id), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(layoutSym_variants(1, later), std::vector<int> { 1 });

    const symbib_slot before = symbibSlot(1);
    // The name cannot be written and status 2 would drop the graphics. Both at once show that the
    // graphics are not removed before the new header is known to fit.
    edited.name = QString(70000, QLatin1Char('x'));
    edited.status = 2;
    EXPECT_EQ(layoutSym_store_header(1, id, edited, at(4)), 0);
    expectUnchanged(before);

    edited.name = QStringLiteral("K1 OLD");
    ASSERT_EQ(layoutSym_store_header(1, id, edited, at(4)), id);
    EXPECT_TRUE(layoutSym_variants(1, id).empty());
    EXPECT_EQ(layoutSym_variants(1, later), std::vector<int> { 1 });
    // Going back to status 0 does not bring the variants back: they were removed from the library
    // and not merely hidden.
    edited.status = 0;
    ASSERT_EQ(layoutSym_store_header(1, id, edited, at(5)), id);
    EXPECT_TRUE(layoutSym_variants(1, id).empty());
}
