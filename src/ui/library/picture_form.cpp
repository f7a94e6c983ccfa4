// The picture dialog and the picture commands.
#include "ui/library/picture_form.h"

#include "editor/library_picture_view.h"
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_writer.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/symbib_state.h"
#include "platform/files.h"
#include "session/symbib_session.h"
#include "ui/control_names.h"
#include "ui/first_use_form.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_kind_forms.h"
#include "ui/library/library_object_form.h"
#include "ui/number_edit.h"
#include "ui/shell/project_commands.h"
#include "ui/ui_text_table.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace
{

// Lets the user make, edit or paste a library picture in one dialog and stores the result. A
// command hands a bitmapRecord to run, which fills m_rec and the fields; okClick checks the input
// while the dialog is still open, and only an accepted dialog writes the record back for
// storePicture. The file path and the page format id live in m_rec, not in the fields, so they
// change through chooseFile and setPageFormat. The form is kept between uses, so run must clear or
// refill what the last use left. Lengths are stored as ten-thousandths of the shown unit.
constexpr int kLibrary = 1;
constexpr int kPreviewSide = 240;

// The holder is a local static, made at the first call. Both the access and the destruction go
// through it, so they deal with the same form.
FirstUseForm<TeditSymbibBitmap>& formHolder()
{
    static FirstUseForm<TeditSymbibBitmap> form;
    return form;
}

QString byteCountText(qint64 bytes, int language)
{
    // The count is capped before it is narrowed to 32 bits: a file of 3000000000 bytes shows as
    // 2147483647 instead of a negative number.
    return int_with_thousands(qint32(std::min<qint64>(bytes, 0x7FFFFFFF))) + QStringLiteral(" ")
        + lang_get_text(1373, language);
}

} // namespace

TeditSymbibBitmap& editSymbibBitmap()
{
    return formHolder().get();
}

void destroyPictureForm()
{
    formHolder().destroy();
}

TeditSymbibBitmap::TeditSymbibBitmap(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TeditSymbibBitmap"));
    helpContext = 2210;
    m_language = programSettings().languageIndex;
    auto* form = new QFormLayout;
    auto line = [this](const char* name, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    m_name = line("bitmapNamn", 254);
    m_description = line("beskrivning", 254);
    form->addRow(uiTexts().label(1374, this), m_name);
    form->addRow(uiTexts().label(1375, this), m_description);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("statusCB"));
    uiTexts().items(m_status, { 1280, 1281, 1282 });
    form->addRow(uiTexts().label(1283, this), m_status);
    m_fileName = line("filNamn2", 1024);
    // The field shows only a name while the path used is m_rec.file, so typing here would change
    // nothing that is stored.
    m_fileName->setReadOnly(true);
    auto* choose = uiTexts().caption(new QPushButton(this), 1369);
    choose->setObjectName(QStringLiteral("cabtyp"));
    choose->setAutoDefault(false);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileName, 1);
    fileRow->addWidget(choose);
    form->addRow(uiTexts().label(1379, this), fileRow);
    m_sizeInfo = new QLabel(this);
    m_sizeInfo->setObjectName(QStringLiteral("sizeInfo"));
    form->addRow(QString(), m_sizeInfo);
    m_pageFormat = line("pText", 254);
    m_pageFormat->setReadOnly(true);
    auto* pickFormat = new QPushButton(QStringLiteral("..."), this);
    pickFormat->setObjectName(QStringLiteral("BitBtn1"));
    pickFormat->setAutoDefault(false);
    // Every length shows the library's length unit beside it.
    auto named = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    m_pageWidth = named("st1");
    m_pageHeight = named("st2");
    // The order matters: units 0 and 1 stand beside the picture's width and height, 2 and 3 beside
    // those of the page format. run sets all four to the library's unit.
    m_units = { named("m1"), named("m1b"), named("m2"), named("m3") };
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(m_pageFormat, 1);
    formatRow->addWidget(pickFormat);
    formatRow->addWidget(m_pageWidth);
    formatRow->addWidget(m_units[2]);
    formatRow->addWidget(new QLabel(QStringLiteral("x"), this));
    formatRow->addWidget(m_pageHeight);
    formatRow->addWidget(m_units[3]);
    form->addRow(uiTexts().label(1376, this), formatRow);
    auto size = [this](const char* name) {
        auto* s = new NumberEdit(this);
        s->setObjectName(QString::fromLatin1(name));
        // Four decimals are as fine as the stored ten-thousandths, so 40.1234 is kept as 401234.
        s->setDecimals(4);
        s->setRange(0.1, 99999999);
        s->setValue(40);
        return s;
    };
    m_width = size("bredd");
    m_height = size("hojd");
    auto withUnit = [](QWidget* field, QLabel* unit) {
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(unit);
        return row;
    };
    form->addRow(uiTexts().label(1377, this), withUnit(m_width, m_units[0]));
    form->addRow(uiTexts().label(1378, this), withUnit(m_height, m_units[1]));
    m_created = new QLabel(this);
    m_modified = new QLabel(this);
    form->addRow(uiTexts().label(5263, this), m_created);
    form->addRow(uiTexts().label(5264, this), m_modified);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("image1"));
    // The fixed size is also what showPreview scales to, so a large picture cannot stretch the
    // dialog.
    m_preview->setFixedSize(kPreviewSide, kPreviewSide);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setStyleSheet(QStringLiteral("background: white"));
    auto* h = new QHBoxLayout;
    h->addLayout(form, 1);
    h->addWidget(m_preview, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout(this);
    v->addLayout(h);
    v->addLayout(buttonRow());
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { m_created, "created" }, { m_modified, "modified" } });

    connect(choose, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, QString(), QString(), bitmap_file_filter(lang_get_text(1372, m_language)));
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QString path = run_file_dialog(dialog);
        raise();
        // An empty path means the choice was cancelled, and the earlier file stays.
        if (!path.isEmpty())
            chooseFile(path);
    });
    connect(pickFormat, &QPushButton::clicked, this, [this] {
        // The search starts from the present format; a result of 0 or less leaves that format in
        // place.
        const qint32 id = searchSymbib_choose(7, m_rec.pageFormat, 0);
        if (id > 0)
            setPageFormat(id);
    });
}

void TeditSymbibBitmap::setPageFormat(qint32 id)
{
    qint32 width = 0, height = 0;
    const QString name = id > 0 ? pappersformat_get_name_size(kLibrary, id, width, height) : QString();
    // An id the library has no name for is dropped to 0 rather than kept, and okClick then refuses
    // the dialog with error 256.
    m_rec.pageFormat = name.isEmpty() ? 0 : id;
    m_pageFormat->setText(name);
    // A stored width of 2100000 is shown as 210; without a format both sizes are blank, not zero.
    m_pageWidth->setText(name.isEmpty() ? QString() : shown_number_text(width / 10000.0));
    m_pageHeight->setText(name.isEmpty() ? QString() : shown_number_text(height / 10000.0));
}

void TeditSymbibBitmap::showPreview(const QString& path)
{
    // Cleared first, so a file that cannot be read leaves an empty preview and not the picture
    // shown before.
    m_preview->clear();
    // Only an ordinary file is read: a FIFO would hold the dialog for good.
    QFile file(path);
    if (!openRegularFile(file))
        return;
    QImageReader reader(&file);
    const QImage image = reader.read();
    // A picture without pixels (or one that cannot be read) has nothing to scale.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    // The proportions are kept and small pictures are enlarged: one of 480 by 240 pixels becomes
    // 240 by 120, centred in the label.
    m_preview->setPixmap(
        QPixmap::fromImage(image.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TeditSymbibBitmap::chooseFile(const QString& path)
{
    const QFileInfo info(path);
    m_fileName->setText(info.fileName());
    // A name already entered is left alone. Otherwise the file name without its last suffix is
    // proposed, so "plan.v2.png" gives "plan.v2".
    if (m_name->text().isEmpty())
        m_name->setText(info.completeBaseName());
    m_rec.file = path;
    m_sizeInfo->setText(byteCountText(info.size(), m_language));
    showPreview(path);
}

bool TeditSymbibBitmap::run(bitmapRecord& record, Mode mode)
{
    // Read again at each run, because the form outlives a change of the program's language.
    m_language = programSettings().languageIndex;
    m_mode = mode;
    applyButtonTexts();
    const QString kindName = lang_get_text(226, m_language);
    setWindowTitle(lang_get_text_params(mode == Mode::Edit ? 1202 : 1370, m_language, kindName));
    m_status->setCurrentIndex(0);
    const QString unit = library_length_unit_name(kLibrary);
    for (QLabel* label : m_units)
        label->setText(unit);
    if (mode == Mode::New) {
        m_rec.id = 0;
        m_rec.file.clear();
        m_fileName->clear();
        m_name->clear();
        m_sizeInfo->clear();
        m_preview->clear();
        m_created->clear();
        m_modified->clear();
        // The page format of the last use is carried over to the next new picture; the library's
        // default is taken only when there is none.
        if (m_rec.pageFormat == 0)
            m_rec.pageFormat = symbib_get_default_pappersformat(kLibrary);
    } else {
        m_rec = record;
        m_name->setText(record.name);
        m_description->setText(record.description);
        // In an edit the picture's own name stands here until chooseFile puts the name of a newly
        // chosen file in its place.
        m_fileName->setText(mode == Mode::Edit ? record.name : QFileInfo(record.file).fileName());
        m_width->setValue(record.width / 10000.0);
        m_height->setValue(record.height / 10000.0);
        // The list has three entries, so a stored status outside 0 to 2 is brought to the nearest
        // one; 5 selects entry 2.
        m_status->setCurrentIndex(std::clamp(record.status, 0, 2));
        m_sizeInfo->setText(byteCountText(QFileInfo(record.file).size(), m_language));
        showPreview(record.file);
        m_created->setText(mode == Mode::Edit ? library_date_text(record.created) : QString());
        m_modified->setText(mode == Mode::Edit ? library_date_text(record.modified) : QString());
    }
    // A picture that already has status 2 or more cannot have its status changed in this dialog.
    m_status->setEnabled(mode != Mode::Edit || record.status < 2);
    // Needs m_rec filled by the branches above. It also turns a format the library does not know
    // into 0 before the user sees the dialog.
    setPageFormat(m_rec.pageFormat);
    // The 1 comes from done(1) in okClick. With any other result the caller's record is left
    // untouched.
    if (showCentred() != 1)
        return false;
    m_rec.name = m_name->text();
    m_rec.description = m_description->text();
    // Rounded, not cut off: a product such as 40.1234 * 10000 may come out just below 401234 in
    // floating point and would lose one step.
    m_rec.width = qint32(std::lround(m_width->value() * 10000));
    m_rec.height = qint32(std::lround(m_height->value() * 10000));
    m_rec.status = m_status->currentIndex();
    // The id is the caller's, whatever the fields hold; file and page format are already in m_rec.
    m_rec.id = record.id;
    record = m_rec;
    return true;
}

void TeditSymbibBitmap::okClick()
{
    m_description->setText(m_description->text().trimmed());
    // The two required entries are checked apart, each with its own message, so a user who left
    // out both hears of both at one press of OK.
    bool failed = false;
    if (m_fileName->text().isEmpty()) {
        errorMsg().visa(253);
        failed = true;
    }
    if (m_name->text().trimmed().isEmpty()) {
        errorMsg().visa(254);
        failed = true;
    }
    if (failed)
        return;
    // From here on only the first error found is shown. The file check comes last, so it is
    // reached only when name, page format and status are in order.
    const QString name = m_name->text().trimmed();
    int error = 0;
    if (name.startsWith(QLatin1Char('$')))
        error = 255;
    else if (m_rec.pageFormat == 0)
        error = 256;
    else if (m_mode != Mode::Edit && m_status->currentIndex() != 0)
        error = 257;
    else if (finnsSymbibObjekt(name, kLibrary, symbibTyp_picture, m_mode == Mode::Edit ? m_rec.id : 0) > 0)
        error = 258;
    else if (m_status->currentIndex() < 2) {
        // The file must hold a picture this program keeps; checked here so the dialog stays open.
        qint32 kind = 0;
        // Status 2 skips this check, so a picture can be given that status even when its file can
        // no longer be read.
        error = bitmap_check_file(m_rec.file, kind);
        if (error != 0)
            errorMsg().text1 = m_rec.file;
    }
    if (error != 0) {
        errorMsg().visa(error);
        return;
    }
    // run reads the name from the field after the dialog closes, so the trimmed form that was
    // checked has to be put back first.
    m_name->setText(name);
    done(1);
}

namespace
{

qint32 storePicture(qint32 id, const bitmapRecord& record)
{
    int error = 0;
    // The error and the stored id are looked at separately: the message depends on the error
    // alone, and the changed mark and the tree on an id above 0.
    const qint32 stored = bitmap_spara(kLibrary, id, record, true, QDateTime::currentDateTime(), error);
    if (error != 0) {
        errorMsg().text1 = record.file;
        errorMsg().visa(error);
    }
    if (stored > 0) {
        symbib_set_changed(true);
        symbib_tree_show_object(stored);
    }
    return stored;
}

} // namespace

qint32 bitmap_ny()
{
    bitmapRecord record;
    if (!editSymbibBitmap().run(record, TeditSymbibBitmap::Mode::New))
        return 0;
    return storePicture(0, record);
}

qint32 bitmap_edit(qint32 id)
{
    bitmapRecord record;
    // The load comes first in the condition, so the dialog does not open for a picture that could
    // not be loaded. Both failures give 0.
    if (!bitmap_load(kLibrary, id, record) || !editSymbibBitmap().run(record, TeditSymbibBitmap::Mode::Edit))
        return 0;
    const qint32 stored = storePicture(id, record);
    // The picture on display shows what was stored.
    if (stored > 0 && symbolEditor().openSymbibObjekt == id && openSymbibObjectType == symbibTyp_picture)
        bitmap_open(id);
    return stored;
}

bool bitmap_copy_command(qint32 id)
{
    // Zero means success here; any other result is reported as error 921, whatever its number.
    if (bitmap_copy(kLibrary, id) == 0)
        return true;
    errorMsg().text1 = lang_get_text(226, programSettings().languageIndex);
    errorMsg().visa(921);
    return false;
}

qint32 bitmap_paste_command()
{
    bitmapRecord record;
    int error = 0;
    // A failed read with error 0 ends the command without a message.
    if (!bitmap_paste_read(record, error)) {
        if (error != 0)
            errorMsg().visa(error);
        return 0;
    }
    // The format id comes from the copy buffer and may name nothing in this library; then the
    // library's default replaces it. The width and height are only needed to make the call. An id
    // of 0 stays 0, and the user must pick a format before OK is accepted.
    if (record.pageFormat > 0) {
        qint32 w = 0, h = 0;
        if (pappersformat_get_name_size(kLibrary, record.pageFormat, w, h).isEmpty())
            record.pageFormat = symbib_get_default_pappersformat(kLibrary);
    }
    if (!editSymbibBitmap().run(record, TeditSymbibBitmap::Mode::Paste))
        return 0;
    // Stored with id 0, as bitmap_ny does, and not with an id from the copied record.
    return storePicture(0, record);
}
