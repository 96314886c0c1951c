// The worksheet as a built-in feature of the window: its static plugin.
#include <QAction>
#include <QMessageBox>
#include <QObject>
#include <QtPlugin>

#include "gui/elements/qt_elements.h"
#include "gui/game/game_module.h"
#include "gui/worksheet/worksheet_dialog.h"

namespace {

class TWorksheetModule final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override {
        QAction* item = host.Item(QStringLiteral("mGameWorksheet"));
        QObject::connect(item, &QAction::triggered, item,
                         [&host] { host.Run([&host] { Open(host); }); });
    }

private:
    // The dialog starts from the level chosen and the looks the menu shows.
    static void Open(IGameHost& host) {
        const TGameSnapshot game = host.Snapshot();
        TWorksheetOptions options;
        options.level = game.level;
        options.shapes = game.shapes;
        options.colors = game.colors;
        // The dialog's boxes are the window's, as tests and players see them.
        TMessageBoxes boxes(host.Window());
        boxes.SetExec([&host](QMessageBox& box) { return host.Ask(box); });
        TWorksheetDialog dialog(options, boxes, host.Window());
        host.Exec(dialog);
    }
};

}  // namespace

#include "worksheet_module.moc"
