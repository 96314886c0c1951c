// The how-to-play page as a built-in feature of the window: its static plugin.
#include <QAction>
#include <QObject>
#include <QPointer>
#include <QtPlugin>

#include "gui/game/game_module.h"
#include "gui/game/read_aloud.h"
#include "gui/help/how_to_play.h"

namespace {

// Opens the one page of a window, and tells it what reading aloud can do.
class THowToPlayItem final : public QObject, private IGameListener {
public:
    explicit THowToPlayItem(IGameHost& host) : QObject(host.Window()), host_(host) {
        QAction* item = host.Item(QStringLiteral("mHelpHowToPlay"));
        connect(item, &QAction::triggered, this, [this] { host_.Run([this] { Open(); }); });
        host.Listen(*this, this);
    }

private:
    void ReadingChanged() override { ShowReading(); }

    void Open() {
        // One page, beside the game: it can stay open while the child plays.
        if (!page_) {
            page_ = new THowToPlay(host_.Window());
        }
        ShowReading();
        page_->show();
        page_->raise();
        page_->activateWindow();
    }

    // The page says why the game cannot read aloud, or offers to read it.
    void ShowReading() {
        IReadAloud* reading = host_.Reading();
        if (!page_ || !reading) {
            return;
        }
        reading->CheckSupport();
        page_->SetReading(reading->Unavailable(),
                          [reading](const QString& text) { reading->ReadPage(text); });
    }

    IGameHost& host_;
    QPointer<THowToPlay> page_;
};

class THowToPlayModule final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override { new THowToPlayItem(host); }
};

}  // namespace

#include "how_to_play_module.moc"
