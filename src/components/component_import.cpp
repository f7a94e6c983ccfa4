// The component import grid and run.
#include "components/component_import.h"

#include "components/component_dialog_check.h"
#include "formats/component_import_text.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_family.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/symbib_object_kinds.h"
#include "model/symbib_state.h"
#include "platform/spreadsheet_reader.h"
#include "render/library_tree.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

constexpr int kFileNotReadError = 119;
// The rows of an emptied grid: the field row and four rows marked no.
constexpr int kResetRows = 5;
// "The file ##1 is too large for a component list: ..." with the limits.
constexpr int kFileTooLargeError = 1100;

// Whether the rows of a spreadsheet fit the grid: no row wider than a row may be, the rows, each
// as wide as the widest, within the fields a list may hold, and no cell longer than a field.
bool withinLimits(const QList<QStringList>& rows, const ComponentImportLimits& limits)
{
    qsizetype widest = 0;
    for (const QStringList& row : rows) {
        widest = std::max(widest, row.size());
        for (const QString& cell : row)
            if (cell.size() > limits.characters)
                return false;
    }
    return widest <= limits.columns && qint64(rows.size()) * widest <= limits.cells;
}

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

// Other headings suppliers give the description column, separated by "|".
constexpr int kOtherDescriptionHeadings = 14100;

// The field whose column a supplier's heading names: its caption or, for the description,
// another usual heading, without regard to case or blanks around it; cifNone for none.
int fieldOfHeading(const QString& heading)
{
    const QString h = excelImport_caption_text(heading).trimmed();
    if (h.isEmpty())
        return cifNone;
    for (int f = cifDescription; f < cifCount; ++f)
        if (h.compare(excelImport_field_caption(f), Qt::CaseInsensitive) == 0)
            return f;
    for (const QString& other : text(kOtherDescriptionHeadings).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (h.compare(other.trimmed(), Qt::CaseInsensitive) == 0)
            return cifDescription;
    return cifNone;
}

// The header texts of the fields cifDescription to cifTech2.
QStringList fieldCaptions()
{
    QStringList captions;
    for (int f = cifDescription; f < cifCount; ++f)
        captions << excelImport_caption_text(fieldCaption(f));
    return captions;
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
    // The mark of a row to import, looked up once for the run.
    QString yesText = markText(true);

    bool marked(int r) const { return grid.isMarked(r, yesText) && grid.holdsData(r); }

    QString cellOf(int field, int r) const
    {
        return column[size_t(field)] ? grid.cell(column[size_t(field)], r) : QString();
    }
    bool mapped(int field) const { return column[size_t(field)] != 0; }

    // The objects stored since the library tree last showed them.
    QList<qint32> stored {};

    void keep(qint32 id)
    {
        if (id > 0)
            stored << id;
    }
    // Marks the library changed and brings the tree in step with the objects stored so far: before
    // every question and message of the run, so that the tree behind it shows what was imported,
    // and at its end. The tree shows the library open for editing, slot 1.
    void showStored()
    {
        if (stored.isEmpty())
            return;
        if (slot == 1) {
            symbib_set_changed(true);
            symbib_tree_show_objects(stored);
        }
        stored.clear();
    }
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

void showError(int nr, const QString& one = {}, const QString& two = {}, const QString& three = {},
    const QString& four = {})
{
    TerrorMsg& e = errorMsg();
    e.text1 = one;
    e.text2 = two;
    e.text3 = three;
    e.text4 = four;
    errorMsg().visa(nr);
}

// The numbers of row r that are mapped (sizes, weight, pack, price, discount) into `c`, each
// limited to what its field holds. False at the first cell that is no usable number, with its
// error (337 to 341) and the cell.
bool readRowNumbers(const RunState& s, int r, komponentRecord& c, int& error, QString& badCell)
{
    struct Decimal {
        int field;
        int error;
        double maximum;
        double scale;
        qint32 komponentRecord::*value;
    };
    // A cell that is no number is its own failure; any number is limited to what its field holds.
    static constexpr Decimal kDecimals[] = {
        { cifSizeX, 337, kMaxSize, 10000, &komponentRecord::sizeX },
        { cifSizeY, 337, kMaxSize, 10000, &komponentRecord::sizeY },
        { cifWeight, 338, kMaxSize, 10000, &komponentRecord::weight },
        { cifPrice, 340, komponent_max_price, 100, &komponentRecord::price },
        { cifDiscount, 341, komponent_max_price, 100, &komponentRecord::discount },
    };
    const auto fail = [&](int nr, const QString& cell) {
        error = nr;
        badCell = cell;
        return false;
    };
    for (const Decimal& d : kDecimals) {
        // The pack quantity is read between the weight and the price.
        if (d.field == cifPrice && s.mapped(cifPack)) {
            const QString cell = s.cellOf(cifPack, r);
            const qint32 n = get_number_value(cell);
            if (n == 0)
                return fail(339, cell);
            c.pack = std::clamp<qint32>(n, 1, 99999999);
        }
        if (!s.mapped(d.field))
            continue;
        const QString cell = s.cellOf(d.field, r);
        const double x = parse_decimal_text(cell);
        if (x == kInvalidDecimal || !std::isfinite(x))
            return fail(d.error, cell);
        c.*d.value = scaledClamped(x, d.maximum, d.scale);
    }
    return true;
}

// Whether the marked row r is one the run will import, as far as can be told before anything
// is stored: it holds data, its numbers are usable, and it is no existing component that the
// run keeps as it is.
bool mayBeImported(const RunState& s, ExistingComponents existing, int r)
{
    if (!s.marked(r))
        return false;
    komponentRecord c;
    int error = 0;
    QString cell;
    if (!readRowNumbers(s, r, c, error, cell))
        return false;
    if (existing != ExistingComponents::Keep)
        return true;
    const QString maker = s.cellOf(cifMaker, r).trimmed();
    const qint32 makerId = maker.isEmpty() ? 0 : foretag_find_by_text(s.slot, maker);
    return (!maker.isEmpty() && makerId == 0)
        || symbib_find_duplicate_name(s.slot, s.cellOf(cifOrderNumber, r), symbibTyp_component, 0, makerId)
        <= 0;
}

enum class Creation { Done, Failed, Stopped };

// Asks question `question` (49 a company, 50 a currency) whether to create the object a cell
// names, and stores it by `store` on yes, or shows `error` when it cannot be stored. Stopped on
// the answer that stops the run.
Creation createAfterAsking(RunState& s, int question, int error, const QString& description,
    const QString& cell, qint32 (*store)(int slot, const QString& name, const QDateTime& now))
{
    s.showStored();
    const int answer = askCreate(question, description, cell);
    if (answer == 3)
        return Creation::Stopped;
    if (answer != 1)
        return Creation::Done;
    const qint32 id = store(s.slot, cell, s.now);
    if (id <= 0) {
        showError(error);
        return Creation::Failed;
    }
    s.keep(id);
    return Creation::Done;
}

// The first pass: the makers, suppliers and currencies the marked rows name and the library lacks
// are created after asking, only for rows the run may import: a row that is refused creates
// nothing. False when no component may be stored in this run.
bool createMissingReferences(RunState& s, ExistingComponents existing)
{
    bool goAhead = true;
    for (int r = 1; r < s.grid.rowCount(); ++r) {
        if (!mayBeImported(s, existing, r))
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
            const Creation made = createAfterAsking(s, 49, 335, description, cell, storeCompany);
            if (made == Creation::Stopped)
                return false;
            goAhead = goAhead && made != Creation::Failed;
        }
        if (goAhead && s.mapped(cifCurrency)) {
            const QString cell = s.cellOf(cifCurrency, r);
            // An empty cell means the library's default currency, never a currency without a name.
            if (!cell.trimmed().isEmpty() && valuta_find_by_name(s.slot, cell) == 0) {
                const Creation made = createAfterAsking(s, 50, 336, description, cell, storeCurrency);
                if (made == Creation::Stopped)
                    return false;
                goAhead = made != Creation::Failed;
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
    // A number that is not usable refuses the row first, with its error: the first pass created
    // no maker or supplier for such a row, so looking them up would refuse it without a word.
    {
        komponentRecord numbers;
        int error = 0;
        QString cell;
        if (!readRowNumbers(s, r, numbers, error, cell)) {
            s.showStored();
            showError(error, description, cell);
            return RowOutcome::NotImported;
        }
    }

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
            s.showStored();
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
    if (good) {
        // The numbers were found usable above; now they go into the component.
        int error = 0;
        QString cell;
        readRowNumbers(s, r, c, error, cell);
        priceChanged
            = update && (c.pack != loaded.pack || c.price != loaded.price || c.discount != loaded.discount);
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
    const qint32 id = komponent_spara(s.slot, update ? existingId : 0, c, priceChanged, true, s.now);
    if (id <= 0) {
        s.showStored();
        showError(333, c.description[shown], c.orderNumber);
        return RowOutcome::NotImported;
    }
    s.keep(id);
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
    return fieldCaptions().contains(cellText) ? cellText : QString();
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
    return isMarked(r, markText(true));
}

bool ComponentImportGrid::isMarked(int r, const QString& yesText) const
{
    return r >= 1 && r < rowCount() && m_cells[r][0] == yesText;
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
    setRowCount(kResetRows);
    m_cells[0][0] = text(4464);
    for (int r = 1; r < kResetRows; ++r)
        excelImport_set_row_no(r);
}

void ComponentImportGrid::fillFromTextRows(QList<QStringList> rows)
{
    // The grid keeps the rows of a reset however short the file.
    const int gridRows = std::max(kResetRows, int(rows.size()) + 1);
    placeRows(std::move(rows), gridRows);
}

void ComponentImportGrid::fillFromSpreadsheet(QList<QStringList> rows)
{
    const int gridRows = int(rows.size()) + 1;
    placeRows(std::move(rows), gridRows);
}

void ComponentImportGrid::placeRows(QList<QStringList> rows, int gridRows)
{
    excelImport_reset_grid(2);
    qsizetype columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    setColumnCount(int(columns) + 1);
    // The fields go in as the reader split them: field k of a line into column k of its row,
    // which is marked no; the grid rows after the file's are empty and marked no.
    const QString noText = markText(false);
    QList<QStringList> cells;
    cells.reserve(std::max<qsizetype>(gridRows, rows.size() + 1));
    cells.append(m_cells[0]);
    const auto markedRow = [&](QStringList& fields) {
        QStringList row;
        row.reserve(m_columns);
        row.append(noText);
        for (QString& field : fields)
            row.append(std::move(field));
        row.resize(m_columns);
        return row;
    };
    for (QStringList& fields : rows)
        cells.append(markedRow(fields));
    QStringList none;
    while (cells.size() < gridRows)
        cells.append(markedRow(none));
    m_cells = std::move(cells);
}

bool ComponentImportGrid::holdsData(int r) const
{
    if (r < 1 || r >= rowCount())
        return false;
    const QStringList& cells = m_cells[r];
    return std::any_of(
        cells.begin() + 1, cells.end(), [](const QString& t) { return !t.trimmed().isEmpty(); });
}

void ComponentImportGrid::excelImport_map_first_row()
{
    if (rowCount() <= 1)
        return;
    for (int c = 1; c < m_columns; ++c)
        if (const int field = fieldOfHeading(cell(c, 1)); field != cifNone)
            setCell(c, 0, excelImport_field_caption(field));
    // The headings are no component: were the row kept, "Mark all" would mark it and the run
    // would refuse it as a row of unusable numbers.
    excelImport_remove_row(1);
}

void ComponentImportGrid::markAll(bool yes)
{
    // A row without data is never marked: it holds no component.
    const QString yesText = markText(true);
    const QString noText = markText(false);
    for (int r = 1; r < rowCount(); ++r)
        m_cells[r][0] = yes && holdsData(r) ? yesText : noText;
}

ComponentImportGrid& componentImportGrid()
{
    static ComponentImportGrid grid;
    return grid;
}

int excelImport_read_file(ComponentImportGrid& grid, const QString& path)
{
    const bool spreadsheet = path.endsWith(QLatin1String("xls"));
    if (!spreadsheet && !path.endsWith(QLatin1String("csv")))
        return 0;
    const ComponentImportLimits limits;
    QList<QStringList> rows;
    ComponentImportRead read = ComponentImportRead::NotRead;
    if (spreadsheet) {
        SpreadsheetCells cells = read_spreadsheet_cells(path);
        if (cells.ok) {
            rows = std::move(cells.rows);
            read = withinLimits(rows, limits) ? ComponentImportRead::Read : ComponentImportRead::TooLarge;
        } else if (cells.tooLarge) {
            read = ComponentImportRead::TooLarge;
        }
    } else {
        read = component_import_read_text_file(path, rows, limits);
    }
    switch (read) {
    case ComponentImportRead::Read:
        break;
    case ComponentImportRead::NotRead:
        grid.excelImport_reset_grid(2);
        showError(kFileNotReadError, path, read_failure_reason(path));
        return -1;
    case ComponentImportRead::TooLarge:
        grid.excelImport_reset_grid(2);
        showError(kFileTooLargeError, path, QString::number(limits.columns), QString::number(limits.cells),
            QString::number(limits.characters));
        return -1;
    }
    if (spreadsheet)
        grid.fillFromSpreadsheet(std::move(rows));
    else
        grid.fillFromTextRows(std::move(rows));
    return 1;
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
        run = createMissingReferences(s, existing);
    }
    if (run) {
        int r = 1;
        while (r < grid.rowCount()) {
            // A row without data is no component, marked or not.
            if (!s.marked(r)) {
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
            if (grid.rowCount() == before && !grid.isMarked(r, s.yesText))
                continue;
            if (grid.rowCount() == before)
                ++r;
        }
    }
    s.showStored();
    showError(334, QString::number(result.created), QString::number(result.updated),
        QString::number(result.notImported));
    return result;
}
