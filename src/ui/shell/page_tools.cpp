// The page-tools rules, one statement per rule in order, since later controls follow the state
// of earlier ones; and the input read from the program's state.
#include "ui/shell/page_tools.h"

#include "editor/page_copy.h"
#include "editor/selection_copy.h"
#include "editor/tool_setters.h"
#include "formats/library/symbib_slot.h"
#include "model/copy_buffer_a.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/page_view_services.h"
#include "ui/library/library_commands.h"
#include "ui/shell/startup.h"

#include <initializer_list>

namespace
{

class StateBuilder
{
public:
    explicit StateBuilder(PageToolsState& s)
        : m_s(s)
    {
    }

    void enable(std::initializer_list<Control> controls, bool on)
    {
        for (Control c : controls)
            m_s.enabled[controlIndex(c)] = on ? PageToolsState::Switch::On : PageToolsState::Switch::Off;
    }
    void show(std::initializer_list<Control> controls, bool on)
    {
        for (Control c : controls)
            m_s.visible[controlIndex(c)] = on ? PageToolsState::Switch::On : PageToolsState::Switch::Off;
    }
    // A ribbon button: the panel, then its text and picture following it.
    void enableButton(std::initializer_list<Control> panels, bool on)
    {
        for (Control panel : panels)
            enable({ panel, buttonText(panel), buttonPicture(panel) }, on);
    }
    bool enabled(Control c) const { return m_s.isEnabled(c); }
    // A tool of the project's special symbols, its ribbon button and its menu item alike:
    // usable on the page once the project has the symbol; until then its hint says where the
    // symbol is chosen.
    void specialSymbol(std::initializer_list<Control> controls, bool page, bool symbol)
    {
        using Lack = PageToolsState::Lack;
        enable(controls, page && symbol);
        for (Control c : controls)
            m_s.lacks[controlIndex(c)] = page && !symbol ? Lack::SpecialSymbol : Lack::Nothing;
    }

    // A ribbon button of the edit tools: usable on the page while objects are selected; until
    // then its hint says how they are selected.
    void selectionTool(std::initializer_list<Control> panels, bool page, bool selection)
    {
        using Lack = PageToolsState::Lack;
        enableButton(panels, page && selection);
        for (Control c : panels)
            m_s.lacks[controlIndex(c)] = page && !selection ? Lack::Selection : Lack::Nothing;
    }

    void lack(Control c, PageToolsState::Lack lack) { m_s.lacks[controlIndex(c)] = lack; }

private:
    PageToolsState& m_s;
};

bool between(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

} // namespace

PageToolsState compute_page_tools(const PageToolsInput& in)
{
    using enum Control;
    PageToolsState state;
    StateBuilder b(state);
    const bool C = in.circuit, L = in.layout, S = in.list, E = in.libraryObject;
    const bool D = C || L;
    const bool P3 = in.openPageType == 3;
    const int T = in.libraryObjectType;

    b.enable({ EgenskaperSida140_panel }, D || S || P3);

    b.show({ insertUser1_panel, insertUser2_panel, insertUser3_panel, insertUser4_panel, insertUser5_panel,
               insertUser6_panel, insert_symbol_panel, insert_Symbolkomp_panel, insertBlackbox_panel,
               insertMakro_panel, insertScreen_panel, insertRev_panel, wireName_panel, wireSpec_panel,
               insertCable_panel, insertTerminal_panel, insertBBterminal_panel, insertCrossRef_panel,
               insert_C32_panel, insert_C33_panel, insert_C34_panel, insert_C35_panel, insert_C36_panel,
               insert_C37_panel, insert_C38_panel, insert_C39_panel, insert_C40_panel, insert_C41_panel,
               insert_C42_panel, insert_C43_panel, insert_C44_panel, insert_C45_panel, insert_C46_panel,
               insert_C47_panel, insert_C48_panel, insert_C49_panel, insert_C50_panel, insert_C51_panel,
               insert_C52_panel, insert_Cxx_panel },
        C);

    b.specialSymbol({ wireName_panel, menuBar_160 }, C, in.wireNameSymbol > 0);
    b.specialSymbol({ wireSpec_panel, menuBar_162 }, C, in.wireSpecSymbol > 0);
    b.specialSymbol({ insertCable_panel, menuBar_144 }, C, in.cableSymbol > 0);
    b.specialSymbol({ insertTerminal_panel, menuBar_142 }, C, in.terminalSymbol > 0);
    b.specialSymbol({ insertBBterminal_panel, menuBar_80 }, C, in.blackboxSymbol > 0);
    b.specialSymbol({ insertCrossRef_panel, menuBar_150 }, C, in.crossRefSymbol > 0);
    // A revision mark needs no default: without one the user picks one in the library search.
    b.specialSymbol({ insertRev_panel, menuBar_164 }, C, in.revisionMark);
    b.specialSymbol({ insertRev_layout_panel, menuBar_revMenu }, L, in.revisionMark);
    const Control userTools[6][2]
        = { { insertUser1_panel, menuBar_userFav1 }, { insertUser2_panel, menuBar_userFav2 },
              { insertUser3_panel, menuBar_userFav3 }, { insertUser4_panel, menuBar_userFav4 },
              { insertUser5_panel, menuBar_userFav5 }, { insertUser6_panel, menuBar_userFav6 } };
    for (int i = 0; i < 6; ++i)
        b.enable({ userTools[i][0], userTools[i][1] }, C && in.userSymbols[i] > 0);

    const bool printNow = D || S || P3 || (E && T == 198 && in.pageActive && in.printerAvailable);
    b.enable({ printNow_panel, printNow_text, printNow_pic, menuBar_print_now }, printNow);
    const bool printProj = printNow && (D || S || P3);
    b.enable({ printProj_panel, printProj_text, printProj_pic, menuBar_print_proj }, printProj);

    b.show({ menuBar_Kretsschema }, C);
    b.show({ menuBar_symbib }, E);
    // The library's own file commands: open an object of the library, store the one open.
    b.enable({ menuBar_openSymbol, openSymbol75_panel }, in.libraryOpen && in.libraryObjectsToOpen);
    b.enable({ menuBar_storeSymbol, storeSymbol76_panel }, E && T != 0 && T != 199);
    const bool mirrorTypes = E && (T == 140 || T == 143 || T == 148);
    const bool connTypes = E && (between(T, 140, 143) || between(T, 148, 149));
    const bool ioTypes = E && between(T, 148, 149);
    b.enable({ menuBar_infogaSpegel, menuBar_spegelAnslutning }, mirrorTypes);
    b.enable({ menuBar_conn, menuBar_DIP }, connTypes);
    b.enable({ menuBar_kompLista }, E && T == 145);
    b.enable({ menuBar_IOansl }, ioTypes);
    b.enable({ menuBar_ioPunkt }, E && T == 148);
    b.enable({ menuBar_io_info, menuBar_IO_Logiknamn, menuBar_IO_Symbolnamn, menuBar_IO_kommentar,
                 menuBar_IO_Korsreferens },
        b.enabled(menuBar_IOansl));

    b.show({ menuBar_Layout }, L);
    b.enable({ menuBar_layout1, menuBar_layout2, menuBar_layout3, menuBar_layout4, menuBar_Skena,
                 menuBar_kabelkanal, menuBar_Makro2, menuBar_gLay1, menuBar_gLay2 },
        L);
    b.show(
        { insertMakro_Layout_panel, insertRev_layout_panel, layout291_panel, layout292_panel, layout293_panel,
            layout294_panel, gLay291_panel, gLay295_panel, insertSkena_panel, insertKKanal_panel },
        L);

    // The edit tools act on the selection: without one they would do nothing, so they wait for
    // it, their hints saying how objects are selected.
    const bool editing = D || (E && T != 199);
    b.selectionTool({ cut103_panel, copy104_panel, erase106_panel, move107_panel, dupl108_panel, edit109_panel,
                        editRev119_panel },
        editing, in.selection);
    // Paste makes objects on a drawing page or in the library, or new pages of the project from
    // copied pages: without a drawing page open (none, or a list page) a project takes only those.
    // The clipboard's paste reads the clipboard first, which may hold copied pages: it needs only
    // a project or a library open.
    b.enableButton({ paste105_panel }, D || P3 || E || in.libraryOpen || (in.projectOpen && in.copiedPages));
    // A project that can take no paste now says where one goes.
    b.lack(paste105_panel,
        in.projectOpen && !b.enabled(paste105_panel) ? PageToolsState::Lack::PastePlace : PageToolsState::Lack::Nothing);
    b.enableButton({ pasteSpecial_panel }, D || S || P3 || E || in.projectOpen || in.libraryOpen);
    b.enable({ menuBar_cut }, b.enabled(cut103_panel));
    b.enable({ menuBar_copy }, b.enabled(copy104_panel));
    // Copy special copies as Copy does and then puts the copy on the clipboard: it acts when
    // Copy does.
    b.enableButton({ copySpecial_panel }, b.enabled(copy104_panel));
    b.enable({ menuBar_paste }, b.enabled(paste105_panel));
    b.enable({ menuBar_erase }, b.enabled(erase106_panel));
    b.enable({ menuBar_move }, b.enabled(move107_panel));
    b.enable({ menuBar_duplicate }, b.enabled(dupl108_panel));
    b.enable({ menuBar_editObjects }, b.enabled(edit109_panel));
    b.enable({ menuBar_editObjects_rev }, b.enabled(editRev119_panel));
    b.enableButton({ deSel110_panel }, D || S || E);
    b.enable({ menuBar_deSel }, D || S || E);
    b.enableButton({ SelectAll111_panel }, D || E);
    b.enable({ menuBar_select }, D || E);
    b.enableButton({ sok116_panel }, D || S);
    b.enable({ menuBar_search }, D || S);
    b.enable({ skapaMakro112_panel, skapaMakro112_text }, D);
    b.show({ menuBar_skapaMakro }, D);
    b.enable({ origoSet113_panel, origoSet113_text, menuBar_origoSet, reset_origo114_panel,
                 reset_origo114_text, menuBar_reset_origo },
        D);

    // The library-object tools share their place on the ribbon with the circuit and layout
    // tools, so they show only while a library object is open. The library's own commands
    // (components, their import, the translation) need no open object: they follow the open
    // library.
    b.show({ insertConn_panel, insertMainSpegel_panel, insert_spegelConn_panel, insertKompLista_panel,
               insertDIP_panel, insert_IOconn_panel, insert_IOpunkt_panel, insert_logiknamn_panel,
               insert_Symbolnamn_panel, insert_kommentar_panel, insert_korsreferens_panel },
        E);
    b.show({ Comp117_symbib_panel, importKomponenter_panel, menuBar_importComp }, in.libraryOpen);
    b.show({ transSymbib_panel }, in.libraryTranslatable);
    b.enable({ insertConn_panel, insertDIP_panel }, connTypes);
    b.enable({ insertMainSpegel_panel, insert_spegelConn_panel }, mirrorTypes);
    b.enable({ insertKompLista_panel }, E && T == 145);
    b.enable({ insert_IOconn_panel }, ioTypes);
    b.enable({ insert_IOpunkt_panel }, E && T == 148);
    b.enable({ insert_logiknamn_panel, insert_Symbolnamn_panel, insert_kommentar_panel,
                 insert_korsreferens_panel },
        b.enabled(insert_IOconn_panel));

    const bool drawing = D || (E && T != 0 && T != 199);
    b.enable({ rect151_panel, line152_panel, cr154_panel, c2d155_panel, ellips156_panel, pil157_panel,
                 text159_panel, arc_panel, menuBar_rect, menuBar_line, menuBar_cr, menuBar_2d, menuBar_ellips,
                 menuBar_pil, menuBar_text, menuBar_arc },
        drawing);
    const bool pictureTypes = E
        && (between(T, 80, 83) || between(T, 140, 145) || T == 148 || T == 149 || T == 194 || T == 198
            || T == 200);
    b.enable({ bitmap158_panel, menuBar_bild }, D || pictureTypes);
    const bool dimension = L || (E && (T == 194 || T == 200));
    b.show({ mSetting160_panel }, dimension);
    b.enable({ menuBar_mattsattning }, dimension);

    b.enable({ insert_symbol_panel, insert_Symbolkomp_panel, insertBlackbox_panel, insertMakro_panel,
                 insertScreen_panel, insert_C32_panel, insert_C33_panel, insert_C34_panel, insert_C35_panel,
                 insert_C36_panel, insert_C37_panel, insert_C38_panel, insert_C39_panel, insert_C40_panel,
                 insert_C41_panel, insert_C42_panel, insert_C43_panel, insert_C44_panel, insert_C45_panel,
                 insert_C46_panel, insert_C47_panel, insert_C48_panel, insert_C49_panel, insert_C50_panel,
                 insert_C51_panel, insert_C52_panel, insert_Cxx_panel },
        C);
    b.enable({ insertMakro_Layout_panel }, L);

    // Every page of the project steps to its neighbours, a cover sheet too.
    const bool pages = D || S || P3;
    b.enableButton({ nextPage_panel }, pages && in.pageDownPage > 0);
    b.enableButton({ lastPage_panel }, pages && in.pageUpPage > 0);
    const bool lastDiffers = in.lastOpenedPageRef != in.openPageRef;
    b.enableButton({ lastOpenedPage_panel }, pages && in.lastOpenedPageRef[0] >= 1 && lastDiffers);

    state.statusBarForView = D || E;
    return state;
}

bool page_selection_exists()
{
    return pageActive && selection_origin(false, SelectionScope::All, 0).has_value();
}

PageToolsInput currentPageToolsInput()
{
    PageToolsInput in;
    const pageSetting_Memory& page = doc().pageSetting;
    const projectSetting_Memory& project = doc().projectSetting;
    const bool projectOpen = !doc().projectFolder.isEmpty();
    const bool libraryOpen = !openSymbibPath.isEmpty();
    in.pageActive = pageActive;
    // A page of the project or an object of the library fills the drawing area.
    const bool projectPage = projectOpen && pageActive && page.ref_nuSida > 0;
    in.libraryObject = libraryOpen && !projectOpen && pageActive;
    in.projectOpen = projectOpen;
    qint32 copiedKind = 0;
    qint32 copiedPageCount = 0;
    get_copyBufferA_libObject(copiedKind, copiedPageCount);
    in.copiedPages = copiedKind == kPageCopyHeaderTyp && copiedPageCount > 0;
    in.libraryOpen = libraryOpen && !projectOpen;
    in.libraryTranslatable = in.libraryOpen && symbibSlot(1).entryCount() > 2;
    in.libraryObjectsToOpen = in.libraryOpen && !symbib_openable_objects().empty();
    in.openPageType = projectPage ? page.nuSidaTyp : 0;
    in.libraryObjectType = in.libraryObject ? openSymbibObjectType : 0;
    // The printer decides the print tools of a drawing header alone.
    in.printerAvailable = in.libraryObjectType == 198 && printerAvailable();
    in.selection = page_selection_exists();
    in.circuit = in.openPageType == 1;
    in.layout = in.openPageType == 2;
    in.list = between(in.openPageType, 10, 19) || between(in.openPageType, 70, 79);
    if (projectPage) {
        in.pageUpPage = page.pageUpSida_ID;
        in.pageDownPage = page.pageDownSida_ID;
        in.openPageRef = { page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID };
        // The page opened before, with its list sheet (and company entry) when it was a list.
        const PageOpenState& opened = pageOpenState();
        in.lastOpenedPageRef = { doc().lastOpenedPageRef, opened.lastOpenedList, opened.lastOpenedListID };
    }
    if (projectOpen) {
        in.wireNameSymbol = project.wireName_symbol_bibID;
        in.wireSpecSymbol = project.wireSpec_symbol_bibID;
        in.cableSymbol = project.cable_symbol_bibID;
        in.terminalSymbol = project.terminal_symbol_bibID;
        in.blackboxSymbol = project.blackbox_symbol_bibID;
        in.crossRefSymbol = project.crossRef_symbol_bibID;
        for (int i = 0; i < 6; ++i)
            in.userSymbols[i] = project.user_symbol_bibID[i + 1];
        in.revisionMark = revision_mark_to_place();
    }
    return in;
}
