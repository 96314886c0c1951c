// Switching languages.
#include "gui/i18n/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>

#include "gui/base/settings_store.h"

namespace {

constexpr const char* kLanguageKey = "language";

struct TTranslators {
    QTranslator game;
    QTranslator qt;
    QString current = QString::fromLatin1(kSourceLanguage);
};

TTranslators& Translators() {
    static TTranslators translators;
    return translators;
}

}  // namespace

bool IsLanguage(const QString& code) {
    return std::any_of(kLanguages.begin(), kLanguages.end(),
                       [&code](const TLanguage& l) { return code == QLatin1String(l.code); });
}

QStringList LanguageCodes() {
    QStringList codes;
    for (const TLanguage& language : kLanguages) {
        codes << QString::fromLatin1(language.code);
    }
    return codes;
}

QString LanguageCodesText() {
    QStringList codes = LanguageCodes();
    const QString last = codes.takeLast();
    return codes.isEmpty() ? last
                           : codes.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The language of Qt's own catalogue for the game's `code`: Qt has no Luxembourgish, and German
// is the language a child in Luxembourg learns to read first, so Qt's own dialogs (the printer's,
// the file dialogs' inner texts) speak German there rather than English.
QString QtCatalogueLanguage(const QString& code) {
    return code == QLatin1String("lb") ? QStringLiteral("de") : code;
}

void SwitchLanguage(const QString& code) {
    TTranslators& t = Translators();
    QCoreApplication::removeTranslator(&t.game);
    QCoreApplication::removeTranslator(&t.qt);
    t.current = code;
    // The game's own texts need no catalogue in Luxembourgish. Installing and removing post the
    // LanguageChange events.
    if (code != QLatin1String(kSourceLanguage) &&
        t.game.load(QStringLiteral(":/i18n/vexorad_%1.qm").arg(code))) {
        QCoreApplication::installTranslator(&t.game);
    }
    // Where Qt has the language only as one country's (Debian has Portuguese as Brazil's), that
    // one's buttons are nearer to the player's than English.
    const QString qt = QtCatalogueLanguage(code);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList qtCatalogues{QStringLiteral("qtbase_%1").arg(qt)};
    qtCatalogues << QDir(qtFolder).entryList({QStringLiteral("qtbase_%1_*.qm").arg(qt)},
                                             QDir::Files, QDir::Name);
    for (const QString& catalogue : qtCatalogues) {
        if (t.qt.load(catalogue, qtFolder)) {
            QCoreApplication::installTranslator(&t.qt);
            break;
        }
    }
}

QString CurrentLanguage() {
    return Translators().current;
}

QString SavedLanguage() {
    const QString saved = TSettingsStore().Value(QLatin1String(kLanguageKey));
    return IsLanguage(saved) ? saved : QString::fromLatin1(kSourceLanguage);
}

std::optional<QString> SaveLanguage(const QString& code) {
    return TSettingsStore().SetValue(QLatin1String(kLanguageKey), code);
}

QString RiddleText(const char* text) {
    return QCoreApplication::translate("riddle", text);
}

QString RiddleText(const std::string& text) {
    return RiddleText(text.c_str());
}
