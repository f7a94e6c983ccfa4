// The component import grid and run.
#include "components/component_import.h"

#include "components/component_dialog_check.h"
#include "formats/component_import_text.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_family.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/symbib_object_kinds.h"
#include "model/symbib_state.h"
#include "platform/spreadsheet_reader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

constexpr int kFileNotReadError = 119;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

QString markText(bool yes)
{
    return yes ? lang_get_text(4460, programSettings().languageIndex)
               : lang_get_text(4461, programSettings().languageIndex);
}

// The chooser caption of each field; the technical texts append their number.
QString fieldCaption(int field)
{
    static constexpr std::array<int, cifCount> kTexts
        = { 0, 1321, 1322, 1323, 1325, 1326, 1328, 1329, 1330, 1334, 1335, 1336, 219, 1324, 1324 };
    if (field <= cifNone || field >= cifCount)
        return {};
    QString caption = text(kTexts[size_t(field)]);
    if (field == cifTech1)
        caption += QStringLiteral(" 1");
    else if (field == cifTech2)
        caption += QStringLiteral(" 2");
    return caption;
}

// The limits of the staging fields: sizes and weight in millimetres and kilograms with four
// decimals, price and discount with two.
constexpr double kMaxSize = 21000;

qint32 scaledClamped(double value, double maximum, double scale)
{
    return qint32(std::nearbyint(std::clamp(value, 0.0, maximum) * scale));
}

struct RunState {
    ComponentImportGrid& grid;
    int slot;
    QDateTime now;
    std::array<int, cifCount> column {};

    QString cellOf(int field, int r) const
    {
        return column[size_t(field)] ? grid.cell(column[size_t(field)], r) : QString();
    }
    bool mapped(int field) const { return column[size_t(field)] != 0; }
};

// Asks whether to create the company or currency named by a cell; 1 yes, 2 go on without, 3 stop.
int askCreate(int question, const QString& description, const QString& cell)
{
    TeMessage& q = eMessage();
    q.str1 = description;
    q.str2 = cell;
    q.questionNr = question;
    q.visashowmodal();
    return q.svar;
}

qint32 storeCompany(int slot, const QString& name, const QDateTime& now)
{
    symbibObjectRecord company = symbib_object_empty_record(*symbib_object_kind(symbibTyp_company));
    // Slot 0 as well, so that the company is found by its first description.
    company.texts[companyField::name][0] = name;
    company.texts[companyField::name][size_t(std::clamp(symbib_useTranslation, 0, 15))] = name;
    return symbib_object_store(slot, 0, company, true, now);
}

qint32 storeCurrency(int slot, const QString& name, const QDateTime& now)
{
    symbibObjectRecord currency = symbib_object_empty_record(*symbib_object_kind(symbibTyp_currency));
    currency.texts[currencyField::shortName][0] = name;
    qint32 one = 0;
    symbib_scale_currency_amount(1.0, one);
    currency.values[currencyField::amount] = one;
    currency.values[currencyField::defaultAmount] = one;
    return symbib_object_store(slot, 0, currency, true, now);
}

void showError(int nr, const QString& one = {}, const QString& two = {}, const QString& three = {})
{
    TerrorMsg& e = errorMsg();
    e.text1 = one;
    e.text2 = two;
    e.text3 = three;
    errorMsg().visa(nr);
}

// The first pass: the makers, suppliers and currencies the marked rows name and the library lacks
// are created after asking. False when no component may be stored in this run.
bool createMissingReferences(RunState& s)
{
    bool goAhead = true;
    for (int r = 1; r < s.grid.rowCount(); ++r) {
        if (!s.grid.isYes(r))
            continue;
        const QString description = s.cellOf(cifDescription, r);
        // Makers are still looked at after a failed store, suppliers and currencies are not.
        for (int field : { cifMaker, cifSupplier }) {
            if (!s.mapped(field) || (field == cifSupplier && !goAhead))
                continue;
            const QString cell = s.cellOf(field, r).trimmed();
            s.grid.setCell(s.column[size_t(field)], r, cell);
            // An empty cell names no company: the component simply has none.
            if (cell.isEmpty() || foretag_find_by_text(s.slot, cell) != 0)
                continue;
            const int answer = askCreate(49, description, cell);
            if (answer == 3)
                return false;
            if (answer == 1 && storeCompany(s.slot, cell, s.now) <= 0) {
                showError(335);
                goAhead = false;
            }
        }
        if (goAhead && s.mapped(cifCurrency)) {
            const QString cell = s.cellOf(cifCurrency, r);
            // An empty cell means the library's default currency, never a currency without a name.
            if (!cell.trimmed().isEmpty() && valuta_find_by_name(s.slot, cell) == 0) {
                const int answer = askCreate(50, description, cell);
                if (answer == 3)
                    return false;
                if (answer == 1 && storeCurrency(s.slot, cell, s.now) <= 0) {
                    showError(336);
                    goAhead = false;
                }
            }
        }
    }
    return goAhead;
}

enum class RowOutcome { Created, Updated, NotImported };

// One marked row of the second pass. Every row starts from an empty component (the library's
// default currency), whatever the row before held.
RowOutcome importRow(RunState& s, ExistingComponents existing, int r)
{
    komponentRecord c;
    c.currency = symbib_get_default_valuta(s.slot);
    bool good = true;
    bool priceChanged = false;
    const QString description = s.cellOf(cifDescription, r);
    const QString orderNumber = s.cellOf(cifOrderNumber, r);

    auto company = [&](int field, qint32& reference) {
        if (!s.mapped(field))
            return;
        const QString cell = s.cellOf(field, r).trimmed();
        if (cell.isEmpty()) {
            reference = 0;
            return;
        }
        reference = foretag_find_by_text(s.slot, cell);
        if (reference == 0)
            good = false;
    };
    company(cifMaker, c.maker);

    komponentRecord loaded;
    const qint32 existingId
        = good ? symbib_find_duplicate_name(s.slot, orderNumber, symbibTyp_component, 0, c.maker) : 0;
    if (existingId > 0) {
        bool load = existing == ExistingComponents::Overwrite;
        if (existing == ExistingComponents::Ask) {
            TeMessage& q = eMessage();
            q.str1 = description;
            q.str2 = orderNumber;
            q.questionNr = 51;
            q.visashowmodal();
            load = q.svar == 1;
        }
        if (!load || !komponent_load(s.slot, existingId, loaded)) {
            good = false;
        } else {
            const qint32 maker = c.maker;
            c = loaded;
            c.maker = maker;
        }
    }
    const bool update = good && existingId > 0;
    const size_t shown = size_t(std::clamp(symbib_useTranslation, 0, 15));
    if (good) {
        if (s.mapped(cifDescription))
            c.description[shown] = description;
        c.orderNumber = orderNumber;
        if (s.mapped(cifPartNumber))
            c.partNumber = s.cellOf(cifPartNumber, r);
        company(cifSupplier, c.supplier);
    }
    struct Decimal {
        int field;
        int error;
        double maximum;
        double scale;
        qint32 komponentRecord::*value;
    };
    static constexpr Decimal kDecimals[] = {
        { cifSizeX, 337, kMaxSize, 10000, &komponentRecord::sizeX },
        { cifSizeY, 337, kMaxSize, 10000, &komponentRecord::sizeY },
        { cifWeight, 338, kMaxSize, 10000, &komponentRecord::weight },
    };
    for (const Decimal& d : kDecimals) {
        if (!good || !s.mapped(d.field))
            continue;
        const QString cell = s.cellOf(d.field, r);
        const double x = parse_decimal_text(cell);
        if (x == kInvalidDecimal || !std::isfinite(x)) {
            showError(d.error, description, cell);
            good = false;
        } else {
            c.*d.value = scaledClamped(x, d.maximum, d.scale);
        }
    }
    if (good && s.mapped(cifPack)) {
        const QString cell = s.cellOf(cifPack, r);
        const qint32 n = get_number_value(cell);
        if (n == 0) {
            showError(339, description, cell);
            good = false;
        } else {
            const qint32 pack = std::clamp<qint32>(n, 1, 99999999);
            priceChanged = priceChanged || (update && pack != loaded.pack);
            c.pack = pack;
        }
    }
    // A cell that is no number is its own failure; any number is limited to what a price can hold.
    for (auto [field, error, value] : { std::tuple { cifPrice, 340, &komponentRecord::price },
             std::tuple { cifDiscount, 341, &komponentRecord::discount } }) {
        if (!good || !s.mapped(field))
            continue;
        const QString cell = s.cellOf(field, r);
        const double x = parse_decimal_text(cell);
        if (x == kInvalidDecimal || !std::isfinite(x)) {
            showError(error, description, cell);
            good = false;
            continue;
        }
        const qint32 scaled = scaledClamped(x, komponent_max_price, 100);
        priceChanged = priceChanged || (update && scaled != loaded.*value);
        c.*value = scaled;
    }
    if (s.mapped(cifCurrency)) {
        const QString cell = s.cellOf(cifCurrency, r);
        if (!cell.trimmed().isEmpty()) {
            const qint32 currency = valuta_find_by_name(s.slot, cell);
            if (currency == 0)
                good = false;
            else
                c.currency = currency;
        } else {
            c.currency = symbib_get_default_valuta(s.slot);
        }
        priceChanged = priceChanged || (update && c.currency != loaded.currency);
    }
    if (!good)
        return RowOutcome::NotImported;
    if (s.mapped(cifTech1))
        c.tech1[shown] = s.cellOf(cifTech1, r);
    if (s.mapped(cifTech2))
        c.tech2[shown] = s.cellOf(cifTech2, r);
    if (komponent_spara(s.slot, update ? existingId : 0, c, priceChanged, true, s.now) <= 0) {
        showError(333, c.description[shown], c.orderNumber);
        return RowOutcome::NotImported;
    }
    s.grid.excelImport_remove_row(r);
    return update ? RowOutcome::Updated : RowOutcome::Created;
}

bool checkMapping(const ComponentImportGrid& grid)
{
    const QString order = excelImport_field_caption(cifOrderNumber);
    bool hasOrder = false;
    for (int c = 1; c < grid.columnCount(); ++c)
        hasOrder = hasOrder || grid.cell(c, 0) == order;
    if (!hasOrder) {
        showError(330);
        return false;
    }
    for (int a = 1; a < grid.columnCount(); ++a) {
        for (int b = a + 1; b < grid.columnCount(); ++b) {
            if (!grid.cell(a, 0).isEmpty() && grid.cell(a, 0) == grid.cell(b, 0)) {
                showError(331);
                return false;
            }
        }
    }
    return true;
}

} // namespace

QString excelImport_caption_text(const QString& caption)
{
    QString t = caption;
    return t.remove(QLatin1Char('&'));
}

QString excelImport_field_caption(int field)
{
    return excelImport_caption_text(fieldCaption(field));
}

QString excelImport_match_field(const QString& cellText)
{
    for (int f = cifDescription; f < cifCount; ++f)
        if (cellText == excelImport_field_caption(f))
            return cellText;
    return {};
}

QString ComponentImportGrid::cell(int c, int r) const
{
    if (r < 0 || r >= m_cells.size() || c < 0 || c >= m_cells[r].size())
        return {};
    return m_cells[r][c];
}

void ComponentImportGrid::setCell(int c, int r, const QString& t)
{
    if (c < 0 || r < 0)
        return;
    if (c >= m_columns)
        setColumnCount(c + 1);
    if (r >= rowCount())
        setRowCount(r + 1);
    m_cells[r][c] = t;
}

void ComponentImportGrid::setColumnCount(int columns)
{
    m_columns = std::max(1, columns);
    for (QStringList& row : m_cells) {
        while (row.size() < m_columns)
            row << QString();
        while (row.size() > m_columns)
            row.removeLast();
    }
}

void ComponentImportGrid::setRowCount(int rows)
{
    while (m_cells.size() < std::max(1, rows)) {
        QStringList row;
        for (int c = 0; c < m_columns; ++c)
            row << QString();
        m_cells << row;
    }
    while (m_cells.size() > std::max(1, rows))
        m_cells.removeLast();
}

bool ComponentImportGrid::isYes(int r) const
{
    return r >= 1 && r < rowCount() && cell(0, r) == markText(true);
}

void ComponentImportGrid::excelImport_set_row_yes(int r)
{
    setCell(0, r, markText(true));
}

void ComponentImportGrid::excelImport_set_row_no(int r)
{
    setCell(0, r, markText(false));
}

void ComponentImportGrid::toggleMark(int r)
{
    if (r < 1 || r >= rowCount())
        return;
    if (isYes(r))
        excelImport_set_row_no(r);
    else
        excelImport_set_row_yes(r);
}

void ComponentImportGrid::insertRow(int r)
{
    QStringList row;
    for (int c = 0; c < m_columns; ++c)
        row << QString();
    m_cells.insert(std::clamp(r, 1, rowCount()), row);
}

void ComponentImportGrid::appendRow()
{
    insertRow(rowCount());
}

void ComponentImportGrid::excelImport_remove_row(int r)
{
    if (r < 1 || r >= rowCount())
        return;
    if (rowCount() == 2) {
        for (QString& t : m_cells[1])
            t.clear();
        return;
    }
    m_cells.removeAt(r);
}

void ComponentImportGrid::excelImport_reset_grid(int columns)
{
    m_cells.clear();
    m_columns = 0;
    setColumnCount(columns);
    setRowCount(5);
    m_cells[0][0] = text(4464);
    for (int r = 1; r <= 4; ++r)
        excelImport_set_row_no(r);
}

void ComponentImportGrid::excelImport_split_line(int row, const QString& line)
{
    const QStringList fields = component_import_split_line(line);
    for (int k = 0; k < fields.size(); ++k) {
        if (k + 1 >= m_columns)
            setColumnCount(k + 2);
        if (!fields[k].isEmpty())
            setCell(k + 1, row, fields[k]);
    }
}

void ComponentImportGrid::fillFromTextRows(const QList<QStringList>& rows)
{
    excelImport_reset_grid(2);
    for (int i = 1; i <= rows.size(); ++i) {
        if (i == rowCount())
            appendRow();
        excelImport_set_row_no(i);
        excelImport_split_line(i, rows[i - 1].join(QLatin1Char(';')));
    }
}

void ComponentImportGrid::fillFromSpreadsheet(const QList<QStringList>& rows)
{
    excelImport_reset_grid(2);
    int columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, int(row.size()));
    setRowCount(int(rows.size()) + 1);
    setColumnCount(columns + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        excelImport_set_row_no(r);
        for (int c = 1; c <= rows[r - 1].size(); ++c)
            setCell(c, r, rows[r - 1][c - 1]);
    }
}

void ComponentImportGrid::excelImport_map_first_row()
{
    if (rowCount() <= 1)
        return;
    for (int c = 1; c < m_columns; ++c) {
        const QString field = excelImport_match_field(cell(c, 1));
        if (!field.isEmpty())
            setCell(c, 0, field);
    }
}

void ComponentImportGrid::markAll(bool yes)
{
    for (int r = 1; r < rowCount(); ++r) {
        if (yes)
            excelImport_set_row_yes(r);
        else
            excelImport_set_row_no(r);
    }
}

ComponentImportGrid& componentImportGrid()
{
    static ComponentImportGrid grid;
    return grid;
}

int excelImport_read_file(ComponentImportGrid& grid, const QString& path)
{
    if (path.endsWith(QLatin1String("xls"))) {
        const SpreadsheetCells cells = read_spreadsheet_cells(path);
        if (!cells.ok) {
            grid.excelImport_reset_grid(2);
            showError(kFileNotReadError, path);
            return -1;
        }
        grid.fillFromSpreadsheet(cells.rows);
        return 1;
    }
    if (path.endsWith(QLatin1String("csv"))) {
        QList<QStringList> rows;
        if (!component_import_read_text_file(path, rows)) {
            grid.excelImport_reset_grid(2);
            showError(kFileNotReadError, path);
            return -1;
        }
        grid.fillFromTextRows(rows);
        return 1;
    }
    return 0;
}

ComponentImportResult excelImport_run(
    ComponentImportGrid& grid, ExistingComponents existing, int slot, const QDateTime& now)
{
    ComponentImportResult result;
    RunState s { grid, slot, now };
    bool run = checkMapping(grid);
    if (run) {
        for (int f = cifDescription; f < cifCount; ++f) {
            const QString caption = excelImport_field_caption(f);
            for (int c = 1; c < grid.columnCount() && !s.column[size_t(f)]; ++c)
                if (grid.cell(c, 0) == caption)
                    s.column[size_t(f)] = c;
        }
        run = createMissingReferences(s);
    }
    if (run) {
        int r = 1;
        while (r < grid.rowCount()) {
            if (!grid.isYes(r)) {
                ++r;
                continue;
            }
            const int before = grid.rowCount();
            switch (importRow(s, existing, r)) {
            case RowOutcome::Created:
                ++result.created;
                break;
            case RowOutcome::Updated:
                ++result.updated;
                break;
            case RowOutcome::NotImported:
                ++result.notImported;
                result.failedRow = true;
                break;
            }
            // A stored row leaves the grid, so the next row takes its index; the last row of a
            // two-row grid is emptied instead and is no longer marked.
            if (grid.rowCount() == before && !grid.isYes(r))
                continue;
            if (grid.rowCount() == before)
                ++r;
        }
    }
    showError(334, QString::number(result.created), QString::number(result.updated),
        QString::number(result.notImported));
    return result;
}
