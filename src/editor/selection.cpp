// Selection of the open page's entries: clearing, click and window selection and the pickers.
// Every test draws the object in the hit-test mode, so a click finds exactly what is shown.
#include "editor/selection.h"

#include "editor/grips.h"
#include "editor/symbol_editor_open.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/hit_test.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/text_drawing.h"
#include "render/text_fields.h"

#include <QRect>

namespace
{

bool projectOpen()
{
    return !doc().projectFolder.isEmpty();
}
bool libraryOpen()
{
    return !openSymbibPath.isEmpty();
}

// Connection points of the symbol editor carry their name text: they are selected together.
bool isConnectionPointWithText(int typ)
{
    return (typ >= 90 && typ <= 93) || (typ >= 120 && typ <= 123);
}

// Anchor kinds of placed objects, whose display entries, texts and pictures decide whether a
// window selects them.
bool isAnchorKind(int typ)
{
    return typ == 10 || (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || (typ >= 148 && typ <= 157)
        || (typ >= 160 && typ <= 164) || typ == 200 || typ == 205 || typ == 211 || typ == 217 || typ == 221
        || typ == 224 || typ == 253;
}

// The kinds a window selects by themselves.
bool isFreeWindowKind(int typ)
{
    return (typ >= 1 && typ <= 9) || typ == 16 || typ == 18 || (typ >= 32 && typ <= 54)
        || (typ >= 124 && typ <= 128) || typ == 201;
}

// The text kinds owned by a placed object that select it by a click (2-4, 7, 12-14), and that
// an inside window needs inside (2-4, 7, 12) or a touching window may find touching (2-4, 7,
// 12-14).
bool isOwnedTextKind(int typ, bool insideTest = false)
{
    return (typ >= 2 && typ <= 4) || typ == 7 || typ == 12 || (!insideTest && (typ == 13 || typ == 14));
}

// Tests one graphic entry against the running hit test, as drawn: a cable duct body by its
// outline from its own values and the two entries after it, with the anchor's line type
// where given.
bool hitEntry(int i, int lineTypeOf = -1)
{
    const OpenPageState& p = doc().openPage;
    objektRecord e = p.e_gfx[i];
    if (lineTypeOf >= 0)
        e.lineType = p.e_gfx[lineTypeOf].lineType;
    start_hit_test_object();
    return hit_test_objekt(e);
}

bool hitText(int i, bool inside, bool touching)
{
    const OpenPageState& p = doc().openPage;
    const textRecord& t = p.e_txt[i];
    const QString text = t.Text[0];
    start_hit_test_object();
    if (inside)
        return textObjekt_heltWindow(t.X1, t.Y1, t.Size, t.Rot, text, t.Just);
    if (touching)
        return textObjekt_partWindow(t.X1, t.Y1, t.Size, t.Rot, text, t.Just);
    return textObjekt_klick(t.X1, t.Y1, t.Size, t.Rot, text, t.Just);
}

// A free text's display text tested with the window test; kind 5 with its layout height.
bool hitDisplayText(int i, bool inside)
{
    const textRecord& t = doc().openPage.e_txt[i];
    const QString text = get_textObjekt_text(i);
    const int height = textObjekt_height(i);
    start_hit_test_object();
    return inside ? textObjekt_heltWindow(t.X1, t.Y1, height, t.Rot, text, t.Just)
                  : textObjekt_partWindow(t.X1, t.Y1, height, t.Rot, text, t.Just);
}

// The picture's rectangle turned by its rotation, as the window tests see it.
QRect turnedPictureRect(const bmpRecord& b)
{
    const int W = b.xVerkligSize;
    const int H = b.yVerkligSize;
    switch (b.rot) {
    case 0:
        return QRect(QPoint(b.x1, b.y1), QPoint(b.x1 + W, b.y1 + H));
    case 90:
        return QRect(QPoint(b.x1, b.y1 - W), QPoint(b.x1 + H, b.y1));
    case 180:
        return QRect(QPoint(b.x1 - W, b.y1 - H), QPoint(b.x1, b.y1));
    default:
        return QRect(QPoint(b.x1 - H, b.y1), QPoint(b.x1, b.y1 + W));
    }
}

// A rectangle tested as a drawn rectangle outline (kind 1 unfilled).
bool hitRect(const QRect& r)
{
    objektRecord e;
    e.aktiv = true;
    e.typ = 1;
    e.x1 = r.left();
    e.y1 = r.top();
    e.x2 = r.right();
    e.y2 = r.bottom();
    start_hit_test_object();
    return hit_test_objekt(e);
}

// The click test of a picture: its rectangle turned by its rotation.
bool clickPicture(const bmpRecord& b)
{
    renderState().hitTestHit = false;
    hit_test_rect(b.x1, b.y1, b.x1 + b.xVerkligSize, b.y1 + b.yVerkligSize, b.rot);
    return renderState().hitTestHit;
}

// The click test of a library picture: its turned rectangle, tested unturned as a whole box (a
// click anywhere inside hits, not only near the outline).
bool clickTurnedPicture(const bmpRecord& b)
{
    const QRect r = turnedPictureRect(b);
    renderState().hitTestHit = false;
    hit_test_rect(r.left(), r.top(), r.right(), r.bottom(), 0);
    return renderState().hitTestHit;
}

// The window tests of an anchor's parts: inside needs every part inside (the first part
// outside decides), touching any part touching (the first part touching decides).
bool anchorInWindow(int a, bool inside)
{
    const OpenPageState& p = doc().openPage;
    for (int i = a; i < p.objektNasta; ++i) {
        const objektRecord& e = p.e_gfx[i];
        if (!e.aktiv || !e.lock || e.refID != a)
            continue;
        const bool hit = hitEntry(i, a);
        if (hit != inside)
            return !inside;
    }
    for (int t = 0; t < p.textNasta; ++t) {
        const textRecord& txt = p.e_txt[t];
        if (!txt.Aktiv || txt.RefID != a || !isOwnedTextKind(txt.typ, inside))
            continue;
        const bool hit = hitText(t, inside, !inside);
        if (hit != inside)
            return !inside;
    }
    for (int b = p.bmpStart; b < p.bmpNasta; ++b) {
        const bmpRecord& pic = p.e_bmp[b];
        if (!pic.aktiv || pic.typ != 12 || pic.refID != a)
            continue;
        const bool hit = hitRect(turnedPictureRect(pic));
        if (hit != inside)
            return !inside;
    }
    return inside;
}

// Both window tests: hitTestKind 2 (inside) or 3 (touching).
void selectWindow(bool toggleKey, bool inside)
{
    RenderState& r = renderState();
    if (r.hitTestY1 > r.hitTestY2)
        std::swap(r.hitTestY1, r.hitTestY2);
    start_hit_test(inside ? hitTestKind_inside : hitTestKind_touching, r.hitTestX1, r.hitTestY1, r.hitTestX2,
        r.hitTestY2);
    OpenPageState& p = doc().openPage;
    bool any = false;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.aktiv)
            continue;
        if (isConnectionPointWithText(e.typ)) {
            const bool entryHit = hitEntry(i);
            const bool textHit = hitDisplayText(e.filID, inside);
            if (inside ? (entryHit && textHit) : (entryHit || textHit)) {
                select_or_toggle(e.selekt, toggleKey);
                p.e_txt[e.filID].Selekt = e.selekt;
                any = true;
            }
        } else if (!e.lock && isFreeWindowKind(e.typ) && hitEntry(i)) {
            select_or_toggle(e.selekt, toggleKey);
            any = true;
        }
    }
    for (int t = p.textStart; t < p.textNasta; ++t) {
        textRecord& txt = p.e_txt[t];
        if (txt.Aktiv && !txt.Lock && (txt.typ == 1 || txt.typ == 5) && hitDisplayText(t, inside)) {
            select_or_toggle(txt.Selekt, toggleKey);
            any = true;
        }
    }
    for (int a = p.objektStart; a < p.objektNasta; ++a) {
        objektRecord& e = p.e_gfx[a];
        if (!isAnchorKind(e.typ))
            continue;
        // Inside: only active anchors, a dimension only at its own anchor; touching looks at
        // every anchor entry.
        if (inside && (!e.aktiv || ((e.typ == 221 || e.typ == 224) && e.refID != a)))
            continue;
        if (anchorInWindow(a, inside)) {
            select_or_toggle(e.selekt, toggleKey);
            any = true;
        }
    }
    for (int b = 0; b < p.bmpNasta; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if (!pic.aktiv || pic.lock || (pic.typ != 11 && pic.typ != 12))
            continue;
        const bool turnable = pic.rot == 0 || pic.rot == 90 || pic.rot == 180 || pic.rot == 270;
        if (!turnable || (!inside && pic.typ == 11 && pic.rot != 0))
            continue;
        if (hitRect(turnedPictureRect(pic))) {
            select_or_toggle(pic.selekt, toggleKey);
            any = true;
        }
    }
    end_hit_test();
    if (any)
        redraw_screen();
}

// A locked display entry of a placed object, tested as drawn.
bool hitPlacedPart(int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    if (e.typ == 217) {
        // A duct is hit anywhere inside its body, where its look and label are drawn.
        return hitRect(QRect(QPoint(e.x1, e.y1), QPoint(e.x2, e.y2)));
    }
    return hitEntry(i);
}

// Step 1 of the click selection: graphic entries. True on a hit.
bool clickGraphics(bool toggleKey)
{
    OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i) {
        objektRecord& e = p.e_gfx[i];
        if (!e.aktiv)
            continue;
        if (!e.lock) {
            if (hitEntry(i)) {
                select_or_toggle(e.selekt, toggleKey);
                if (isConnectionPointWithText(e.typ))
                    p.e_txt[e.filID].Selekt = e.selekt;
                return true;
            }
            continue;
        }
        if (e.refID <= 0)
            continue;
        if (libraryOpen() && ((e.typ >= 1 && e.typ <= 10) || e.typ == 18) && hitEntry(i)) {
            select_or_toggle(p.e_gfx[e.refID].selekt, toggleKey);
            return true;
        }
        if (!projectOpen() || !hitPlacedPart(i))
            continue;
        if (e.typ == 11 || e.typ == 12)
            select_or_toggle(p.e_bmp[e.refID].selekt, toggleKey);
        else
            select_or_toggle(p.e_gfx[e.refID].selekt, toggleKey);
        return true;
    }
    return false;
}

enum class TextClick { Miss, Selected, Stop };

// Step 2: texts. A navigation text or a kind-15 text ends the search with nothing selected.
TextClick clickTexts(bool toggleKey)
{
    OpenPageState& p = doc().openPage;
    for (int i = 0; i < p.textNasta; ++i) {
        textRecord& t = p.e_txt[i];
        if (!t.Aktiv)
            continue;
        const bool freeKind
            = t.typ == 1 || t.typ == 5 || (t.typ >= 90 && t.typ <= 93) || (t.typ >= 120 && t.typ <= 127);
        if (!t.Lock && freeKind) {
            const QString text = get_textObjekt_text(i);
            start_hit_test_object();
            if (textObjekt_klick(t.X1, t.Y1, textObjekt_height(i), t.Rot, text, t.Just)) {
                select_or_toggle(t.Selekt, toggleKey);
                if (isConnectionPointWithText(t.typ))
                    p.e_gfx[t.FilID].selekt = t.Selekt;
                return TextClick::Selected;
            }
        }
        const bool navigation = t.typ >= 920 && t.typ <= 923 && t.refSida > 0;
        const bool owned = isOwnedTextKind(t.typ) || t.typ == 15 || t.typ == 17;
        if (!navigation && !owned)
            continue;
        if (!hitText(i, false, false))
            continue;
        if (navigation || t.typ == 15)
            return TextClick::Stop;
        if (t.typ == 17)
            select_or_toggle(p.e_bmp[t.RefID].selekt, toggleKey);
        else
            select_or_toggle(p.e_gfx[t.RefID].selekt, toggleKey);
        return TextClick::Selected;
    }
    return TextClick::Miss;
}

// Step 3: pictures.
bool clickPictures(bool toggleKey)
{
    OpenPageState& p = doc().openPage;
    for (int i = 0; i < p.bmpNasta; ++i) {
        bmpRecord& b = p.e_bmp[i];
        if (!b.aktiv || (b.typ != 11 && b.typ != 12))
            continue;
        if (!b.lock && projectOpen() && clickPicture(b)) {
            select_or_toggle(b.selekt, toggleKey);
            return true;
        }
        if (!b.lock && b.typ == 12 && libraryOpen() && clickTurnedPicture(b)) {
            select_or_toggle(b.selekt, toggleKey);
            return true;
        }
        if (b.lock && b.refID > 0 && i >= p.bmpStart && clickPicture(b)) {
            select_or_toggle(p.e_gfx[b.refID].selekt, toggleKey);
            return true;
        }
    }
    return false;
}

} // namespace

void clear_selection()
{
    OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i)
        p.e_gfx[i].selekt = false;
    for (int i = p.textStart; i < p.textNasta; ++i)
        p.e_txt[i].Selekt = false;
    for (int i = 0; i < p.bmpNasta; ++i)
        p.e_bmp[i].selekt = false;
}

void select_or_toggle(bool& selekt, bool toggleKey)
{
    selekt = toggleKey ? !selekt : true;
}

void select_at_click(bool toggleKey)
{
    RenderState& r = renderState();
    bool stop = false;
    const bool hit = hit_exact_then_near(r.hitTestX1, r.hitTestY1, [toggleKey, &stop] {
        if (clickGraphics(toggleKey))
            return true;
        const TextClick t = clickTexts(toggleKey);
        stop = t == TextClick::Stop;
        // A navigation text under the click ends the search as a hit does.
        return t != TextClick::Miss || clickPictures(toggleKey);
    });
    if (hit && !stop) {
        redraw_screen();
        return;
    }
    if (hit)
        return;
    // Nothing hit: the selection window starts at the click point; the click handler draws its
    // rubber band.
    EditorState& s = editorState();
    s.toolMode = -102;
    s.dragStart = s.dragPoint = QPoint(r.hitTestX1, r.hitTestY1); // device pixels while -102
}

void select_window_inside(bool toggleKey)
{
    selectWindow(toggleKey, true);
}

void select_window_touching(bool toggleKey)
{
    selectWindow(toggleKey, false);
}

void set_layoutSymbol_texts_aktiv(int i, bool value)
{
    OpenPageState& p = doc().openPage;
    for (int t : layoutSymbol_text_indexes(i))
        if (t > 0)
            p.e_txt[t].Aktiv = value;
}

std::optional<QPoint> get_graphicObject_refPoint(int i, std::optional<QPoint>* secondPoint)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    const int W = std::abs(e.x2 - e.x1);
    const int H = std::abs(e.y2 - e.y1);
    auto second = [secondPoint](QPoint p) {
        if (secondPoint)
            *secondPoint = p;
    };
    switch (e.typ) {
    case 1:
        return QPoint(std::min(e.x1, e.x2), std::min(e.y1, e.y2));
    case 2:
        return e.x1 < e.x2 ? QPoint(e.x1, e.y1) : QPoint(e.x2, e.y2);
    case 3:
        second({ W, H });
        return QPoint(e.x1 - W, e.y1 - H);
    case 5:
        return QPoint(e.x1, e.y1);
    case 7:
        second({ e.x2 - e.x1, e.y2 - e.y1 });
        return QPoint(e.x1, e.y1);
    case 8:
        return e.x1 < e.x2 || e.y1 < e.y2 ? QPoint(e.x1, e.y1) : QPoint(e.x2, e.y2);
    case 18:
        return QPoint(e.x3, e.y3);
    default:
        return std::nullopt;
    }
}

int pick_graphicObject_at_click()
{
    const RenderState& r = renderState();
    const std::optional<int> found
        = hit_exact_then_near(r.hitTestX1, r.hitTestY1, []() -> std::optional<int> {
              OpenPageState& p = doc().openPage;
              for (int i = p.objektStart; i < p.objektNasta; ++i) {
                  objektRecord& e = p.e_gfx[i];
                  const int k = e.typ;
                  const bool pickable = (k >= 1 && k <= 9) || k == 18 || (k >= 32 && k <= 54)
                      || (k >= 90 && k <= 93) || (k >= 120 && k <= 128) || k == 201;
                  if (!e.aktiv || e.lock || !pickable || !hitEntry(i))
                      continue;
                  e.selekt = true;
                  if (isConnectionPointWithText(k))
                      p.e_txt[e.filID].Selekt = true;
                  return i;
              }
              return std::nullopt;
          });
    if (found)
        redraw_screen();
    return found.value_or(-1);
}

int pick_bitmapObject_at_click()
{
    RenderState& r = renderState();
    start_hit_test(hitTestKind_near, r.hitTestX1, r.hitTestY1);
    OpenPageState& p = doc().openPage;
    int found = -1;
    bool newlySelected = false;
    for (int i = 0; i < p.bmpNasta && found < 0; ++i) {
        bmpRecord& b = p.e_bmp[i];
        if (!b.aktiv || b.lock || (b.typ != 11 && b.typ != 12) || !clickPicture(b))
            continue;
        newlySelected = !b.selekt;
        b.selekt = true;
        found = i;
    }
    end_hit_test();
    if (newlySelected)
        redraw_screen();
    return found;
}

// Owned objects are looked for on drawing pages, and in the symbol editor while it shows an
// engraving (194) or a layout symbol (200), whose placed parts have owners too.
bool ownedObjectsCanBeHit()
{
    const int type = doc().pageSetting.nuSidaTyp;
    if (type >= 1 && type <= 9)
        return projectOpen();
    const qint32 objectType = symbolEditor().res_symboltyp;
    return type == 64 && libraryOpen() && (objectType == 194 || objectType == 200);
}

std::optional<int> find_object_at_click(bool rightClick)
{
    // Both clicks find the same owners, designation texts included; the mode decides only what
    // the caller does with the owner (a popup or an editor).
    Q_UNUSED(rightClick);
    if (!ownedObjectsCanBeHit())
        return std::nullopt;
    const RenderState& r = renderState();
    return hit_exact_then_near(r.hitTestX1, r.hitTestY1, [] {
        const OpenPageState& p = doc().openPage;
        std::optional<int> found;
        // A graphic part first (entry 0 cannot be named: reference 0 is text 0).
        for (int i = std::max(p.objektStart, 1); i < p.objektNasta && !found; ++i) {
            const objektRecord& e = p.e_gfx[i];
            if (e.aktiv && e.lock && e.refID > 0 && e.typ != 11 && e.typ != 12 && e.refID < p.objektNasta
                && hitPlacedPart(i))
                found = i;
        }
        // Then a text the object owns, then a picture it owns.
        for (int t = 0; t < p.textNasta && !found; ++t) {
            const textRecord& txt = p.e_txt[t];
            if (txt.Aktiv && txt.RefID > 0 && isOwnedTextKind(txt.typ) && txt.RefID < p.objektNasta
                && hitText(t, false, false))
                found = -t;
        }
        for (int b = p.bmpStart; b < p.bmpNasta && !found; ++b) {
            const bmpRecord& pic = p.e_bmp[b];
            if (pic.aktiv && pic.lock && pic.refID > 0 && pic.refID < p.objektNasta && clickPicture(pic))
                found = kPictureReferenceBase + b;
        }
        return found;
    });
}

int owner_of_object_reference(int reference)
{
    const OpenPageState& p = doc().openPage;
    if (reference >= kPictureReferenceBase)
        return p.e_bmp[reference - kPictureReferenceBase].refID;
    if (reference >= 1)
        return p.e_gfx[reference].refID;
    return p.e_txt[-reference].RefID;
}
