// Qt's translators and ICU's spelling behind the words room's catalogue and speller.
#include "gui/i18n/desktop_words.h"

#include <unicode/rbnf.h>

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <map>
#include <memory>

#include "gui/i18n/languages.h"

// Gives the words room its texts and spelled numbers. WindowWords goes through the translators
// installed in the application, SpokenWords through one language's own catalogue, and both share
// the way of spelling. Translators and formatters are made on first use and kept per thread,
// failures included, so a language that could not be loaded is not tried again on that thread.
std::string TInstalledCatalogue::Text(const char* context, const char* source,
                                      const char* disambiguation, int n) const {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

std::string TTranslatorCatalogue::Text(const char* context, const char* source,
                                       const char* disambiguation, int n) const {
    QString text =
        translator_ ? translator_->translate(context, source, disambiguation, n) : QString();
    // Without a translator or a translation the source text stands in, as it does with
    // QCoreApplication::translate.
    if (text.isEmpty()) {
        text = QString::fromUtf8(source);
    }
    // A QTranslator leaves %n in place, so the number is filled in here: with n = 3, "%n x"
    // becomes "3 x". The default of -1 means no count.
    if (n >= 0) {
        text.replace(QLatin1String("%n"), QString::number(n));
    }
    return text.toStdString();
}

namespace {

using TIcuFormat = icu::RuleBasedNumberFormat;

// One speller per language and thread: ICU's formatters are not to be shared between threads.
const TIcuFormat* Format(const QString& language) {
    thread_local QHash<QString, std::shared_ptr<TIcuFormat>> formats;
    auto found = formats.find(language);
    if (found == formats.end()) {
        // ICU calls do nothing when handed a status that already reports failure, so it must start
        // at zero.
        UErrorCode status = U_ZERO_ERROR;
        // ICU's own choice of Portuguese would be Brazil's ("dezesseis").
        const icu::Locale locale(SpokenLocale(language).name().toLatin1().constData());
        auto format = std::make_shared<TIcuFormat>(icu::URBNF_SPELLOUT, locale, status);
        found = formats.insert(language, U_SUCCESS(status) ? format : nullptr);
    }
    return found->get();
}

}  // namespace

std::optional<std::string> TIcuSpeller::Spelled(int n, std::string_view language,
                                                std::string_view ruleSet) const {
    const TIcuFormat* format =
        Format(QString::fromUtf8(language.data(), qsizetype(language.size())));
    if (!format) {
        return std::nullopt;
    }
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    // This overload reports no status, so the check below matters only for a named rule set, such
    // as one the language lacks.
    if (ruleSet.empty()) {
        format->format(int32_t(n), text);
    } else {
        icu::FieldPosition position;
        format->format(
            int32_t(n),
            icu::UnicodeString::fromUTF8(icu::StringPiece(ruleSet.data(), int32_t(ruleSet.size()))),
            text, position, status);
    }
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    std::string words;
    return text.toUTF8String(words);
}

words::TLanguage WindowWords() {
    // The language is asked for at each call, while the result points to these two objects, which
    // therefore must be static.
    static const TInstalledCatalogue catalogue;
    static const TIcuSpeller speller;
    return {CurrentLanguage().toStdString(), &catalogue, &speller};
}

words::TLanguage SpokenWords(const QString& code) {
    static const TIcuSpeller speller;
    thread_local std::map<QString, std::unique_ptr<TTranslatorCatalogue>> catalogues;
    // A new code gets a null entry, filled just below. The catalogue is held by pointer, so its
    // address stays the same as the map grows.
    auto& catalogue = catalogues[code];
    if (!catalogue) {
        catalogue = std::make_unique<TTranslatorCatalogue>(SpokenCatalogue(code));
    }
    return {code.toStdString(), catalogue.get(), &speller};
}

QStringList FromWords(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(qsizetype(lines.size()));
    for (const std::string& line : lines) {
        list << FromWords(line);
    }
    return list;
}

const QTranslator* SpokenCatalogue(const QString& language) {
    thread_local QHash<QString, std::shared_ptr<QTranslator>> catalogues;
    auto found = catalogues.find(language);
    if (found == catalogues.end()) {
        auto catalogue = std::make_shared<QTranslator>();
        // The source language needs no file and keeps a null entry, for which TTranslatorCatalogue
        // gives the source text. For "fr" the file is ":/i18n/vexorad_fr.qm".
        const bool loaded = language != QLatin1String(kSourceLanguage) &&
                            catalogue->load(QStringLiteral(":/i18n/vexorad_%1.qm").arg(language));
        found = catalogues.insert(language, loaded ? catalogue : nullptr);
    }
    return found->get();
}

QLocale SpokenLocale(const QString& language) {
    // From "en" alone QLocale would pick the United States.
    if (language == QLatin1String("en")) {
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
    if (language == QLatin1String("pt")) {
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    }
    return QLocale(language);
}
