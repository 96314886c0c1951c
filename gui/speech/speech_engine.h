// ISpeechEngine: Qt TextToSpeech behind a plain interface. Qt's speech library is not needed to
// start the game, so the engine sits in a plugin of its own (vexorad-speech, ISpeechModule),
// loaded the first time reading aloud is used; tests and benchmarks link the same code.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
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

// Where engines come from. `installed` and `load` are called on the thread that made these (the
// window's, where the game's modules are found); `make` may be called on any thread once `load`
// has returned.
struct TSpeechEngines {
    // Whether the Qt TextToSpeech engine `name` is installed; starts nothing.
    std::function<bool(const QString& name)> installed;
    // Loads what `make` needs; called before the first `make`, and again it does nothing.
    std::function<void()> load;
    // Makes engine `name`; `speaking` hears when it starts and stops speaking. Null when there is
    // no such engine.
    std::function<std::unique_ptr<ISpeechEngine>(const QString& name,
                                                 std::function<void(bool)> speaking)>
        make;
};

class TModuleFinder;

// Through the plugin vexorad-speech of the game's modules; see the one below.
TSpeechEngines ModuleSpeechEngines();
// Through the plugin vexorad-speech of `modules`, which `load` loads: until then `installed`
// tells from the files alone, loading neither the plugin nor Qt TextToSpeech, whether the plugin
// is where `modules` would load it from and Qt's plugin of the engine is in one of
// `pluginFolders` (see EnginePluginThere); once loaded, the plugin answers. Without the plugin no
// engine is made. `modules` must outlive what is returned.
TSpeechEngines ModuleSpeechEngines(TModuleFinder& modules, QStringList pluginFolders);
// Linked into the program (library vexorad_speech_engine); the plugin serves the same. Its
// `load` does nothing.
TSpeechEngines LinkedSpeechEngines();

// The folders Qt looks in for its plugins, in its order: those of QT_PLUGIN_PATH, Qt's own
// (QLibraryInfo::PluginsPath) and the program's. Needs the application object.
QStringList QtPluginFolders();
// Whether Qt TextToSpeech's plugin of the engine `name` ("speechd") lies in the folder
// texttospeech of one of `pluginFolders`, under the name Qt builds it with
// (libqtexttospeech_speechd.so). Looks at names only: nothing is opened or loaded.
bool EnginePluginThere(const QString& name, const QStringList& pluginFolders);
