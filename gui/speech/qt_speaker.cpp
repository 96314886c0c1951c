// Speaking through Qt TextToSpeech and speech-dispatcher.
#include "gui/speech/qt_speaker.h"

#include "gui/i18n/spoken_math.h"

// Lives on the speaker's thread and owns the engine there.
class TEngineHolder : public QObject {
public:
    TEngineHolder(QString name, TSpeechEngines engines, TQtSpeaker* speaker)
        : name_(std::move(name)), engines_(std::move(engines)), speaker_(speaker) {}

    // Starts the engine on the first call. A failed start stays in problem_ and answers for every
    // language; a missing voice is worked out per call, so one language without a voice does not
    // block another.
    TSpeechProblem Problem(const QString& language) {
        Start();
        if (problem_ != TSpeechProblem::None) {
            return problem_;
        }
        return engine_->HasVoice(SpokenLocale(language)) ? TSpeechProblem::None
                                                         : TSpeechProblem::NoVoice;
    }

    void Report(const QString& language, TSpeechProblem problem) {
        // Runs on the speaker object's thread, so the signal is emitted there and not on the
        // engine's.
        QMetaObject::invokeMethod(speaker_, [speaker = speaker_, language, problem] {
            emit speaker->SupportChecked(language, problem);
        });
    }

    void Say(const QString& language, const QString& text) {
        const TSpeechProblem problem = Problem(language);
        Report(language, problem);
        if (problem == TSpeechProblem::None) {
            engine_->Say(SpokenLocale(language), text);
        }
    }

    void Stop() {
        // Before the first start problem_ is still None while engine_ is null, so both are tested;
        // stopping never starts an engine.
        if (problem_ == TSpeechProblem::None && engine_) {
            engine_->Stop();
        }
    }

private:
    void Start() {
        if (started_) {
            return;
        }
        // Set before the attempt, so a failed start is not tried again.
        started_ = true;
        engine_ = engines_.make(name_, [speaker = speaker_](bool speaking) {
            QMetaObject::invokeMethod(speaker,
                                      [speaker, speaking] { emit speaker->Speaking(speaking); });
        });
        if (!engine_) {
            problem_ = TSpeechProblem::NoEngine;
        } else if (!engine_->Started()) {
            problem_ = TSpeechProblem::EngineFailed;
        }
    }

    QString name_;
    TSpeechEngines engines_;
    TQtSpeaker* speaker_;
    bool started_ = false;
    TSpeechProblem problem_ = TSpeechProblem::None;
    std::unique_ptr<ISpeechEngine> engine_;
};

TQtSpeaker::TQtSpeaker(QString engine, TSpeechEngines engines, QObject* parent)
    : ISpeaker(parent), engine_(std::move(engine)), engines_(std::move(engines)) {
    thread_.setObjectName(QStringLiteral("vexorad-speech"));
}

TQtSpeaker::~TQtSpeaker() {
    // A holder means the thread was started. The wait lets the holder be deleted there first, and
    // a QThread must not be destroyed while it runs.
    if (holder_) {
        thread_.quit();
        thread_.wait();
    }
}

TEngineHolder* TQtSpeaker::Holder() {
    if (!holder_) {
        // On the window's thread, where the game's modules are found; the engine is then made
        // on the speaker's.
        engines_.load();
        // Made without a parent, since Qt does not move an object that has one to another thread.
        holder_ = new TEngineHolder(engine_, engines_, this);
        holder_->moveToThread(&thread_);
        // The engine must end on the thread it was made on: the holder is deleted there as the
        // thread finishes.
        connect(&thread_, &QThread::finished, holder_, &QObject::deleteLater);
        thread_.start();
    }
    return holder_;
}

void TQtSpeaker::Check(const QString& language) {
    TEngineHolder* holder = Holder();
    QMetaObject::invokeMethod(
        holder, [holder, language] { holder->Report(language, holder->Problem(language)); });
}

void TQtSpeaker::CheckInstalled(const QString& language) {
    // Reports only a missing engine; an installed one gives no signal, as its voices are not known
    // yet.
    if (!engines_.installed(engine_)) {
        emit SupportChecked(language, TSpeechProblem::NoEngine);
    }
}

void TQtSpeaker::Say(const QString& language, const QString& text) {
    TEngineHolder* holder = Holder();
    // The number is compared when the queued call gets its turn: if 1 and 2 both wait behind a
    // Check, 1 finds 2 as the latest and is skipped, and 2 is spoken.
    const quint64 number = ++*latest_;
    QMetaObject::invokeMethod(holder, [holder, latest = latest_, number, language, text] {
        if (number == *latest) {
            holder->Say(language, text);
        }
    });
}

void TQtSpeaker::Stop() {
    if (!holder_) {
        return;
    }
    // Outdates utterances still queued: with 3 waiting, the count becomes 4 and 3 is dropped. The
    // queued Stop then ends what is already being spoken.
    ++*latest_;
    TEngineHolder* holder = holder_;
    QMetaObject::invokeMethod(holder, [holder] { holder->Stop(); });
}
