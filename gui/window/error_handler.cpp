// Showing a failed command's error and letting the player go on or stop.
#include "gui/window/error_handler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>
#include <exception>

#include "gui/elements/qt_elements.h"

TErrorHandler::TErrorHandler(TMessageBoxes& boxes)
    : boxes_(boxes), abort_([] { std::_Exit(EXIT_FAILURE); }) {}

void TErrorHandler::Run(const std::function<void()>& command) noexcept {
    try {
        command();
    } catch (const std::exception& e) {
        Show(QString::fromUtf8(e.what()));
    } catch (...) {
        Show(QStringLiteral("Unknown error"));
    }
}

QString TErrorHandler::Title() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString TErrorHandler::Text(const QString& message) {
    QString text = message;
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    return text + QStringLiteral(
                      "\n\nPress OK to ignore and risk data corruption.\n"
                      "Press Abort to kill the program.");
}

void TErrorHandler::Show(const QString& message) noexcept {
    bool abort = false;
    try {
        abort = boxes_.Error(Title(), Text(message));
    } catch (...) {
        // Not even the box could be shown: there is no safe way on.
        abort = true;
    }
    if (abort) {
        abort_();
    }
}
