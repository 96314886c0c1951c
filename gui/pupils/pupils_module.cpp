// vexorad-pupils: the plugin that brings the pupils' desk to the game window, which loads it after
// its first frame.
#include <QObject>
#include <QWidget>
#include <QtPlugin>

#include "gui/game/game_module.h"
#include "gui/pupils/pupils_desk.h"

namespace {

class TPupilsModule final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override {
        // Owned by the window, so that it goes with the window whose game it hears.
        new TPupilsDesk(host, TRecordStore::DefaultPath(), host.Window());
    }
};

}  // namespace

#include "pupils_module.moc"
