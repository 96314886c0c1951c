// The engine of Qt TextToSpeech: the module vexorad-speech, and the library vexorad_speech_engine.
#include <QLocale>
#include <QTextToSpeech>
#include <algorithm>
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

}  // namespace

extern "C" Q_DECL_EXPORT bool vexorad_speech_engine_installed(const QString& name) {
    // Reads the plugins' metadata only; no engine is made.
    return QTextToSpeech::availableEngines().contains(name);
}

extern "C" Q_DECL_EXPORT ISpeechEngine* vexorad_make_speech_engine(
    const QString& name, std::function<void(bool)> speaking) {
    if (!vexorad_speech_engine_installed(name)) {
        return nullptr;
    }
    return new TQtSpeechEngine(name, std::move(speaking));
}

TSpeechEngines LinkedSpeechEngines() {
    return {&vexorad_speech_engine_installed,
            [](const QString& name, std::function<void(bool)> speaking) {
                return std::unique_ptr<ISpeechEngine>(
                    vexorad_make_speech_engine(name, std::move(speaking)));
            }};
}
