// The general error handler: every command runs through it, so no failure escapes a handler.
#pragma once

#include <QString>
#include <functional>

class TMessageBoxes;

class TErrorHandler {
public:
    explicit TErrorHandler(TMessageBoxes& boxes);

    // Runs one command. An exception that leaves it is shown in the error box: OK goes back
    // to the game with the state as the command left it, Abort ends the program at once.
    void Run(const std::function<void()>& command) noexcept;

    // The box's title: the program file's name without its extension.
    static QString Title();
    // The message with a full stop, a blank line and what the two buttons do.
    static QString Text(const QString& message);

    // What Abort does; by default it ends the process with a failure status.
    void SetAbort(std::function<void()> abort) { abort_ = std::move(abort); }

private:
    void Show(const QString& message) noexcept;

    TMessageBoxes& boxes_;
    std::function<void()> abort_;
};
