#include "gui/i18n/spoken_math.h"

// First form: digits stand in for the words until the spell-out is in place.
QString SpokenNumber(int n, const QString& /*language*/) {
    return QString::number(n);
}

QString SpokenSign(TSign sign, const QString& /*language*/) {
    switch (sign) {
        case TSign::Plus:
            return QStringLiteral("plus");
        case TSign::Minus:
            return QStringLiteral("minus");
        case TSign::Times:
            return QStringLiteral("mol");
        case TSign::DividedBy:
            return QStringLiteral("gedeelt duerch");
        case TSign::Equals:
            return QStringLiteral("ass gläich");
    }
    return {};
}
