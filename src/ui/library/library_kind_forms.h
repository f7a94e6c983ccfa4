// The dialogs of companies, currencies, component groups, units, page formats, DIN rails, cable
// ducts and engravings: each lays out its kind's fields on the shared library object dialog and
// adds what is its own.
#pragma once

#include "render/library_preview.h"
#include "ui/library/library_object_form.h"

#include <array>
#include <optional>

class QPushButton;

// Company: eleven texts per language, the other information over several lines; a withdrawn
// company keeps its name and phone only, so the other fields are disabled for status 2.
class TeditForetag : public LibraryObjectForm
{
    Q_OBJECT
public:
    explicit TeditForetag(QWidget* parent = nullptr);

protected:
    void statusChanged(int status) override;
    int newTitleText() const override { return 1203; }
};

// Currency: short name, name and the two amounts whose ratio is the exchange rate.
class TeditValuta : public LibraryObjectForm
{
    Q_OBJECT
public:
    explicit TeditValuta(QWidget* parent = nullptr);
    QLabel* rateDateLabel() const { return m_rateDate; }

protected:
    void afterShow(const symbibObjectRecord& record, LibraryObjectMode mode) override;

private:
    QLabel* m_rateDate = nullptr;
};

// Component group: a short name and a description.
class TeditKompGroup : public LibraryObjectForm
{
    Q_OBJECT
public:
    explicit TeditKompGroup(QWidget* parent = nullptr);
};

// Unit: a short name, with buttons that append the superscripts two and three, and a
// description.
class TeditEnhet : public LibraryObjectForm
{
    Q_OBJECT
public:
    explicit TeditEnhet(QWidget* parent = nullptr);
    QPushButton* squareButton() const { return m_up2; }
    QPushButton* cubeButton() const { return m_up3; }

private:
    QPushButton* m_up2 = nullptr;
    QPushButton* m_up3 = nullptr;
};

// Page format: a short name, a description, and the width and height in the library's length
// unit.
class TeditPFormat : public LibraryObjectForm
{
    Q_OBJECT
public:
    explicit TeditPFormat(QWidget* parent = nullptr);

protected:
    int newTitleText() const override { return 1203; }
};

// DIN rail: name, description, length, width, the six rail lines across the width and the
// rotation its preview shows.
class TskenaEgenskaper : public LibraryObjectForm
{
    Q_OBJECT
public:
    explicit TskenaEgenskaper(QWidget* parent = nullptr);

    // Line position i (1 to 6) in world units as typed; 0 for any other i.
    qint32 getLinje(int i) const;
    // The rail as the preview shows it while it is defined: length and width in whole
    // millimetres, and all six lines.
    PreviewRail previewRail() const;
    QPushButton* previewButton() const { return m_fg; }
    // Shows the rail being defined in the preview window: forced by the preview button, else only
    // when the window is shown. The line positions are checked first, each bad one reported.
    void showPreview(bool forced);

protected:
    // Every rail line must lie within the width; each one that does not is reported.
    bool kindCheck() override;
    bool newStartsFromDefaults() const override { return true; }
    void hideEvent(QHideEvent* event) override;

private:
    QString lineLabel(int line) const;

    QPushButton* m_fg = nullptr;
    bool m_checking = false; // the line check is running (its error windows showing)
};

// Cable duct: name, description, length, height, width, label text height, rotation and the
// appearances of the duct and of its label.
class TkanalEgenskaper : public LibraryObjectForm
{
    Q_OBJECT
public:
    explicit TkanalEgenskaper(QWidget* parent = nullptr);

    QPushButton* previewButton() const { return m_fg; }
    // Shows the duct being defined in the preview window: forced by the preview button, else
    // only when the window is shown; nothing for a length or width of 0.
    void showPreview(bool forced);

protected:
    bool newStartsFromDefaults() const override { return true; }
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* m_fg = nullptr;
};

// Engraving: name, description, the plate's colour, text colour and font in every language, the
// plate's size and the drawing area it lies in.
class TgravyrEgenskaper : public LibraryObjectForm
{
    Q_OBJECT
public:
    explicit TgravyrEgenskaper(QWidget* parent = nullptr);

protected:
    // The plate must fit in the drawing area.
    bool kindCheck() override;
    // A new engraving starts with an empty name; a removed one cannot be restored here.
    void afterShow(const symbibObjectRecord& record, LibraryObjectMode mode) override;
    // A removed engraving has no colours and no font: their fields are emptied and disabled.
    // Going back to another status in the same showing gives back what they held.
    void statusChanged(int status) override;

private:
    std::optional<std::array<QString, 3>> m_lookBeforeRemoval;
};

// The name of the library's length unit shown beside length fields: "?" when the library names
// no unit.
QString library_length_unit_name(int slot);
