// Engines through the plugin vexorad-speech, and whether they can be had before it is loaded.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "gui/base/module_finder.h"
#include "gui/base/module_names.h"
#include "gui/speech/speech_engine.h"
#include "gui/speech/speech_module.h"

namespace {

// What the functions of one TSpeechEngines share. Written by `load` only, on the thread that
// also asks `installed`; `make` reads the plugin after `load` has returned.
struct TModuleState {
    TModuleFinder* modules;
    QStringList pluginFolders;
    bool loaded = false;
    ISpeechModule* module = nullptr;
};

}  // namespace

QStringList QtPluginFolders() {
    // The very list Qt's plugin loader walks.
    return QCoreApplication::libraryPaths();
}

bool EnginePluginThere(const QString& name, const QStringList& pluginFolders) {
    const QString file = QStringLiteral("texttospeech/libqtexttospeech_%1.so").arg(name);
    return std::any_of(pluginFolders.begin(), pluginFolders.end(), [&file](const QString& folder) {
        return QFileInfo::exists(QDir(folder).filePath(file));
    });
}

TSpeechEngines ModuleSpeechEngines(TModuleFinder& modules, QStringList pluginFolders) {
    const auto state =
        std::make_shared<TModuleState>(TModuleState{&modules, std::move(pluginFolders)});
    return {[state](const QString& name) {
                if (state->loaded) {
                    return state->module && state->module->Installed(name);
                }
                // Asked each time the settings menu opens while reading aloud is off: loading
                // the plugin would bring Qt TextToSpeech into a game that does not read aloud.
                return !state->modules->Where(kSpeechModule).isEmpty() &&
                       EnginePluginThere(name, state->pluginFolders);
            },
            [state] {
                if (!state->loaded) {
                    // The plugin stays loaded for the run, and with it the module object.
                    state->module = state->modules->Load<ISpeechModule>(kSpeechModule);
                    state->loaded = true;
                }
            },
            [state](const QString& name,
                    std::function<void(bool)> speaking) -> std::unique_ptr<ISpeechEngine> {
                if (!state->module) {
                    return nullptr;
                }
                return state->module->Make(name, std::move(speaking));
            }};
}

TSpeechEngines ModuleSpeechEngines() {
    return ModuleSpeechEngines(GameModules(), QtPluginFolders());
}
