// The engraving dialog and the engraving commands that show it.
#include "ui/layout/gravyr2layout.h"

#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/tool_setters.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/settings_file.h"
#include "model/bib_id.h"
#include "model/designations.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/question_service.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "ui/column_widths.h"
#include "ui/control_names.h"
#include "ui/first_use_form.h"
#include "ui/layout/layout_service_ui.h"
#include "ui/layout/select_komp_layout.h"
#include "ui/library/preview_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/line_break_keys.h"
#include "ui/number_edit.h"
#include "ui/translation_mark.h"
#include "ui/ui_text_table.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

constexpr int kSearchEngravings = 15;
constexpr int kHelpSymbolEngraving = 685;
constexpr int kHelpFreeEngraving = 686;
constexpr int kHelpEngravingProperties = 687;
constexpr int kToolPlaceEngraving = 253;
// The label of a table row that has no engraving line behind it. rowsFilled and okClick know such
// a row by comparing its label with this text.
constexpr int kPlaceholder = 1109;
constexpr int kNoDefinitionError = 1581;
// "Line ##1 is wider than the plate ##2 and runs out of it. Keep the text?"
constexpr int kLinePastPlateQuestion = 151;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// One dialog serves all the engraving commands, so its members keep their values from one showing
// to the next. Each command therefore sets or clears the ids and texts it depends on before it
// calls run.
FirstUseForm<Tgravyr2layout>& instance()
{
    static FirstUseForm<Tgravyr2layout> form;
    return form;
}

// The index of the project's translation language within each text. The dialog shows and edits the
// text of this slot; the other languages are carried along in the members.
int slotInUse()
{
    return projectTranslationSlot();
}

QTableWidgetItem* fixedItem(const QString& s)
{
    auto* item = new QTableWidgetItem(s);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// Builds the widgets once for the shared dialog; what a showing presents is put in by prepare. The
// ids that say which engraving is meant are plain members, set by the commands before run.
Tgravyr2layout::Tgravyr2layout(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("Tgravyr2layout"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    setWindowFlag(Qt::Tool);
    // Kept as a member, since prepare and applyVisibility put it in the name and symbol fields
    // when there is no definition or symbol to show.
    uiTexts().other([this](const UiTexts& t) { text2329 = t(2329); });
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("gravyrNamn"));
    m_name->setReadOnly(true);
    m_choose = new QPushButton(QStringLiteral("..."), this);
    m_choose->setObjectName(QStringLiteral("bb3"));
    uiTexts().hint(m_choose, 2307);
    m_symbol = new QLineEdit(this);
    m_symbol->setObjectName(QStringLiteral("symbolID"));
    m_symbol->setReadOnly(true);
    m_chooseSymbol = new QPushButton(QStringLiteral("..."), this);
    m_chooseSymbol->setObjectName(QStringLiteral("bb2"));
    uiTexts().hint(m_chooseSymbol, 1515);
    m_detachSymbol = new QPushButton(QStringLiteral("X"), this);
    m_detachSymbol->setObjectName(QStringLiteral("bb2R"));
    uiTexts().hint(m_detachSymbol, 1516);
    m_plate = new QTableWidget(1, 6, this);
    m_plate->setObjectName(QStringLiteral("gravyrSkylt"));
    m_plate->verticalHeader()->hide();
    m_plate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uiTexts().headings(m_plate, 0, { 1409, 1411, 1412, 1413, 1403, 1407 });
    // Just high enough for the heading and the single row, with 4 pixels to spare.
    m_plate->setFixedHeight(m_plate->horizontalHeader()->sizeHint().height() + m_plate->rowHeight(0) + 4);
    m_count = new NumberEdit(this);
    m_count->setObjectName(QStringLiteral("gAntal"));
    m_count->setDecimals(0);
    m_count->setRange(1, 99999999);
    // Column 0 holds the line's label, which cannot be edited, and column 1 the text typed for it.
    m_rows = new QTableWidget(0, 2, this);
    m_rows->setObjectName(QStringLiteral("gravyrRader"));
    keep_column_widths(
        m_plate, 0, settingsFileState.windowLayout.columns.gravyrSkylt, kDefaultGridColumnWidths.gravyrSkylt);
    keep_column_widths(m_rows, 0, settingsFileState.windowLayout.columns.layoutGravyrRader,
        kDefaultGridColumnWidths.layoutGravyrRader);
    m_rows->verticalHeader()->hide();
    uiTexts().headings(m_rows, 0, { 1405, 1406 });
    m_rows->horizontalHeader()->setStretchLastSection(true);
    m_note = new QLineEdit(this);
    m_note->setObjectName(QStringLiteral("gNote"));
    m_note->setMaxLength(kEngravingTextUnits);
    // Engraving lines and notes may run over several lines of text.
    insert_line_break_on_ctrl_enter(m_note);
    insert_line_break_on_ctrl_enter(m_rows);
    m_preview = uiTexts().caption(new QPushButton(this), 1103);
    m_preview->setObjectName(QStringLiteral("fg"));

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_name);
    nameRow->addWidget(m_choose);
    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(m_symbol);
    symbolRow->addWidget(m_chooseSymbol);
    symbolRow->addWidget(m_detachSymbol);
    m_form = new QFormLayout;
    // This must stay the first row of the form layout: applyVisibility hides and shows the
    // definition by row number 0.
    m_form->addRow(uiTexts().label(1517, this), nameRow);
    m_form->addRow(uiTexts().label(1107, this), symbolRow);
    m_form->addRow(m_plate);
    m_form->addRow(uiTexts().label(1392, this), m_count);
    // The line texts and the note are kept per translation language of the project.
    sh_t1 = new_translation_mark(this, "sh_t1");
    sh_t2 = new_translation_mark(this, "sh_t2");
    m_form->addRow(translation_marked_row(m_rows, sh_t1));
    m_form->addRow(uiTexts().label(1393, this), translation_marked_row(m_note, sh_t2));
    auto* column = new QVBoxLayout(this);
    column->addLayout(m_form);
    for (const auto& [field, name] : { std::pair<QWidget*, const char*> { m_name, "m0" }, { m_symbol, "n0" },
             { m_count, "g0" }, { m_note, "g1" } })
        row_label(field)->setObjectName(QLatin1String(name));
    QHBoxLayout* buttons = buttonRow();
    buttons->insertWidget(0, m_preview);
    column->addLayout(buttons);
    applyButtonTexts();
    uiTexts().caption(this, [](const UiTexts& t) { return t.params(1202, t(1517)); });
    resize(596, 339);

    connect(m_choose, &QPushButton::clicked, this, [this] { chooseDefinition(); });
    connect(m_chooseSymbol, &QPushButton::clicked, this, [this] { chooseSymbol(); });
    // Detaching drops the symbol and its engraving record but keeps the definition, the lines and
    // the note, so the dialog goes on as a free engraving with the same content.
    connect(m_detachSymbol, &QPushButton::clicked, this, [this] {
        filID_EDS = 0;
        gravyrID_symbolgravyr = 0;
        applyVisibility();
    });
    connect(m_preview, &QPushButton::clicked, this, [this] { refreshPreview(true); });
    connect(m_rows, &QTableWidget::cellChanged, this, [this](int row, int column) {
        QTableWidgetItem* item = m_rows->item(row, column);
        if (column == 1 && item) {
            // A line holds at most 50 UTF-16 units, never half a surrogate pair.
            const QString cut = cut_engraving_text(item->text());
            // Setting the shorter text raises cellChanged again. That inner call finds nothing
            // left to cut, so it does not go on.
            if (cut != item->text())
                item->setText(cut);
        }
        refreshPreview(false);
    });
}

// Empties the texts in every language. okClick writes the current language alone, so without this
// the other languages of the engraving shown last could be stored with the next one.
void Tgravyr2layout::rensaLanguages()
{
    for (translationArray15& line : gravyrRader_text)
        line.fill(QString());
    gravyrKommentar_text.fill(QString());
}

// Counts the lines of the definition, not the lines with text: a row counts when its label is not
// the placeholder. A table just reset has one placeholder row and gives 0; a definition with three
// lines gives 3 even if nothing is typed.
int Tgravyr2layout::rowsFilled() const
{
    int n = 0;
    for (int r = 0; r < m_rows->rowCount(); ++r)
        if (m_rows->item(r, 0) && m_rows->item(r, 0)->text() != text(kPlaceholder))
            ++n;
    return n;
}

// Builds the line table for a definition and carries typed texts over by position. With A and B
// typed, a definition of three lines shows A, B and an empty line, and one of a single line shows
// A. The result is the number of lines, 0 for a definition without lines, or -1 when bibID is no
// engraving definition. After -1 the table holds the placeholder row, and the definition shown
// before is left in place.
int Tgravyr2layout::loadDefinitionLines(qint32 bibID)
{
    // 1.
    std::array<QString, kEngravingLines> kept;
    for (int r = 0; r < kEngravingLines && r < m_rows->rowCount(); ++r)
        if (QTableWidgetItem* item = m_rows->item(r, 1))
            kept[size_t(r)] = cut_engraving_text(item->text());
    // 2.
    const QSignalBlocker block(m_rows);
    // Taking the rows away deletes their items, which is why the texts were copied first. The
    // signals are blocked until the function returns, so the preview is not refreshed from a
    // half-built table.
    m_rows->setRowCount(1);
    m_rows->setItem(0, 0, fixedItem(text(kPlaceholder)));
    m_rows->setItem(0, 1, new QTableWidgetItem(QString()));
    const qint32 library = bibID_get_library(bibID);
    const qint32 record = bibID_get_record(bibID);
    if (library < 1 || library > 10 || record < 1)
        return -1;
    const symbolBib_v200 h = symbib_get_symbolBib(int(library), record);
    // 194 is the record type that chooseDefinition searches for; a record of another type is
    // refused before anything of it is shown.
    if (h.typ != 194)
        return -1;
    // 3.
    showDefinition(bibID);
    // 4.
    std::vector<symbolFil> elements;
    // A definition without a readable first variant is still accepted: its name and plate are
    // shown already, and the 0 keeps it apart from the -1 of a refused one.
    if (h.start_E1[1] == 0 || !symbib_read_variant(int(library), record, 1, elements))
        return 0;
    int n = 0;
    for (const symbolFil& e : elements) {
        // An element of type 0 ends the list. Each element of type 146 makes one row, other types
        // are passed over, and lines beyond kEngravingLines are left out.
        if (e.typ == 0)
            break;
        if (e.typ != 146 || n >= kEngravingLines)
            continue;
        m_rows->setRowCount(n + 1);
        // A line without a description is labelled with its number counted from 1, so the third
        // row shows 3.
        m_rows->setItem(n, 0, fixedItem(e.beskrivning.isEmpty() ? QString::number(n + 1) : e.beskrivning));
        m_rows->setItem(n, 1, new QTableWidgetItem(kept[size_t(n)]));
        ++n;
    }
    return n;
}

// Shows the definition's six cells in the plate table, the first of them also as the name. When
// there are no cells to get, all six are emptied, which is how prepare and loadFromSymbol clear
// the display with 0.
void Tgravyr2layout::showDefinition(qint32 bibID)
{
    std::array<QString, 6> cells;
    if (!gravyr_definition_cells(bibID, programSettings().computerSetting.showSID, cells))
        cells.fill(QString());
    m_name->setText(cells[0]);
    for (int c = 0; c < 6; ++c)
        m_plate->setItem(0, c, fixedItem(cells[size_t(c)]));
}

void Tgravyr2layout::applyVisibility()
{
    const bool withSymbol = filID_EDS > 0;
    // Writes the text for no symbol alone; the designation of a chosen symbol comes from
    // loadFromSymbol once its engraving has loaded.
    if (!withSymbol)
        m_symbol->setText(text2329);
    // A symbol's engraving keeps the definition the symbol has.
    m_form->setRowVisible(0, !withSymbol);
    m_detachSymbol->setEnabled(withSymbol);
}

// Takes a stored record into the dialog. n must be the count loadDefinitionLines has just
// returned, because the table has items to write to just for those lines. All languages are copied
// and the current one is shown. Lines from n on lose their text in the current language and keep
// the others: with n = 2 the third line's current text is emptied.
void Tgravyr2layout::takeRecordTexts(const symbolGravyrTyp_v2& r, int n)
{
    const int slot = slotInUse();
    gravyr_db_bibID = r.gravyrID;
    // The count is at least 1, so a stored 0 shows as 1.
    m_count->setValue(qMax(r.antal2, 1));
    m_note->setText(r.gravyrKommentar[size_t(slot)]);
    const QSignalBlocker block(m_rows);
    for (int i = 0; i < kEngravingLines; ++i) {
        gravyrRader_text[size_t(i)] = r.textRad[size_t(i)];
        if (i < n)
            m_rows->item(i, 1)->setText(r.textRad[size_t(i)][size_t(slot)]);
        else
            gravyrRader_text[size_t(i)][size_t(slot)].clear();
    }
    gravyrKommentar_text = r.gravyrKommentar;
}

// Loads a free engraving from its record row. A record with a symbol_Ref belongs to a symbol and
// is left to loadFromSymbol. Texts are taken over just when the definition loads.
void Tgravyr2layout::loadRecord(int row)
{
    applyVisibility();
    if (row <= 0 || row >= familyRowCount<symbolGravyrTyp_v2>())
        return;
    const symbolGravyrTyp_v2 r = get_symbolGravyrTyp_v2(row);
    if (r.symbol_Ref != 0 || r.gravyrID <= 0)
        return;
    const int n = loadDefinitionLines(r.gravyrID);
    if (n >= 0)
        takeRecordTexts(r, n);
}

void Tgravyr2layout::loadFromSymbol(qint32 symbolRow, qint32 number)
{
    // The definition shown goes with the one chosen: none until the symbol's engraving loads.
    gravyr_db_bibID = 0;
    gravyrID_symbolgravyr = 0;
    showDefinition(0);
    if (symbolRow <= 0 || symbolRow >= familyRowCount<pageSymbol_Memory>() || !valid_engraving_number(number))
        return;
    const pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
    // Engravings of a symbol are numbered from 1, so number 1 is element 0. The number has been
    // checked above, before it is used as an index.
    const qint32 recordRow = s.gravyrID[size_t(number - 1)];
    if (!s.aktiv || recordRow <= 0 || recordRow >= familyRowCount<symbolGravyrTyp_v2>())
        return;
    const symbolGravyrTyp_v2 r = get_symbolGravyrTyp_v2(recordRow);
    // The link has to hold both ways: the symbol names the record and the record names the symbol.
    // Otherwise gravyr_db_bibID stays 0, and okClick asks for a definition before it lets the
    // dialog close.
    if (r.symbol_Ref != symbolRow || r.gravyrID <= 0)
        return;
    const int n = loadDefinitionLines(r.gravyrID);
    if (n < 0)
        return;
    // Set once the definition has loaded, so that a failed load leaves both ids at 0.
    // takeRecordTexts then sets gravyr_db_bibID.
    gravyrID_symbolgravyr = recordRow;
    m_symbol->setText(get_pageSymbol_designation(symbolRow));
    takeRecordTexts(r, n);
}

// The caller sets filID_EDS, gravyrID and gravyrID_symbolgravyr first, since prepare decides from
// them what to load. The result is 1 after OK.
int Tgravyr2layout::run(int help)
{
    helpContext = help;
    prepare();
    return showCentred();
}

void Tgravyr2layout::prepare()
{
    for (QLabel* mark : { sh_t1, sh_t2 })
        show_translation_mark(mark, TranslatedIn::Project);
    m_name->setText(text2329);
    showDefinition(0);
    // showDefinition has just emptied the name, so the text for no definition goes in after it. If
    // an engraving loads below, its name replaces this.
    m_name->setText(text2329);
    applyVisibility();
    {
        const QSignalBlocker block(m_rows);
        m_rows->setRowCount(1);
        m_rows->setItem(0, 0, fixedItem(text(kPlaceholder)));
        m_rows->setItem(0, 1, new QTableWidgetItem(QString()));
    }
    // A symbol's engraving goes before a free record, and that before the definition used last.
    // With both ids at 0 the dialog thus opens with the last definition, its lines empty, or
    // forgets it if it no longer loads.
    if (filID_EDS > 0)
        loadFromSymbol(filID_EDS, gravyrID);
    else if (gravyrID_symbolgravyr > 0)
        loadRecord(gravyrID_symbolgravyr);
    else if (gravyr_db_bibID > 0 && loadDefinitionLines(gravyr_db_bibID) < 0)
        gravyr_db_bibID = 0;
}

void Tgravyr2layout::chooseSymbol()
{
    TselectKompLayout& picker = selectKompLayout();
    picker.gravyrID = gravyrID;
    // -1 asks the picker to start without a chosen symbol. If the picker is left without a choice,
    // the dialog keeps what it had.
    picker.valdSymbolID = filID_EDS > 0 ? filID_EDS : -1;
    if (picker.run(PickerMode::Engravings, kHelpSymbolEngraving) != 1)
        return;
    filID_EDS = picker.valdSymbolID;
    gravyrID = picker.kompID;
    applyVisibility();
    loadFromSymbol(filID_EDS, gravyrID);
    refreshPreview(false);
}

void Tgravyr2layout::chooseDefinition()
{
    const qint32 picked = searchSymbib_pick_modal(kSearchEngravings, gravyr_db_bibID, 194);
    // The id changes after the lines have loaded, so it never names a picked record that is no
    // engraving definition. Texts already typed stay on their lines.
    if (picked > 0 && loadDefinitionLines(picked) >= 0)
        gravyr_db_bibID = picked;
    refreshPreview(false);
}

void Tgravyr2layout::refreshPreview(bool force)
{
    // With force the preview window is created if need be and shown. Without it a visible preview
    // is refreshed and nothing else happens, so typing in the table does not open a window.
    TPreview* preview = force ? &previewForm() : previewFormIfCreated();
    if (!preview || (!force && !preview->isVisible()) || gravyr_db_bibID <= 0)
        return;
    preview->clearSelectors();
    preview->gravyrID = gravyr_db_bibID;
    preview->textRader.fill(QString());
    // The preview counts lines from 1: table row 0 goes to textRader[1], and element 0 stays
    // empty.
    for (int r = 0; r < m_rows->rowCount() && r < kEngravingLines; ++r)
        if (QTableWidgetItem* item = m_rows->item(r, 1))
            preview->textRader[size_t(r + 1)] = item->text();
    preview_show_for(this);
    preview->gravyrUppdatera();
}

// The lines and the note come from the members, not from the widgets. okClick writes the typed
// texts there, so call this after run has returned 1; the count is read from its field directly.
EngravingInput Tgravyr2layout::input() const
{
    EngravingInput in;
    in.filID_EDS = filID_EDS;
    in.gravyrID = gravyrID;
    in.gravyrID_symbolgravyr = gravyrID_symbolgravyr;
    in.gravyr_db_bibID = gravyr_db_bibID;
    in.gAntal = m_count->value();
    in.lineCount = rowsFilled();
    in.lines = gravyrRader_text;
    in.note = gravyrKommentar_text;
    return in;
}

void Tgravyr2layout::okClick()
{
    const int slot = slotInUse();
    for (int r = 0; r < m_rows->rowCount() && r < kEngravingLines; ++r) {
        QTableWidgetItem* label = m_rows->item(r, 0);
        QTableWidgetItem* line = m_rows->item(r, 1);
        // A placeholder row has no line in the definition, so nothing typed there is stored.
        if (!label || !line || label->text() == text(kPlaceholder))
            continue;
        // Spaces at the ends go first, so they do not use up the length a line may have. Just the
        // current language is written.
        gravyrRader_text[size_t(r)][size_t(slot)] = cut_engraving_text(line->text().trimmed());
    }
    gravyrKommentar_text[size_t(slot)] = cut_engraving_text(m_note->text().trimmed());
    // Without a definition the dialog shows the error and stays open; the texts are already in the
    // members, and the next OK writes them again.
    if (gravyr_db_bibID <= 0) {
        errorMsg().visa(kNoDefinitionError);
        return;
    }
    if (!linesFitThePlate(slot))
        return;
    done(1);
}

// True when no line is too wide, or when the user answers 1 to keep the text. It reads the lines
// from the members, so okClick has to store them before it calls this.
bool Tgravyr2layout::linesFitThePlate(int slot) const
{
    std::array<QString, kEngravingLines> lines;
    for (int r = 0; r < rowsFilled() && r < kEngravingLines; ++r)
        lines[size_t(r)] = gravyrRader_text[size_t(r)][size_t(slot)];
    const std::vector<int> past = engraving_lines_past_plate(gravyr_db_bibID, lines);
    if (past.empty())
        return true;
    QStringList numbers;
    for (int line : past)
        numbers << QString::number(line);
    TeMessage& question = eMessage();
    question.questionNr = kLinePastPlateQuestion;
    question.str1 = numbers.join(QStringLiteral(", "));
    question.str2 = symbib_get_symbolBib(int(bibID_get_library(gravyr_db_bibID)), bibID_get_record(gravyr_db_bibID))
                        .symbolNamn;
    question.visashowmodal();
    return question.svar == 1;
}

// The preview goes away together with the dialog, whichever way that is closed. One that was not
// created yet is not made just to be hidden.
void Tgravyr2layout::hideEvent(QHideEvent* event)
{
    if (TPreview* preview = previewFormIfCreated())
        preview->hide();
    FormBase::hideEvent(event);
}

Tgravyr2layout& gravyr2layout()
{
    return instance().get();
}

void destroyGravyr2layout()
{
    instance().destroy();
}

namespace
{

// Builds the floating plate of the dialog's engraving and arms the placing click.
void armEngravingPlacement(const Tgravyr2layout& dialog)
{
    // The dialog's values are handed over now, because the engraving is stored by a later click on
    // the page, when the dialog is closed. The template is emptied before the plate is drawn, so
    // nothing of an earlier one floats along. If the plate cannot be drawn, the tool is not armed.
    engravingPlacementInput() = dialog.input();
    empty_placing_template();
    symbolGravyrTyp_v2 ghost;
    ghost.gravyrID = dialog.gravyr_db_bibID;
    if (draw_gravyr(0, 0, 0, ghost, false, false) != 1) {
        redraw_screen();
        return;
    }
    arm_placing_tool(kToolPlaceEngraving);
}

} // namespace

void infoga_gravyr_dialog()
{
    cancel_tool();
    Tgravyr2layout& dialog = gravyr2layout();
    // Both ids at 0 mean a free engraving. gravyr_db_bibID is left alone on purpose of prepare,
    // which then offers the definition used last.
    dialog.filID_EDS = 0;
    dialog.gravyrID_symbolgravyr = 0;
    dialog.rensaLanguages();
    if (dialog.run(kHelpFreeEngraving) != 1) {
        redraw_screen();
        return;
    }
    armEngravingPlacement(dialog);
}

void infoga_symbol_gravyr_dialog()
{
    cancel_tool();
    Tgravyr2layout& dialog = gravyr2layout();
    TselectKompLayout& picker = selectKompLayout();
    // Nothing preselected: the engraving the dialog showed last belongs to another symbol.
    picker.gravyrID = -1;
    picker.valdSymbolID = -1;
    if (picker.run(PickerMode::Engravings, kHelpSymbolEngraving) != 1) {
        redraw_screen();
        return;
    }
    // The picker gives the symbol and the number of the engraving on it. The record id starts at 0
    // because loadFromSymbol finds the record from these two.
    dialog.filID_EDS = picker.valdSymbolID;
    dialog.gravyrID = picker.kompID;
    dialog.gravyrID_symbolgravyr = 0;
    dialog.rensaLanguages();
    if (dialog.run(kHelpSymbolEngraving) != 1) {
        redraw_screen();
        return;
    }
    armEngravingPlacement(dialog);
}

// Shows the dialog for an engraving on the page and stores the changes as one undo step. False
// means nothing was stored: the row is out of range or not active, the dialog was left without OK,
// no undo step began, or the change was not applied.
bool edit_gravyr_properties(int row)
{
    if (row <= 0 || row >= familyRowCount<pageGravyr>())
        return false;
    const pageGravyr g = get_pageGravyr(row);
    if (!g.aktiv)
        return false;
    Tgravyr2layout& dialog = gravyr2layout();
    dialog.filID_EDS = g.symbol_Ref;
    dialog.rensaLanguages();
    // value1 has two meanings. With a symbol it is the engraving's number on that symbol, without
    // one it is the row of the record. A symbol_Ref of 12 with value1 2 loads engraving 2 of
    // symbol 12, while a symbol_Ref of 0 with value1 40 loads record 40.
    dialog.gravyrID = g.value1;
    dialog.gravyrID_symbolgravyr = g.symbol_Ref > 0 ? 0 : g.value1;
    objectDialogView().showEditPointer(g.x1, g.y1);
    if (dialog.run(kHelpEngravingProperties) != 1) {
        redraw_screen();
        return false;
    }
    pageSetting_Memory& settings = doc().pageSetting;
    settings.loggNr = begin_undoStep();
    int stored = 0;
    // Without an undo step nothing is changed, so stored stays 0 and the result is false.
    if (settings.loggNr >= 1) {
        // The row is copied to the undo file before and after the change, both within the step.
        // The copies read the row as it stands, so the change has to lie between them.
        copy_pageGravyr(settings.undoFile, row, 0, 0, undoTyp_changed);
        EngravingInput in = dialog.input();
        stored = apply_gravyr2layout(row, QPoint(g.x1, g.y1), g.undoID, QString(), in);
        copy_pageGravyr(settings.undoFile, row, 0, 0, kUndoAfterChange + undoTyp_changed);
        commit_undoStep();
    }
    // The page is opened again whether or not the change was stored.
    oppnaSidaIgen(true);
    return stored > 0;
}
