// A sheet's riddle as a built-in feature of the window: its static plugin.
#include <QAction>
#include <QDialog>
#include <QObject>
#include <QtPlugin>

#include "gui/game/game_module.h"
#include "gui/sheet_riddle/sheet_riddle.h"
#include "gui/sheet_riddle/sheet_riddle_dialog.h"

namespace {

class TSheetRiddleModule final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override {
        // The form's item, which the window enables while the main button would make a new
        // riddle ("Start" or "Weider").
        QAction* item = host.Item(QStringLiteral("mGameSheetRiddle"));
        QObject::connect(item, &QAction::triggered, item,
                         [&host] { host.Run([&host] { Open(host); }); });
    }

private:
    // Asks for a sheet's code and a riddle number and puts that riddle on the board as the
    // game's next riddle.
    static void Open(IGameHost& host) {
        if (host.Snapshot().phase == TPhase::Evaluate) {
            return;
        }
        TSheetRiddleDialog dialog(host.Window());
        if (host.Exec(dialog) == QDialog::Accepted) {
            TSheetRiddle(host).Open(dialog.Sheet(), dialog.Number());
        }
    }
};

}  // namespace

#include "sheet_riddle_module.moc"
