// TQtSpeaker: speaks through a Qt TextToSpeech engine, on a thread of its own.
#pragma once

#include <QThread>
#include <atomic>
#include <memory>

#include "gui/speech/speaker.h"
#include "gui/speech/speech_engine.h"

class TEngineHolder;

// The engine is created on the first request, on the speaker's own thread: connecting to
// speech-dispatcher and reading its voices takes about a second, which the window never waits
// for. Each utterance replaces the one before; utterances asked for while the engine is still
// starting are dropped for the latest. The voice is the engine's for the language; numbers in
// the text are said by the engine in that language. The engine follows the user's
// speech-dispatcher settings (rate, pitch, output module), the same a screen reader uses.
class TQtSpeaker final : public ISpeaker {
    Q_OBJECT
public:
    // `engine` names the Qt TextToSpeech engine, which comes from `engines`; the game uses
    // speech-dispatcher's, through the module vexorad-speech. Making the speaker loads nothing:
    // CheckInstalled asks `engines` only whether the engine is installed, and the first Check or
    // Say loads them.
    explicit TQtSpeaker(QString engine = QStringLiteral("speechd"),
                        TSpeechEngines engines = ModuleSpeechEngines(), QObject* parent = nullptr);
    // Waits for the speaker's thread, which may still be starting the engine.
    ~TQtSpeaker() override;

    void Check(const QString& language) override;
    void CheckInstalled(const QString& language) override;
    void Say(const QString& language, const QString& text) override;
    void Stop() override;

signals:
    // The engine started or stopped speaking.
    void Speaking(bool speaking);

private:
    TEngineHolder* Holder();

    QString engine_;
    TSpeechEngines engines_;
    QThread thread_;
    TEngineHolder* holder_ = nullptr;
    // The number of the latest utterance asked for; older ones not yet started are dropped.
    std::shared_ptr<std::atomic<quint64>> latest_ = std::make_shared<std::atomic<quint64>>(0);
};
