// The words room's n-rule, for QStrings.
#include "gui/i18n/n_rule.h"

#include "words/n_rule.h"

bool KeepsFinalN(QStringView next) {
    return words::KeepsFinalN(next.toString().toStdString());
}

QString ApplyNRule(const QString& text) {
    return QString::fromStdString(words::ApplyNRule(text.toStdString()));
}
