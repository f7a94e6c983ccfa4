// The set-up the page benchmarks share: a fresh project whose folder is a temporary folder, the
// screen's colours, a 1920 x 1080 view and a circuit page frame in library slot 1 (a border and
// the elements a benchmark adds); everything put back when it ends.
#pragma once

#include "formats/library/symbib_graphics_cache.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/output_modes.h"
#include "render/page_store.h"
#include "render/page_view.h"
#include "render/transforms.h"

#include <QTemporaryDir>
#include <vector>

class FreshPageProject
{
public:
    explicit FreshPageProject(std::vector<symbolFil> frameElements = {})
    {
        symbib_reset_state();
        symbib_reset_caches();
        doc().replaceWithFresh();
        clear_project_lists();
        add_project_header_rows(20240305);
        doc().libraryLoaded = true;
        doc().projectSetting.save_option = 0;
        doc().projectFolder = folder.path() + QLatin1Char('/');
        doc().projectSetting.nuBibliotek = doc().projectFolder;
        computerSettingRecord_Memory& c = programSettings().computerSetting;
        c.color32_background = 0xffffffff;
        c.color32_foreground = 0xff000000;
        c.color32_empty = 0xffc0c0c0;
        make_sincos_tables();
        resize_page_view(1920, 1080);
        symbolFil border = element(1, 50000, 50000);
        border.x2 = kStoredA3Width - 50000;
        border.y2 = kStoredA3Height - 50000;
        frameElements.insert(frameElements.begin(), border);
        doc().projectSetting.pageHeaderFil[1] = makeCircuitFrameLibrary(1, frameElements);
    }
    ~FreshPageProject()
    {
        clear_project_lists();
        doc().replaceWithFresh();
        renderState() = {};
        symbib_reset_caches();
        symbib_reset_state();
    }
    FreshPageProject(const FreshPageProject&) = delete;
    FreshPageProject& operator=(const FreshPageProject&) = delete;

    QTemporaryDir folder;
};
