// A fresh view of an A3 page in a surface of 420 x 297 pixels, for the tests that open pages
// and draw, hit-test or click on them.
#pragma once

#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/page_view.h"
#include "render/transforms.h"

inline void prepare_fresh_page_view()
{
    renderState() = {};
    pageView() = {};
    pageFrameState() = {};
    pageOpenState() = {};
    make_sincos_tables();
    resize_page_view(420, 297);
}
