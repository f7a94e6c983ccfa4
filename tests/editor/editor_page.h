// The fixture of the selection and grip tests: a fresh project document with an empty open
// page, a screen render state of 1000 world units per pixel and the editor state reset.
#pragma once

#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/page_entries.h"

#include <gtest/gtest.h>

class EditorPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        renderState() = {};
        renderState().outputMode = outputMode_screen;
        renderState().zoomFactor = 1000;
        renderState().surfaceWidth = 1000;
        renderState().surfaceHeight = 1000;
        editorState() = {};
    }
    void TearDown() override
    {
        editorState() = {};
        renderState() = {};
        doc().replaceWithFresh();
    }

    static OpenPageState& page() { return doc().openPage; }
    static int add(const objektRecord& e) { return append_objektRecord(e); }
    // A locked display entry owned by anchor `anchor`.
    static int addPart(int anchor, objektRecord e)
    {
        e.lock = true;
        e.refID = anchor;
        return append_objektRecord(e);
    }
    static textRecord textEntry(int typ, int x, int y, const QString& text, int refID = 0, int size = 20000)
    {
        textRecord t;
        t.Aktiv = true;
        t.typ = typ;
        t.X1 = x;
        t.Y1 = y;
        t.Text[0] = text;
        t.Size = size;
        t.Just = 7;
        t.RefID = refID;
        return t;
    }
    static int addText(int typ, int x, int y, const QString& text, int refID = 0, int size = 20000)
    {
        return append_textRecord(textEntry(typ, x, y, text, refID, size));
    }
    // A text staged for placement, at the insertion counter.
    static int stageText(int typ, int x, int y, const QString& text, int size = 20000)
    {
        return insert_textRecord(textEntry(typ, x, y, text, 0, size));
    }
    static int addPicture(int typ, int x, int y, int w, int h, int rot = 0)
    {
        bmpRecord b;
        b.aktiv = true;
        b.typ = typ;
        b.x1 = x;
        b.y1 = y;
        b.xVerkligSize = w;
        b.yVerkligSize = h;
        b.rot = rot;
        return append_bmpRecord(b);
    }
    // Sets the click point to the device pixel of world (x, y).
    static void clickAt(int x, int y)
    {
        renderState().hitTestX1 = x / 1000;
        renderState().hitTestY1 = y / 1000;
    }
};
