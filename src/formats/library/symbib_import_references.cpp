// The references of an object of another library, read from the slot that library is open in.
#include "formats/library/symbib_import_references.h"

#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/bib_id.h"
#include "model/language_texts.h"
#include "model/program_settings.h"

#include <QStringList>

namespace
{

// The kind a reference to any symbol is for.
constexpr qint32 kAnySymbol = 20;
// The page type of a drawing head that serves other heads as their template.
constexpr qint32 kTemplatePageType = 9;
constexpr qint32 kPictureElement = 12;

bool isSymbol(qint32 typ)
{
    return typ >= 80 && typ <= 167;
}

// Objects whose graphics variants may hold pictures; drawing heads are asked about apart.
bool holdsPictures(qint32 typ)
{
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || typ == 148 || typ == 149
        || typ == symbibTyp_engraving || typ == symbibTyp_layoutSymbol;
}

qint32 typOf(int from, qint32 id)
{
    return id >= 2 && symbibSlot(from).hasEntry(id) ? symbib_get_index_typ(from, id) : 0;
}

QString nameOf(int from, qint32 id)
{
    const symbolBib_v200 h = symbib_get_symbolBib(from, id);
    return h.typ == symbibTyp_company ? h.beskrivning[0] : h.symbolNamn;
}

QString kindName(qint32 typ)
{
    return lang_get_text(get_symbibObjekt_typ_name_textNr(typ), programSettings().languageIndex);
}

class References
{
public:
    explicit References(int from)
        : m_from(from)
    {
    }

    // A reference of object `owner` to `id`, which must be of kind `expected`.
    void add(qint32 owner, qint32 id, qint32 expected)
    {
        const qint32 typ = typOf(m_from, id);
        if (typ <= 0 || !(typ == expected || (expected == kAnySymbol && isSymbol(typ))))
            return;
        const symbolBib_v200 h = symbib_get_symbolBib(m_from, id);
        QString object = h.beskrivning[0];
        const bool named = expected == kAnySymbol || expected == symbibTyp_pageFormat
            || expected == symbibTyp_currency || expected == symbibTyp_componentGroup
            || expected == symbibTyp_unit || expected == symbibTyp_drawingHeader
            || expected == symbibTyp_layoutSymbol;
        if (named) {
            QStringList parts;
            for (const QString& part : { h.symbolNamn, h.beskrivning[0] })
                if (!part.isEmpty())
                    parts << part;
            object = parts.join(QStringLiteral(", "));
        }
        m_list.push_back({ id, nameOf(m_from, owner), object, kindName(typ) });
    }

    // The pictures inside the graphics variants of `owner`, named by their names.
    void addPictures(qint32 owner)
    {
        const qint32 typ = typOf(m_from, owner);
        std::vector<symbolFil> elements;
        for (int v = 1; v <= symbib_count_variants(typ); ++v) {
            if (!symbib_read_variant(m_from, owner, v, elements))
                continue;
            for (const symbolFil& e : elements) {
                if (e.typ == kPictureElement && typOf(m_from, e.ref_ID) == symbibTyp_picture) {
                    m_list.push_back({ e.ref_ID, nameOf(m_from, owner), nameOf(m_from, e.ref_ID),
                        kindName(symbibTyp_picture) });
                }
            }
        }
    }

    void addComponent(qint32 id)
    {
        komponentRecord k;
        if (!komponent_load(m_from, id, k))
            return;
        add(id, k.maker, symbibTyp_company);
        add(id, k.supplier, symbibTyp_company);
        add(id, k.group, symbibTyp_componentGroup);
        add(id, k.symbol, kAnySymbol);
        add(id, k.layoutSymbol, symbibTyp_layoutSymbol);
        add(id, k.currency, symbibTyp_currency);
    }

    void addTypeObject(qint32 typ, qint32 id)
    {
        symbibTypeObject object;
        if (!symbib_type_object_load(m_from, typ, id, object))
            return;
        add(id, object.maker, symbibTyp_company);
        add(id, object.supplier, symbibTyp_company);
        add(id, object.currency, symbibTyp_currency);
        // Size, package and outer size units of each row.
        for (const cableRowRecord& r : object.cableRows) {
            for (qint32 unit : { r.c4_unit, r.c9_unit, r.c15_unit })
                add(id, unit, symbibTyp_unit);
        }
        for (const wireRowRecord& r : object.wireRows) {
            for (qint32 unit : { r.c2_unit, r.c7_unit, r.c13_unit })
                add(id, unit, symbibTyp_unit);
        }
    }

    // A drawing head's page reference names a page format of the library (library 1) or a
    // template head (library 2); a template brings its own page format and pictures.
    void addDrawingHead(qint32 id)
    {
        const qint32 reference = drawing_head_from_header(symbib_get_symbolBib(m_from, id)).pageRef;
        if (reference > 0 && bibID_get_library(reference) == 1) {
            add(id, bibID_get_record(reference), symbibTyp_pageFormat);
        } else if (reference > 0 && bibID_get_library(reference) == 2) {
            const qint32 head = bibID_get_record(reference);
            add(id, head, symbibTyp_drawingHeader);
            if (typOf(m_from, head) == symbibTyp_drawingHeader) {
                const drawingHeadProperties template_
                    = drawing_head_from_header(symbib_get_symbolBib(m_from, head));
                if (template_.pageType == kTemplatePageType) {
                    if (template_.pageRef > 0 && bibID_get_library(template_.pageRef) == 1)
                        add(head, bibID_get_record(template_.pageRef), symbibTyp_pageFormat);
                    addPictures(head);
                }
            }
        }
        addPictures(id);
    }

    std::vector<symbibImportReference> take() { return std::move(m_list); }

private:
    int m_from;
    std::vector<symbibImportReference> m_list;
};

} // namespace

std::vector<symbibImportReference> symbibImport_references(int from, qint32 id)
{
    if (!symbib_valid_slot(from))
        return {};
    const qint32 typ = typOf(from, id);
    References references(from);
    if (typ == symbibTyp_component)
        references.addComponent(id);
    else if (typ == symbibTyp_cableType || typ == symbibTyp_wireType)
        references.addTypeObject(typ, id);
    else if (typ == symbibTyp_picture) // its page format is kept in info_groupAntal[3]
        references.add(id, symbib_get_symbolBib(from, id).info_groupAntal[3], symbibTyp_pageFormat);
    else if (typ == symbibTyp_drawingHeader)
        references.addDrawingHead(id);
    else if (holdsPictures(typ))
        references.addPictures(id);
    return references.take();
}
