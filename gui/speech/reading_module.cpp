// Reading aloud as a built-in feature of the window: its static plugin.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QtPlugin>

#include "gui/game/game_module.h"
#include "gui/speech/reading.h"

namespace {

class TReadingModule final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override {
        // Beside the language: it is one more choice of how the game talks to the child.
        QMenu* settings = host.Menu(IGameHost::TMenu::Settings);
        const QList<QAction*> items = settings->actions();
        const auto language = std::find_if(items.begin(), items.end(), [](QAction* item) {
            return item->menu() && item->menu()->objectName() == QLatin1String("mSettingsLanguage");
        });
        QAction* before =
            language != items.end() ? items.value(language - items.begin() + 1) : nullptr;
        auto* reading = new TReading(settings, before, host.Window());
        QObject::connect(reading, &TReading::NotRemembered, reading,
                         [&host](const QString& why) { host.NotRemembered(why); });
        reading->Follow(host);
    }
};

}  // namespace

#include "reading_module.moc"
