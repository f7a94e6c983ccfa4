// The symbol dialog window over the editor's symbol dialog model, and the object dialogs the
// editor reaches through ObjectDialogView.
#include "ui/dialogs/edit_symbol_form.h"

#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_store.h"
#include "editor/io_grid_clipboard.h"
#include "formats/settings_file.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/text_helpers.h"
#include "render/edit_pointer.h"
#include "ui/column_widths.h"
#include "ui/control_names.h"
#include "ui/dialogs/cable_name_change_form.h"
#include "ui/dialogs/io_terminal_forms.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/dialogs/search_commands.h"
#include "ui/dialogs/small_text_forms.h"
#include "ui/dialogs/text_grid_table.h"
#include "ui/first_use_form.h"
#include "ui/layout/select_komp.h"
#include "ui/library/library_commands.h"
#include "ui/library/preview_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/main_window_widget.h"
#include "ui/number_edit.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/pages/drawing_area.h"
#include "ui/shell/editor_windows_ui.h"
#include "ui/shell/main_window.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/ui_language.h"
#include "ui/tab_pages.h"
#include "ui/translation_mark.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace
{

// Question 3 asks before a component row goes, 4 before an engraving goes; error 39 refuses a
// fifth engraving; the library search lists engravings in sort mode 15.
constexpr int kQuestionRemoveComponent = 3;
constexpr int kQuestionRemoveEngraving = 4;
constexpr int kErrorFifthEngraving = 39;
constexpr int kSortEngravings = 15;
constexpr int kSortSymbols = 11;
constexpr int kHelpIoTerminalPicker = 5070;
// The IO grid's column of the descriptions kept per translation language.
constexpr int kIoTranslatedColumn = 7;
// The names of a terminal's sides up, right, down and left (connection kinds 120 to 123).
constexpr int kTerminalSideTexts[4] = { 12700, 12701, 12702, 12703 };
// Properties of the widgets whose keys the dialog watches.
constexpr const char* kTakesMarker = "takesLineBreakMarker";

// Reads the language index at each call, so applyTexts gets the new language when it runs again
// after a change.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// Help contexts of the symbol kinds.
int helpContextOf(int kind)
{
    // The IO and terminal kinds have a help page of their own; a kind that is not listed gets the
    // symbol dialog's general page, 460.
    switch (kind) {
    case 10:
        return 5100;
    case 140:
        return 5000;
    case 141:
        return 5010;
    case 142:
        return 5080;
    case 143:
        return 5090;
    case 145:
        return 5050;
    case 148:
        return 5060;
    case 149:
        return 5070;
    default:
        return 460;
    }
}

// The dialog's keys in a grid's cell editor: Enter commits the cell and then finishes with OK
// (where the grid runs it), Esc commits it as well and then cancels, and Ctrl+Enter types the
// line-break marker in the columns that take it.
class CellKeysDelegate : public QStyledItemDelegate
{
public:
    // The dialog is the QObject parent and so deletes the delegate; a view does not take ownership
    // of the delegate it is given.
    CellKeysDelegate(
        QObject* dialog, std::function<bool(int column)> takesMarker, std::function<void(bool ok)> finish)
        : QStyledItemDelegate(dialog)
        , m_takesMarker(std::move(takesMarker))
        , m_finish(std::move(finish))
    {
    }
    // The event filter later sees the editor widget but not its column. The answer for the column
    // is therefore stored on the editor as a property while the index is at hand.
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            editor->setProperty(kTakesMarker, m_takesMarker(index.column()));
        return editor;
    }

protected:
    // Sees the keys of the open cell editor before the editor does. Ctrl+Enter is handled first,
    // then plain Enter and Esc; other keys go to the base class, which keeps the usual Tab
    // handling.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (!editor || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Swallowed in every column, also where the marker is not taken, so that Ctrl+Enter cannot
        // commit the cell or finish the dialog by accident.
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            auto* line = qobject_cast<QLineEdit*>(editor);
            if (line && editor->property(kTakesMarker).toBool())
                line->insert(QString(kLineBreakMarker));
            return true;
        }
        if (!enter && key->key() != Qt::Key_Escape)
            return QStyledItemDelegate::eventFilter(object, event);
        // The cell is committed either way; OK or cancel runs once the editor has closed.
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The queued call carries its own copy of the callback and is bound to the delegate, so Qt
        // drops it if the delegate is destroyed before the event loop gets to it.
        QMetaObject::invokeMethod(
            this, [finish = m_finish, enter] { finish(enter); }, Qt::QueuedConnection);
        return true;
    }

private:
    std::function<bool(int)> m_takesMarker;
    std::function<void(bool)> m_finish;
};

FirstUseForm<TeditSymbol> form;

// Lets the editor open the dialogs through the ObjectDialogView interface without knowing the
// windows. The two dialogs run directly here, for symbols and for renaming, reduce their result to
// 1 for OK and 2 for anything else.
class ObjectDialogsUi : public ObjectDialogView
{
public:
    // One form serves all symbol kinds, so its help context is set anew for each opening. FormShow
    // prepares the model and has to run before loadFromModel, which copies the model's texts,
    // grids and visibility flags into the widgets. The preset component in add_komponent_bibID is
    // cleared afterwards, whatever the result, so that it does not carry over to the next opening.
    int showEditSymbol() override
    {
        TeditSymbolModel& d = editSymbol();
        TeditSymbol& f = editSymbolForm();
        f.helpContext = helpContextOf(d.edit_symbolTyp);
        d.FormShow();
        f.loadFromModel(d);
        // The search, strip and preview windows the dialog opens meanwhile close with it.
        const int result = f.showCentred();
        d.add_komponent_bibID = 0;
        return result == 1 ? 1 : 2;
    }
    int showEditCrossRef() override { return showEditCrossRefForm(); }
    int showEditCable() override { return showEditCableForm(); }
    int showWireEditSpec() override { return showWireEditSpecForm(); }
    int showBlackBoxAnslutning(const std::optional<QPoint>& besidePoint) override
    {
        // The page point is turned into a screen point for the dialog; without a page point the
        // dialog gets no position to stand beside.
        return showBlackBoxAnslutningForm(
            besidePoint ? editorWindowsUi().screenPointOf(besidePoint->x(), besidePoint->y()) : std::nullopt);
    }
    void refillDesignationCombos() override { fill_instLocFunc_combos(); }
    int showDesignationRename(qint32 cablePartRow, qint32 symbolRow, qint32 crossRefRow) override
    {
        TcableNameChange& f = cableNameChangeForm();
        // The form outlives the call, so its data starts from a fresh model; otherwise a row of
        // the previous renaming could still be set beside the new one. prepare reads these values
        // and therefore comes last.
        f.data = TcableNameChangeModel();
        f.data.ref_nuSida = doc().pageSetting.ref_nuSida;
        f.data.ec2_filID = cablePartRow;
        f.data.eds_filID = symbolRow;
        f.data.edv_filID = crossRefRow;
        f.prepare();
        return f.showCentred() == 1 ? 1 : 2;
    }
    void hideLibrarySearch() override
    {
        // Asks for the search window without creating it: a window that was not made yet needs no
        // hiding.
        if (TsearchSymbib* search = searchSymbibIfCreated())
            search->check_visible_state(mainWindowWidget());
    }
    void showEditPointer(qint32 x, qint32 y) override { editPointer().show(x, y); }
    void updateQuickInsertPanels() override
    {
        // The tools of the project's special symbols, on the ribbon and in the menu, follow the
        // defaults the placement may just have set.
        if (auto* form = qobject_cast<TMain_form*>(mainWindowWidget()))
            form->refresh_page_tools();
    }
};

ObjectDialogsUi objectDialogs;

} // namespace

// Builds the widgets once and connects them; the data comes later through loadFromModel. Table
// rows count from 0, while the model's grids keep their headings in row 0, so table row r is model
// row r + 1 in the handlers here and in the methods below. The order of the last steps matters:
// the controls get their names before applyTexts looks at them.
TeditSymbol::TeditSymbol(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TeditSymbol"));
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    installation = new QComboBox(this);
    installation->setEditable(true);
    location = new QComboBox(this);
    location->setEditable(true);
    // Registered combos are filled by the shared designation lists, so refillDesignationCombos
    // reaches these two as well.
    register_instLocFunc_combo(DesignationKind::Installation, installation);
    register_instLocFunc_combo(DesignationKind::Location, location);
    symbolID = new QLineEdit(this);
    plintNummer = new QLineEdit(this);
    symBibEdit = new QLineEdit(this);
    symBibEdit->setReadOnly(true);
    visaSymbolID = new QCheckBox(this);
    visaKorsreferens = new QCheckBox(this);
    bbChild = new QCheckBox(this);
    auto* sides = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        plintSides[size_t(k)] = new QCheckBox(this);
        sides->addWidget(plintSides[size_t(k)]);
    }
    openSDB = new QPushButton(QStringLiteral("..."), this);
    connect(openSDB, &QPushButton::clicked, this, &TeditSymbol::openSDB_click);
    // The glyph buttons beside the ID: empty it, the last stored designation, the lowest free
    // number, the highest number plus one, and the object ID search.
    auto* idButtons = new QHBoxLayout;
    // Makes one narrow button and adds it to the given row. The object name is more than a label
    // for it: applyTexts finds the button by that name to give it its hint.
    const auto glyphButton = [this](QBoxLayout* row, const QString& glyph, const char* name) {
        auto* b = new QPushButton(glyph, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(28);
        row->addWidget(b);
        return b;
    };
    connect(glyphButton(idButtons, QStringLiteral("\u00d7"), "clearSymbolID"), &QPushButton::clicked, this,
        [this] {
            symbolID->clear();
            symbolID->setFocus();
        });
    connect(glyphButton(idButtons, QStringLiteral("\u21b6"), "lastID"), &QPushButton::clicked, this,
        [this] { designationButton([](TeditSymbolModel& d) { d.restore_last_designation(); }); });
    connect(glyphButton(idButtons, QStringLiteral("+"), "nastaLediga"), &QPushButton::clicked, this,
        &TeditSymbol::nastaLediga_click);
    connect(glyphButton(idButtons, QStringLiteral("\u00bb"), "sistaID"), &QPushButton::clicked, this,
        [this] { designationButton([](TeditSymbolModel& d) { d.sistaIDhamta(); }); });
    connect(glyphButton(idButtons, QStringLiteral("..."), "openDB"), &QPushButton::clicked, this, [this] {
        // The callback runs with the picked designation. A pick without an object ID sets the
        // installation and location, empties the ID and leaves the terminal number as it was.
        show_modeEditSymbol(0, true, [this](const SymbolIDPick& pick) {
            installation->setCurrentText(pick.installation);
            location->setCurrentText(pick.location);
            if (!pick.symbolIDSet) {
                symbolID->clear();
                return;
            }
            symbolID->setText(pick.symbolID);
            plintNummer->setText(pick.plintNummer);
        });
    });
    auto* terminalButtons = new QHBoxLayout;
    // The terminal buttons are kept in members because loadFromModel shows them for terminals and
    // hides them otherwise. The ID buttons above stay visible and need no member.
    nastaLedigaPlint = glyphButton(terminalButtons, QStringLiteral("+"), "nastaLedigaPlint");
    sistaPlintNummer = glyphButton(terminalButtons, QStringLiteral("\u00bb"), "sistaPlintNummer");
    connect(nastaLedigaPlint, &QPushButton::clicked, this,
        [this] { designationButton([](TeditSymbolModel& d) { d.nastaLedigaPlint(); }); });
    visaPlint = glyphButton(terminalButtons, QStringLiteral("\u2261"), "visaPlint");
    connect(visaPlint, &QPushButton::clicked, this, &TeditSymbol::visaPlint_click);
    connect(sistaPlintNummer, &QPushButton::clicked, this,
        [this] { designationButton([](TeditSymbolModel& d) { d.plintSistaNummerHamta(); }); });
    // A terminal number pasted as several lines becomes one line.
    connect(plintNummer, &QLineEdit::editingFinished, this,
        [this] { plintNummer->setText(text_crlf_to_marker(plintNummer->text())); });
    // This label, the next two and symBibLabel get no object name. applyTexts recognises them by
    // that and gives them their texts in the order they were created, so another unnamed label
    // made before them would shift the captions.
    upper->addWidget(new QLabel(this), 0, 0);
    upper->addLayout(designation_sign_row(this, A1, "A1", installation), 0, 1);
    upper->addWidget(new QLabel(this), 1, 0);
    upper->addLayout(designation_sign_row(this, A2, "A2", location), 1, 1);
    upper->addWidget(new QLabel(this), 2, 0);
    upper->addLayout(designation_sign_row(this, A3, "A3", symbolID), 2, 1);
    upper->addLayout(idButtons, 2, 2);
    plintText = new QLabel(this);
    upper->addWidget(plintText, 3, 0);
    upper->addWidget(plintNummer, 3, 1);
    upper->addLayout(terminalButtons, 3, 2);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    upper->addWidget(Label5, 4, 0);
    upper->addLayout(sides, 4, 1);
    upper->addWidget(visaSymbolID, 5, 1);
    upper->addWidget(visaKorsreferens, 6, 1);
    upper->addWidget(bbChild, 7, 1);
    symBibLabel = new QLabel(this);
    upper->addWidget(symBibLabel, 8, 0);
    upper->addWidget(symBibEdit, 8, 1);
    upper->addWidget(openSDB, 8, 2);
    layout->addLayout(upper);

    pageControl = new QTabWidget(this);
    connectionGrid = newGrid(this);
    grid1 = newGrid(this);
    symbolTextGrid = newGrid(this);
    kompLista = newGrid(this);
    editModule = newGrid(this);
    // Delete, Ctrl+C and Ctrl+V on this grid are handled in eventFilter.
    editModule->installEventFilter(this);
    gravyrSelekt = newGrid(this);
    DIP_grid = newGrid(this);
    auto* components = new QWidget(this);
    auto* componentLayout = new QVBoxLayout(components);
    componentLayout->addWidget(kompLista);
    kompLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* componentButtons = new QHBoxLayout;
    addK = new QPushButton(components);
    ersK = new QPushButton(components);
    delK = new QPushButton(components);
    connect(addK, &QPushButton::clicked, this, &TeditSymbol::addK_click);
    connect(ersK, &QPushButton::clicked, this, &TeditSymbol::ersK_click);
    connect(delK, &QPushButton::clicked, this, &TeditSymbol::delK_click);
    // Columns 1 and 2 are typed in place, so a double click replaces the component from column 3
    // on.
    connect(kompLista, &QTableWidget::cellDoubleClicked, this, [this](int, int col) {
        if (col > 2)
            ersK_click();
    });
    // The right button on the description, old-format text or order number offers the row's
    // texts to copy.
    kompLista->setContextMenuPolicy(Qt::CustomContextMenu);
    // Opens for a click in columns 4 to 6 of a row with a component, which is a row whose hidden
    // ID in column 0 is above 0. The menu then lists the texts of columns 4 to 8, two more than
    // the columns that open it.
    connect(kompLista, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QTableWidgetItem* clicked = kompLista->itemAt(at);
        if (!clicked || clicked->column() < 4 || clicked->column() > 6)
            return;
        const int row = clicked->row();
        const QTableWidgetItem* bib = kompLista->item(row, 0);
        if (!bib || bib->text().toInt() <= 0)
            return;
        QMenu kompPopup(this);
        for (int c = 4; c <= 8; ++c) {
            const QTableWidgetItem* cell = kompLista->item(row, c);
            const QString value = cell ? cell->text() : QString();
            // The text itself is the menu entry. An empty one stays in the menu but disabled, so
            // the entries keep their places, and the action holds its own copy of the text rather
            // than a pointer to the cell.
            QAction* copy = kompPopup.addAction(value);
            copy->setEnabled(!value.isEmpty());
            connect(copy, &QAction::triggered, this, [value] { QApplication::clipboard()->setText(value); });
        }
        kompPopup.exec(kompLista->viewport()->mapToGlobal(at));
    });
    componentButtons->addWidget(addK);
    componentButtons->addStretch();
    componentButtons->addWidget(ersK);
    componentButtons->addStretch();
    componentButtons->addWidget(delK);
    componentLayout->addLayout(componentButtons);
    auto* engravings = new QWidget(this);
    auto* engravingLayout = new QVBoxLayout(engravings);
    gravyrSelekt->setSelectionBehavior(QAbstractItemView::SelectRows);
    gravyrSelekt->setSelectionMode(QAbstractItemView::SingleSelection);
    gravyrSelekt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    engravingLayout->addWidget(gravyrSelekt, 1);
    auto* engravingButtons = new QHBoxLayout;
    pb_add_gravyr = new QPushButton(engravings);
    pb_change_gravyr = new QPushButton(engravings);
    pb_erase_gravyr = new QPushButton(engravings);
    pb_preview_gravyr = new QPushButton(engravings);
    for (QPushButton* b : { pb_add_gravyr, pb_change_gravyr, pb_erase_gravyr, pb_preview_gravyr })
        engravingButtons->addWidget(b);
    engravingLayout->addLayout(engravingButtons);
    connect(pb_add_gravyr, &QPushButton::clicked, this, &TeditSymbol::pb_add_gravyr_click);
    connect(pb_change_gravyr, &QPushButton::clicked, this, &TeditSymbol::pb_change_gravyr_click);
    connect(pb_erase_gravyr, &QPushButton::clicked, this, &TeditSymbol::pb_erase_gravyr_click);
    connect(pb_preview_gravyr, &QPushButton::clicked, this, &TeditSymbol::pb_preview_gravyr_click);
    // Table row 0 is engraving row 1 of the model, whose row 0 is the heading.
    connect(gravyrSelekt, &QTableWidget::cellClicked, this,
        [this](int row, int) { gravyrSelekt_select(row + 1); });
    // The arrow keys choose another engraving as a click does.
    gravyrSelekt->installEventFilter(this);
    connect(
        gravyrSelekt, &QTableWidget::cellDoubleClicked, this, [this](int, int) { pb_change_gravyr_click(); });
    auto* engravingFields = new QFormLayout;
    gAntal = new QSpinBox(engravings);
    // The range starts at 1, so a count of 0 cannot be entered; showEngravings raises a smaller
    // stored value to match.
    gAntal->setRange(1, 1000000);
    gNote = new QLineEdit(engravings);
    gNote->installEventFilter(this);
    // A pasted multi-line note becomes one line with line-break markers.
    connect(gNote, &QLineEdit::editingFinished, this,
        [this] { gNote->setText(text_crlf_to_marker(gNote->text())); });
    gAntalLabel = new QLabel(engravings);
    gAntalLabel->setObjectName(QStringLiteral("g0"));
    gNoteLabel = new QLabel(engravings);
    gNoteLabel->setObjectName(QStringLiteral("g1"));
    engravingFields->addRow(gAntalLabel, gAntal);
    translationMarks[1] = new_translation_mark(engravings, "sh_t2");
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(gNote, 1);
    noteRow->addWidget(translationMarks[1]);
    engravingFields->addRow(gNoteLabel, noteRow);
    engravingLayout->addLayout(engravingFields);
    translationMarks[2] = new_translation_mark(engravings, "sh_t3");
    auto* linesMark = new QHBoxLayout;
    linesMark->addStretch();
    linesMark->addWidget(translationMarks[2]);
    engravingLayout->addLayout(linesMark);
    gravyrRader = newGrid(engravings);
    // Runs for typed lines; showEngravings blocks the signal while it fills the table. Column 0
    // holds the label of the line and is ignored.
    connect(gravyrRader, &QTableWidget::cellChanged, this, [this](int row, int col) {
        QTableWidgetItem* item = gravyrRader->item(row, col);
        if (col != 1 || !item)
            return;
        const QString one = text_crlf_to_marker(item->text());
        // setText fires cellChanged again. That inner call finds the text already in one line,
        // does not set it again and so ends the recursion.
        if (one != item->text())
            item->setText(one);
        // An open preview shows the engraving with the edited line.
        TeditSymbolModel& d = editSymbol();
        if (d.nu_gravyr_row >= 1 && d.gravyrSelekt.cell(d.nu_gravyr_row, 0).toInt() > 0
            && previewFormIfCreated() && previewFormIfCreated()->isVisible()) {
            // The preview takes its lines from the model, so the edited table has to be copied
            // there before it is redrawn. Without focus the keyboard stays in this dialog.
            engravingToModel(d);
            showEngravingPreview(d, false);
        }
    });
    engravingLayout->addWidget(gravyrRader, 1);
    // Black-box text placement: automatic, in one of 21 designation layouts with a spacing, or
    // by hand, each designation text with its own justification, rotation and position. The
    // sizes hold for both.
    auto* placement = new QWidget(this);
    auto* placementColumn = new QVBoxLayout(placement);
    rb_auto = new QRadioButton(placement);
    rb_auto->setObjectName(QStringLiteral("rb_auto"));
    rb_man = new QRadioButton(placement);
    rb_man->setObjectName(QStringLiteral("rb_man"));
    auto* placementKind = new QHBoxLayout;
    placementKind->addWidget(rb_auto);
    placementKind->addWidget(rb_man);
    placementKind->addStretch();
    placementColumn->addLayout(placementKind);
    gb1 = new QGroupBox(placement);
    gb1->setObjectName(QStringLiteral("gb1"));
    auto* layouts = new QGridLayout(gb1);
    designationLayouts = new QButtonGroup(this);
    // The button's ID in the group is the layout number itself, counted from 1, so checkedId can
    // be stored as designationMode and button(mode) finds it again without conversion.
    for (int n = 1; n <= int(rb_inst.size()); ++n) {
        auto* button = new QRadioButton(QString::number(n), gb1);
        button->setObjectName(QStringLiteral("rb_inst_%1").arg(n));
        designationLayouts->addButton(button, n);
        // Rows of seven: layout 8 stands first in the second row (row 1, column 0), and layout 21
        // last in the third (row 2, column 6).
        layouts->addWidget(button, (n - 1) / 7, (n - 1) % 7);
        rb_inst[size_t(n - 1)] = button;
    }
    rb_inst[0]->setChecked(true);
    placementColumn->addWidget(gb1);
    gb3 = new QGroupBox(placement);
    gb3->setObjectName(QStringLiteral("gb3"));
    auto* textFields = new QGridLayout(gb3);
    const char* const prefixes[] = { "inst", "loc", "sID", "refText" };
    for (int c = 0; c < 4; ++c) {
        placementHeadings[size_t(c)] = new QLabel(gb3);
        placementHeadings[size_t(c)]->setObjectName(QStringLiteral("lb%1").arg(c + 2));
        textFields->addWidget(placementHeadings[size_t(c)], 0, c + 2);
    }
    k4 = new QLabel(gb3);
    k4->setObjectName(QStringLiteral("k4"));
    textFields->addWidget(k4, 0, 1);
    // Makes a number field with a name, its decimals and a wide common range. The caller can
    // narrow the range afterwards, as is done for auto_mellan.
    const auto lengthEdit = [](QWidget* parent, const QString& name, int decimals) {
        auto* edit = new NumberEdit(parent);
        edit->setObjectName(name);
        edit->setDecimals(decimals);
        edit->setRange(-214748, 214748);
        return edit;
    };
    // One pass makes one line of the table for the installation, location, object ID and reference
    // text. Line t stands in grid row t + 1, under the headings in row 0.
    for (int t = 0; t < 4; ++t) {
        const QString prefix = QString::fromLatin1(prefixes[t]);
        PlacementFields& f = placementFields[size_t(t)];
        f.label = new QLabel(gb3);
        f.label->setObjectName(QStringLiteral("k%1").arg(t));
        f.size = lengthEdit(gb3, QStringLiteral("edit_%1_size").arg(prefix), 4);
        f.just = new QComboBox(gb3);
        f.just->setObjectName(prefix + QStringLiteral("_just_man"));
        // Wide enough for the longest of the nine names.
        f.just->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        f.rotation = lengthEdit(gb3, prefix + QStringLiteral("_man_rot"), 0);
        f.x = lengthEdit(gb3, prefix + QStringLiteral("_man_x"), 4);
        f.y = lengthEdit(gb3, prefix + QStringLiteral("_man_y"), 4);
        // A rotation snaps to a right angle as soon as it is typed.
        connect(f.rotation, &NumberEdit::editingFinished, this, [rotation = f.rotation] {
            // The value is written back when it differs from the snapped one. The lambda holds the
            // field's pointer itself, because f is a reference that belongs to one pass of the
            // loop.
            const int snapped = TeditSymbolModel::snapRotation(rotation->value());
            if (rotation->value() != snapped)
                rotation->setValue(snapped);
        });
        // The order has to match the headings: the label in column 0, the size under k4 in column
        // 1, and the four manual fields under lb2 to lb5 in columns 2 to 5.
        QWidget* const row[] = { f.label, f.size, f.just, f.rotation, f.x, f.y };
        for (int c = 0; c < 6; ++c)
            textFields->addWidget(row[c], t + 1, c);
    }
    lb1 = new QLabel(gb3);
    lb1->setObjectName(QStringLiteral("lb1"));
    auto_mellan = lengthEdit(gb3, QStringLiteral("auto_mellan"), 4);
    auto_mellan->setRange(-100000, 100000);
    textFields->addWidget(lb1, 5, 0);
    textFields->addWidget(auto_mellan, 5, 1);
    placementColumn->addWidget(gb3);
    placementLayout = new QFormLayout;
    lt_combo = new QComboBox(placement);
    lt_combo->setObjectName(QStringLiteral("lt_combo"));
    lineTypeLabel = new QLabel(placement);
    lineTypeLabel->setObjectName(QStringLiteral("k5"));
    placementLayout->addRow(lineTypeLabel, lt_combo);
    placementColumn->addLayout(placementLayout);
    placementColumn->addStretch();
    // toggled fires when the button is switched on and when it is switched off, so this one
    // connection covers both directions.
    connect(rb_man, &QRadioButton::toggled, this, &TeditSymbol::show_manual_placement);
    // A grid whose last column holds translated texts, under its mark.
    const auto markedGrid = [this](QTableWidget* grid, QLabel* mark) {
        // Adding the grid and the mark to the layout of the new tab makes the tab their parent,
        // although they were created on the dialog.
        auto* tab = new QWidget(this);
        auto* column = new QVBoxLayout(tab);
        column->setContentsMargins(0, 0, 0, 0);
        auto* marks = new QHBoxLayout;
        marks->addStretch();
        marks->addWidget(mark);
        column->addLayout(marks);
        column->addWidget(grid, 1);
        return tab;
    };
    translationMarks[0] = new_translation_mark(this, "sh_t1");
    QWidget* texts = markedGrid(symbolTextGrid, translationMarks[0]);
    // The IO texts of column 7 are kept per translation language: the mark stands over that
    // column wherever resizing and scrolling take it.
    auto* io = new QWidget(this);
    auto* ioColumn = new QVBoxLayout(io);
    ioColumn->setContentsMargins(0, 0, 0, 0);
    auto* ioMarkStrip = new QWidget(io);
    translationMarks[3] = new_translation_mark(ioMarkStrip, "sh_t4");
    ioMarkStrip->setFixedHeight(translationMarks[3]->sizeHint().height());
    ioColumn->addWidget(ioMarkStrip);
    ioColumn->addWidget(editModule, 1);
    // The mark stands in a strip of its own above the grid, not in a layout, so that it can be
    // moved freely along the column's position.
    keep_translation_mark_over_column(translationMarks[3], editModule, kIoTranslatedColumn);
    // The position in this array is the tab's number everywhere else: in the tab texts of
    // applyTexts, in the model's tabVisible and in activeTab. A change of order has to be made in
    // all of them.
    QWidget* tabs[kEditSymbolTabs]
        = { connectionGrid, grid1, texts, components, io, engravings, placement, DIP_grid };
    for (QWidget* tab : tabs)
        pageControl->addTab(tab, QString());
    layout->addWidget(pageControl, 1);
    layout->addLayout(buttonRow());
    // DIP switches change by double click: on becomes off, anything else on.
    connect(DIP_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        QTableWidgetItem* item = DIP_grid->item(row, col);
        if (col != 1 || !item)
            return;
        const TeditSymbolModel& d = editSymbol();
        // Whatever is not the text for on becomes on, which includes an empty cell: empty gives
        // on, on gives off, off gives on.
        item->setText(item->text() == d.text_DIP_on ? d.text_DIP_off : d.text_DIP_on);
    });
    DIP_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The right button on a setting offers on and off.
    DIP_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DIP_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTableWidgetItem* item = DIP_grid->itemAt(at);
        if (!item || item->column() != 1)
            return;
        DIP_grid->selectRow(item->row());
        const TeditSymbolModel& d = editSymbol();
        QMenu DIP_popup(this);
        QAction* set_on = DIP_popup.addAction(d.text_DIP_on);
        QAction* set_off = DIP_popup.addAction(d.text_DIP_off);
        // exec returns null when the menu is dismissed. That matches neither action and leaves the
        // setting as it is.
        const QAction* chosen = DIP_popup.exec(DIP_grid->viewport()->mapToGlobal(at));
        if (chosen == set_on)
            item->setText(d.text_DIP_on);
        else if (chosen == set_off)
            item->setText(d.text_DIP_off);
    });
    // A double click edits a cell, ties a row of an IO list (kind 149) to an IO terminal, or,
    // with the computer setting, edits a symbol text or description on several lines.
    editModule->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    // The edit triggers above leave out the double click, so the last branch has to open the cell
    // editor itself. Column 3 of an IO list is tested first and needs no item; the two other
    // branches work on an existing one.
    connect(editModule, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        QTableWidgetItem* item = editModule->item(row, col);
        if (col == 3 && editSymbol().edit_symbolTyp == 149) {
            pickIoTerminal(row + 1);
        } else if ((col == 6 || col == 7) && programSettings().computerSetting.useIOtextForm && item) {
            TformText& form = formText();
            form.innantext = item->text();
            if (form.edit() == 1)
                item->setText(form.restext);
        } else if (item) {
            editModule->editItem(item);
        }
    });
    // Each grid comes with a test for the columns in which Ctrl+Enter types the line-break marker;
    // kompLista takes it in none. gravyrSelekt and DIP_grid are not listed because their edit
    // triggers are off and no cell editor opens in them.
    const std::pair<QTableWidget*, std::function<bool(int)>> cellKeys[]
        = { { connectionGrid, [](int c) { return c == 3; } }, { grid1, [](int c) { return c > 2; } },
              { symbolTextGrid, [](int c) { return c == 2; } }, { kompLista, [](int) { return false; } },
              { editModule, [](int c) { return c == 6 || c == 7; } },
              { gravyrRader, [](int c) { return c == 1; } } };
    // Enter in an engraving line only ends that line's edit: the plate's next line is typed next.
    for (const auto& [grid, takesMarker] : cellKeys)
        grid->setItemDelegate(new CellKeysDelegate(this, takesMarker, [this, grid = grid](bool ok) {
            // A false value means Esc. The cell's text has been committed by then, and
            // cancelRequested takes the same way as a cancel from outside the grid.
            if (!ok)
                cancelRequested();
            else if (grid != gravyrRader)
                okClick();
        }));
    setMinimumSize(600, 580);
    resize(640, 600);
    // The widths and the size the user left, kept in the settings file.
    GridColumnWidths& widths = settingsFileState.windowLayout.columns;
    keep_column_widths(connectionGrid, 2, widths.connectionGrid, kDefaultGridColumnWidths.connectionGrid);
    keep_column_widths(grid1, 1, widths.grid1, kDefaultGridColumnWidths.grid1);
    keep_column_widths(symbolTextGrid, 1, widths.symbolTextGrid, kDefaultGridColumnWidths.symbolTextGrid);
    keep_column_widths(kompLista, 1, widths.kompLista, kDefaultGridColumnWidths.kompLista);
    keep_column_widths(editModule, 3, widths.editModule, kDefaultGridColumnWidths.editModule);
    keep_column_widths(gravyrSelekt, 1, widths.gravyrSelekt, kDefaultGridColumnWidths.gravyrSelekt);
    keep_column_widths(gravyrRader, 0, widths.symbolGravyrRader, kDefaultGridColumnWidths.symbolGravyrRader);
    keep_column_widths(DIP_grid, 0, widths.DIP_grid, kDefaultGridColumnWidths.DIP_grid);
    keep_window_size(this, settingsFileState.windowLayout.editSymbolWidth,
        settingsFileState.windowLayout.editSymbolHeight);
    setButtonNames(QStringLiteral("ok"), QStringLiteral("AV"), QStringLiteral("hlp"));
    // Has to run before applyTexts. plintText gets its name here, and applyTexts tells the labels
    // with a fixed caption of their own from the others by whether they have a name.
    name_controls({ { installation, "installation" }, { location, "location" }, { symbolID, "symbolID" },
        { plintText, "plintText" }, { plintNummer, "plintNummer" }, { plintSides[0], "plint120" },
        { plintSides[1], "plint121" }, { plintSides[2], "plint122" }, { plintSides[3], "plint123" },
        { visaSymbolID, "visaSymbolID" }, { visaKorsreferens, "visaKorsreferens" }, { bbChild, "bbChild" },
        { symBibEdit, "symBibEdit" }, { openSDB, "openSDB" }, { pageControl, "pageControl" },
        { connectionGrid, "connectionGrid" }, { grid1, "grid1" }, { symbolTextGrid, "symbolTextGrid" },
        { kompLista, "kompLista" }, { addK, "addK" }, { ersK, "ersK" }, { delK, "delK" },
        { editModule, "editModule" }, { gravyrSelekt, "gravyrSelekt" }, { gravyrRader, "gravyrRader" },
        { pb_add_gravyr, "pb_add_gravyr" }, { pb_preview_gravyr, "pb_preview_gravyr" },
        { pb_change_gravyr, "pb_change_gravyr" }, { pb_erase_gravyr, "pb_erase_gravyr" },
        { gAntal, "gAntal" }, { gNote, "gNote" }, { DIP_grid, "DIP_grid" } });
    applyTexts();
    // On a change of language the widgets take their texts again, and after them the texts the
    // model keeps. The callback holds this dialog's pointer, which is why the destructor has to
    // take it out of the register.
    register_ui_language_form(QStringLiteral("TeditSymbol"), [this](const UiTexts&) {
        applyTexts();
        editSymbol().applyLanguageTexts();
    });
}

TeditSymbol::~TeditSymbol()
{
    // Removes the callback registered in the constructor; a language change after this point would
    // otherwise call into a destroyed dialog.
    unregister_ui_language_form(QStringLiteral("TeditSymbol"));
}

// Sets the texts that depend on the language and leaves the user's entries alone, so it can run at
// any time while the dialog is open, not just from the constructor.
void TeditSymbol::applyTexts()
{
    applyButtonTexts();
    // In the order of the tabs array in the constructor; the text at index 4, for example, names
    // the IO tab.
    const int tabTexts[kEditSymbolTabs] = { 1382, 1383, 1384, 1385, 1386, 1387, 1394, 1438 };
    for (int t = 0; t < kEditSymbolTabs; ++t)
        pageControl->setTabText(t, text(tabTexts[t]));
    visaSymbolID->setText(text(1446));
    visaKorsreferens->setText(text(1447));
    bbChild->setText(text(1449));
    rb_auto->setText(text(1395));
    addK->setText(text(1432));
    ersK->setText(text(1444));
    delK->setText(text(1433));
    pb_add_gravyr->setText(text(1388));
    pb_change_gravyr->setText(text(1390));
    pb_erase_gravyr->setText(text(1391));
    pb_preview_gravyr->setText(text(1389));
    gb1->setTitle(text(1437));
    const int rowTexts[] = { 1104, 1105, 1107, 1397 };
    for (int t = 0; t < 4; ++t) {
        placementFields[size_t(t)].label->setText(text(rowTexts[t]));
        // The four headings have consecutive texts: 1398 for t = 0 up to 1401 for t = 3.
        placementHeadings[size_t(t)]->setText(text(1398 + t));
        // The nine justifications, item k standing for code k + 1: the column names with the
        // bottom row, then the middle, then the top.
        QComboBox* just = placementFields[size_t(t)].just;
        // Clearing the list loses the choice, so its index is kept and set again after the new
        // names are in. The order of the items is the same in every language, which makes the
        // index enough.
        const int shown = just->currentIndex();
        just->clear();
        // The item number is three times the vertical step plus the horizontal step. Item 4, for
        // example, joins texts 21 and 24.
        for (int vertical : { 23, 24, 25 })
            for (int horizontal : { 20, 21, 22 })
                just->addItem(text(horizontal) + QStringLiteral(" : ") + text(vertical));
        // On the first call the list was empty and the index is -1. Item 2 is taken then, the last
        // of the first three entries.
        just->setCurrentIndex(shown < 0 ? 2 : shown);
    }
    lb1->setText(text(1402));
    k4->setText(text(5280));
    lineTypeLabel->setText(text(4456));
    Label5->setText(text(1381));
    rb_man->setText(text(1396));
    gAntalLabel->setText(text(1392));
    gNoteLabel->setText(text(1393));
    // A terminal's connectable sides in the order of their connection kinds 120 to 123.
    for (int k = 0; k < 4; ++k)
        plintSides[size_t(k)]->setText(text(kTerminalSideTexts[k]));
    // The glyph buttons say what they fill in; the ID buttons build on the ID typed so far.
    const std::pair<const char*, int> hints[] = { { "clearSymbolID", 1921 }, { "lastID", 1255 },
        { "nastaLediga", 13300 }, { "sistaID", 13301 }, { "openDB", 13302 }, { "nastaLedigaPlint", 13303 },
        { "sistaPlintNummer", 13304 }, { "visaPlint", 13305 } };
    // Looks the buttons up by the names glyphButton gave them; a name that finds no button is
    // passed over.
    for (const auto& [name, nr] : hints)
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setToolTip(text(nr));
    openSDB->setToolTip(text(1259));
    plintText->setText(text(1380));
    // The unnamed labels in the order they were made.
    QList<QLabel*> labels = findChildren<QLabel*>();
    // What stays are the labels without a name, in the order of the dialog's children: the three
    // designation rows and then symBibLabel.
    labels.removeIf([](const QLabel* label) { return !label->objectName().isEmpty(); });
    const int labelTexts[] = { 1104, 1105, 1107, 200 };
    // Stops at the shorter of the two lists, so a further unnamed label would stay without a
    // caption rather than read past the texts.
    for (int k = 0; k < labels.size() && k < int(std::size(labelTexts)); ++k)
        labels[k]->setText(text(labelTexts[k]));
}

// Copies the whole model into the widgets and decides what is visible; storeToModel is its
// counterpart. Entries in the widgets are overwritten, so the methods that call it again while the
// dialog is open run storeToModel first.
void TeditSymbol::loadFromModel(const TeditSymbolModel& d)
{
    setWindowTitle(d.caption);
    for (QLabel* mark : translationMarks)
        show_translation_mark(mark, TranslatedIn::Project);
    show_designation_sign(A1, DesignationSign::Installation);
    show_designation_sign(A2, DesignationSign::Location);
    show_designation_sign(A3, DesignationSign::ObjectID);
    installation->setCurrentText(d.installation);
    location->setCurrentText(d.location);
    symbolID->setText(d.symbolID);
    plintNummer->setText(d.plintNummer);
    // The terminal number, its caption, its buttons and the four sides belong together: the
    // model's one flag shows or hides them as a group.
    plintNummer->setVisible(d.showTerminalControls);
    plintText->setVisible(d.showTerminalControls);
    Label5->setVisible(d.showTerminalControls);
    nastaLedigaPlint->setVisible(d.showTerminalControls);
    sistaPlintNummer->setVisible(d.showTerminalControls);
    visaPlint->setVisible(d.showTerminalControls);
    for (int k = 0; k < 4; ++k) {
        plintSides[size_t(k)]->setChecked(d.plintSides[size_t(k)]);
        plintSides[size_t(k)]->setVisible(d.showTerminalControls);
    }
    visaSymbolID->setChecked(d.visaSymbolID);
    visaSymbolID->setVisible(d.showVisaSymbolID);
    visaKorsreferens->setChecked(d.visaKorsreferens);
    visaKorsreferens->setVisible(d.showVisaKorsreferens);
    bbChild->setChecked(d.bbChild);
    bbChild->setVisible(d.showBbChild);
    symBibEdit->setText(d.symBibEdit);
    symBibEdit->setVisible(d.showSymBibEdit);
    symBibLabel->setVisible(d.showSymBibEdit);
    openSDB->setVisible(d.showSymBibEdit);
    gridToTable(d.connectionGrid, connectionGrid, { 0, 1 }, 3);
    gridToTable(d.grid1, grid1, { 0 }, 3);
    gridToTable(d.symbolTextGrid, symbolTextGrid, { 0 }, 2);
    // Goes through showComponents rather than gridToTable alone, because the columns after the
    // counts have to be locked after the fill.
    showComponents(d);
    gridToTable(d.editModule, editModule, { 0, 1, 2 }, 4);
    showEngravings(d);
    gridToTable(d.DIP_grid, DIP_grid, {});
    rb_auto->setChecked(!d.manualPlacement);
    rb_man->setChecked(d.manualPlacement);
    // The group's button IDs are the layout numbers. A stored number without a button falls back
    // to layout 1, so one layout is chosen in every case.
    if (QAbstractButton* button = designationLayouts->button(d.designationMode))
        button->setChecked(true);
    else
        rb_inst[0]->setChecked(true);
    show_edit_decimals(auto_mellan);
    auto_mellan->setValue(d.autoSpacing);
    lt_combo->clear();
    for (const QString& entry : d.lineTypeEntries)
        lt_combo->addItem(entry);
    lt_combo->setCurrentIndex(d.lineTypeIndex);
    for (int t = 0; t < 4; ++t) {
        const BlackBoxTextPlacement& p = d.placement[size_t(t)];
        const PlacementFields& f = placementFields[size_t(t)];
        // The decimals shown are set before the values go in, for lengths alone; the rotation
        // keeps its whole degrees.
        for (NumberEdit* length : { f.size, f.x, f.y })
            show_edit_decimals(length);
        f.size->setValue(p.size);
        // A code outside the nine shows item 2, the one the list takes when it had none.
        f.just->setCurrentIndex(p.justIndex >= 0 && p.justIndex < f.just->count() ? p.justIndex : 2);
        f.rotation->setValue(p.rotation);
        f.x->setValue(p.x);
        f.y->setValue(p.y);
    }
    // Called directly as well, because toggled stays silent when rb_man already had the loaded
    // state, as on loading two manually placed symbols in a row.
    show_manual_placement(d.manualPlacement);
    for (int t = 0; t < kEditSymbolTabs; ++t)
        set_tab_visible(*pageControl, t, d.tabVisible[size_t(t)]);
    // Comes after the tabs are shown and hidden, since hiding the current tab makes the tab widget
    // move to another one.
    pageControl->setCurrentIndex(d.activeTab);
}

// Copies the widgets into the model, including parts on hidden tabs. The dialog itself is not
// changed, so it can be called before a step that may still fail or be cancelled.
void TeditSymbol::storeToModel(TeditSymbolModel& d) const
{
    d.installation = installation->currentText();
    d.location = location->currentText();
    d.symbolID = symbolID->text();
    d.plintNummer = plintNummer->text();
    for (int k = 0; k < 4; ++k)
        d.plintSides[size_t(k)] = plintSides[size_t(k)]->isChecked();
    d.visaSymbolID = visaSymbolID->isChecked();
    d.visaKorsreferens = visaKorsreferens->isChecked();
    d.bbChild = bbChild->isChecked();
    tableToGrid(connectionGrid, d.connectionGrid);
    tableToGrid(grid1, d.grid1);
    tableToGrid(symbolTextGrid, d.symbolTextGrid);
    tableToGrid(kompLista, d.kompLista);
    // The engraving lines go through engravingToModel, which sizes the model's grid to the table
    // before it is filled.
    engravingToModel(d);
    tableToGrid(editModule, d.editModule);
    tableToGrid(DIP_grid, d.DIP_grid);
    d.manualPlacement = rb_man->isChecked();
    // checkedId is -1 when no layout is chosen; the model then gets layout 1, the same fallback as
    // in loadFromModel.
    d.designationMode = std::max(designationLayouts->checkedId(), 1);
    d.autoSpacing = auto_mellan->value();
    // An empty list has the index -1, which is stored as 0.
    d.lineTypeIndex = std::max(lt_combo->currentIndex(), 0);
    for (int t = 0; t < 4; ++t) {
        BlackBoxTextPlacement& p = d.placement[size_t(t)];
        const PlacementFields& f = placementFields[size_t(t)];
        p.size = f.size->value();
        p.justIndex = std::max(f.just->currentIndex(), 0);
        // Snapped here too, so that the model gets a right angle even when the field's own handler
        // has not run yet.
        p.rotation = TeditSymbolModel::snapRotation(f.rotation->value());
        p.x = f.x->value();
        p.y = f.y->value();
    }
    // Keeps the tab in the model, so that a reload after a picker returns to the tab the user was
    // on.
    d.activeTab = pageControl->currentIndex();
}

void TeditSymbol::okClick()
{
    TeditSymbolModel& d = editSymbol();
    storeToModel(d);
    // A failed store leaves the dialog open with the user's entries.
    if (tryckOK(d))
        done(1);
}

// Ends with 2 without copying the widgets to the model. The preset component and the undo number
// are cleared, so neither carries over to the next use of the model.
void TeditSymbol::cancelClick()
{
    editSymbol().add_komponent_bibID = 0;
    editSymbol().symbolUndoID = 0;
    editSymbol().modalResult = 2;
    done(2);
}

// Switches between the spacing and layout choice of automatic placement and the four manual
// columns. The labels and sizes of the rows are not touched, since sizes count in both modes.
void TeditSymbol::show_manual_placement(bool manual)
{
    gb1->setVisible(!manual);
    lb1->setVisible(!manual);
    auto_mellan->setVisible(!manual);
    for (QLabel* heading : placementHeadings)
        heading->setVisible(manual);
    for (const PlacementFields& f : placementFields)
        for (QWidget* w : std::initializer_list<QWidget*> { f.just, f.rotation, f.x, f.y })
            w->setVisible(manual);
}

// Fills the component table and then locks the columns from 3 on. The lock works on the items the
// fill puts into the table, so it has to be repeated after each fill, which is why callers use
// this method and not gridToTable alone.
void TeditSymbol::showComponents(const TeditSymbolModel& d)
{
    gridToTable(d.kompLista, kompLista, { 0, 5, 9, 10 }, 1);
    // Only the count and the spare count are typed.
    for (int r = 0; r < kompLista->rowCount(); ++r)
        for (int c = 3; c < kompLista->columnCount(); ++c)
            if (QTableWidgetItem* item = kompLista->item(r, c))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void TeditSymbol::addK_click()
{
    TeditSymbolModel& d = editSymbol();
    // The typed counts go to the model first; showComponents rewrites the table from the model and
    // would otherwise undo them.
    tableToGrid(kompLista, d.kompLista);
    // The row count includes the heading row, so it exceeds the limit as soon as every place is
    // taken; the picker is not opened then.
    if (d.kompLista.rowCount() > kSymbolComponents)
        return;
    const qint32 picked = selectKomp_pick(0);
    if (picked > 0 && d.komp_add(picked))
        showComponents(d);
}

void TeditSymbol::ersK_click()
{
    TeditSymbolModel& d = editSymbol();
    tableToGrid(kompLista, d.kompLista);
    // Without a current row currentRow is -1 and row becomes 0, the heading row, which the test
    // below rejects. An empty row is rejected by its ID of 0.
    const int row = kompLista->currentRow() + 1;
    const qint32 current = d.kompLista.cell(row, 0).toInt();
    if (row < 1 || current <= 0)
        return;
    // The picker starts on the present component. The table is redrawn when something was picked
    // and the model accepted it.
    const qint32 picked = selectKomp_pick(current);
    if (picked > 0 && d.komp_replace(row, picked))
        showComponents(d);
}

void TeditSymbol::delK_click()
{
    TeditSymbolModel& d = editSymbol();
    tableToGrid(kompLista, d.kompLista);
    const int row = kompLista->currentRow() + 1;
    // Neither the heading row nor an empty row can be removed, and no question is asked for them.
    if (row < 1 || d.kompLista.cell(row, 0).toInt() <= 0)
        return;
    TeMessage& ask = eMessage();
    ask.questionNr = kQuestionRemoveComponent;
    // The component by its order number, or by its description when it has none.
    const QString order = d.kompLista.cell(row, 6).trimmed();
    ask.str1 = order.isEmpty() ? d.kompLista.cell(row, 4) : order;
    ask.visashowmodal();
    // Only the answer 1 removes the component; any other way out of the question leaves the list
    // as it is.
    if (ask.svar != 1)
        return;
    d.komp_delete(row);
    showComponents(d);
}

// Copies the count, the note and the text lines of the engraving on show. It runs before each step
// that changes the choice or redraws the lines, because showEngravings fills the fields from the
// model.
void TeditSymbol::engravingToModel(TeditSymbolModel& d) const
{
    d.gAntal = gAntal->value();
    d.gNote = gNote->text();
    // One row more than the table has, for the heading: three lines give 4 rows. An empty table
    // still gives 2, the heading and one blank row.
    d.gravyrRader.setRowCount(std::max(gravyrRader->rowCount() + 1, 2));
    tableToGrid(gravyrRader, d.gravyrRader);
}

void TeditSymbol::showEngravings(const TeditSymbolModel& d)
{
    // Without the block, cellChanged would run in the middle of the fill and copy a half-filled
    // table back into the model.
    const QSignalBlocker blockRows(gravyrRader);
    gridToTable(d.gravyrSelekt, gravyrSelekt, { 0 }, d.gravyrSelekt.colCount());
    gridToTable(d.gravyrRader, gravyrRader, {}, 1);
    // The row of an engraving without text lines cannot be typed in.
    const QString noLines = text(1109);
    // Recognises the row by its label, which is text 1109 in the present language, and takes away
    // editing and selecting for its text cell.
    for (int r = 0; r < gravyrRader->rowCount(); ++r)
        if (QTableWidgetItem* label = gravyrRader->item(r, 0); label && label->text() == noLines)
            if (QTableWidgetItem* item = gravyrRader->item(r, 1))
                item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
    // Raises an unset count to 1, the lowest value the field accepts.
    gAntal->setValue(std::max(d.gAntal, 1));
    gNote->setText(d.gNote);
    if (d.nu_gravyr_row >= 1)
        gravyrSelekt->selectRow(d.nu_gravyr_row - 1);
    // A row counts as an engraving when its ID in column 0 is above 0. The three buttons depend on
    // it, while adding is left enabled and checks the limit itself.
    const bool selected = d.nu_gravyr_row >= 1 && d.gravyrSelekt.cell(d.nu_gravyr_row, 0).toInt() > 0;
    pb_change_gravyr->setEnabled(selected);
    pb_erase_gravyr->setEnabled(selected);
    pb_preview_gravyr->setEnabled(selected);
    // An open preview follows the selected engraving.
    if (selected && previewFormIfCreated() && previewFormIfCreated()->isVisible())
        showEngravingPreview(d, false);
}

// Hands the selected engraving and its lines to the preview window and draws it. The old selectors
// are cleared first, the ID and the lines are set next, and gravyrUppdatera comes last so that it
// works with the new values.
void TeditSymbol::showEngravingPreview(const TeditSymbolModel& d, bool focus)
{
    TPreview& preview = previewForm();
    preview.clearSelectors();
    preview.gravyrID = d.gravyrSelekt.cell(d.nu_gravyr_row, 0).toInt();
    // Line r of the model goes to textRader[r], starting at 1 because row 0 is the heading. The
    // loop stops at the shorter of the two, so surplus lines are not shown.
    for (int r = 1; r < d.gravyrRader.rowCount() && r < int(preview.textRader.size()); ++r)
        preview.textRader[size_t(r)] = d.gravyrRader.cell(r, 1);
    preview_show_for(this);
    // Raised and activated for the preview button; an update that follows an edit or a selection
    // leaves the focus where it is.
    if (focus) {
        preview.raise();
        preview.activateWindow();
    }
    preview.gravyrUppdatera();
}

// Stores the fields of the engraving being left before it goes to the new one. If that store fails
// the model keeps its row, and showEngravings moves the table's selection back to it. With no
// engraving chosen yet, row 0, there is nothing to lose and the new row is taken regardless.
void TeditSymbol::gravyrSelekt_select(int row)
{
    TeditSymbolModel& d = editSymbol();
    engravingToModel(d);
    if (d.store_current_gravyr() || d.nu_gravyr_row == 0)
        d.select_gravyr(row);
    showEngravings(d);
}

void TeditSymbol::pb_add_gravyr_click()
{
    TeditSymbolModel& d = editSymbol();
    engravingToModel(d);
    // Saves the count, note and lines on show, since the engraving added below brings its own into
    // the same fields.
    d.store_current_gravyr();
    // The row count includes the heading: four engravings give 5 rows, which is over the limit,
    // and the fifth is refused with an error before the library opens.
    if (d.gravyrSelekt.rowCount() > kSymbolEngravings) {
        errorMsg().visa(kErrorFifthEngraving);
        return;
    }
    const qint32 picked = searchSymbib_choose(kSortEngravings, 0, 0);
    if (picked > 0)
        d.gravyr_add(picked);
    // Runs after a cancelled pick too, so the fields show what the model holds after the store.
    showEngravings(d);
}

void TeditSymbol::pb_change_gravyr_click()
{
    TeditSymbolModel& d = editSymbol();
    engravingToModel(d);
    // The current table row plus 1 for the heading. An empty row has the ID 0 and does nothing;
    // otherwise the library search opens on the engraving in use.
    const int row = gravyrSelekt->currentRow() + 1;
    const qint32 current = d.gravyrSelekt.cell(row, 0).toInt();
    if (current <= 0)
        return;
    const qint32 picked = searchSymbib_choose(kSortEngravings, current, 0);
    if (picked > 0)
        d.gravyr_change(row, picked);
    showEngravings(d);
}

void TeditSymbol::pb_erase_gravyr_click()
{
    TeditSymbolModel& d = editSymbol();
    engravingToModel(d);
    const int row = gravyrSelekt->currentRow() + 1;
    // Tests the row before asking, so an empty row raises no question.
    if (d.gravyrSelekt.cell(row, 0).toInt() <= 0)
        return;
    TeMessage& ask = eMessage();
    ask.questionNr = kQuestionRemoveEngraving;
    ask.visashowmodal();
    if (ask.svar != 1)
        return;
    // The erased engraving may be the one on show, so the table, the fields and the buttons are
    // all rebuilt from the model afterwards.
    d.gravyr_erase(row);
    showEngravings(d);
}

void TeditSymbol::pb_preview_gravyr_click()
{
    TeditSymbolModel& d = editSymbol();
    engravingToModel(d);
    // The edited lines are already in the model here, so the preview shows them even before the
    // engraving is stored. This call gives the preview window the focus.
    if (d.nu_gravyr_row >= 1 && d.gravyrSelekt.cell(d.nu_gravyr_row, 0).toInt() > 0)
        showEngravingPreview(d, true);
}

// Runs one model command on the designation. The four fields go into the model, the command
// changes them there, and the result comes back into the widgets. The grids and check boxes take
// no part, so entries in them are neither stored nor lost.
void TeditSymbol::designationButton(const std::function<void(TeditSymbolModel&)>& apply)
{
    TeditSymbolModel& d = editSymbol();
    d.installation = installation->currentText();
    d.location = location->currentText();
    d.symbolID = symbolID->text();
    d.plintNummer = plintNummer->text();
    apply(d);
    installation->setCurrentText(d.installation);
    location->setCurrentText(d.location);
    symbolID->setText(d.symbolID);
    plintNummer->setText(d.plintNummer);
    symbolID->setFocus();
    // Puts the cursor after the last character without selecting anything, so that typing goes on
    // from the new ID instead of replacing it.
    symbolID->end(false);
}

// Lets the user tie IO row `row`, counted from 1, to a terminal. The whole dialog is stored first,
// because the loadFromModel at the end rewrites every field. Trimming comes before the lookups, so
// blanks around a designation do not keep it from being found.
void TeditSymbol::pickIoTerminal(int row)
{
    TeditSymbolModel& d = editSymbol();
    storeToModel(d);
    trim_edits(d);
    TselectIOplint& picker = selectIOplint();
    // An empty designation gives the reference 0 without a lookup; the same holds for the
    // location.
    picker.inst_Ref = d.installation.isEmpty() ? 0 : find_instSummary(d.installation);
    picker.loc_Ref = d.location.isEmpty() ? 0 : find_locSummary(d.location);
    picker.symbolID = d.symbolID;
    picker.IOplint = d.editModule.cell(row, 4);
    picker.helpContext = kHelpIoTerminalPicker;
    // Fills the picker from the fields set just above, so it has to come after them and before the
    // window is shown.
    picker.fill();
    // Without OK and a chosen row the dialog is not reloaded, so the widgets keep the text exactly
    // as typed.
    if (picker.showCentred() != 1 || picker.rowSelected <= 0)
        return;
    const IoTerminalChoice& c = picker.chosen;
    // The choice replaces the symbol's own designation as well as the row's cells, since the
    // terminal belongs to the picked installation, location and object ID.
    d.installation = c.installation;
    d.location = c.location;
    d.symbolID = c.symbolID;
    d.editModule.setCell(row, 4, c.IOplint);
    d.editModule.setCell(row, 5, c.IOplc);
    d.editModule.setCell(row, 6, c.IOsymbol);
    // The cell shows the description of the translation slot in use, while the texts of all slots
    // are kept beside it below, provided the row has a place there.
    d.editModule.setCell(row, 7, c.description[size_t(TeditSymbolModel::slotInUse())]);
    if (row >= 1 && size_t(row) < d.IO_beskrivning_texter.size())
        d.IO_beskrivning_texter[size_t(row)] = c.description;
    loadFromModel(d);
}

void TeditSymbol::visaPlint_click()
{
    TeditSymbolModel& d = editSymbol();
    // Trims the designation in the model and shows the trimmed text in the fields, so that the
    // lookups below and the window's title use the same text the user sees.
    designationButton([](TeditSymbolModel& m) { m.trim_designation_fields(); });
    TplintFormVisa& window = plintFormVisa();
    window.inst_Ref = d.installation.isEmpty() ? 0 : find_instSummary(d.installation);
    window.loc_Ref = d.location.isEmpty() ? 0 : find_locSummary(d.location);
    window.symbolID = d.symbolID;
    const projectSetting_Memory& p = doc().projectSetting;
    QString caption = text(1422) + QLatin1Char(' ');
    // An installation or location without a found reference is left out of the title together with
    // its sign; the object ID is added in every case.
    if (window.inst_Ref > 0)
        caption += p.sign_inst + d.installation;
    if (window.loc_Ref > 0)
        caption += p.sign_loc + d.location;
    window.setWindowTitle(caption + p.sign_sID + d.symbolID);
    // Comes last, once the references, the object ID and the title are in place.
    window.uppdatera();
}

void TeditSymbol::nastaLediga_click()
{
    designationButton([](TeditSymbolModel& d) { d.nastaLediga(); });
}

void TeditSymbol::openSDB_click()
{
    TeditSymbolModel& d = editSymbol();
    TsearchSymbib& search = searchSymbib();
    // The search window is shared with other uses, so the flag is set for this pick alone and
    // reset right after it, before the result is looked at.
    search.visaOK = true;
    const bool picked = search.pick(kSortSymbols, d.symbol_bibID) == 1;
    search.visaOK = false;
    if (!picked)
        return;
    // The grids that the new symbol rebuilds are taken from the screen first, so that what the
    // user typed in the component and engraving tabs stays.
    storeToModel(d);
    // The widgets are reloaded when the model reports 1 for the change; with any other result they
    // are left as they are.
    if (d.change_library_symbol(search.bibID) == 1)
        loadFromModel(d);
}

// Handles keys for the engraving list, the engraving note and the IO grid, the three widgets that
// had this filter installed. Returning true keeps the key from the widget; what is not handled
// goes on to FormBase.
bool TeditSymbol::eventFilter(QObject* watched, QEvent* event)
{
    // Up or Down released in the engraving list shows the engraving the row moved to.
    if (watched == gravyrSelekt && event->type() == QEvent::KeyRelease) {
        // The release is used and not the press, because the table has moved its current row by
        // then. The arrow key itself still goes through to the base class.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && gravyrSelekt->currentRow() >= 0)
            gravyrSelekt_select(gravyrSelekt->currentRow() + 1);
    }
    // Ctrl+Enter in the engraving note types the line-break marker.
    if (watched == gNote && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            gNote->insert(QString(kLineBreakMarker));
            return true;
        }
    }
    // Ctrl+C and Ctrl+V on the IO grid copy and paste tab-separated text; while a cell editor
    // is open the keys go to the editor, not to the grid.
    if (watched == editModule && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Delete empties every editable cell of the selection.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            // Read-only cells in the selection are skipped, so a selection that spans the whole
            // row empties just the cells the user could type in.
            for (QTableWidgetItem* item : editModule->selectedItems())
                if (item->flags() & Qt::ItemIsEditable)
                    item->setText(QString());
            return true;
        }
        const bool ctrl = key->modifiers() == Qt::ControlModifier;
        if (ctrl && (key->key() == Qt::Key_C || key->key() == Qt::Key_V)) {
            TeditSymbolModel& d = editSymbol();
            // The copy reads the model and the paste writes into it, so the cells typed so far
            // have to be there first.
            tableToGrid(editModule, d.editModule);
            const QList<QTableWidgetSelectionRange> ranges = editModule->selectedRanges();
            // Works on the first selected range, or on the current cell when nothing is selected;
            // further ranges are ignored.
            const int top = ranges.isEmpty() ? editModule->currentRow() : ranges.first().topRow();
            const int left = ranges.isEmpty() ? editModule->currentColumn() : ranges.first().leftColumn();
            if (key->key() == Qt::Key_C) {
                const int bottom = ranges.isEmpty() ? top : ranges.first().bottomRow();
                const int right = ranges.isEmpty() ? left : ranges.first().rightColumn();
                // Rows move by 1 for the heading and columns do not: table rows 0 to 2 with
                // columns 4 to 6 are copied as model rows 1 to 3, columns 4 to 6.
                QApplication::clipboard()->setText(
                    ioGridCopyText(d.editModule, top + 1, left, bottom + 1, right));
            } else {
                // The text is pasted into the model from the top left cell of the selection. The
                // loop then brings columns 4 and up back to the table cell by cell, which leaves
                // the selection and the column widths alone; the columns before 4 are not
                // rewritten.
                ioGridPaste(d.editModule, top + 1, left, QApplication::clipboard()->text());
                for (int r = 1; r < d.editModule.rowCount(); ++r)
                    for (int c = 4; c < d.editModule.colCount(); ++c)
                        if (QTableWidgetItem* item = editModule->item(r - 1, c))
                            item->setText(d.editModule.cell(r, c));
            }
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

TeditSymbol& editSymbolForm()
{
    // Creates the dialog on the first call, with the main window as its parent, and returns the
    // same one afterwards.
    return form.get(mainWindowWidget());
}

TeditSymbol* editSymbolFormIfCreated()
{
    // Gives null while the dialog does not exist and does not create it, for callers that have
    // something to do just when it is there.
    return form.ifMade();
}

void destroyEditSymbolForm()
{
    form.destroy();
}

ObjectDialogView& objectDialogsUi()
{
    return objectDialogs;
}
