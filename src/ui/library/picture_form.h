// The picture dialog `TeditSymbibBitmap`: name, description, status, the picture file with its
// preview, the page format and the size on the page; and the new, edit, copy and paste commands
// of library pictures.
#pragma once

#include "formats/library/symbib_picture_objects.h"
#include "ui/form_base.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

class TeditSymbibBitmap : public FormBase
{
    Q_OBJECT
public:
    explicit TeditSymbibBitmap(QWidget* parent = nullptr);

    enum class Mode { New, Edit, Paste };
    // Shows `record` (a new picture keeps the name, size and page format shown last) and on OK
    // leaves the entered picture in it and gives true.
    bool run(bitmapRecord& record, Mode mode);
    void okClick() override;

    // Takes a picture file as the one chosen: its name, preview and byte count.
    void chooseFile(const QString& path);

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* fileEdit() const { return m_fileName; }
    QLabel* preview() const { return m_preview; }
    QLabel* sizeInfo() const { return m_sizeInfo; }
    QComboBox* statusBox() const { return m_status; }
    void setPageFormat(qint32 id);

private:
    void showPreview(const QString& path);

    int m_language = 0;
    QLineEdit *m_name, *m_description, *m_fileName, *m_pageFormat;
    QDoubleSpinBox *m_width, *m_height;
    QLabel *m_preview, *m_sizeInfo, *m_pageWidth, *m_pageHeight, *m_created, *m_modified;
    // The length unit beside the width, the height and the page format's width and height.
    std::array<QLabel*, 4> m_units {};
    QComboBox* m_status = nullptr;
    bitmapRecord m_rec;
    Mode m_mode = Mode::New;
};

TeditSymbibBitmap& editSymbibBitmap();
void destroyPictureForm();

qint32 bitmap_ny();
qint32 bitmap_edit(qint32 id);
bool bitmap_copy_command(qint32 id);
qint32 bitmap_paste_command();
