// The library preview window `TPreview`: a small stay-on-top window that shows one library item
// fitted into it. Callers fill its input fields, make it visible and call the update method of
// the item; it redraws the same item by itself after a resize.
#pragma once

#include "render/library_preview.h"

#include <QImage>
#include <QWidget>
#include <array>

class QTimer;

class TPreview : public QWidget
{
    Q_OBJECT
public:
    explicit TPreview(QWidget* parent = nullptr);

    // Input fields: the caller sets one selector and its companions, then calls its update.
    qint32 gravyrID = 0; // engraving (typ 194) to show
    std::array<QString, 16> textRader; // the engraving's text lines 1..15
    qint32 symbolBibID = 0; // library symbol or layout symbol to show
    qint32 symbolBibID_ID = 1; // its variant, 1 to 8
    qint32 rotation = 0; // 0, 90, 180 or 270
    qint32 sizeX = 0; // plain layout box
    qint32 sizeY = 0;
    qint32 selectLayoutID = 0; // non-zero: the plain layout box of the layout-symbol dialog
    qint32 selectSkenaEgenskaperID = 0; // non-zero: the rail of the rail definition dialog
    qint32 selectSkenaBibID = 0; // library DIN rail (typ 210)
    qint32 selectSkenaBibID_langd = 0; // its length; 0 = its own
    qint32 selectKanalEgenskaperID = 0; // non-zero: the duct of the six fields below
    qint32 kanalEgenskaper_res_langd = 0;
    qint32 kanalEgenskaper_res_bredd = 0;
    qint32 kanalEgenskaper_res_hojd = 0;
    qint32 kanalEgenskaper_res_textHojd = 0;
    qint32 kanalEgenskaper_res_kanalUtseende = 0;
    qint32 kanalEgenskaper_res_textUtseende = 0;
    // The layout scale the duct is drawn at; 0: the open page's.
    double kanalEgenskaper_layoutScale = 0;
    QString makroFilnamn; // macro file (".qlm") to show
    qint32 makro_sID = 0; // library slot of the macro's library references

    // Clears every selector: nothing is redrawn after a resize until a caller sets one again.
    void clearSelectors();

    // The update methods, one per item.
    void symbolUppdatera();
    void gravyrUppdatera();
    void selectLayoutUppdatera();
    void selectSkenaUppdatera();
    void selectSkenaEgenskaperUppdatera();
    void selectKanalEgenskaperUppdatera();
    void makroUppdatera();
    // Starts a picture: the image at the window's size, cleared; with endUpdate also shown.
    void rensaPreview(bool endUpdate);
    // Shows the picture drawn.
    void preview_endupdate();
    // The window stays over other windows only while the program is the active application: the
    // program's deactivation clears the style and its activation sets it again.
    void setStaysOnTop(bool on);

    // The picture on screen.
    const QImage& previewImage() const { return m_image; }
    QTimer* skaleraTimer() const { return m_skaleraTimer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PreviewCanvas canvas();
    // Redraws the first item that is set, engraving first (SkaleraTimerTimer).
    void redrawCurrent();

    // The room around the picture, in pixels: text is measured by its height only, so the
    // glyphs of a label at the picture's edge would otherwise be cut by the window's border.
    int margin() const;

    QImage m_image; // the window's face: the background with the picture inside its margin
    QImage m_picture; // what the preview draws, fitted into the window less its margin
    QTimer* m_skaleraTimer = nullptr;
};

// The window of the run, created at start-up.
TPreview& previewForm();
// The window when it has been created; nullptr before.
TPreview* previewFormIfCreated();
void destroyPreviewForm();

// Shows the window beside `caller`'s window and over it, as that window's own, without taking
// the focus from `caller`, which keeps it. Every window that shows the preview shows it this
// way: a preview shown for no window stands behind the main window, out of sight.
void preview_show_for(QWidget* caller);
