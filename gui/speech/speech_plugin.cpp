// vexorad-speech: the plugin that serves the engines of Qt TextToSpeech to the game.
#include <QObject>

#include "gui/speech/speech_engine.h"
#include "gui/speech/speech_module.h"

namespace {

// The engines linked into the plugin, behind the plugin's interface. Apart from the engine's own
// source, so that the library vexorad_speech_engine holds no plugin: a static plugin would be
// registered in every program linking it.
class TSpeechModule final : public QObject, public ISpeechModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_SPEECH_MODULE_IID)
    Q_INTERFACES(ISpeechModule)

public:
    bool Installed(const QString& name) override { return engines_.installed(name); }
    std::unique_ptr<ISpeechEngine> Make(const QString& name,
                                        std::function<void(bool)> speaking) override {
        return engines_.make(name, std::move(speaking));
    }

private:
    const TSpeechEngines engines_ = LinkedSpeechEngines();
};

}  // namespace

#include "speech_plugin.moc"
