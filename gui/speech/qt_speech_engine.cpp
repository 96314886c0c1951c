// The engine of Qt TextToSpeech, for the plugin vexorad-speech and vexorad_speech_engine.
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>
#include <memory>
#include <optional>

#include "gui/speech/speech_engine.h"
#include "gui/speech/voice_choice.h"

namespace {

class TQtSpeechEngine final : public ISpeechEngine {
public:
    TQtSpeechEngine(const QString& name, std::function<void(bool)> speaking)
        : engine_(name), started_(engine_.state() != QTextToSpeech::Error) {
        if (started_) {
            locales_ = engine_.availableLocales();
        }
        QObject::connect(&engine_, &QTextToSpeech::stateChanged, &engine_,
                         [speaking = std::move(speaking)](QTextToSpeech::State state) {
                             speaking(state == QTextToSpeech::Speaking);
                         });
    }

    bool Started() const override { return started_; }
    bool HasVoice(const QLocale& locale) const override {
        return VoiceLocale(locale, locales_).has_value();
    }

    QString VoiceName(const QLocale& locale) override {
        return SetTo(locale) ? engine_.voice().name() : QString();
    }

    void Say(const QLocale& locale, const QString& text) override {
        if (!SetTo(locale)) {
            return;
        }
        // An utterance the engine has just been given may not show as speaking yet.
        engine_.stop();
        engine_.say(text);
    }

    void Stop() override {
        if (started_) {
            engine_.stop();
        }
    }

private:
    // Sets the engine to the locale it lists `locale`'s language under and, where it has one,
    // to a voice of `locale`'s country; false where it has no voice for the language.
    bool SetTo(const QLocale& locale) {
        const std::optional<QLocale> listed = VoiceLocale(locale, locales_);
        if (!started_ || !listed) {
            return false;
        }
        if (engine_.locale() != *listed) {
            engine_.setLocale(*listed);
        }
        const QList<QVoice> voices = engine_.availableVoices();
        QList<TOfferedVoice> offered;
        for (const QVoice& voice : voices) {
            offered.append({voice.locale(), voice.name()});
        }
        const std::optional<QString> name = ::VoiceName(locale, offered);
        const auto voice = std::find_if(voices.begin(), voices.end(),
                                        [&](const QVoice& v) { return name && v.name() == *name; });
        if (voice != voices.end() && engine_.voice() != *voice) {
            engine_.setVoice(*voice);
        }
        return true;
    }

    QTextToSpeech engine_;
    bool started_;
    QList<QLocale> locales_;
};

bool Installed(const QString& name) {
    // Reads the plugins' metadata only; no engine is made.
    return QTextToSpeech::availableEngines().contains(name);
}

}  // namespace

TSpeechEngines LinkedSpeechEngines() {
    // Lambdas rather than a pointer to Installed: std::function would keep the typeinfo of the
    // pointer's type, which the compiler makes visible outside the plugin.
    return {[](const QString& name) { return Installed(name); }, [] {},
            [](const QString& name,
               std::function<void(bool)> speaking) -> std::unique_ptr<ISpeechEngine> {
                if (!Installed(name)) {
                    return nullptr;
                }
                return std::make_unique<TQtSpeechEngine>(name, std::move(speaking));
            }};
}
