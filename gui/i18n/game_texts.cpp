// The window's own texts.
#include "gui/i18n/game_texts.h"

#include <QCoreApplication>

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("TfRaetsel", text);
}

}  // namespace

QString GameQuestion() {
    return Translated(kGameQuestionText);
}

QString GameHeadline() {
    return QStringLiteral("Vexorad: ") + GameQuestion();
}

QString AboutTitle() {
    //: Title of the About box; Vexorad is the game's name and stays as it is.
    return Translated(QT_TRANSLATE_NOOP("TfRaetsel", "Iwwer \"Vexorad\""));
}

QString AboutText() {
    return QStringLiteral("Vexorad:\r\n") + GameQuestion() + QStringLiteral("\r\n\r\n") +
           Translated(
               QT_TRANSLATE_NOOP("TfRaetsel", "Versioun 1.0, vum Vexorad-Team, Dezember 2026"));
}
