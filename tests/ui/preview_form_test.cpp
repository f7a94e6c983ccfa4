// The library preview window: a resize redraws the item shown at the new size, and hiding the
// window forgets what it showed.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library_fixture.h"
#include "model/program_settings.h"
#include "support/recorded_messages.h"
#include "support/wait_for.h"
#include "ui/library/preview_form.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

// These tests show the library preview window and check its image's size and drawn pixels, what it
// forgets when hidden, and where it stands beside its caller. previewForm() hands out one shared
// window, so the fixture destroys it after each test and rebuilds the library and colours before
// the next.
class PreviewFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        symbib_reset_caches();
        makeLibrary(1);
        programSettings().computerSetting.color32_preview_background = 0xffffff;
        // inkPixels() counts exactly this colour as opaque ARGB, 0xff0000ff; change both together.
        programSettings().computerSetting.color32_preview_foreground = 0x0000ff;
    }
    void TearDown() override
    {
        // The window goes first, before the caches and library it draws from are reset.
        destroyPreviewForm();
        symbib_reset_caches();
        symbib_reset_state();
    }
    static int inkPixels(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == 0xff0000ffu;
        return n;
    }
};

} // namespace

TEST_F(PreviewFormTest, ResizeRedrawsTheItemShownAtTheNewSize)
{
    ScopedMessageWindows messages;
    const qint32 id = addSymbol(1, newHeader(140, QStringLiteral("K")), 1);
    TPreview& preview = previewForm();
    preview.symbolBibID = id;
    preview.symbolBibID_ID = 1;
    preview_show_for(nullptr);
    preview.symbolUppdatera();
    EXPECT_EQ(preview.previewImage().size(), preview.size());
    const int before = inkPixels(preview.previewImage());
    EXPECT_GT(before, 0);

    preview.resize(preview.width() * 2, preview.height() * 2);
    // The resize only starts the timer; the redraw comes when it runs out, so the image may be
    // read only after the wait.
    EXPECT_TRUE(preview.skaleraTimer()->isActive());
    EXPECT_TRUE(waitFor([&preview] { return !preview.skaleraTimer()->isActive(); }));
    EXPECT_EQ(preview.previewImage().size(), preview.size());
    // Enlarging the canvas alone would leave the count as it was; more ink shows that the symbol
    // itself was scaled up.
    EXPECT_GT(inkPixels(preview.previewImage()), before);
    EXPECT_TRUE(messages.errors.isEmpty());

    // Hidden, it keeps no item: a later resize draws nothing new.
    preview.hide();
    EXPECT_EQ(preview.symbolBibID, 0);
    EXPECT_TRUE(preview.makroFilnamn.isEmpty());
}

TEST_F(PreviewFormTest, ShowsBesideItsCallerAndAboveIt)
{
    QWidget caller;
    caller.setGeometry(100, 100, 300, 200);
    // The caller must be shown first, since a widget has no window handle to be the transient
    // parent until its native window exists.
    caller.show();
    preview_show_for(&caller);
    TPreview& preview = previewForm();
    ASSERT_TRUE(preview.isVisible());
    // A transient of the caller: the window manager keeps it above the caller.
    ASSERT_NE(preview.windowHandle(), nullptr);
    EXPECT_EQ(preview.windowHandle()->transientParent(), caller.windowHandle());
    // QRect::right() is the last column inside the frame, so a greater left edge means the two do
    // not overlap.
    EXPECT_GT(preview.frameGeometry().left(), caller.frameGeometry().right());
    EXPECT_EQ(preview.frameGeometry().top(), caller.frameGeometry().top());
}
