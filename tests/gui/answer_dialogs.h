// Answering the features' dialogs of a real window in a test, through the window's host.
#pragma once

#include <QDialog>
#include <type_traits>
#include <utility>

#include "gui/window/raetsel.h"

// Every dialog of kind `D` that a feature of `window` runs is given to `answer` instead of a
// player: `answer` returns the dialog's result, or returns nothing and the dialog's own result
// stands. Dialogs of other kinds go to what answered them before, else they run as they would.
template <class D, class F>
void AnswerDialogs(TfRaetsel& window, F answer) {
    TWindowHost& host = window.Host();
    host.SetExec([answer = std::move(answer), before = host.DialogExec()](QDialog& dialog) mutable {
        if (auto* mine = qobject_cast<D*>(&dialog)) {
            if constexpr (std::is_void_v<decltype(answer(*mine))>) {
                answer(*mine);
                return dialog.result();
            } else {
                return int(answer(*mine));
            }
        }
        return before ? before(dialog) : dialog.exec();
    });
}
