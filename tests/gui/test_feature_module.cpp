// vexorad-test-feature: a module file that joins a window as the game's features do, for the test
// of the table of features: it adds one item, named after itself, to the game menu.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QtPlugin>

#include "gui/game/game_module.h"

namespace {

class TTestFeatureFile final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override {
        auto* item = new QAction(host.Window());
        item->setObjectName(QStringLiteral("fromFile"));
        host.Menu(IGameHost::TMenu::Game)->addAction(item);
    }
};

}  // namespace

#include "test_feature_module.moc"
