// The computer settings dialog: its controls, the filling from and storing into
// `computerSetting`, the language list, the colour panels, the shortcut grid, and the command
// that shows the dialog and applies the result.
#include "ui/shell/comp_setting_form.h"

#include "formats/settings_file.h"
#include "formats/web_address_file.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "platform/key_codes.h"
#include "platform/stored_color.h"
#include "session/version_check.h"
#include "ui/column_widths.h"
#include "ui/first_use_form.h"
#include "ui/form_base.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/shell/main_window.h"
#include "ui/shell/startup_layout.h"
#include "ui/shell/ui_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace
{

using Settings = computerSettingRecord_Memory;

constexpr int kHelpContext = 50;
// Message numbers for errorMsg().visa: this one when okClick refuses duplicate shortcuts, the next
// when FormKeyDown meets a reserved key.
constexpr int kDuplicateShortcutError = 61;
constexpr int kReservedShortcutError = 64;
// The caption of the size of the cross that marks an object's insertion point.
constexpr int kOrigoPixelText = 13404;
// Text 2 of a language column is the name shown for that language in langCB.
constexpr int kLanguageNameText = 2;
// fillLanguageList tries columns 1 to 10. languageOfEntry reads at most two digits, so a limit
// above 99 would also need a change there.
constexpr int kLanguageColumnsListed = 10;
constexpr int kWebAddressText = 9043;
// Cell colours of the shortcut column (stored colours: red for a duplicate, white otherwise).
constexpr quint32 kDuplicateColor = 0x0000FF;
constexpr quint32 kUniqueColor = 0xFFFFFF;

// The settings each kind of control edits, in the order of the form's tabs.
// Each control carries its member's name as its object name.
struct TextField {
    // Ties a line edit to the string setting it edits. Both are pointers to members, so one
    // constant table serves the constructor, FormShow and okClick, and a new field needs no code
    // of its own in the last two.
    const char* name;
    QLineEdit* TcompSettingForm::*control;
    QString Settings::*setting;
    // QLineEdit also cuts text that is set by code. A stored value longer than this is shown
    // shortened, and OK then stores the shortened text.
    int maxLength;
};
// The order matters: the constructor gives entry i the caption userTexts[i], so user_init gets
// 1132 and corp_web, the eighteenth, gets 1149. An entry added here needs a caption number at the
// same position there, or the loop reads past the end of userTexts.
const TextField kTextFields[] = {
    { "user_init", &TcompSettingForm::user_init, &Settings::anvandare_initialer, 8 },
    { "user_name", &TcompSettingForm::user_name, &Settings::anvandare_fullname, 40 },
    { "user_email", &TcompSettingForm::user_email, &Settings::anvandare_email, 60 },
    { "user_telefon", &TcompSettingForm::user_telefon, &Settings::anvandare_telefon, 20 },
    { "user_titel", &TcompSettingForm::user_titel, &Settings::anvandare_titel, 40 },
    { "user_mobil", &TcompSettingForm::user_mobil, &Settings::anvandare_mobil, 20 },
    { "user_fax", &TcompSettingForm::user_fax, &Settings::anvandare_fax, 20 },
    { "corp_namn", &TcompSettingForm::corp_namn, &Settings::foretag_namn, 40 },
    { "corp_f1", &TcompSettingForm::corp_f1, &Settings::foretag_faktura_adress1, 40 },
    { "corp_f2", &TcompSettingForm::corp_f2, &Settings::foretag_faktura_adress2, 40 },
    { "corp_f3", &TcompSettingForm::corp_f3, &Settings::foretag_faktura_adress3, 40 },
    { "corp_l1", &TcompSettingForm::corp_l1, &Settings::foretag_lev_adress1, 40 },
    { "corp_l2", &TcompSettingForm::corp_l2, &Settings::foretag_lev_adress2, 40 },
    { "corp_l3", &TcompSettingForm::corp_l3, &Settings::foretag_lev_adress3, 40 },
    { "corp_org", &TcompSettingForm::corp_org, &Settings::foretag_org_nummer, 20 },
    { "corp_telefon", &TcompSettingForm::corp_telefon, &Settings::foretag_telefon, 40 },
    { "corp_fax", &TcompSettingForm::corp_fax, &Settings::foretag_fax, 40 },
    { "corp_web", &TcompSettingForm::corp_web, &Settings::foretag_web_adress, 40 },
};

// Where a check box sits: the working tab, the two archiving groups, the general tab.
enum class Place { Working, ArchiveOnClose, ArchiveEveryX, General };

// Ties a check box to a bool setting, its caption number and its place. The value of `place` is
// also used as an index into parentOf in the constructor.
struct CheckField {
    const char* name;
    QCheckBox* TcompSettingForm::*control;
    bool Settings::*setting;
    int text;
    Place place;
};
// Boxes that share a place appear in the order they have here. Captions 4253 and 4254 occur twice
// because both archiving groups offer the same two choices.
const CheckField kCheckFields[] = {
    { "cb_sel_inv", &TcompSettingForm::cb_sel_inv, &Settings::invert_selekt, 1152, Place::Working },
    { "showRef", &TcompSettingForm::showRef, &Settings::showRef, 1155, Place::Working },
    { "plintKlistra", &TcompSettingForm::plintKlistra, &Settings::samma_plintrad_nasta_nummer, 1154,
        Place::Working },
    { "valjAutoPartVidPaste", &TcompSettingForm::valjAutoPartVidPaste, &Settings::valjAutoPartVidPaste, 1160,
        Place::Working },
    { "fortsattPartVidInfoga", &TcompSettingForm::fortsattPartVidInfoga, &Settings::fortsattPartVidInfoga,
        1161, Place::Working },
    { "askDel", &TcompSettingForm::askDel, &Settings::askBeforeDelete, 1167, Place::Working },
    { "openNewPage", &TcompSettingForm::openNewPage, &Settings::openNewPage, 1168, Place::Working },
    { "continueInsert", &TcompSettingForm::continueInsert, &Settings::editContinueNewSymbol, 1129,
        Place::Working },
    { "useIOtextForm", &TcompSettingForm::useIOtextForm, &Settings::useIOtextForm, 11048, Place::Working },
    { "keep_db_opened_for_symbols", &TcompSettingForm::keep_db_opened_for_symbols,
        &Settings::keep_searchSymbib_opened, 11053, Place::Working },
    { "projektVidAvslut", &TcompSettingForm::projektVidAvslut, &Settings::arkivera_projektVidAvslut, 1163,
        Place::ArchiveOnClose },
    { "sb_med", &TcompSettingForm::sb_med, &Settings::arkivera_projektVidAvslut_symbib, 4253,
        Place::ArchiveOnClose },
    { "sb_comp", &TcompSettingForm::sb_comp, &Settings::arkivera_projektVidAvslut_symbibAnvanda, 4254,
        Place::ArchiveOnClose },
    { "x_sb_med", &TcompSettingForm::x_sb_med, &Settings::arkivera_projektXminuter_symbib, 4253,
        Place::ArchiveEveryX },
    { "x_sb_comp", &TcompSettingForm::x_sb_comp, &Settings::arkivera_projektXminuter_symbibAnvanda, 4254,
        Place::ArchiveEveryX },
    { "test_projekt", &TcompSettingForm::test_projekt, &Settings::test_project_open, 1151, Place::General },
    { "showDID", &TcompSettingForm::showDID, &Settings::visa_databas_filID, 1158, Place::General },
    { "checkVersion", &TcompSettingForm::checkVersion, &Settings::internet_kontrollera_ny_version, 1159,
        Place::General },
    { "doNotShowDeletedDB", &TcompSettingForm::doNotShowDeletedDB, &Settings::doNotShowDeletedDB, 1169,
        Place::General },
    { "showSID", &TcompSettingForm::showSID, &Settings::showSID, 9018, Place::General },
    { "show_menuBar", &TcompSettingForm::show_menuBar, &Settings::show_menuBar, 9019, Place::General },
    { "show_PageDesc", &TcompSettingForm::show_PageDesc, &Settings::show_PageDesc, 9025, Place::General },
    { "show_projFont", &TcompSettingForm::show_projFont, &Settings::quelt_use_font_from_project, 9026,
        Place::General },
    { "startup_window_rem", &TcompSettingForm::startup_window_rem, &Settings::startup_window_remember, 9030,
        Place::General },
    { "show_descInstLocFunc", &TcompSettingForm::show_descInstLocFunc,
        &Settings::show_instLocFunc_projectTree, 9031, Place::General },
};

// Ties a spin box to an integer setting and its range. QSpinBox clamps what it is given, so a
// stored fontSize of 4 is shown as 6, and OK then stores 6 even if the user did not touch the box.
struct NumberField {
    const char* name;
    QSpinBox* TcompSettingForm::*control;
    qint32 Settings::*setting;
    int minimum;
    int maximum;
};
// The table creates, fills and stores the boxes but does not place them: the constructor adds each
// to a layout by name, so a new entry also needs a row there.
const NumberField kNumberFields[] = {
    { "origoPixel", &TcompSettingForm::origoPixel, &Settings::origoPixel, 1, 999 },
    { "xminuter", &TcompSettingForm::xminuter, &Settings::arkivera_projektXminuter, 0, 3600 },
    { "DB_backup_files", &TcompSettingForm::DB_backup_files, &Settings::save_DB_backup_files, 0, 50 },
    { "qlaLimit", &TcompSettingForm::qlaLimit, &Settings::keep_archive_files_in_folder, 0, 1000000 },
    { "fontSize", &TcompSettingForm::fontSize, &Settings::quelt_use_font_size, 6, 30 },
};

// Each colour is kept in two forms. The dialog reads and edits `windows`; `color32` is derived
// from it in okClick, so the two stay in step.
struct ColorField {
    const char* name; // the panel's; its label is named without "_color"
    quint32 Settings::*windows;
    quint32 Settings::*color32;
    int text;
};
// The position in this table is the panel index used by colorPanel, panelColor and colorClick. It
// is not the number in the name: c1_color is at index 0, but c12_color is at index 10, as there is
// no c11_color.
const ColorField kColorFields[TcompSettingForm::kColorPanels] = {
    { "c1_color", &Settings::color_background, &Settings::color32_background, 9001 },
    { "c2_color", &Settings::color_foreground, &Settings::color32_foreground, 9002 },
    { "c3_color", &Settings::color_empty, &Settings::color32_empty, 9003 },
    { "c4_color", &Settings::color_cross, &Settings::color32_cross, 9004 },
    { "c5_color", &Settings::color_selection, &Settings::color32_selection, 9005 },
    { "c6_color", &Settings::color_edit_object, &Settings::color32_edit_object, 9006 },
    { "c7_color", &Settings::color_project_tree, &Settings::color32_project_tree, 9007 },
    { "c8_color", &Settings::color_draw_edit_object, &Settings::color32_draw_edit_object, 9008 },
    { "c9_color", &Settings::color_preview_background, &Settings::color32_preview_background, 9009 },
    { "c10_color", &Settings::color_preview_foreground, &Settings::color32_preview_foreground, 9010 },
    { "c12_color", &Settings::color_selection_window, &Settings::color32_selection_window, 9012 },
};

// Looks the language up at each call, so running apply_language again after languageIndex has
// changed gives the new captions.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The language number at the start of a language list entry ("10. English" gives 10); -1 when
// the entry does not start with a digit.
int languageOfEntry(const QString& entry)
{
    // -1 marks "no digit yet". For "10. English" the value goes -1, 1, 10; for "3. X" the loop
    // stops at the point with 3. An empty text, as a combo box without a selection gives, stays at
    // -1.
    int value = -1;
    for (qsizetype i = 0; i < entry.size() && i < 2 && entry.at(i).isDigit(); ++i)
        value = (value < 0 ? 0 : value * 10) + entry.at(i).digitValue();
    return value;
}

// Adds a row with an empty label and records the label with its caption number, so that
// apply_language fills it in later. The control is returned so that it can be created, placed and
// assigned in one statement. A control without a parent is allowed: the layout gives it and its
// label the widget the layout belongs to.
template <typename T>
T* addRow(QFormLayout* layout, T* control, QList<std::pair<QWidget*, int>>& texts, int captionText)
{
    auto* label = new QLabel(control->parentWidget());
    layout->addRow(label, control);
    texts.append({ label, captionText });
    return control;
}

} // namespace

// Builds the controls from the tables above and leaves them without values; FormShow fills them
// in. The order at the end counts: the event filters go on when all the child widgets exist, and
// apply_language runs when m_texts is complete. The same call is then registered for the window,
// so that the captions can be set again in another language.
TcompSettingForm::TcompSettingForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("compSettingForm"));
    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    outer->addWidget(PageControl);
    // The page itself goes into m_texts, since a tab has no label widget. apply_language finds the
    // tab through PageControl->indexOf and sets its text.
    const auto newTab = [this](const char* name, int captionText) {
        auto* tab = new QWidget(PageControl);
        tab->setObjectName(QLatin1String(name));
        PageControl->addTab(tab, QString());
        m_texts.append({ tab, captionText });
        return tab;
    };
    const auto check = [this](QWidget* tab, int captionText) {
        auto* box = new QCheckBox(tab);
        m_texts.append({ box, captionText });
        return box;
    };

    // ts1: user and company; the line edits in the order of the settings they edit.
    ts1 = newTab("ts1", 1131);
    auto* form1 = new QFormLayout(ts1);
    const int userTexts[] = { 1132, 1133, 1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142, 1143, 1144,
        1145, 1146, 1147, 1148, 1149 };
    for (size_t i = 0; i < std::size(kTextFields); ++i) {
        auto* edit = addRow(form1, new QLineEdit(ts1), m_texts, userTexts[i]);
        edit->setObjectName(QLatin1String(kTextFields[i].name));
        edit->setMaxLength(kTextFields[i].maxLength);
        this->*kTextFields[i].control = edit;
    }

    // Check boxes: created in the table's order on the tab each belongs to.
    ts2 = newTab("ts2", 1150);
    // The remaining pages are created before the check boxes because the loop below needs them as
    // parents. The order of the newTab calls is the order of the tabs.
    ts3 = newTab("ts3", 1166);
    ts4 = newTab("ts4", 9000);
    ts5 = newTab("ts5", 9017);
    ts6 = newTab("ts6", 9020);
    auto* form2 = new QFormLayout(ts2);
    auto* layout3 = new QVBoxLayout(ts3);
    auto* gb1 = new QGroupBox(ts3);
    gb1->setObjectName(QStringLiteral("gb1"));
    auto* gb2 = new QGroupBox(ts3);
    gb2->setObjectName(QStringLiteral("gb2"));
    m_texts.append({ gb1, 1162 });
    m_texts.append({ gb2, 1164 });
    auto* gb1Layout = new QVBoxLayout(gb1);
    auto* gb2Layout = new QFormLayout(gb2);
    layout3->addWidget(gb1);
    layout3->addWidget(gb2);
    // Holds the rows for DB_backup_files and qlaLimit, below the two archiving groups.
    auto* form3 = new QFormLayout;
    layout3->addLayout(form3);
    auto* form5 = new QFormLayout(ts5);
    for (const CheckField& field : kCheckFields) {
        // Indexed by the numeric value of Place, so the order must follow the enum: Place::Working
        // is 0 and gives ts2, Place::General is 3 and gives ts5.
        QWidget* parentOf[] = { ts2, gb1, gb2, ts5 };
        QCheckBox* box = check(parentOf[int(field.place)], field.text);
        box->setObjectName(QLatin1String(field.name));
        this->*field.control = box;
        switch (field.place) {
        case Place::Working:
            form2->addRow(box);
            break;
        case Place::ArchiveOnClose:
            gb1Layout->addWidget(box);
            break;
        case Place::ArchiveEveryX:
            gb2Layout->addRow(box);
            break;
        case Place::General:
            form5->addRow(box);
            break;
        }
    }
    // The "used symbols only" variants are not offered.
    sb_comp->hide();
    // The hidden boxes still take part in FormShow and okClick, so the values of their settings
    // pass through the dialog unchanged.
    x_sb_comp->hide();

    // The boxes are created without a parent. The layout rows that take them in, here and on the
    // general tab, give them one; a box left out of them would stay a separate, invisible widget.
    for (const NumberField& field : kNumberFields) {
        auto* spin = new QSpinBox;
        spin->setObjectName(QLatin1String(field.name));
        spin->setRange(field.minimum, field.maximum);
        this->*field.control = spin;
    }
    addRow(form2, origoPixel, m_texts, kOrigoPixelText);
    auto* xminuterLabel = new QLabel(gb2);
    m_texts.append({ xminuterLabel, 1165 });
    // Row 0 puts the number of minutes above the check boxes that the loop has already added to
    // this group.
    gb2Layout->insertRow(0, xminuterLabel, xminuter);
    addRow(form3, DB_backup_files, m_texts, 9028);
    addRow(form3, qlaLimit, m_texts, 9029);

    // ts4: colour panels.
    auto* form4 = new QFormLayout(ts4);
    for (int i = 0; i < kColorPanels; ++i) {
        colorPanel[i] = addRow(form4, new QPushButton(ts4), m_texts, kColorFields[i].text);
        const QString name = QLatin1String(kColorFields[i].name);
        colorPanel[i]->setObjectName(name);
        // The label takes the part of the name before the underscore: "c10_color" gives "c10".
        form4->labelForField(colorPanel[i])->setObjectName(name.left(name.indexOf(QLatin1Char('_'))));
        // Most styles draw no background for a flat button. With autofill on, Qt fills it with the
        // palette's Button colour, which is the one showPanelColor sets; without both, the style
        // could cover the colour.
        colorPanel[i]->setFlat(true);
        colorPanel[i]->setAutoFillBackground(true);
        connect(colorPanel[i], &QPushButton::clicked, this, [this, i] { colorClick(i); });
    }

    // ts5: general.
    auto* gbCaps = new QGroupBox(ts5);
    gbCaps->setObjectName(QStringLiteral("gbCaps"));
    m_texts.append({ gbCaps, 11040 });
    auto* capsLayout = new QFormLayout(gbCaps);
    ffC = addRow(capsLayout, new QComboBox(gbCaps), m_texts, 11044);
    fgC = addRow(capsLayout, new QComboBox(gbCaps), m_texts, 11045);
    ffC->setObjectName(QStringLiteral("ffC"));
    fgC->setObjectName(QStringLiteral("fgC"));
    form5->addRow(gbCaps);
    auto* languageFileRow = new QHBoxLayout;
    lf1 = new QLineEdit(ts5);
    // Read-only, so a path chosen by the user gets in here through lfButClick alone, which tests
    // the file first.
    lf1->setObjectName(QStringLiteral("lf1"));
    lf1->setReadOnly(true);
    lfBut = new QPushButton(QStringLiteral("..."), ts5);
    lfBut->setObjectName(QStringLiteral("lfBut"));
    languageFileRow->addWidget(lf1);
    languageFileRow->addWidget(lfBut);
    auto* lf1Label = new QLabel(ts5);
    m_texts.append({ lf1Label, 11046 });
    form5->addRow(lf1Label, languageFileRow);
    langCB = addRow(form5, new QComboBox(ts5), m_texts, 1156);
    langCB->setObjectName(QStringLiteral("langCB"));
    webAddress = addRow(form5, new QLineEdit(ts5), m_texts, kWebAddressText);
    // Made by hand and kept as a member, unlike the labels from addRow, because show_projFontClick
    // hides it together with the spin box.
    fontSizeLabel = new QLabel(ts5);
    m_texts.append({ fontSizeLabel, 9027 });
    form5->addRow(fontSizeLabel, fontSize);
    connect(lfBut, &QPushButton::clicked, this, &TcompSettingForm::lfButClick);
    connect(show_projFont, &QCheckBox::clicked, this, &TcompSettingForm::show_projFontClick);

    // ts6: shortcuts. Column 0 holds the command number and is hidden.
    auto* layout6 = new QVBoxLayout(ts6);
    m_gridHint = new QLabel(ts6);
    m_gridHint->setObjectName(QStringLiteral("l9023"));
    m_texts.append({ m_gridHint, 9023 });
    layout6->addWidget(m_gridHint);
    shortcutGrid = new QTableWidget(0, 3, ts6);
    shortcutGrid->setObjectName(QStringLiteral("shortcutGrid"));
    // The hidden number stays with its row when the grid is sorted, and shortcutRows reads it back
    // to tell which command a shortcut belongs to. Column 1 shows the command's name and column 2
    // its shortcut.
    shortcutGrid->setColumnHidden(0, true);
    keep_column_widths(shortcutGrid, 1, settingsFileState.windowLayout.columns.shortcutGrid,
        kDefaultGridColumnWidths.shortcutGrid);
    shortcutGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    shortcutGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    shortcutGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    shortcutGrid->verticalHeader()->hide();
    shortcutGrid->horizontalHeader()->setSectionsClickable(true);
    shortcutGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout6->addWidget(shortcutGrid);
    connect(shortcutGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
        &TcompSettingForm::shortcutGridHeaderClick);
    // For a scroll area such as this table, Qt reports the position in viewport coordinates. It
    // can therefore go straight to indexAt, and must be mapped to the screen from the viewport and
    // not from the grid.
    connect(shortcutGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = shortcutGrid->indexAt(pos);
        if (index.isValid())
            shortcutGridRightClick(index.row(), index.column(), shortcutGrid->viewport()->mapToGlobal(pos));
    });
    popup_shortcut = new QMenu(this);
    // Gets its text in apply_language, which takes the first action of the menu, so this one must
    // stay first.
    QAction* popup_deleteSC = popup_shortcut->addAction(QString());
    popup_deleteSC->setObjectName(QStringLiteral("popup_deleteSC"));
    connect(popup_deleteSC, &QAction::triggered, this, &TcompSettingForm::popup_deleteSCClick);

    // Bottom panel.
    auto* buttons = new QHBoxLayout;
    ok = new QPushButton(this);
    av = new QPushButton(this);
    hlp = new QPushButton(this);
    buttons->addStretch();
    ok->setObjectName(QStringLiteral("ok"));
    av->setObjectName(QStringLiteral("av"));
    hlp->setObjectName(QStringLiteral("hlp"));
    for (QPushButton* button : { ok, av, hlp }) {
        // Keeps QDialog from picking one of these as the button that Enter presses. FormKeyDown
        // deals with Enter itself: it means OK on the other tabs but is shortcut input on the
        // shortcut tab.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TcompSettingForm::okClick);
    connect(av, &QPushButton::clicked, this, &TcompSettingForm::avClick);
    connect(hlp, &QPushButton::clicked, this, &TcompSettingForm::hlpClick);

    // Key preview: the form sees every key before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // The form filters its own events too, for keys that reach it while no child has the focus.
    // The loop above covers the widgets that exist now; a control created later would need its own
    // installEventFilter call.
    installEventFilter(this);
    apply_language();
    register_ui_language_window(
        QStringLiteral("TcompSettingForm"), this, [this](const UiTexts&) { apply_language(); });
}

// Sets every caption in the current language and leaves the entered values alone. The widget's
// type decides how its text is set; whatever is not a label, check box or group box is taken for a
// tab page, so another kind of widget in m_texts would get no caption without a branch of its own.
void TcompSettingForm::apply_language()
{
    setWindowTitle(QStringLiteral("Quelt ") + text(1130));
    for (const auto& [control, n] : m_texts) {
        const QString caption = text(n);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(caption);
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setText(caption);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(caption);
        else
            PageControl->setTabText(PageControl->indexOf(control), caption);
    }
    // Clearing a combo box loses its selection, so the index is saved and put back. On the first
    // call, from the constructor, the boxes are empty and the index is -1; they then stay without
    // a selection until FormShow sets one.
    for (QComboBox* caps : { ffC, fgC }) {
        const int selected = caps->currentIndex();
        caps->clear();
        caps->addItems({ text(11041), text(11042), text(11043) });
        caps->setCurrentIndex(selected);
    }
    shortcutGrid->setHorizontalHeaderLabels({ QString(), text(9021), text(9022) });
    popup_shortcut->actions().constFirst()->setText(text(9024));
    ok->setText(text(1100));
    av->setText(text(1101));
    hlp->setText(text(1102));
}

// Copies the program's settings into the controls. It has to run before each showing: the form
// object can be used again, and after a cancel it still holds the entries the user gave up.
void TcompSettingForm::FormShow()
{
    const Settings& s = programSettings().computerSetting;
    for (const TextField& field : kTextFields)
        (this->*field.control)->setText(s.*field.setting);
    for (const CheckField& field : kCheckFields)
        (this->*field.control)->setChecked(s.*field.setting);
    for (const NumberField& field : kNumberFields)
        (this->*field.control)->setValue(s.*field.setting);
    ffC->setCurrentIndex(s.capsLockFocus);
    fgC->setCurrentIndex(s.capsLockLostFocus);
    for (int i = 0; i < kColorPanels; ++i) {
        // panelColor is the working copy of the colours. colorClick changes it, and the settings
        // receive it in okClick.
        panelColor[i] = s.*kColorFields[i].windows;
        showPanelColor(i);
    }
    lf1->setText(languageFilePath);
    webAddress->setText(programSettings().versionServerAddress);
    fillLanguageList(programSettings().languageIndex);
    setShortcutRows(shortcut_rows_from_settings(s));
    // setChecked does not emit clicked, so the font size row has to be shown or hidden here to
    // match the value just filled in.
    show_projFontClick();
}

// Lists the languages the language file has a name for and selects `language`. Columns without a
// name are skipped, so a position in the list is not a language number: with names in columns 1, 2
// and 4, the entry "4. ..." is at index 2. This is why each entry starts with its number and
// languageOfEntry reads it back.
void TcompSettingForm::fillLanguageList(int language)
{
    langCB->clear();
    if (lang_open_files()) {
        for (int n = 1; n <= kLanguageColumnsListed; ++n) {
            const QString name = lang_get_text_opened_exact(kLanguageNameText, n);
            if (!name.isEmpty() && !name.startsWith(QLatin1Char('?')))
                langCB->addItem(QString::number(n) + QStringLiteral(". ") + name);
        }
    }
    // Runs also when lang_open_files has failed; the list is then empty.
    lang_close_files();
    int selected = -1;
    for (int i = 0; i < langCB->count(); ++i) {
        if (languageOfEntry(langCB->itemText(i)) == language)
            selected = i;
    }
    // When `language` is not listed, the second entry is selected, and OK would then store its
    // number. With fewer than two entries nothing is selected, and okClick leaves the language as
    // it is.
    if (selected < 0 && langCB->count() >= 2)
        selected = 1;
    langCB->setCurrentIndex(selected);
}

// Handles a key before the focused control gets it; true means the key is used up. Outside the
// shortcut tab only Enter (OK) and Escape (cancel) count. On that tab a key is a shortcut for the
// current row, so neither of them closes the dialog there.
bool TcompSettingForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (PageControl->currentWidget() != ts6) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            okClick();
            return true;
        }
        if (key == Qt::Key_Escape) {
            avClick();
            return true;
        }
        return false;
    }
    // A reserved key is refused with a message and goes no further, so the row keeps the shortcut
    // it had.
    if (is_reserved_shortcut_key(key, modifiers)) {
        errorMsg().visa(kReservedShortcutError);
        return true;
    }
    const QString shortcut = shortcut_text_for_key(key, modifiers);
    const int row = shortcutGrid->currentRow();
    // Nothing is entered when the key gives no shortcut text or no row is current. After a change
    // all rows are marked again, because the new text can clash with another row and the old one
    // may have ended a clash.
    if (!shortcut.isEmpty() && row >= 0) {
        shortcutGrid->item(row, 2)->setText(shortcut);
        markDuplicates();
    }
    // Keys that would move in the grid or close the dialog are taken as shortcut input only.
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    // Insert is held back only with Shift and F4 only with Alt. Without that modifier the key goes
    // on to the focused control, after it has been entered as a shortcut.
    case Qt::Key_Insert:
        return modifiers.testFlag(Qt::ShiftModifier);
    case Qt::Key_F4:
        return modifiers.testFlag(Qt::AltModifier);
    default:
        return false;
    }
}

bool TcompSettingForm::eventFilter(QObject* watched, QEvent* event)
{
    // A key the focused control ignores travels on to its parents; the form looks at it once,
    // where it starts.
    const QWidget* focus = QApplication::focusWidget();
    // With the focus on a child, the key is handled when that child receives it, and the same key
    // passed up to the form is not handled again. The form's own event counts only when nothing
    // has the focus or the focus is outside the form.
    const bool atStart = watched == focus || (watched == this && (!focus || !isAncestorOf(focus)));
    if (event->type() == QEvent::KeyPress && atStart) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key itself, not the symbol Shift makes of it, as the main window looks it up.
        if (FormKeyDown(KeyCodes::unshiftedKey(*key), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Makes its checks before it stores anything, so a refusal leaves the dialog open and the settings
// as they were. After that it writes the controls straight into programSettings(); saving the file
// and updating the windows is left to Datorinstllningar, which acts on the result 1.
void TcompSettingForm::okClick()
{
    // A language file that no longer exists stops OK here, with no message shown.
    if (!file_exists(lf1->text()))
        return;
    const QList<ShortcutRow> rows = shortcutRows();
    // The rows are tested afresh and not by their colours; one duplicate is enough to refuse. The
    // same list is stored further down, so what is stored is what was tested.
    if (duplicate_shortcut_rows(rows).contains(true)) {
        markDuplicates();
        errorMsg().visa(kDuplicateShortcutError);
        return;
    }
    Settings& s = programSettings().computerSetting;
    for (const TextField& field : kTextFields)
        s.*field.setting = (this->*field.control)->text().trimmed();
    for (const CheckField& field : kCheckFields)
        s.*field.setting = (this->*field.control)->isChecked();
    for (const NumberField& field : kNumberFields)
        s.*field.setting = (this->*field.control)->value();
    // A combo box without a selection gives -1, which is stored as 0, the first choice.
    s.capsLockFocus = std::max(0, ffC->currentIndex());
    s.capsLockLostFocus = std::max(0, fgC->currentIndex());
    languageFilePath = lf1->text();
    programSettings().versionServerAddress = webAddress->text().trimmed();
    // Without a selectable language entry the language stays as it was.
    const int language = languageOfEntry(langCB->currentText());
    if (language >= 0)
        programSettings().languageIndex = language;
    for (int i = 0; i < kColorPanels; ++i) {
        s.*kColorFields[i].windows = panelColor[i];
        s.*kColorFields[i].color32 = StoredColor::toColor32(panelColor[i]);
    }
    // This colour has no panel in the dialog; each OK sets both of its forms to "no colour".
    s.color_font_support_lines = StoredColor::kNoColor;
    s.color32_font_support_lines = StoredColor::toColor32(StoredColor::kNoColor);
    store_shortcut_rows(rows, s);
    // With the setting to keep the library search open switched off, a search window that is
    // visible now is hidden at once. Both actions are tested first, since calling an empty
    // std::function throws.
    ComputerSettingsActions& actions = computer_settings_actions();
    if (!s.keep_searchSymbib_opened && actions.librarySearchVisible && actions.librarySearchVisible()
        && actions.hideLibrarySearch)
        actions.hideLibrarySearch();
    done(1);
}

void TcompSettingForm::avClick()
{
    // Only 1 counts as accepted in Datorinstllningar. This 2, and the 0 that QDialog gives when
    // the window is closed by its title bar, both leave the settings unapplied.
    done(2);
}

void TcompSettingForm::hlpClick()
{
    if (computer_settings_actions().showHelp)
        computer_settings_actions().showHelp(kHelpContext);
}

void TcompSettingForm::lfButClick()
{
    // Text 15 is a filter of the form "name (*ext)|*ext"; the file dialog takes the part before "|".
    QFileDialog dialog(this, text(11047), QString(),
        lang_get_text_params(15, programSettings().languageIndex, languageFileExtension)
            .section(QLatin1Char('|'), 0, 0));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (ModalRunner::exec(dialog) != 1 || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // A file that fails the test changes nothing: the old path stays both in the box and in force.
    if (!lang_test_file(path))
        return;
    lf1->setText(path);
    // The new file is in force at once, also when the dialog is then cancelled.
    languageFilePath = path;
    // The new file may offer other languages. The selection is made from the stored language, so a
    // choice in the list that was not yet confirmed with OK is dropped.
    fillLanguageList(programSettings().languageIndex);
}

void TcompSettingForm::show_projFontClick()
{
    fontSize->setVisible(show_projFont->isChecked());
    fontSizeLabel->setVisible(show_projFont->isChecked());
}

// Changes the working copy and the panel only. The settings get the colour in okClick, so a cancel
// of the whole dialog discards it.
void TcompSettingForm::colorClick(int panel)
{
    QColorDialog dialog(StoredColor::toQColor(panelColor[panel]), this);
    if (ModalRunner::exec(dialog) != 1)
        return;
    panelColor[panel] = StoredColor::fromQColor(dialog.currentColor());
    showPanelColor(panel);
}

void TcompSettingForm::showPanelColor(int panel)
{
    QPalette palette = colorPanel[panel]->palette();
    palette.setColor(QPalette::Button, StoredColor::toQColor(panelColor[panel]));
    colorPanel[panel]->setPalette(palette);
}

// Sorts the rows as a list and writes them back, so number, name and shortcut move together and
// shortcuts not yet stored are kept. The duplicate marks are set anew by setShortcutRows.
void TcompSettingForm::shortcutGridHeaderClick(int column)
{
    if (column != 1 && column != 2)
        return;
    QList<ShortcutRow> rows = shortcutRows();
    sort_shortcut_rows(rows, column, sortKolumn);
    setShortcutRows(rows);
}

void TcompSettingForm::shortcutGridRightClick(int row, int column, const QPoint& globalPos)
{
    if (row < 0 || (column != 1 && column != 2))
        return;
    // popup() returns before the user has chosen, so the row is kept here for popup_deleteSCClick.
    save_popup_row = row;
    popup_shortcut->popup(globalPos);
}

// Empties the shortcut but keeps the command's row, so that a new shortcut can be entered. The row
// number was saved when the menu opened and is checked against the grid as it is now.
void TcompSettingForm::popup_deleteSCClick()
{
    if (save_popup_row < 0 || save_popup_row >= shortcutGrid->rowCount())
        return;
    shortcutGrid->item(save_popup_row, 2)->setText(QString());
    markDuplicates();
}

// Reads the rows back from the grid, which is where shortcut edits live until OK. It relies on
// setShortcutRows having put an item in all three cells of each row, since item() returns null for
// a cell without one.
QList<ShortcutRow> TcompSettingForm::shortcutRows() const
{
    QList<ShortcutRow> rows;
    for (int r = 0; r < shortcutGrid->rowCount(); ++r) {
        rows.append({ shortcutGrid->item(r, 0)->text().toInt(), shortcutGrid->item(r, 1)->text(),
            shortcutGrid->item(r, 2)->text() });
    }
    return rows;
}

// Reads the mark from the cell's background, so the answer is as fresh as the last markDuplicates.
// Both convert the colour in the same way, which the comparison depends on. A row outside the grid
// gives false.
bool TcompSettingForm::shortcutMarkedDuplicate(int row) const
{
    const QTableWidgetItem* cell = shortcutGrid->item(row, 2);
    return cell && cell->background().color() == StoredColor::toQColor(kDuplicateColor);
}

// Replaces the whole content of the grid. The table owns the items and deletes the ones they
// replace. The command number is written as text because shortcutRows reads it back with toInt.
void TcompSettingForm::setShortcutRows(const QList<ShortcutRow>& rows)
{
    shortcutGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        shortcutGrid->setItem(r, 0, new QTableWidgetItem(QString::number(rows[r].commandID)));
        shortcutGrid->setItem(r, 1, new QTableWidgetItem(rows[r].commandText));
        shortcutGrid->setItem(r, 2, new QTableWidgetItem(rows[r].shortcut));
    }
    // The command names are long (a Swedish compound is one word): a column the user never
    // sized shows each of them whole.
    QStringList commands;
    for (const ShortcutRow& row : rows)
        commands << row.commandText;
    fit_heading_to_texts(*shortcutGrid, 1, commands);
    markDuplicates();
}

// Colours every row, including white for those without a clash, so marks from an earlier state
// disappear. It has to follow each change of a shortcut cell.
void TcompSettingForm::markDuplicates()
{
    const QList<bool> duplicate = duplicate_shortcut_rows(shortcutRows());
    for (int r = 0; r < duplicate.size(); ++r)
        shortcutGrid->item(r, 2)->setBackground(
            StoredColor::toQColor(duplicate[r] ? kDuplicateColor : kUniqueColor));
}

// Names the actions that have not been set. The code that uses an action skips an empty one
// silently, so this list is how a forgotten one shows up. A new action needs a line here as well.
QStringList ComputerSettingsActions::missing() const
{
    QStringList names;
    const auto check = [&names](bool set, const char* name) {
        if (!set)
            names.append(QString::fromLatin1(name));
    };
    check(bool(cancelTool), "cancelTool");
    check(bool(colorProjectTrees), "colorProjectTrees");
    check(bool(setApplicationFont), "setApplicationFont");
    check(bool(reopenPage), "reopenPage");
    check(bool(applyUiLanguage), "applyUiLanguage");
    check(bool(applyShortcutsToMenus), "applyShortcutsToMenus");
    check(bool(programFormResized), "programFormResized");
    check(bool(rebuildLibraryTree), "rebuildLibraryTree");
    check(bool(rebuildProjectTree), "rebuildProjectTree");
    check(bool(armSaveTimers), "armSaveTimers");
    check(bool(librarySearchVisible), "librarySearchVisible");
    check(bool(hideLibrarySearch), "hideLibrarySearch");
    check(bool(showHelp), "showHelp");
    return names;
}

// Replaces the whole set: an action left empty in the argument is empty afterwards, even if it was
// set before.
void set_computer_settings_actions(ComputerSettingsActions actions)
{
    computer_settings_actions() = std::move(actions);
}

ComputerSettingsActions& computer_settings_actions()
{
    // Created at the first call, so it is ready for whichever code asks first.
    static ComputerSettingsActions actions;
    return actions;
}

namespace
{
// The one holder behind compSettingForm and destroyCompSettingForm, so that both act on the same
// form.
FirstUseForm<TcompSettingForm>& compSettingFormHolder()
{
    static FirstUseForm<TcompSettingForm> form;
    return form;
}
} // namespace

TcompSettingForm& compSettingForm()
{
    return compSettingFormHolder().get();
}

void destroyCompSettingForm()
{
    compSettingFormHolder().destroy();
}

// Shows the dialog and, after OK, carries the new settings out to the file and the windows.
// okClick has by then changed programSettings(), so the steps below read the new values there and
// compare them with copies taken beforehand to skip work that no change calls for.
void Datorinstllningar()
{
    ComputerSettingsActions& actions = computer_settings_actions();
    const auto run = [](const std::function<void()>& action) {
        if (action)
            action();
    };
    run(actions.cancelTool);
    TcompSettingForm& form = compSettingForm();
    // A full copy and not a reference, as okClick overwrites the original. The language number
    // lies outside this record and is saved separately on the next line.
    const Settings before = programSettings().computerSetting;
    const int languageBefore = programSettings().languageIndex;
    form.FormShow();
    // Clears the result of an earlier showing, so that an old 1 is not taken for an OK.
    form.setResult(0);
    // Over the main window and wholly on the screen, wherever it stood when it closed last.
    if (show_dialog_centred(form) != 1)
        return;

    Settings& s = programSettings().computerSetting;
    update_xnor_colors(s);
    run(actions.colorProjectTrees);
    if (s.quelt_use_font_from_project)
        run(actions.setApplicationFont);
    // The file holds the window layout too: take it from the windows as they are now.
    if (auto* main = qobject_cast<TMain_form*>(mainWindowWidget()))
        fillWindowLayoutFromForms(*main, settingsFileState.windowLayout, programSettings().computerSetting);
    tbW_spara_computer_settings();
    // The web server address is not part of the settings file: it has a file of its own.
    write_web_address_file(web_address_file_path(), programSettings().versionServerAddress);
    set_version_addresses(programSettings().versionServerAddress);
    run(actions.reopenPage);
    if (programSettings().languageIndex != languageBefore)
        run(actions.applyUiLanguage);
    run(actions.applyShortcutsToMenus);
    run(actions.programFormResized);
    // The library tree is rebuilt only when a library is open and one of the two settings tested
    // here has changed.
    if (!openSymbibPath.isEmpty()
        && (s.visa_databas_filID != before.visa_databas_filID
            || s.doNotShowDeletedDB != before.doNotShowDeletedDB))
        run(actions.rebuildLibraryTree);
    if (!doc().projectFolder.isEmpty() && s.show_PageDesc != before.show_PageDesc)
        run(actions.rebuildProjectTree);
    // An unchanged interval leaves the timers alone, so an OK for some other setting does not arm
    // them again.
    if (s.arkivera_projektXminuter != before.arkivera_projektXminuter)
        run(actions.armSaveTimers);
}
