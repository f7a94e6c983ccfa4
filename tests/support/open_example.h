// The example project written by its generator and opened, with the services the program
// installs: for the ui tests, which draw, print and list its pages as the program does.
#pragma once

#include "analysis/circuit_page_analysis.h"
#include "layout/annotation_service_impl.h"
#include "make_example/example_project.h"
#include "model/annotation_service.h"
#include "model/circuit_analysis_service.h"
#include "model/layout_service.h"
#include "model/program_settings.h"
#include "render/font_metrics.h"
#include "session/project_session.h"
#include "support/print_project.h"
#include "support/project_session_fixture.h"
#include "ui/layout/layout_service_ui.h"

// The example project written and opened, its pages drawn with the services the program
// installs: contact images from the analysis, rails, ducts and plates from the layout service,
// dimensions and revision marks from the annotation service.
class OpenExample
{
public:
    explicit OpenExample(ProjectSessionFixture& fixture)
        : m_analysis(installCircuitAnalysis(&circuitAnalysisService()))
        , m_layout(installLayoutService(&layoutServiceUi()))
        , m_annotation(installAnnotationService(nullptr))
    {
        install_annotation_service();
        opened = write_example_project(fixture.root());
        close_document();
        opened = opened
            && open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false);
        measure_project_font_table();
    }
    ~OpenExample()
    {
        installCircuitAnalysis(m_analysis);
        installLayoutService(m_layout);
        installAnnotationService(m_annotation);
        free_project_font_table();
    }
    OpenExample(const OpenExample&) = delete;
    OpenExample& operator=(const OpenExample&) = delete;

    bool opened = false;

private:
    CircuitAnalysis* m_analysis;
    LayoutService* m_layout;
    AnnotationService* m_annotation;
};

