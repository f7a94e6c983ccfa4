// The page number row shared by the page dialogs.
#include "ui/pages/page_number_row.h"

#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/page_numbers.h"
#include "model/program_settings.h"
#include "ui/dialogs/search_commands.h"
#include "ui/ui_text_table.h"

#include <QHBoxLayout>
#include <QToolButton>

PageNumberRow make_page_number_row(QWidget* parent, QWidget* numberEdit, UiTextTable& texts)
{
    const auto button = [parent, &texts](const char* name, const char* caption, int hint) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        texts.hint(b, hint);
        return b;
    };
    PageNumberRow row;
    row.nastaLediga = button("nastaLediga", "1", 1686);
    row.sistaID = button("sistaID", "+", 1687);
    row.layout = new QHBoxLayout;
    row.layout->addWidget(numberEdit, 1);
    row.layout->addWidget(row.nastaLediga);
    row.layout->addWidget(row.sistaID);
    // The project's pages in the object search window, to see the numbers in use; the window
    // closes with the dialog when it was not open before.
    row.BitBtn1 = button("BitBtn1", "?", 1688);
    QObject::connect(row.BitBtn1, &QToolButton::clicked, row.BitBtn1, [] { show_modeEditSymbol(2, false); });
    row.layout->addWidget(row.BitBtn1);
    return row;
}

bool proposed_page_number(bool afterHighest, int inst, int loc, int fn, qint32& number)
{
    if (!afterHighest) {
        number = next_sidnummer_lowest(inst, loc, fn);
        return true;
    }
    const qint32 next = next_sidnummer(inst, loc, fn);
    if (next < 0) {
        errorMsg().visa(18);
        return false;
    }
    number = next;
    return true;
}
