// Engines through the plugin vexorad-speech.
#include "gui/base/module_finder.h"
#include "gui/speech/speech_engine.h"
#include "gui/speech/speech_module.h"

TSpeechEngines ModuleSpeechEngines() {
    ISpeechModule* module = LoadModule<ISpeechModule>("vexorad-speech");
    if (!module) {
        return {[](const QString&) { return false; },
                [](const QString&, std::function<void(bool)>) {
                    return std::unique_ptr<ISpeechEngine>();
                }};
    }
    // The plugin stays loaded for the run, and with it the module object.
    return {[module](const QString& name) { return module->Installed(name); },
            [module](const QString& name, std::function<void(bool)> speaking) {
                return module->Make(name, std::move(speaking));
            }};
}
