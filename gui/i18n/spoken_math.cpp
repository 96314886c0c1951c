#include "gui/i18n/spoken_math.h"

#include <unicode/rbnf.h>

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <memory>

#include "gui/i18n/languages.h"
#include "gui/i18n/n_rule.h"

namespace {

using TSpeller = icu::RuleBasedNumberFormat;

// ICU's own choice of Portuguese would be Brazil's ("dezesseis").
icu::Locale SpellingLocale(const QString& language) {
    return icu::Locale(SpokenLocale(language).name().toLatin1().constData());
}

// One speller per language and thread: ICU's formatters are not to be shared between threads.
const TSpeller* Speller(const QString& language) {
    thread_local QHash<QString, std::shared_ptr<TSpeller>> spellers;
    auto found = spellers.find(language);
    if (found == spellers.end()) {
        UErrorCode status = U_ZERO_ERROR;
        auto speller =
            std::make_shared<TSpeller>(icu::URBNF_SPELLOUT, SpellingLocale(language), status);
        found = spellers.insert(language, U_SUCCESS(status) ? speller : nullptr);
    }
    return found->get();
}

QString FromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString ToIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

// ICU's Luxembourgish joins units and tens with "an" whatever follows ("eenanvéierzeg"); the
// n-rule wants "eenavéierzeg" before the tens' first sound.
QString WithNRule(const QString& words, int n, const QString& language, const QString& ruleSet);

// `n` by `ruleSet` of the language's speller (its default when empty), without soft hyphens;
// digits when ICU has no words for the language.
QString Spelled(int n, const QString& language, const QString& ruleSet = {}) {
    const TSpeller* speller = Speller(language);
    if (!speller) {
        return QString::number(n);
    }
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    if (ruleSet.isEmpty()) {
        speller->format(int32_t(n), text);
    } else {
        icu::FieldPosition position;
        speller->format(int32_t(n), ToIcu(ruleSet), text, position, status);
    }
    if (U_FAILURE(status)) {
        return QString::number(n);
    }
    QString words = FromIcu(text).remove(QChar(0x00AD));
    return language == QLatin1String("lb") ? WithNRule(words, n, language, ruleSet) : words;
}

QString WithNRule(const QString& words, int n, const QString& language, const QString& ruleSet) {
    const int units = n % 10;
    if (n < 20 || units == 0) {
        return words;
    }
    const QString tens = Spelled(n - units, language, ruleSet);
    const QString joined = QStringLiteral("an") + tens;
    if (!words.endsWith(joined) || KeepsFinalN(tens)) {
        return words;
    }
    return words.left(words.size() - joined.size()) + QLatin1Char('a') + tens;
}

// The rule sets that may name a count, most common first.
constexpr const char* kCountRuleSets[] = {
    "%spellout-cardinal-masculine",
    "%spellout-cardinal-feminine",
    "%spellout-cardinal-neuter",
    "%spellout-cardinal",
};

QString Translated(const char* source, const QString& language) {
    const QTranslator* catalogue = SpokenCatalogue(language);
    const QString text = catalogue ? catalogue->translate("TSpeech", source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace

const QTranslator* SpokenCatalogue(const QString& language) {
    thread_local QHash<QString, std::shared_ptr<QTranslator>> catalogues;
    auto found = catalogues.find(language);
    if (found == catalogues.end()) {
        auto catalogue = std::make_shared<QTranslator>();
        const bool loaded = language != QLatin1String(kSourceLanguage) &&
                            catalogue->load(QStringLiteral(":/i18n/vexorad_%1.qm").arg(language));
        found = catalogues.insert(language, loaded ? catalogue : nullptr);
    }
    return found->get();
}

QLocale SpokenLocale(const QString& language) {
    if (language == QLatin1String("en")) {
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
    if (language == QLatin1String("pt")) {
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    }
    return QLocale(language);
}

QString SpokenNumber(int n, const QString& language) {
    return Spelled(n, language);
}

QString SpokenCount(int n, const QString& language, const QString& two) {
    for (const char* ruleSet : kCountRuleSets) {
        const QString name = QString::fromLatin1(ruleSet);
        if (Spelled(2, language, name) == two) {
            return Spelled(n, language, name);
        }
    }
    return SpokenNumber(n, language);
}

bool FeminineOne(const QString& one, const QString& language) {
    const QString feminine = Spelled(1, language, QStringLiteral("%spellout-cardinal-feminine"));
    return one == feminine &&
           feminine != Spelled(1, language, QStringLiteral("%spellout-cardinal-masculine"));
}

QString SpokenSign(TSign sign, const QString& language) {
    switch (sign) {
        case TSign::Plus:
            //: Spoken to children of 6 to 12 between the terms of a sum: "Dräieck plus Stär".
            return Translated(QT_TRANSLATE_NOOP("TSpeech", "plus"), language);
        case TSign::Minus:
            //: Spoken to children of 6 to 12: the sign "−" of a subtraction, "15 minus 3".
            return Translated(QT_TRANSLATE_NOOP("TSpeech", "minus"), language);
        case TSign::Times:
            //: Spoken to children of 6 to 12: the sign "×" of a product, "3 mol 5".
            return Translated(QT_TRANSLATE_NOOP("TSpeech", "mol"), language);
        case TSign::DividedBy:
            //: Spoken to children of 6 to 12: the sign ":" of a division, "15 gedeelt duerch 3".
            return Translated(QT_TRANSLATE_NOOP("TSpeech", "gedeelt duerch"), language);
        case TSign::Equals:
            //: Spoken to children of 6 to 12: the sign "=" between a row and its sum, "Dräieck
            //: plus Stär ass gläich 12".
            return Translated(QT_TRANSLATE_NOOP("TSpeech", "ass gläich"), language);
    }
    return {};
}
