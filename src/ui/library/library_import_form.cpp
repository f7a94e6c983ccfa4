// The import from another library.
#include "ui/library/library_import_form.h"

#include "formats/library/symbib_import_references.h"
#include "formats/library/symbib_library_import.h"
#include "formats/library/symbib_slot.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/filters.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/translation_slots.h"
#include "ui/first_use_form.h"
#include "ui/shell/project_commands.h"
#include "ui/ui_text_table.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// "##1 could not be imported: none of its variants could be read."
constexpr int kUnreadableError = 983;
// "##1 could not be imported: it refers to something this library does not hold ..."
constexpr int kNotCopiedError = 984;

// The slot holding the library to import from. Slot 1 is the library open for editing, so each
// lookup on kSource reads the source and each on slot 1 the target.
constexpr int kSource = symbibImport_sourceSlot;
constexpr int kQuestionImportReference = 61;
// An answer other than these two, a no included, goes on without listing the reference.
constexpr int kAnswerYes = 1;
constexpr int kAnswerCancel = 3;

int language()
{
    return programSettings().languageIndex;
}

// Sorting stays off here. The list of objects to import relies on that, since its row numbers
// double as indexes into m_list; only the source grid turns sorting on afterwards.
QTableWidget* makeGrid(QWidget* parent)
{
    auto* grid = new QTableWidget(0, 3, parent);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// The row must already exist, and sorting must be off while it is filled: otherwise the first cell
// could move the row, and the next cells would land in another one. Each cell carries the object
// number under Qt::UserRole, which is how rowObject finds the object whatever the sort order. The
// grid owns the items and deletes the one an item replaces.
void setRow(QTableWidget* grid, int row, qint32 id)
{
    QString texts[3];
    symbibImport_entry_texts(kSource, id, texts[0], texts[1], texts[2]);
    for (int c = 0; c < 3; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        item->setData(Qt::UserRole, id);
        grid->setItem(row, c, item);
    }
}

// The languages of a library's translation table, each as code, ", ", description and a line
// break.
QString languageList(const std::array<qint32, symbib_translation_slots>& languages)
{
    QString text;
    for (qint32 id : languages) {
        // Numbers outside 1 to kLangNamesRows, such as 0, are skipped, which also keeps the index
        // into langNames in range.
        if (id > 0 && id <= kLangNamesRows)
            text += langNames[size_t(id)].code + QStringLiteral(", ") + langNames[size_t(id)].description
                + QLatin1Char('\n');
    }
    return text;
}

// Error 130 when the source has translation languages the edited library lacks: the copies
// drop the texts of those languages.
void warnMissingLanguages(const QString& source)
{
    const auto& from = symbibSlot(kSource).symbib_translationLang;
    const auto& to = symbibSlot(1).symbib_translationLang;
    // Only positive numbers count as languages. With 3, 7, 0 in the source and 3, 0, 0 in the
    // edited library, 7 is not found and the error is shown; with 3, 0, 0 in both, nothing is
    // said.
    const bool missing = std::any_of(from.begin(), from.end(),
        [&](qint32 id) { return id > 0 && std::find(to.begin(), to.end(), id) == to.end(); });
    if (!missing)
        return;
    TerrorMsg& error = errorMsg();
    error.text1 = source;
    error.text2 = symbibSlot(1).slotFileName;
    error.text3 = languageList(from);
    // The first place alone tells whether the edited library has languages; when it is not above
    // 0, text 1288 stands in for the list. The source's list above names all its languages, not
    // just the lacking ones.
    error.text4 = to[0] > 0 ? languageList(to) : lang_get_text(1288, language());
    error.visa(130);
}

} // namespace

namespace
{

FirstUseForm<TdbObjImport>& dbObjImportHolder()
{
    // Being local to the function, the holder is constructed at the first call and not at program
    // start. dbObjImport and destroyDbObjImport both go through it and so reach the same form.
    static FirstUseForm<TdbObjImport> form;
    return form;
}

} // namespace

TdbObjImport& dbObjImport()
{
    return dbObjImportHolder().get();
}

void destroyDbObjImport()
{
    dbObjImportHolder().destroy();
}

TdbObjImport::TdbObjImport(QWidget* parent)
    : FormBase(parent)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("TdbObjImport"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    uiTexts().caption(this, 11020);
    setMinimumSize(500, 300);
    resize(848, 619);
    helpContext = 2062;

    auto* choose = uiTexts().caption(new QPushButton(this), 11021);
    choose->setObjectName(QStringLiteral("bS"));
    m_source = new QLabel(this);
    auto* top = new QHBoxLayout;
    top->addWidget(choose);
    top->addWidget(m_source, 1);

    auto* filters = new QGridLayout;
    for (int c = 0; c < 3; ++c) {
        filters->addWidget(uiTexts().label(11001 + c, this), 0, c);
        m_filter[c] = new QLineEdit(QStringLiteral("*"), this);
        m_filter[c]->setObjectName(QStringLiteral("filter%1").arg(c));
        filters->addWidget(m_filter[c], 1, c);
    }
    // Each typed character restarts this single-shot timer, so the source list is refilled once,
    // half a second after the last keystroke, and not for every character. The object of the
    // current row is passed on so that it stays current if it still matches.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, [this] { fillList(rowObject(m_data->currentRow())); });
    // textEdited reports typing only, not setText, so setFilter has to refill the list itself.
    for (QLineEdit* f : m_filter)
        connect(f, &QLineEdit::textEdited, m_timer, qOverload<>(&QTimer::start));

    m_data = makeGrid(this);
    m_data->setObjectName(QStringLiteral("dataGrid"));
    uiTexts().headings(m_data, 0, { 11001, 11002, 11003 });
    m_data->setSortingEnabled(true);
    connect(m_data, &QTableWidget::cellDoubleClicked, this, [this] { selClick(); });

    auto* buttons = new QVBoxLayout;
    const struct {
        const char* name;
        const char* text;
        int hint;
        void (TdbObjImport::*handler)();
    } moves[] = { { "sel", ">", 11024, &TdbObjImport::selClick },
        { "nSel", "<", 11026, &TdbObjImport::nSelClick }, { "mbAll", ">>", 11025, &TdbObjImport::mbAllClick },
        { "mbAll2", "<<", 11027, &TdbObjImport::mbAll2Click } };
    buttons->addStretch();
    // The handlers are member pointers from the table, so a further move button needs just a new
    // entry there.
    for (const auto& m : moves) {
        auto* b = new QPushButton(QString::fromLatin1(m.text), this);
        b->setObjectName(QString::fromLatin1(m.name));
        uiTexts().hint(b, m.hint);
        connect(b, &QPushButton::clicked, this, m.handler);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    m_import = makeGrid(this);
    m_import->setObjectName(QStringLiteral("importGrid"));
    uiTexts().headings(m_import, 0, { 11001, 11002, 11003 });
    auto* right = new QVBoxLayout;
    auto* importTitle = uiTexts().label(11022, this);
    importTitle->setObjectName(QStringLiteral("t11022"));
    right->addWidget(importTitle);
    right->addWidget(m_import);

    auto* left = new QVBoxLayout;
    left->addLayout(filters);
    left->addWidget(m_data);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(buttons);
    middle->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(buttonRow());
    applyButtonTexts();
    connect(choose, &QPushButton::clicked, this, &TdbObjImport::bSClick);
}

// Starts each showing from an empty state, because the form object outlives the dialog and would
// otherwise show the previous choice. selected_filename and importerat_objekt are left set on
// return, so the caller can read them.
int TdbObjImport::run()
{
    selected_filename.clear();
    importerat_objekt = false;
    m_list.clear();
    m_source->clear();
    symbib_reset_slot(kSource);
    m_upgradeFolder.reset();
    fillList(0);
    showImportList();
    const int result = showCentred();
    // The source is not kept: the slot and the upgraded copy go with the dialog.
    symbib_reset_slot(kSource);
    // Dropping the QTemporaryDir deletes its directory with the upgraded copy in it, hence after
    // the slot has been reset.
    m_upgradeFolder.reset();
    return result;
}

void TdbObjImport::bSClick()
{
    const int L = language();
    // Only the part of the text before the first '|' serves as the description; the pattern in
    // brackets is built from libraryExtension.
    const QString filter
        = lang_get_text_params(12, L, libraryExtension, {}, {}, {}).section(QLatin1Char('|'), 0, 0)
        + QStringLiteral(" (*") + libraryExtension + QLatin1Char(')');
    QFileDialog dialog(this, lang_get_text(42, L), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString name = run_file_dialog(dialog);
    if (!name.isEmpty())
        openSource(name);
}

void TdbObjImport::openSource(const QString& path)
{
    selected_filename.clear();
    if (!path.endsWith(libraryExtension, Qt::CaseInsensitive))
        return;
    // The listed numbers belong to the previous source and would mean other objects in a new one,
    // so the choice is emptied before opening.
    m_list.clear();
    showImportList();
    // QTemporaryDir replaces the X's with unique characters. The configured folder is joined
    // without a separator, so it has to end with one, while QDir::tempPath() gets a slash here.
    auto folder = std::make_unique<QTemporaryDir>(programSettings().tempFolder.isEmpty()
            ? QDir::tempPath() + QStringLiteral("/quelt-import-XXXXXX")
            : programSettings().tempFolder + QStringLiteral("quelt-import-XXXXXX"));
    // A work folder that is gone or not writable leaves the system's.
    if (!folder->isValid())
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quelt-import-XXXXXX"));
    QString version;
    const symbibImportOpen opened = symbibImport_open_source(path, folder->path(), kSource, version);
    TerrorMsg& error = errorMsg();
    const QString file = QFileInfo(path).fileName();
    switch (opened) {
    case symbibImportOpen::notLibrary:
        error.text1 = file;
        error.visa(542);
        break;
    case symbibImportOpen::newer:
        error.text1 = file;
        error.text2 = version;
        error.visa(111);
        break;
    case symbibImportOpen::upgradeFailed:
    case symbibImportOpen::upgraded:
        error.text1 = version;
        error.text2 = QStringLiteral("2.3.2");
        error.text3 = file;
        error.visa(opened == symbibImportOpen::upgraded ? 109 : 110);
        // Both upgrade results fill the same texts and differ in the error number. A failed
        // upgrade stops here with selected_filename empty; a successful one is reported and then
        // handled like a source that opened directly.
        if (opened == symbibImportOpen::upgradeFailed)
            break;
        [[fallthrough]];
    case symbibImportOpen::opened:
        selected_filename = path;
        // Taking the new folder deletes the one of the previous source. On the other paths the
        // local pointer still owns the folder and removes it when the function ends.
        m_upgradeFolder = std::move(folder);
        break;
    }
    if (!selected_filename.isEmpty())
        warnMissingLanguages(path);
    // A source that did not open leaves the listing of the previous one.
    if (!selected_filename.isEmpty()) {
        m_source->setText(selected_filename);
        fillList(0);
    }
    raise();
    activateWindow();
}

// Rebuilds the source grid from the slot and the three filters, then makes the row of object
// `keep` current. Callers read the current row's object before the call, since the rows are
// removed first. Passing 0 matches no row, as the listed numbers start at 2, and so selects the
// first.
void TdbObjImport::fillList(qint32 keep)
{
    // With sorting on, a row could move while its cells are being set. It goes back on once the
    // grid is full, and the search for `keep` below then runs over the final order.
    m_data->setSortingEnabled(false);
    m_data->setRowCount(0);
    if (symbib_valid_slot(kSource)) {
        for (qint32 id = 2; id < symbibSlot(kSource).entryCount(); ++id) {
            QString texts[3];
            if (!symbibImport_entry_texts(kSource, id, texts[0], texts[1], texts[2]))
                continue;
            bool shown = true;
            for (int c = 0; c < 3 && shown; ++c) {
                const QString pattern = m_filter[c]->text().trimmed();
                // All three columns must match, and the first that fails ends the loop. A lone "*"
                // passes without calling match_wildcard.
                shown = pattern == QLatin1String("*") || match_wildcard(texts[c], pattern);
            }
            if (!shown)
                continue;
            const int row = m_data->rowCount();
            m_data->insertRow(row);
            setRow(m_data, row, id);
        }
    }
    m_data->setSortingEnabled(true);
    m_data->sortByColumn(0, Qt::AscendingOrder);
    // The grid always has a current row: the kept object's, else the first.
    int current = m_data->rowCount() > 0 ? 0 : -1;
    for (int r = 0; r < m_data->rowCount(); ++r) {
        if (rowObject(r) == keep) {
            current = r;
            break;
        }
    }
    if (current >= 0)
        m_data->setCurrentCell(current, 0);
}

void TdbObjImport::setFilter(int column, const QString& pattern)
{
    if (column < 0 || column > 2)
        return;
    m_filter[column]->setText(pattern);
    fillList(rowObject(m_data->currentRow()));
}

// Gives 0 for row -1, which is what currentRow() returns when nothing is current, and for a row
// without an item. Callers can therefore pass currentRow() unchecked and test the result.
qint32 TdbObjImport::rowObject(int row) const
{
    const QTableWidgetItem* item = row >= 0 ? m_data->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

bool TdbObjImport::isListed(qint32 id) const
{
    return std::find(m_list.begin(), m_list.end(), id) != m_list.end();
}

// Row r always shows m_list[r]. Call it after every change to m_list, because nSelClick turns the
// selected row straight into an index.
void TdbObjImport::showImportList()
{
    m_import->setRowCount(int(m_list.size()));
    for (int r = 0; r < int(m_list.size()); ++r)
        setRow(m_import, r, m_list[size_t(r)]);
}

void TdbObjImport::selClick()
{
    const int row = m_data->currentRow();
    const qint32 id = rowObject(row);
    if (id <= 0 || isListed(id))
        return;
    // An object the edited library already has is refused with an error naming the existing one,
    // and the current row stays where it is.
    if (symbibImport_exists_in_target(kSource, id)) {
        errorMsg().text1 = symbibSlot(1).slotFileName;
        errorMsg().text2 = symbibImport_existing_name(kSource, id);
        errorMsg().visa(852);
        return;
    }
    selectWithReferences(id);
    showImportList();
    // Moving on to the next row lets repeated clicks work down the list. This also happens when
    // the reference question was cancelled; on the last row the selection stays.
    if (row + 1 < m_data->rowCount())
        m_data->setCurrentCell(row + 1, 0);
}

// Say object 10 refers to 20 and 30, both lacking in the edited library. Yes and yes list 20, 30,
// 10; yes and no list 20, 10; yes and cancel list just 20.
void TdbObjImport::selectWithReferences(qint32 id)
{
    // Each object it refers to that the edited library lacks is offered first, so that the copy
    // can point at it: yes lists it, no goes on without it (the copy's reference becomes none),
    // cancel leaves the object itself out; what was listed before stays.
    for (const symbibImportReference& r : symbibImport_references(kSource, id)) {
        if (isListed(r.id) || symbibImport_exists_in_target(kSource, r.id))
            continue;
        TeMessage& question = eMessage();
        question.questionNr = kQuestionImportReference;
        question.str1 = r.owner;
        question.str2 = r.object;
        question.str3 = r.kind;
        question.visashowmodal();
        if (question.svar == kAnswerCancel)
            return;
        if (question.svar == kAnswerYes)
            m_list.push_back(r.id);
    }
    m_list.push_back(id);
}

// Takes the rows the filters let through. Unlike selClick it skips objects the edited library
// already has without an error, and it asks nothing about references.
void TdbObjImport::mbAllClick()
{
    for (int r = 0; r < m_data->rowCount(); ++r) {
        const qint32 id = rowObject(r);
        if (id > 0 && !isListed(id) && !symbibImport_exists_in_target(kSource, id))
            m_list.push_back(id);
    }
    showImportList();
}

void TdbObjImport::nSelClick()
{
    const int row = m_import->currentRow();
    if (row < 0 || row >= int(m_list.size()))
        return;
    m_list.erase(m_list.begin() + row);
    showImportList();
}

void TdbObjImport::mbAll2Click()
{
    m_list.clear();
    showImportList();
}

// Runs the import and closes the dialog only when nothing is left on the list. Objects that could
// not be copied stay listed, so the user can add what they refer to or remove them and press OK
// again. An empty list closes at once, so result 1 does not mean that something was imported;
// importerat_objekt tells that.
void TdbObjImport::okClick()
{
    if (m_list.empty()) {
        done(1);
        return;
    }
    std::vector<QString> names;
    for (qint32 id : m_list) {
        QString type, name, description;
        symbibImport_entry_texts(kSource, id, type, name, description);
        // Added even when no texts were found, so that names keeps the same positions as m_list.
        names.push_back(name);
    }
    // The import changes m_list, so the names are looked up through this copy. With 5 and 9
    // listed, 9 is at position 1 and gets names[1]; a number that was not listed gives an empty
    // name.
    const std::vector<qint32> before = m_list;
    const auto nameOf = [&](qint32 id) {
        const auto at = std::find(before.begin(), before.end(), id);
        return at == before.end() ? QString() : names[size_t(at - before.begin())];
    };
    const symbibImportResult result = symbibImport_run(kSource, m_list, QDateTime::currentDateTime());
    // Set but not cleared here, so an earlier successful pass still counts when a later one copies
    // nothing or the user cancels.
    if (result.copied > 0)
        importerat_objekt = true;
    for (qint32 id : result.unreadable) {
        errorMsg().text1 = nameOf(id);
        errorMsg().visa(kUnreadableError);
    }
    // What stays on the list could not be copied: each is named.
    for (qint32 id : m_list) {
        errorMsg().text1 = nameOf(id);
        errorMsg().visa(kNotCopiedError);
    }
    showImportList();
    fillList(rowObject(m_data->currentRow()));
    if (m_list.empty())
        done(1);
}
