// The library object type table and the clearing of the library record types.
#include "model/symbib_types.h"

// Clears library records by assigning a freshly built value, so the defaults in their declarations
// decide what an empty record holds, and classifies object type codes by range. The two lookups
// keep no state and fall back to a default for a code they do not list: eight variants, or text
// number 0.
void reset_symbolFil(symbolFil& element)
{
    element = symbolFil {};
}

void tom_cacheSymbolBib(symbolBib_v200& header)
{
    header = symbolBib_v200 {};
}

void container_clear_header(indexObjekt_record& record)
{
    record = indexObjekt_record {};
}

int symbib_count_variants(qint32 typ)
{
    if ((typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || typ == 148 || typ == 149)
        return 4;
    if (typ == 160 || typ == 162 || typ == 198)
        return 2;
    if (typ == 164 || typ == 194)
        return 1;
    if ((typ >= 189 && typ <= 193) || (typ >= 195 && typ <= 197) || typ == 199 || typ == 210 || typ == 216)
        return 0;
    return 8;
}

int get_symbibObjekt_typ_name_textNr(qint32 typ)
{
    // Codes 146 and 147 fall through to 0, and the numbering closes up behind them: 145 gives 208
    // and 148 gives 209.
    if (typ >= 140 && typ <= 149 && typ != 146 && typ != 147)
        return 203 + (typ - 140) - (typ >= 148 ? 2 : 0);
    if (typ >= 150 && typ <= 158)
        return 211;
    if (typ >= 189 && typ <= 200)
        return 216 + (typ - 189);
    switch (typ) {
    case 20:
        return 200;
    case 80:
        return 202;
    case 160:
        return 212;
    case 162:
        return 214;
    case 164:
        return 264;
    case 210:
        return 228;
    case 216:
        return 229;
    default:
        return 0;
    }
}
