/*
 * Rebuilds the text from left to right, copying what lies between matches, while KeepsFinalN
 * decides each n by the next word's first character.
 */
#include "gui/i18n/n_rule.h"

#include <QRegularExpression>

bool KeepsFinalN(QStringView next) {
    if (next.isEmpty() || !next.front().isLetter()) {
        return true;
    }
    static const QString keepers = QStringLiteral("aeiouäëéèöüâêîôûdhntz");
    return keepers.contains(next.front().toLower());
}

QString ApplyNRule(const QString& text) {
    // The lookahead leaves the next word free to match too: "un en Krees" gives "un e Krees".
    // Unicode properties make é a word character, so "éen" holds no match.
    static const QRegularExpression word(QStringLiteral(R"(\b([Aa]|[Ee]|[Dd]e|[Uu])n (?=(\w)))"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += match.captured(1);
        if (KeepsFinalN(match.capturedView(2))) {
            out += QLatin1Char('n');
        }
        out += QLatin1Char(' ');
        from = match.capturedEnd();
    }
    // With no match, this copies the whole text.
    out += QStringView(text).mid(from);
    return out;
}
