// The class book's items, shown by the window until the class book is loaded.
#include "gui/window/class_book_door.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "gui/base/class_book_path.h"
#include "gui/game/game_host.h"
#include "gui/game/game_module.h"

namespace {

// The class book's own object names: tests and screen readers find the same item either way.
constexpr const char* kPlayerItem = "mSettingsPlayer";
constexpr const char* kClassBookItem = "mGameClassBook";

}  // namespace

TClassBookDoor::TClassBookDoor(IGameHost& host, std::function<IGameModule*()> load)
    : QObject(host.Window()), host_(host), load_(std::move(load)) {
    player_ = new QAction(this);
    player_->setObjectName(QLatin1String(kPlayerItem));
    host.Menu(IGameHost::TMenu::Settings)->addAction(player_);
    classBook_ = new QAction(this);
    classBook_->setObjectName(QLatin1String(kClassBookItem));
    host.Menu(IGameHost::TMenu::Game)->insertAction(host.ExitItem(), classBook_);
    connect(player_, &QAction::triggered, this, [this] { Enter(kPlayerItem); });
    connect(classBook_, &QAction::triggered, this, [this] { Enter(kClassBookItem); });
    SetTexts();
    host.Listen(*this, this);
}

void TClassBookDoor::SetTexts() {
    // The class book's own words, from its part of the catalogues.
    player_->setText(QCoreApplication::translate("TPupilsDesk", "Spiller…"));
    classBook_->setText(QCoreApplication::translate("TPupilsDesk", "Klassebuch…"));
}

void TClassBookDoor::LanguageChanged() {
    SetTexts();
}

void TClassBookDoor::AnswersMarked(const TAnswersMarked& marked) {
    static_cast<void>(marked);
    if (looking_ && QFileInfo::exists(ClassBookPath())) {
        looking_ = false;
        // Not while the game tells its listeners of this riddle: the class book starts
        // listening, and the riddle's verdicts are on the board first.
        QTimer::singleShot(0, this, [this] { Join(); });
    }
}

void TClassBookDoor::StepAside() {
    // Taken away with the door once the choice has run (a dialog it opens may run a while).
    aside_ = true;
    for (QAction* item : {player_, classBook_}) {
        item->setVisible(false);
        item->setObjectName(QString());
    }
    deleteLater();
}

void TClassBookDoor::Join() {
    // The finder notes on stderr why a module cannot be loaded; nobody chose anything, so no box
    // stops the child, and the items stay for the teacher, who is told on choosing one.
    if (aside_) {
        return;
    }
    if (IGameModule* module = load_()) {
        StepAside();
        module->Attach(host_);
    }
}

void TClassBookDoor::Enter(const char* name) {
    StepAside();
    IGameModule* module = load_();
    if (!module) {
        // The finder has noted why on stderr; the teacher who asked is told in a sentence.
        //: Said to a teacher who chose "Spiller…" or "Klassebuch…" when the class book's part
        //: of the installed game is missing or damaged.
        const QString text = QCoreApplication::translate(
            "TClassBookDoor",
            "D'Klassebuch kann op dësem Computer net opgemaach ginn: en Deel vum Spill feelt.");
        host_.Show(QCoreApplication::translate("TPupilsDesk", "Klassebuch"), text,
                   riddle::TMessageKind::Warning);
        return;
    }
    module->Attach(host_);
    if (auto* chosen = host_.Window()->findChild<QAction*>(QLatin1String(name))) {
        chosen->trigger();
    }
}
