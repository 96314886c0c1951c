// ISpeechEngine: Qt TextToSpeech behind a plain interface. Qt's speech library is not needed to
// start the game, so the engine sits in a plugin of its own (vexorad-speech, ISpeechModule),
// loaded the first time reading aloud is used; tests and benchmarks link the same code.
#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <memory>

// Lives and is called on one thread, whose event loop delivers the engine's own events.
class ISpeechEngine {
public:
    virtual ~ISpeechEngine() = default;
    // Whether speech-dispatcher answered when the engine was made.
    virtual bool Started() const = 0;
    // Whether the engine has a voice for the language of `locale`, the language and country the
    // game speaks (see SpokenLocale).
    virtual bool HasVoice(const QLocale& locale) const = 0;
    // The name of the voice that speaks for `locale`: the engine's own choice for the language
    // unless one of its voices is of that country; empty without a voice. Sets the engine to
    // that voice, as Say does.
    virtual QString VoiceName(const QLocale& locale) = 0;
    // Speaks `text` in the voice for `locale` (which must have one), cutting short what is being
    // said.
    virtual void Say(const QLocale& locale, const QString& text) = 0;
    virtual void Stop() = 0;
};

// Where engines come from.
struct TSpeechEngines {
    // Whether the Qt TextToSpeech engine `name` is installed; starts nothing.
    std::function<bool(const QString& name)> installed;
    // Makes engine `name`; `speaking` hears when it starts and stops speaking. Null when there is
    // no such engine.
    std::function<std::unique_ptr<ISpeechEngine>(const QString& name,
                                                 std::function<void(bool)> speaking)>
        make;
};

// Through the plugin vexorad-speech, which the first call loads; called on the window's thread,
// as the game's modules are found there. Without the plugin no engine is installed. The
// functions it gives may be called on any thread.
TSpeechEngines ModuleSpeechEngines();
// Linked into the program (library vexorad_speech_engine); the plugin serves the same.
TSpeechEngines LinkedSpeechEngines();
