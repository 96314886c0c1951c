// The digit pad as a built-in feature of the window: its static plugin.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QtPlugin>

#include "gui/game/game_module.h"
#include "gui/touch/touch_pad.h"

namespace {

class TTouchPadModule final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override {
        TTouchPadParts parts;
        parts.settings = host.Menu(IGameHost::TMenu::Settings);
        // Beside reading aloud: both are ways the game and the child reach each other.
        const QList<QAction*> settings = parts.settings->actions();
        parts.before =
            settings.value(settings.indexOf(host.Item(QStringLiteral("mSettingsReadAloud"))) + 1);
        parts.board = host.Board();
        parts.fields = host.AnswerFields();
        parts.host = &host;
        auto* pad = new TTouchPad(parts, host.Window());
        QObject::connect(pad, &TTouchPad::HeightChanged, pad,
                         [&host] { host.BelowBoardChanged(); });
        QObject::connect(pad, &TTouchPad::NotRemembered, pad,
                         [&host](const QString& why) { host.NotRemembered(why); });
        // Chosen before: the window takes the pad in (where it does not fit its screen anyway, it
        // sizes itself once, pad and all, as it is made).
        if (pad->On()) {
            host.BelowBoardChanged();
        }
    }
};

}  // namespace

#include "touch_pad_module.moc"
