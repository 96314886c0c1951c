// Switching languages.
#include "gui/i18n/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMutex>
#include <QTranslator>
#include <algorithm>

#include "gui/base/settings_store.h"

namespace {

constexpr const char* kLanguageKey = "language";

// Qt's own catalogue of one language, for the texts of Qt's dialogs and menus that the game does
// not word. Read from its file only when Qt first asks for one of its own texts (their contexts
// are Qt's class names): the game's own texts, asked for at every start, pass it by untouched, so
// that a start that shows no dialog of Qt's neither reads the file nor touches its pages.
class TQtCatalogue final : public QTranslator {
public:
    // Qt's catalogue of `language` from now on; nothing for an empty one.
    void Use(const QString& language) {
        const QMutexLocker lock(&mutex_);
        language_ = language;
        read_ = false;
    }
    bool Used() const { return !language_.isEmpty(); }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (!context || context[0] != 'Q') {
            return {};
        }
        // Asked at every start and change of language. Each of the game's languages is written
        // left to right, Qt's default, which the catalogue's file need not be read for.
        if (qstrcmp(context, "QGuiApplication") == 0 &&
            qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0) {
            return {};
        }
        const QMutexLocker lock(&mutex_);
        if (!read_) {
            read_ = true;
            Read();
        }
        return file_.translate(context, source, disambiguation, n);
    }
    // Not empty while a language is used: installing it then tells every widget, as a
    // catalogue read at once would.
    bool isEmpty() const override { return !Used(); }

private:
    // Where Qt has the language only as one country's (Debian has Portuguese as Brazil's), that
    // one's texts are nearer to the player's than English. The folder is listed only where the
    // language's own catalogue is not there: Qt ships some 270 catalogues.
    void Read() const {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (file_.load(QStringLiteral("qtbase_%1").arg(language_), folder)) {
            return;
        }
        const QStringList countries = QDir(folder).entryList(
            {QStringLiteral("qtbase_%1_*.qm").arg(language_)}, QDir::Files, QDir::Name);
        for (const QString& country : countries) {
            if (file_.load(country, folder)) {
                return;
            }
        }
    }

    mutable QMutex mutex_;
    QString language_;
    mutable bool read_ = false;
    mutable QTranslator file_;
};

struct TTranslators {
    QTranslator game;
    TQtCatalogue qt;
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
    t.qt.Use(QtCatalogueLanguage(code));
    QCoreApplication::installTranslator(&t.qt);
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
