// Texts of the drawing area: the text properties dialog's data (widget-free, so that its rules
// run without a window), the new-text command that arms the text tool, and the edit of a text
// object's properties as one undo step.
#pragma once

#include <QString>
#include <vector>

// The dialog's optional rows for a kind: which show, in the order they stack from the top.
struct TextPropLayout {
    enum Row { Description, RelativePage, NumberedText, Kind };
    std::vector<Row> rows;
    int descriptionMaxLength = 255;
    int numberedCaption = 0; // language text of the numbered-text row's label
    bool translationMark = false;
};

// The height a new text starts with, world units (2 mm).
inline constexpr int kNewTextHeight = 20000;

struct TtextPropModel {
    // Set by the caller: the open page's type (64 a library object), the kind of the library
    // object being edited and the list type of a drawing header.
    int pageType = 1;
    int libraryObjectKind = 0;
    int headerPageType = 0;
    // Which kind list the dialog offers, the current kind (on return the chosen one) and the
    // relative-page choice (-1 none).
    int text_typAlternativ = 2;
    int textTyp = 1;
    int res_relativ = -1;
    // The text with "¤" for each line break, and the description.
    QString textEdit;
    QString tBesk;
    QString caption;
    int helpContext = 420;
    // In and out: height in world units, justification 1-9 (1-3 the top row), rotation.
    int res_size = kNewTextHeight;
    int res_just = 5;
    int res_rot = 0;
    // The numbered texts a new text of kind 112 or 115-118 may belong to: the list's items,
    // the e_txt index behind each, and on return the chosen row.
    std::vector<QString> numberedTexts;
    std::vector<int> numberedOwners;
    int res_110 = 0;

    bool onDrawingPage() const { return pageType >= 1 && pageType <= 9; }
    // The kind list as language text numbers; each text leads with its kind code and a point.
    std::vector<int> kind_items() const;
    // The relative-page choices (symbol editor only).
    std::vector<int> relative_items() const;
    TextPropLayout layout(int kind) const;
    // The OK button: takes the memo text, the height in millimetres, the rotation and
    // justification buttons, the chosen kind and the relative-page row (-1 when hidden). 0 when
    // the dialog closes with OK; otherwise the error number shown, and the dialog stays open.
    int accept(
        const QString& memo, double heightMm, int rotation, int justification, int kind, int relativeRow);
};

// The dialog's one model, reused by every opening.
TtextPropModel& textProp();

// What the properties of a text show: the kind caption, the kind list and the help context.
struct TextPropKindChoice {
    int captionText = 2571;
    int alternative = 2;
    int helpContext = 3270;
    bool nextTextIsDescription = false;
    bool numberedList = false;
};
// By the text's field code R, its kind T and the kind S of the library object being edited.
TextPropKindChoice text_prop_kind_choice(int R, int T, int S, bool libraryOpen);

// The new-text command: asks for a text and arms the text tool with it (tool mode 6).
void new_text_from_dialog();
// Edits the text object editorState().grabbedObject in the text properties dialog; the change is
// one undo step, and the page is redrawn whatever the outcome.
void edit_text_properties();
// Stores what the dialog returned into text object g as one undo step (the text's row before and
// after the change); nothing when no undo step can begin or a layout symbol refuses the kind.
void store_text_properties(int g, const TtextPropModel& d);
// The text popup's properties item.
void Click_text_properties();
