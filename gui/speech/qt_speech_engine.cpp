// The engine of Qt TextToSpeech, for the plugin vexorad-speech and vexorad_speech_engine.
#include <QLocale>
#include <QTextToSpeech>
#include <algorithm>
#include <memory>
#include <optional>

#include "gui/speech/speech_engine.h"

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
    bool HasVoice(const QString& language) const override {
        return VoiceLocale(language).has_value();
    }

    void Say(const QString& language, const QString& text) override {
        const std::optional<QLocale> locale = VoiceLocale(language);
        if (!started_ || !locale) {
            return;
        }
        if (engine_.locale() != *locale) {
            engine_.setLocale(*locale);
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
    // The engine's locale for a language of the game: the language's own country where the
    // engine has it ("lb" gives lb_LU), otherwise any country of that language.
    std::optional<QLocale> VoiceLocale(const QString& language) const {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::C) {
            return std::nullopt;
        }
        const auto same = [&wanted](const QLocale& l) { return l.language() == wanted.language(); };
        const auto exact = std::find_if(locales_.begin(), locales_.end(), [&](const QLocale& l) {
            return same(l) && l.territory() == wanted.territory();
        });
        if (exact != locales_.end()) {
            return *exact;
        }
        const auto any = std::find_if(locales_.begin(), locales_.end(), same);
        return any != locales_.end() ? std::optional<QLocale>(*any) : std::nullopt;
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
    return {[](const QString& name) { return Installed(name); },
            [](const QString& name,
               std::function<void(bool)> speaking) -> std::unique_ptr<ISpeechEngine> {
                if (!Installed(name)) {
                    return nullptr;
                }
                return std::make_unique<TQtSpeechEngine>(name, std::move(speaking));
            }};
}
