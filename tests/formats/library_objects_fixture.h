// Test helpers for the component database objects of a library: companies, currencies, units,
// cable types, wire types and pictures, stored the way the object dialogs store them.
#pragma once

#include "formats/library/symbib_pictures.h"
#include "library_fixture.h"

#include <QBuffer>
#include <QImage>

inline qint32 addCompany(int n, const QString& name)
{
    symbolBib_v200 h = newHeader(190, QStringLiteral("+46 8 123"));
    h.beskrivning[0] = name;
    return addObject(n, h);
}

// A currency: `info_connections` / `info_symID` is its exchange factor.
inline qint32 addCurrency(int n, const QString& name, qint32 symID, qint32 connections)
{
    symbolBib_v200 h = newHeader(192, name);
    h.info_symID = symID;
    h.info_connections = connections;
    return addObject(n, h);
}

inline qint32 addUnit(int n, const QString& name, const QString& description)
{
    symbolBib_v200 h = newHeader(196, name);
    h.beskrivning[0] = description;
    return addObject(n, h);
}

inline cableRowRecord cableRow(qint32 rowId, quint8 cores, bool earth, bool screen, qint32 size, qint32 unit)
{
    cableRowRecord r;
    r.c0_rowId = rowId;
    r.c1_text = QStringLiteral("row %1").arg(rowId);
    r.c3_x100 = size;
    r.c4_unit = unit;
    r.c5_value = cores;
    r.c6_flag = earth;
    r.c7_flag = screen;
    r.c13_date = { 2023, 4, 5, 6, 7, 8 };
    return r;
}

inline wireRowRecord wireRow(qint32 rowId, qint32 size, qint32 unit)
{
    wireRowRecord r;
    r.c0_rowId = rowId;
    r.c1_x100 = size;
    r.c2_unit = unit;
    r.c3_text = QStringLiteral("wire %1").arg(rowId);
    r.c11_date = { 2022, 1, 2, 3, 4, 5 };
    return r;
}

// A cable type (195) or wire type (197) with its maker, supplier, currency and rows.
inline qint32 addTypeObject(int n, qint32 typ, const QString& name, qint32 maker, qint32 supplier,
    qint32 currency, const symbibObjectExtras& extras, bool numbered = false)
{
    symbolBib_v200 h = newHeader(typ, name);
    h.info_symID = maker;
    h.info_connections = supplier;
    h.info_editable = currency;
    h.info_groups = qint32(typ == 195 ? extras.cableRows.size() : extras.wireRows.size());
    h.edit_gridOn = numbered;
    return addObject(n, h, extras);
}

// A picture object (199) of library n holding `image` as PNG bytes, as an imported picture
// brings them; its record number.
inline qint32 addPictureObject(int n, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    symbolBib_v200 h = newHeader(199, QStringLiteral("LOGO"));
    h.status = 5; // the picture's bytes come with the object
    symbibObjectExtras x;
    x.import_bild_bildTyp = pictureKind_png;
    x.import_bild_stream = png;
    return addObject(n, h, x);
}
