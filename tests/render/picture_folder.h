// Test fixture of the picture tests: a project folder with its picture folder, an empty page
// and an empty picture cache, and project pictures placed on the page.
#pragma once

#include "model/open_page.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "render/output_modes.h"
#include "render/picture_cache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PictureFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Bitmap")));
        doc().projectFolder = folder.path() + QLatin1Char('/');
        doc().projectSetting.nuBibliotek = doc().projectFolder;
        clear_open_page_arrays();
        clear_bitmap_cache();
        renderState() = {};
        renderState().outputMode = outputMode_screen;
    }
    void TearDown() override
    {
        clear_bitmap_cache();
        clear_open_page_arrays();
        doc().projectFolder.clear();
        doc().projectSetting.nuBibliotek.clear();
        renderState() = {};
    }

    QString picturePath(const QString& name) const
    {
        return folder.path() + QStringLiteral("/Bitmap/") + name;
    }

    // Writes `bytes` as the picture file `name`.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(picturePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A project picture at (x, y) with frame w x h, turned by rot; its e_bmp index.
    int placePicture(const QString& name, int x = 0, int y = 0, int w = 0, int h = 0, int rot = 0)
    {
        bmpRecord b;
        b.aktiv = true;
        b.typ = 11;
        b.filnamn = name;
        b.x1 = x;
        b.y1 = y;
        b.xSize = w;
        b.ySize = h;
        b.rot = rot;
        return append_bmpRecord(b);
    }

    QTemporaryDir folder;
};
