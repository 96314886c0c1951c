// Hints and "Firwat?" as a built-in feature of the window: its static plugin.
#include <QObject>
#include <QtPlugin>

#include "gui/form/form_geometry.h"
#include "gui/game/game_module.h"
#include "gui/teaching/teaching.h"

namespace {

class TTeachingModule final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override {
        TTeachingParts parts;
        parts.board = host.Board();
        parts.client = host.StoredBoardSize();
        parts.help = host.Menu(IGameHost::TMenu::Help);
        parts.fontPixels = form::kBaseFontPixels;
        parts.host = &host;
        auto* teaching = new TTeaching(parts, host.Window());
        // Each hint and "Firwat?" is read aloud where the game reads aloud.
        QObject::connect(teaching, &TTeaching::Spoken, teaching,
                         [&host](const QString& spoken) { host.Speak(spoken); });
        QObject::connect(teaching, &TTeaching::HeightChanged, teaching,
                         [&host] { host.BelowBoardChanged(); });
    }
};

}  // namespace

#include "teaching_module.moc"
