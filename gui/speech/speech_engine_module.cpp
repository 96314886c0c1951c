// Engines through the module vexorad-speech.
#include "gui/speech/speech_engine.h"
#include "gui/window/modules.h"

TSpeechEngines ModuleSpeechEngines() {
    const auto installed = reinterpret_cast<TEngineInstalledEntry*>(
        ModuleEntry("vexorad-speech", kEngineInstalledEntryName));
    const auto make =
        reinterpret_cast<TMakeEngineEntry*>(ModuleEntry("vexorad-speech", kMakeEngineEntryName));
    if (!installed || !make) {
        return {[](const QString&) { return false; },
                [](const QString&, std::function<void(bool)>) {
                    return std::unique_ptr<ISpeechEngine>();
                }};
    }
    return {installed, [make](const QString& name, std::function<void(bool)> speaking) {
                return std::unique_ptr<ISpeechEngine>(make(name, std::move(speaking)));
            }};
}
