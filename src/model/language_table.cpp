// The table of selectable translation languages. The row number of a language is the
// identifier that project and library files store, so the rows are filled in a fixed order
// that must never change.
#include "model/translation_slots.h"

// Row 0 holds no language: the array has one row more than kLangNamesRows, so that an identifier
// is used directly as the index and 0 is free to mean "no language".
std::array<languages_mem, kLangNamesRows + 1> langNames;

// Appends one language after row `count` and moves `count` on to the new row. The caller owns
// `count`, starts it at 0 and passes the same variable to each call; the identifier a language
// gets is therefore nothing but its turn in the sequence of calls.
bool add_language_entry(const QString& code, const QString& description, int& count)
{
    // `count` is the last row in use, so kLangNamesRows means the table is full and a negative
    // value is no row. In both cases neither the table nor `count` changes.
    if (count < 0 || count >= kLangNamesRows)
        return false;
    // Raised before the row is written: with `count` 0 the first language lands in row 1 and row 0
    // stays empty.
    count += 1;
    langNames[count] = { code, description };
    return true;
}

// The identifier of a code, or 0 when no row has it. The comparison is exact, so "de-DE" is found
// and "de-de" is not. Some codes stand in several rows, and the search from row 1 upwards then
// gives the lowest: "az-AZ" gives 18, the Latin row, and never 19, the Cyrillic one. The way from
// identifier to code and back can thus end at another row.
qint32 language_id_of_code(const QString& code)
{
    // Rows that were not filled have an empty code, so without this test an empty code could match
    // one of them and come back as an identifier.
    if (code.isEmpty())
        return 0;
    // Goes through the whole table, filled or not, as the number of filled rows is not kept after
    // the fill. The upper bound is included because the rows are numbered from 1.
    for (int id = 1; id <= kLangNamesRows; ++id) {
        if (langNames[size_t(id)].code == code)
            return id;
    }
    return 0;
}

namespace
{

// One language as it is written in the table below. The position in that table, counted from 1, is
// the identifier; it is not written beside the row, so inserting, removing or moving a row
// renumbers the languages after it, and stored identifiers would then name other languages.
struct LanguageRow {
    // Not unique: variants that differ in script or dialect share a code and are told apart by the
    // description alone.
    const char* code;
    // Decoded as UTF-8 when the table is filled, so a character outside ASCII, as in the Bokmål
    // row, must be in the literal as UTF-8.
    const char* description;
};

// Rows 1 to 161 in identifier order.
const LanguageRow kLanguageRows[] = {
    { "af-ZA", "Afrikaans (South Africa)" },
    { "ar-AE", "Arabic (U.A.E.)" },
    { "ar-BH", "Arabic (Bahrain)" },
    { "ar-DZ", "Arabic (Algeria)" },
    { "ar-EG", "Arabic (Egypt)" },
    { "ar-IQ", "Arabic (Iraq)" },
    { "ar-JO", "Arabic (Jordan)" },
    { "ar-KW", "Arabic (Kuwait)" },
    { "ar-LB", "Arabic (Lebanon)" },
    { "ar-LY", "Arabic (Libya)" },
    { "ar-MA", "Arabic (Morocco)" },
    { "ar-OM", "Arabic (Oman)" },
    { "ar-QA", "Arabic (Qatar)" },
    { "ar-SA", "Arabic (Saudi Arabia)" },
    { "ar-SY", "Arabic (Syria)" },
    { "ar-TN", "Arabic (Tunisia)" },
    { "ar-YE", "Arabic (Yemen)" },
    { "az-AZ", "Azeri (Latin) (Azerbaijan)" },
    { "az-AZ", "Azeri (Cyrillic) (Azerbaijan)" },
    { "be-BY", "Belarusian (Belarus)" },
    { "bg-BG", "Bulgarian (Bulgaria)" },
    { "bs-BA", "Bosnian (Bosnia and Herzegovina)" },
    { "ca-ES", "Catalan (Spain)" },
    { "cs-CZ", "Czech (Czech Republic)" },
    { "cy-GB", "Welsh (United Kingdom)" },
    { "da-DK", "Danish (Denmark)" },
    { "de-AT", "German (Austria)" },
    { "de-CH", "German (Switzerland)" },
    { "de-DE", "German (Germany)" },
    { "de-LI", "German (Liechtenstein)" },
    { "de-LU", "German (Luxembourg)" },
    { "dv-MV", "Divehi (Maldives)" },
    { "el-GR", "Greek (Greece)" },
    { "en-AU", "English (Australia)" },
    { "en-BZ", "English (Belize)" },
    { "en-CA", "English (Canada)" },
    { "en-CB", "English (Caribbean)" },
    { "en-GB", "English (United Kingdom)" },
    { "en-IE", "English (Ireland)" },
    { "en-JM", "English (Jamaica)" },
    { "en-NZ", "English (New Zealand)" },
    { "en-PH", "English (Philippines)" },
    { "en-TT", "English (Trinidad and Tobago)" },
    { "en-US", "English (United States)" },
    { "en-ZA", "English (South Africa)" },
    { "en-ZW", "English (Zimbabwe)" },
    { "eo", "Esperanto" },
    { "es-AR", "Spanish (Argentina)" },
    { "es-BO", "Spanish (Bolivia)" },
    { "es-CL", "Spanish (Chile)" },
    { "es-CO", "Spanish (Colombia)" },
    { "es-CR", "Spanish (Costa Rica)" },
    { "es-DO", "Spanish (Dominican Republic)" },
    { "es-EC", "Spanish (Ecuador)" },
    { "es-ES", "Spanish (Castilian)" },
    { "es-ES", "Spanish (Spain)" },
    { "es-GT", "Spanish (Guatemala)" },
    { "es-HN", "Spanish (Honduras)" },
    { "es-MX", "Spanish (Mexico)" },
    { "es-NI", "Spanish (Nicaragua)" },
    { "es-PA", "Spanish (Panama)" },
    { "es-PE", "Spanish (Peru)" },
    { "es-PR", "Spanish (Puerto Rico)" },
    { "es-PY", "Spanish (Paraguay)" },
    { "es-SV", "Spanish (El Salvador)" },
    { "es-UY", "Spanish (Uruguay)" },
    { "es-VE", "Spanish (Venezuela)" },
    { "et-EE", "Estonian (Estonia)" },
    { "eu-ES", "Basque (Spain)" },
    { "fa-IR", "Farsi (Iran)" },
    { "fi-FI", "Finnish (Finland)" },
    { "fo-FO", "Faroese (Faroe Islands)" },
    { "fr-BE", "French (Belgium)" },
    { "fr-CA", "French (Canada)" },
    { "fr-CH", "French (Switzerland)" },
    { "fr-FR", "French (France)" },
    { "fr-LU", "French (Luxembourg)" },
    { "fr-MC", "French (Monaco)" },
    { "gl-ES", "Galician (Spain)" },
    { "gu-IN", "Gujarati (India)" },
    { "he-IL", "Hebrew (Israel)" },
    { "hi-IN", "Hindi (India)" },
    { "hr-BA", "Croatian (Bosnia and Herzegovina)" },
    { "hr-HR", "Croatian (Croatia)" },
    { "hu-HU", "Hungarian (Hungary)" },
    { "hy-AM", "Armenian (Armenia)" },
    { "id-ID", "Indonesian (Indonesia)" },
    { "is-IS", "Icelandic (Iceland)" },
    { "it-CH", "Italian (Switzerland)" },
    { "it-IT", "Italian (Italy)" },
    { "ja-JP", "Japanese (Japan)" },
    { "ka-GE", "Georgian (Georgia)" },
    { "kk-KZ", "Kazakh (Kazakhstan)" },
    { "kn-IN", "Kannada (India)" },
    { "ko-KR", "Korean (Korea)" },
    { "kok-IN", "Konkani (India)" },
    { "ky-KG", "Kyrgyz (Kyrgyzstan)" },
    { "lt-LT", "Lithuanian (Lithuania)" },
    { "lv-LV", "Latvian (Latvia)" },
    { "mi-NZ", "Maori (New Zealand)" },
    { "mk-MK", "FYRO Macedonian (Former Yugoslav Republic of Macedonia)" },
    { "mn-MN", "Mongolian (Mongolia)" },
    { "mr-IN", "Marathi (India)" },
    { "ms-BN", "Malay (Brunei Darussalam)" },
    { "ms-MY", "Malay (Malaysia)" },
    { "mt-MT", "Maltese (Malta)" },
    { "nb-NO", "Norwegian (Bokm\u00e5l) (Norway)" },
    { "nl-BE", "Dutch (Belgium)" },
    { "nl-NL", "Dutch (Netherlands)" },
    { "nn-NO", "Norwegian (Nynorsk) (Norway)" },
    { "ns-ZA", "Northern Sotho (South Africa)" },
    { "pa-IN", "Punjabi (India)" },
    { "pl-PL", "Polish (Poland)" },
    { "ps-AR", "Pashto (Afghanistan)" },
    { "pt-BR", "Portuguese (Brazil)" },
    { "pt-PT", "Portuguese (Portugal)" },
    { "qu-BO", "Quechua (Bolivia)" },
    { "qu-EC", "Quechua (Ecuador)" },
    { "qu-PE", "Quechua (Peru)" },
    { "ro-RO", "Romanian (Romania)" },
    { "ru-RU", "Russian (Russia)" },
    { "sa-IN", "Sanskrit (India)" },
    { "se-FI", "Sami (Northern) (Finland)" },
    { "se-FI", "Sami (Skolt) (Finland)" },
    { "se-FI", "Sami (Inari) (Finland)" },
    { "se-NO", "Sami (Northern) (Norway)" },
    { "se-NO", "Sami (Lule) (Norway)" },
    { "se-NO", "Sami (Southern) (Norway)" },
    { "se-SE", "Sami (Northern) (Sweden)" },
    { "se-SE", "Sami (Lule) (Sweden)" },
    { "se-SE", "Sami (Southern) (Sweden)" },
    { "sk-SK", "Slovak (Slovakia)" },
    { "sl-SI", "Slovenian (Slovenia)" },
    { "sq-AL", "Albanian (Albania)" },
    { "sr-BA", "Serbian (Latin) (Bosnia and Herzegovina)" },
    { "sr-BA", "Serbian (Cyrillic) (Bosnia and Herzegovina)" },
    { "sr-SP", "Serbian (Latin) (Serbia and Montenegro)" },
    { "sr-SP", "Serbian (Cyrillic) (Serbia and Montenegro)" },
    { "sv-FI", "Swedish (Finland)" },
    { "sv-SE", "Swedish (Sweden)" },
    { "sw-KE", "Swahili (Kenya)" },
    { "syr-SY", "Syriac (Syria)" },
    { "ta-IN", "Tamil (India)" },
    { "te-IN", "Telugu (India)" },
    { "th-TH", "Thai (Thailand)" },
    { "tl-PH", "Tagalog (Philippines)" },
    { "tn-ZA", "Tswana (South Africa)" },
    { "tr-TR", "Turkish (Turkey)" },
    { "tt-RU", "Tatar (Russia)" },
    { "uk-UA", "Ukrainian (Ukraine)" },
    { "ur-PK", "Urdu (Pakistan)" },
    { "uz-UZ", "Uzbek (Latin) (Uzbekistan)" },
    { "uz-UZ", "Uzbek (Cyrillic) (Uzbekistan)" },
    { "vi-VN", "Vietnamese (Vietnam)" },
    { "xh-ZA", "Xhosa (South Africa)" },
    { "zh-CN", "Chinese (Simplified)" },
    { "zh-HK", "Chinese (Hong Kong)" },
    { "zh-MO", "Chinese (Macao)" },
    { "zh-SG", "Chinese (Singapore)" },
    { "zh-TW", "Chinese (Traditional)" },
    { "zu-ZA", "Zulu (South Africa)" },
};

// Stops the build when a row is added or dropped. It compares only the number of rows: two rows
// that changed places would pass, although their identifiers had changed.
static_assert(std::size(kLanguageRows) == kLanguageCount, "the identifiers 1 to 161 are fixed");

} // namespace

// Builds langNames from the constant rows. Until the table is filled, language_id_of_code finds no
// code and returns 0, so this has to run before identifiers are looked up.
void translation_fill_languages_mem()
{
    // Empties the table first, so that a second call gives the same rows again and nothing is left
    // in the rows past the last language.
    langNames = {};
    // Starts at 0 so that the first entry becomes identifier 1; add_language_entry raises it with
    // each row.
    int count = 0;
    for (const LanguageRow& row : kLanguageRows)
        add_language_entry(QString::fromUtf8(row.code), QString::fromUtf8(row.description), count);
}
