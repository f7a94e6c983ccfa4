// The mark of a translated field.
#include "ui/translation_mark.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

#include <QLabel>

namespace
{

// "The text is kept in each translation language; this is the one in use."
constexpr int kHint = 11095;

} // namespace

QLabel* new_translation_mark(QWidget* parent, const char* name)
{
    auto* mark = new QLabel(QStringLiteral("\u25CF"), parent);
    mark->setObjectName(QString::fromLatin1(name));
    mark->hide();
    return mark;
}

void show_translation_mark(QLabel* mark)
{
    mark->setToolTip(lang_get_text(kHint, programSettings().languageIndex));
    mark->setVisible(!doc().projectFolder.isEmpty() && translation_count_languages() > 0);
}
