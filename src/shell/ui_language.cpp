// The user-interface language pass over the registered forms.
#include "shell/ui_language.h"

#include "core/language_texts.h"

// Looks up texts by number in the language column the UiTexts object carries, with or without
// inserts, so one object gives all its texts from the same column.
QString UiTexts::operator()(int n) const
{
    return lang_get_text_opened(n, column);
}

QString UiTexts::params(
    int n, const QString& s1, const QString& s2, const QString& s3, const QString& s4) const
{
    return lang_get_text_params_opened(n, column, s1, s2, s3, s4);
}

void register_ui_language_form(const QString&, UiLanguageRetranslate) { }

void unregister_ui_language_form(const QString&) { }

bool apply_ui_language(int, bool, const std::function<void()>&)
{
    return false;
}
