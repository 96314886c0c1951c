// ISpeechModule: the engines of Qt TextToSpeech, from the plugin vexorad-speech.
#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

#include "gui/speech/speech_engine.h"

// The plugin's root object. Its functions may be called on any thread; an engine is made on,
// and lives on, the thread that calls Make.
class ISpeechModule {
public:
    virtual ~ISpeechModule() = default;
    // Whether the Qt TextToSpeech engine `name` is installed; starts nothing.
    virtual bool Installed(const QString& name) = 0;
    // Makes engine `name`; `speaking` hears when it starts and stops speaking. Null when there is
    // no such engine. The engine's code is the plugin's, which stays loaded for the run.
    virtual std::unique_ptr<ISpeechEngine> Make(const QString& name,
                                                std::function<void(bool)> speaking) = 0;
};

#define VEXORAD_SPEECH_MODULE_IID "org.vexorad.Vexorad.SpeechModule/1"
Q_DECLARE_INTERFACE(ISpeechModule, VEXORAD_SPEECH_MODULE_IID)
