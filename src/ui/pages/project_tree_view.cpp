// The project tree's widgets: items made from the tree's nodes, mark clicks, decoding, popup
// menus by node kind and opening the page, list sheet or company entry of a node.
#include "ui/pages/project_tree_view.h"

#include "formats/clipboard_text.h"
#include "lists/lista_export_xls.h"
#include "lists/lista_generate.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "render/library_tree.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "render/project_tree.h"
#include "ui/library/library_commands.h"
#include "ui/main_window_widget.h"
#include "ui/pages/page_commands.h"
#include "ui/pages/page_dialogs.h"
#include "ui/pages/ptree_form.h"
#include "ui/print/print_commands.h"
#include "ui/projectsetup/designation_description_form.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_form_popups.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_commands.h"

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace
{

constexpr int kNodeRole = Qt::UserRole + 1;
// The command that opens the project settings dialog.
constexpr int kProjectSettingsCommand = 21;
constexpr int kLibraryNodeRole = Qt::UserRole + 2;
// The data values from the group node down to a library node: a key that survives a rebuild,
// kept on the item since a rebuild frees the nodes before the items are made anew.
constexpr int kLibraryPathRole = Qt::UserRole + 3;
// The side of the mark box a node shows at its left end; a click on it marks or unmarks the node.
constexpr int kMarkBoxSide = 12;
// The mark area: the box and the margin the style leaves around it.
constexpr int kMarkAreaWidth = kMarkBoxSide + 6;

// Whether a press at `pos` of the viewport falls on the mark box of `item`. The box starts at the
// item's left edge; the expand arrow left of it stays the tree's own.
bool onMarkArea(const QTreeWidget& tree, const QTreeWidgetItem* item, const QPoint& pos)
{
    if (!item)
        return false;
    const int left = tree.visualItemRect(item).left();
    return pos.x() >= left && pos.x() < left + kMarkAreaWidth;
}

bool projectOpen()
{
    return !doc().projectFolder.isEmpty();
}

// A library open for editing without a project: the tree views show the library tree.
bool libraryTreeShown()
{
    return !projectOpen() && !openSymbibPath.isEmpty();
}

QString libraryPath(const SymbibTreeNode* node)
{
    QString key;
    for (; node; node = node->parent)
        key.prepend(QString::number(node->data) + QLatin1Char('/'));
    return key;
}

// Withdrawn objects show in italics and deleted ones struck out, as their node image tells.
void showLibraryStatus(QTreeWidgetItem& item, int image)
{
    const int status = symbib_tree_image_status(image);
    QFont font = item.font(0);
    if (font.italic() == (status == 1) && font.strikeOut() == (status == 2))
        return;
    font.setItalic(status == 1);
    font.setStrikeOut(status == 2);
    item.setFont(0, font);
}

void setLibraryNode(QTreeWidgetItem& item, const SymbibTreeNode& node)
{
    item.setData(0, kLibraryNodeRole, QVariant::fromValue(quintptr(&node)));
    item.setData(0, kLibraryPathRole, libraryPath(&node));
}

// The children of `parent` (null: the tree's top level) made to show `nodes` in their order:
// an item that shows the node of the same path already stays, with its place, text, status and
// fold brought in step, so that an edit of one object leaves the rest of the view as the user
// left it; items of nodes that went are removed.
void syncLibraryItems(QTreeWidget& tree, QTreeWidgetItem* parent,
    const std::vector<std::unique_ptr<SymbibTreeNode>>& nodes,
    QHash<const SymbibTreeNode*, QTreeWidgetItem*>& items)
{
    const auto count = [&] { return parent ? parent->childCount() : tree.topLevelItemCount(); };
    const auto at = [&](int i) { return parent ? parent->child(i) : tree.topLevelItem(i); };
    const auto take = [&](int i) { return parent ? parent->takeChild(i) : tree.takeTopLevelItem(i); };
    const auto insert = [&](int i, QTreeWidgetItem* item) {
        if (parent)
            parent->insertChild(i, item);
        else
            tree.insertTopLevelItem(i, item);
    };
    // Two sibling nodes may share a path (the sheet nodes of a list header): they keep their
    // items in their order.
    QHash<QString, QList<QTreeWidgetItem*>> shown;
    for (int i = 0; i < count(); ++i) {
        QTreeWidgetItem* item = at(i);
        shown[item->data(0, kLibraryPathRole).toString()].append(item);
    }
    for (int i = 0; i < int(nodes.size()); ++i) {
        const SymbibTreeNode& node = *nodes[size_t(i)];
        QList<QTreeWidgetItem*>& same = shown[libraryPath(&node)];
        QTreeWidgetItem* item = same.isEmpty() ? nullptr : same.takeFirst();
        if (!item) {
            item = new QTreeWidgetItem(QStringList(node.text));
            insert(i, item);
        } else if (at(i) != item) {
            const bool expanded = item->isExpanded();
            take(parent ? parent->indexOfChild(item) : tree.indexOfTopLevelItem(item));
            insert(i, item);
            item->setExpanded(expanded);
        }
        if (item->text(0) != node.text)
            item->setText(0, node.text);
        setLibraryNode(*item, node);
        showLibraryStatus(*item, node.image);
        items.insert(&node, item);
        syncLibraryItems(tree, item, node.children, items);
    }
    // What is left after the nodes shows nodes that went.
    while (count() > int(nodes.size()))
        delete take(count() - 1);
}

bool marked(int image)
{
    return (image >= 30 && image <= 53) || (image >= 80 && image <= 89);
}

// The mark box of a node: empty, or ticked when the node is marked.
QPixmap drawnMarkBox(bool ticked)
{
    QPixmap box(kMarkBoxSide, kMarkBoxSide);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0.5, 0.5, kMarkBoxSide - 1, kMarkBoxSide - 1));
    if (ticked) {
        painter.setPen(QPen(QColor(20, 80, 160), 2));
        painter.drawPolyline(QPolygonF({ QPointF(2.5, 6), QPointF(5, 9), QPointF(9.5, 3) }));
    }
    return box;
}

QIcon markBox(bool ticked)
{
    static const QIcon boxes[2] = { QIcon(drawnMarkBox(false)), QIcon(drawnMarkBox(true)) };
    return boxes[ticked ? 1 : 0];
}

// A node's text and mark box; a marked node also shows in bold: the pages that print and the
// page commands take. Only a marked node carries a font of its own; the others show in the
// tree's font.
void showMark(QTreeWidgetItem& item, int image)
{
    const bool ticked = marked(image);
    item.setIcon(0, markBox(ticked));
    if (ticked) {
        QFont font = item.font(0);
        font.setBold(true);
        item.setFont(0, font);
    }
}

TMain_form* mainForm()
{
    return qobject_cast<TMain_form*>(mainWindowWidget());
}

ProjectTreeView* viewOf(QTreeWidget* tree)
{
    return tree ? tree->findChild<ProjectTreeView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The text a node shows: page and sheet numbers are filled on the left with "_" so that they
// sort by value; the fill is not shown.
QString shownText(const QString& text)
{
    qsizetype fill = 0;
    while (fill < text.size() && text[fill] == QLatin1Char('_'))
        ++fill;
    return text.mid(fill);
}

// The item of a node and of every node below it, made while no tree holds them: an item's data
// set outside a tree tells no view of the change.
QTreeWidgetItem* makeItems(
    const ProjectTreeNode& node, QHash<const ProjectTreeNode*, QTreeWidgetItem*>& items)
{
    auto* item = new QTreeWidgetItem(QStringList(shownText(node.text)));
    item->setData(0, kNodeRole, QVariant::fromValue(quintptr(&node)));
    showMark(*item, node.image);
    items.insert(&node, item);
    QList<QTreeWidgetItem*> children;
    children.reserve(qsizetype(node.children.size()));
    for (const auto& child : node.children)
        children.append(makeItems(*child, items));
    item->addChildren(children);
    return item;
}

void runOnSelection(
    MainFormPopups& popups, const char* item, const std::function<void(const TreeSelection&)>& action)
{
    if (QAction* a = popups.item(QString::fromLatin1(item)))
        QObject::connect(a, &QAction::triggered, &popups, [action] { action(projectTree().sel); });
}

} // namespace

ProjectTreeView::ProjectTreeView(QTreeWidget* tree)
    : QObject(tree)
    , m_tree(tree)
{
    setObjectName(QStringLiteral("projectTreeView"));
    tree->setIndentation(35);
    tree->setIconSize(QSize(kMarkBoxSide, kMarkBoxSide));
    tree->viewport()->installEventFilter(this);
    tree->installEventFilter(this);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A library object opens once the tree has handled the double click itself (it folds
        // or unfolds the node), so that the opened object's node stays in sight.
        if (m_showsLibrary)
            QTimer::singleShot(0, this, [] { click_oppnaSida(); });
        else
            click_oppnaSida();
    });
    connect(&projectTree(), &ProjectTree::changed, this, &ProjectTreeView::refill);
    connect(&projectTree(), &ProjectTree::selectionChanged, this, &ProjectTreeView::showSelection);
    connect(&projectTree(), &ProjectTree::expandRequested, this, [this](ProjectTreeNode* node) {
        if (QTreeWidgetItem* item = m_showsLibrary ? nullptr : m_items.value(node))
            item->setExpanded(true);
    });
    connect(&libraryTree(), &LibraryTree::changed, this, &ProjectTreeView::refill);
    connect(&libraryTree(), &LibraryTree::selectionChanged, this, &ProjectTreeView::showSelection);
    connect(&libraryTree(), &LibraryTree::expandRequested, this, [this](SymbibTreeNode* node) {
        if (QTreeWidgetItem* item = m_showsLibrary ? m_libraryItems.value(node) : nullptr)
            item->setExpanded(true);
    });
    refill();
}

SymbibTreeNode* ProjectTreeView::libraryNodeOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<SymbibTreeNode*>(item->data(0, kLibraryNodeRole).value<quintptr>())
                : nullptr;
}

void ProjectTreeView::fillLibrary()
{
    if (!m_showsLibrary) {
        // The project's items go; the library's come in their place.
        m_items.clear();
        m_tree->clear();
        m_showsLibrary = true;
    }
    m_libraryItems.clear();
    syncLibraryItems(*m_tree, nullptr, libraryTree().nodes.roots, m_libraryItems);
    showSelection();
}

ProjectTreeNode* ProjectTreeView::nodeOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<ProjectTreeNode*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

void ProjectTreeView::refill()
{
    if (libraryTreeShown()) {
        fillLibrary();
        return;
    }
    if (m_showsLibrary) {
        // The library closed: its nodes go and the next library starts folded.
        m_showsLibrary = false;
        m_libraryItems.clear();
        m_tree->clear();
    }
    const ProjectTree& model = projectTree();
    // Nodes that survive a change stay open as the user left them.
    QSet<const ProjectTreeNode*> expanded;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value()->isExpanded())
            expanded.insert(it.key());
    }
    m_items.clear();
    m_tree->clear();
    if (!model.root)
        return;
    // The whole tree goes into the view in one insertion.
    QTreeWidgetItem* top = makeItems(*model.root, m_items);
    // The project's name shows whole, a leading "_" included.
    top->setText(0, model.root->text);
    m_tree->addTopLevelItem(top);
    top->setExpanded(true);
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (expanded.contains(it.key()))
            it.value()->setExpanded(true);
    }
    showSelection();
}

void ProjectTreeView::showSelection()
{
    QTreeWidgetItem* item = m_showsLibrary ? m_libraryItems.value(libraryTree().selected)
                                           : m_items.value(projectTree().selected);
    if (!item)
        return;
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    m_tree->setCurrentItem(item);
    m_tree->scrollToItem(item);
}

void ProjectTreeView::libraryMouseDown(Qt::MouseButton button, const QPoint& viewportPos)
{
    QTreeWidgetItem* item = m_tree->itemAt(viewportPos);
    if (button == Qt::RightButton && item)
        m_tree->setCurrentItem(item);
    if (!item && button != Qt::RightButton)
        item = m_tree->currentItem();
    symbib_tree_decode(libraryNodeOf(item));
    // The clicked node is the one shown selected: an edit of its object keeps it so.
    if (item)
        libraryTree().selectNode(libraryNodeOf(item));
    if (button != Qt::RightButton || !item)
        return;
    const QString name = symbib_tree_popup_name(libraryTree().sel);
    TMain_form* form = mainForm();
    if (name.isEmpty() || !form)
        return;
    MainFormPopups& popups = main_form_popups(*form);
    popups.prepare(name, 0);
    if (QMenu* menu = popups.menu(name))
        menu->popup(QCursor::pos());
}

void ProjectTreeView::mouseDown(Qt::MouseButton button, const QPoint& viewportPos)
{
    if (m_showsLibrary) {
        libraryMouseDown(button, viewportPos);
        return;
    }
    ProjectTree& model = projectTree();
    QTreeWidgetItem* item = m_tree->itemAt(viewportPos);
    if (onMarkArea(*m_tree, item, viewportPos)) {
        // The mark area: the selection stays where it was, and so does the part of the tree in
        // sight (the tree is filled anew with the marks, which would scroll it to the open page).
        if (button == Qt::LeftButton) {
            const int scrolled = m_tree->verticalScrollBar()->value();
            toggle_tree_mark(nodeOf(item));
            m_tree->verticalScrollBar()->setValue(scrolled);
        }
        if (QTreeWidgetItem* current = m_items.value(model.sel.node))
            m_tree->setCurrentItem(current);
        return;
    }
    // A press on the expand arrow, left of the item, only opens or closes the branch.
    if (item && viewportPos.x() < m_tree->visualItemRect(item).left())
        return;
    if (button == Qt::RightButton) {
        model.sel.node = nodeOf(item);
        if (item)
            m_tree->setCurrentItem(item);
    } else {
        model.sel.node = item ? nodeOf(item) : nodeOf(m_tree->currentItem());
    }
    if (!model.sel.node || !projectOpen())
        return;
    decode_tree_node(model.sel.node);
    if (button != Qt::RightButton) {
        m_pageKeysTurnPages = button == Qt::LeftButton && tree_selection_target(model.sel).row > 0;
        return;
    }
    const QString name = project_tree_popup_name();
    TMain_form* form = mainForm();
    if (name.isEmpty() || !form)
        return;
    if (QMenu* menu = main_form_popups(*form).menu(name))
        menu->popup(QCursor::pos());
}

bool ProjectTreeView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pageKeysTurnPages = false;
        mouseDown(mouse->button(), mouse->position().toPoint());
        if (m_showsLibrary)
            return false;
        // Marking must not move the current item; the rest is the widget's own selection.
        const QPoint pos = mouse->position().toPoint();
        return onMarkArea(*m_tree, m_tree->itemAt(pos), pos);
    }
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        // Home and End do not move the selection; an arrow moves in the tree, and the page keys
        // with it.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)
            m_pageKeysTurnPages = false;
        return key == Qt::Key_Home || key == Qt::Key_End;
    }
    return QObject::eventFilter(watched, event);
}

bool attach_project_tree_views(TMain_form& form)
{
    QTreeWidget* docked = form.controlAs<QTreeWidget>(QStringLiteral("projektMMTree"));
    QTreeWidget* floating = form.treeForm() ? form.treeForm()->projektMMTree : nullptr;
    if (!docked || !floating)
        return false;
    if (project_tree_views_attached(form))
        return true;
    new ProjectTreeView(docked);
    new ProjectTreeView(floating);
    return true;
}

void connect_project_tree_popup_items(MainFormPopups& popups)
{
    const auto open = [](const TreeSelection&) { click_oppnaSida(); };
    // The popups act on the page node clicked.
    const auto pages = [](int mode) {
        return [mode](const TreeSelection& sel) {
            if (sel.row > 0 && isPageImage(sel.kind))
                copy_erase_pages(sel.row, mode == 0 || mode == 1, mode == 1 || mode == 2);
        };
    };
    const auto properties = [](const TreeSelection& sel) {
        if (sel.row > 0)
            edit_page_properties(sel.row);
    };
    runOnSelection(popups, "pop8_1", open);
    runOnSelection(popups, "pop8_2", pages(1));
    runOnSelection(popups, "pop8_3", pages(0));
    runOnSelection(popups, "pop8_5", pages(2));
    runOnSelection(popups, "pop8_7", properties);
    // Copy to the clipboard: the page copy, then copy buffer A as the clipboard's text.
    const auto copyToClipboard = [](const TreeSelection& sel) {
        if (sel.row > 0 && isPageImage(sel.kind)) {
            copy_erase_pages(sel.row, true, false);
            write_copyBufferA_to_clipboard();
        }
    };
    runOnSelection(popups, "pop8_10", copyToClipboard);
    runOnSelection(popups, "pop9_10", copyToClipboard);
    // Print a page: it is opened, printed as the open page, and the page open before comes back.
    runOnSelection(popups, "pop8_6", [](const TreeSelection& sel) {
        if (sel.row <= 0)
            return;
        const pageSetting_Memory before = doc().pageSetting;
        oppnaSida(1, 0, 1, 0, 0, sel.row, 1);
        if (doc().pageSetting.ref_nuSida == sel.row)
            mnu_print_now();
        if (before.ref_nuSida > 0)
            oppnaSida(1, 0, 1, before.ref_NuLista, before.ref_NuListaID, before.ref_nuSida, 1);
    });
    // Print all sheets: every sheet of the list page, company entries included, in one run.
    runOnSelection(popups, "pop9_6", [](const TreeSelection& sel) {
        if (sel.row > 0)
            print_all_sheets_of_page(sel.row);
    });
    // The description of the root is the project's settings; an installation, location or
    // function group shows its designation's name and description, and a change shows in the
    // tree and on the open page.
    runOnSelection(popups, "N606", [](const TreeSelection& sel) {
        if (!sel.node)
            return;
        if (!sel.node->parent) {
            command_execute(kProjectSettingsCommand);
            return;
        }
        if (sel.kind < 21 || sel.kind > 23 || sel.node->data <= 0)
            return;
        if (edit_designation_description(sel.kind - 20, sel.node->data) != 1)
            return;
        add_page_node(0);
        projectTree().notifyChanged();
        reopen_open_page();
    });
    runOnSelection(popups, "pop9_1", pages(1));
    runOnSelection(popups, "pop9_2", pages(0));
    runOnSelection(popups, "pop9_4", pages(2));
    runOnSelection(popups, "pop9_7", [](const TreeSelection& sel) {
        if (sel.row > 0)
            lista_properties_dialog(sel.row, sel.kind);
    });
    // The list as last generated, as a spreadsheet file.
    runOnSelection(popups, "popExcel", [](const TreeSelection& sel) {
        if (sel.row > 0)
            lista_export_xls(sel.row);
    });
    // ... and as a typed workbook, whose numbers and dates a spreadsheet program can reckon with.
    runOnSelection(popups, "popXlsx", [](const TreeSelection& sel) {
        if (sel.row > 0)
            lista_export_xls(sel.row, ListaSpreadsheet::Xlsx);
    });
    // Regenerating the list of a list page, which then shows its new rows and sheets: the open
    // list page again at its sheet, or, when no page was open, the list at its first sheet (of
    // its first company entry).
    runOnSelection(popups, "pop9_5", [](const TreeSelection& sel) {
        if (sel.row <= 0)
            return;
        delete_page_node(sel.row);
        generate_lista(0, sel.row, true, false, false, true);
        projectTree().notifyChanged();
        const pageSetting_Memory& open = doc().pageSetting;
        // The page shown last may have been erased since: then no page is open.
        const bool pageOpen = open.ref_nuSida > 0 && get_pageSummary(open.ref_nuSida).aktiv;
        if (pageOpen && open.ref_nuSida == sel.row) {
            oppnaSida(1, 0, 0, open.ref_NuLista, open.ref_NuListaID, sel.row, 0);
        } else if (!pageOpen) {
            TreeSelection firstSheet = sel;
            firstSheet.lista = -1;
            const TreePageTarget target = tree_selection_target(firstSheet);
            if (target.row > 0)
                open_tree_page(target.row, target.lista, target.listaID);
        }
    });
    // The new drawing pages of the root and group popup: circuit, layout, other drawing page.
    for (int type = 1; type <= 3; ++type) {
        const QByteArray item = "pop_mnu_" + QByteArray::number(type);
        runOnSelection(
            popups, item.constData(), [type](const TreeSelection&) { new_page_dialog(type, true); });
    }
    // The new list pages of the root and group popup, at the chosen node's designations.
    for (const int type : { 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 70, 71, 72, 73, 74, 75 }) {
        const QByteArray item = "pop_mnu_" + QByteArray::number(type);
        runOnSelection(popups, item.constData(), [type](const TreeSelection& sel) {
            if (create_lista_page(type, sel.inst, sel.loc, sel.func) > 0)
                projectTree().notifyChanged();
        });
    }
}

bool project_tree_views_attached(TMain_form& form)
{
    return viewOf(form.controlAs<QTreeWidget>(QStringLiteral("projektMMTree"))) && form.treeForm()
        && viewOf(form.treeForm()->projektMMTree);
}

ProjectTreeView* active_project_tree_view()
{
    TMain_form* form = mainForm();
    if (!form)
        return nullptr;
    if (form->treeDocked())
        return viewOf(form->controlAs<QTreeWidget>(QStringLiteral("projektMMTree")));
    return form->treeForm() ? viewOf(form->treeForm()->projektMMTree) : nullptr;
}

QString project_tree_popup_name()
{
    const TreeSelection& sel = projectTree().sel;
    if (!projectOpen())
        return {};
    const int kind = sel.kind;
    if (kind >= 1 && kind <= 9 && sel.row >= 1)
        return QStringLiteral("pagePopup");
    if (kind == 0 || (kind >= 21 && kind <= 23))
        return QStringLiteral("platsPopup");
    const bool list = (kind >= 10 && kind <= 19) || (kind >= 70 && kind <= 79);
    if (!list || sel.row < 1)
        return {};
    // A company entry offers the list page's commands only while its page is marked.
    if (isCompanyEntryNode(sel.node) && !sel.marked)
        return {};
    return QStringLiteral("listaPopup");
}

void open_tree_page(int row, int lista, int listaID)
{
    // A page opened by the tree or the page commands shows no marker, also while one blinks.
    logMarkerPoint.x = -1;
    oppnaSida(1, 0, 1, lista, listaID, row, 1);
    select_page_node();
}

void click_oppnaSida()
{
    if (libraryTreeShown()) {
        symbib_tree_open_selected();
        return;
    }
    ProjectTree& model = projectTree();
    if (model.sel.node)
        model.selectNode(model.sel.node);
    if (!projectOpen())
        return;
    const TreePageTarget target = tree_selection_target(model.sel);
    if (target.row <= 0)
        return;
    open_tree_page(target.row, target.lista, target.listaID);
    TMain_form* form = mainForm();
    if (form && form->treeForm() && form->treeForm()->treeOpenedByPageButton) {
        form->treeForm()->treeOpenedByPageButton = false;
        form->tbW_setExtraWindowsVisible(0);
    }
}
