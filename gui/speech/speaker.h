// ISpeaker: what the game needs of a speech engine; the Qt one speaks, tests fake it.
#pragma once

#include <QObject>
#include <QString>

// Why a language cannot be spoken.
enum class TSpeechProblem {
    None,
    NoEngine,      // no speech-dispatcher engine for Qt is installed
    EngineFailed,  // the engine is there but speech-dispatcher does not answer
    NoVoice,       // speech-dispatcher has no voice for the language
};

class ISpeaker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Finds out whether `language` (a code of the game's languages) can be spoken, starting the
    // engine if need be; the answer comes as SupportChecked, at once or later. Returns at once.
    virtual void Check(const QString& language) = 0;
    // Only finds out whether an engine is installed at all, without starting one (and so without
    // starting speech-dispatcher) and without loading one; says SupportChecked with
    // TSpeechProblem::NoEngine if not, and nothing otherwise.
    virtual void CheckInstalled(const QString& language) = 0;
    // Speaks `text` in the voice of `language`, cutting short whatever is still being spoken.
    // Returns at once; when the language cannot be spoken, nothing is heard and SupportChecked
    // says why.
    virtual void Say(const QString& language, const QString& text) = 0;
    // Falls silent.
    virtual void Stop() = 0;

signals:
    void SupportChecked(const QString& language, TSpeechProblem problem);
};
