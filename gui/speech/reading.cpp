// Reading the game aloud.
#include "gui/speech/reading.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

#include "gui/base/settings_store.h"
#include "gui/game/game_host.h"
#include "gui/i18n/languages.h"
#include "gui/speech/qt_speaker.h"

namespace {

constexpr const char* kReadAloudKey = "readAloud";

QString Tr(const char* text) {
    return QCoreApplication::translate("TReading", text);
}

QString LanguageName(const QString& code) {
    const auto language =
        std::find_if(kLanguages.begin(), kLanguages.end(),
                     [&code](const TLanguage& l) { return code == QLatin1String(l.code); });
    return language != kLanguages.end() ? QString::fromUtf8(language->name) : code;
}

}  // namespace

TReading::TReading(QMenu* settings, QAction* before, QWidget* window)
    : QObject(window),
      item_(new QAction(settings)),
      again_(new QAction(window)),
      chosen_(TSettingsStore().Value(QLatin1String(kReadAloudKey)) == QLatin1String("true")),
      factory_([] { return std::make_unique<TQtSpeaker>(); }) {
    item_->setObjectName(QStringLiteral("mSettingsReadAloud"));
    item_->setCheckable(true);
    item_->setChecked(chosen_);
    connect(item_, &QAction::toggled, this, &TReading::Chosen);
    settings->insertAction(before, item_);
    // Why the item is disabled shows as its tooltip; the menu's other items have none.
    settings->setToolTipsVisible(true);
    connect(settings, &QMenu::aboutToShow, this, &TReading::CheckSupport);

    again_->setObjectName(QStringLiteral("acReadAgain"));
    again_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(again_, &QAction::triggered, this, [this] {
        if (On()) {
            ReadAgain();
        }
    });
    window->addAction(again_);
    window->installEventFilter(this);
    Retranslate();
}

// The game's events as reading hears them. While reading is off, the board is not even read.
class TReading::TListener final : public IGameListener {
public:
    explicit TListener(TReading& reading) : reading_(reading) {}

    void RiddleShown(const TRiddleShown& shown) override {
        if (reading_.On()) {
            reading_.RiddleShown(reading_.Board(), shown.firstOfGame);
        }
    }
    void AnswersMarked(const TAnswersMarked& marked) override {
        if (reading_.On()) {
            reading_.Evaluated(reading_.Board(), marked.right);
        }
    }
    void SolutionShown() override {
        if (reading_.On()) {
            reading_.SolutionShown(reading_.Board(), reading_.host_->State().iResult);
        }
    }
    void GameStarted() override { reading_.Silence(); }

private:
    TReading& reading_;
};

TReading::~TReading() = default;

void TReading::Follow(IGameHost& host) {
    host_ = &host;
    listener_ = std::make_unique<TListener>(*this);
    host.Listen(*listener_, this);
    host.OfferReading(this);
    connect(this, &TReading::AvailabilityChanged, this, [&host] { host.ReadingChanged(); });
}

TSpokenBoard TReading::Board() const {
    return SpokenBoard(host_->State(), host_->Elements().aCells);
}

void TReading::ReadAgain() {
    if (host_ && host_->Snapshot().phase != TPhase::Start) {
        RiddleShown(Board(), false);
    }
}

bool TReading::On() const {
    return chosen_ && item_->isEnabled();
}

QString TReading::Unavailable() const {
    switch (problems_.value(CurrentLanguage(), TSpeechProblem::None)) {
        case TSpeechProblem::None:
            return {};
        case TSpeechProblem::NoEngine:
            //: Tooltip of the disabled item "Virliesen" and a line of the help, read by
            //: teachers and parents: the speech output is missing from the computer.
            return Tr(QT_TRANSLATE_NOOP(
                "TReading",
                "Virliesen geet net: op dësem Computer ass keng Sproochausgab (speech-dispatcher) "
                "installéiert."));
        case TSpeechProblem::EngineFailed:
            //: Tooltip of the disabled item "Virliesen": the speech output does not answer.
            return Tr(QT_TRANSLATE_NOOP(
                "TReading",
                "Virliesen geet net: d'Sproochausgab (speech-dispatcher) äntwert net."));
        case TSpeechProblem::NoVoice:
            //: Tooltip of the disabled item "Virliesen": the speech output has no voice for the
            //: language chosen; %1 is the language's own name, e.g. "Lëtzebuergesch".
            return Tr(QT_TRANSLATE_NOOP(
                          "TReading",
                          "Virliesen geet net: d'Sproochausgab huet keng Stëmm fir %1."))
                .arg(LanguageName(CurrentLanguage()));
    }
    return {};
}

void TReading::RiddleShown(const TSpokenBoard& board, bool firstOfGame) {
    if (On()) {
        Say(RiddleSentences(Words(), board, firstOfGame));
    }
}

void TReading::Evaluated(const TSpokenBoard& board, const std::array<bool, 4>& right) {
    if (On()) {
        Say(VerdictSentences(Words(), board, right));
    }
}

void TReading::SolutionShown(const TSpokenBoard& board, int result) {
    if (On()) {
        Say(SolutionSentences(Words(), board, result));
    }
}

void TReading::TextShown(const QString& text) {
    if (On()) {
        Say(text);
    }
}

void TReading::ReadPage(const QString& text) {
    // Asked for by a child who may not read the page: whether or not reading aloud is on, and
    // even before its engine has been asked whether it can speak.
    if (Unavailable().isEmpty()) {
        Say(SpokenText(text, CurrentLanguage()));
    }
}

void TReading::Silence() {
    if (speaker_) {
        speaker_->Stop();
    }
}

void TReading::CheckSupport() {
    if (problems_.contains(CurrentLanguage())) {
        return;
    }
    // Starting the engine would load Qt TextToSpeech and start speech-dispatcher: only once
    // reading aloud is chosen. Until then the files tell whether there is an engine at all.
    if (chosen_) {
        Speaker().Check(CurrentLanguage());
    } else {
        Speaker().CheckInstalled(CurrentLanguage());
    }
}

ISpeaker& TReading::Speaker() {
    if (!speaker_) {
        speaker_ = factory_();
        connect(speaker_.get(), &ISpeaker::SupportChecked, this, &TReading::Supported);
    }
    return *speaker_;
}

const TPhrasebook& TReading::Words() {
    if (!words_ || words_->Code() != CurrentLanguage()) {
        words_ = std::make_unique<TPhrasebook>(CurrentLanguage());
    }
    return *words_;
}

void TReading::Say(const QString& text) {
    Speaker().Say(CurrentLanguage(), text);
}

void TReading::Chosen(bool on) {
    chosen_ = on;
    if (const std::optional<QString> why = TSettingsStore().SetValue(
            QLatin1String(kReadAloudKey), on ? QStringLiteral("true") : QStringLiteral("false"))) {
        emit NotRemembered(*why);
    }
    if (on) {
        CheckSupport();
    } else {
        Silence();
    }
    emit AvailabilityChanged();
}

void TReading::Supported(const QString& language, TSpeechProblem problem) {
    const QString before = Unavailable();
    problems_.insert(language, problem);
    if (language == CurrentLanguage()) {
        ShowAvailability();
    }
    if (Unavailable() != before) {
        emit AvailabilityChanged();
    }
}

void TReading::ShowAvailability() {
    const QString why = Unavailable();
    item_->setEnabled(why.isEmpty());
    item_->setToolTip(why);
    // A disabled item shows no mark; the choice itself is kept for when reading can be had.
    const QSignalBlocker blocker(item_);
    item_->setChecked(chosen_ && why.isEmpty());
}

void TReading::Retranslate() {
    //: A setting in the menu "Astellungen", read by teachers and parents: the game reads each
    //: riddle, the verdicts and the solution aloud to children of 6 to 12.
    item_->setText(Tr(QT_TRANSLATE_NOOP("TReading", "Virliesen")));
    ShowAvailability();
    if (speaker_) {
        CheckSupport();
    }
}

bool TReading::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // What is being said is in the language before.
        Silence();
        Retranslate();
        emit AvailabilityChanged();
    }
    return QObject::eventFilter(watched, event);
}
