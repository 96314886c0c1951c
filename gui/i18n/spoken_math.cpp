// The spoken numbers and signs of the words room, in a language of the game, on the desktop.
#include "gui/i18n/spoken_math.h"

#include <QHash>
#include <QTranslator>
#include <memory>

#include "gui/i18n/desktop_words.h"
#include "gui/i18n/languages.h"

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
    return FromWords(words::SpokenNumber(n, SpokenWords(language)));
}

QString SpokenCount(int n, const QString& language, const QString& two) {
    return FromWords(words::SpokenCount(n, SpokenWords(language), ToWords(two)));
}

bool FeminineOne(const QString& one, const QString& language) {
    return words::FeminineOne(ToWords(one), SpokenWords(language));
}

QString SpokenSign(TSign sign, const QString& language) {
    return FromWords(words::SpokenSign(sign, SpokenWords(language)));
}
