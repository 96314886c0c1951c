// TReading: reading the game aloud, the "Virliesen" setting and Ctrl+R.
#pragma once

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QObject>
#include <functional>
#include <memory>

#include "gui/game/read_aloud.h"
#include "gui/speech/sentences.h"
#include "gui/speech/speaker.h"

// Reading aloud is off until the player turns it on, so as not to talk over a screen reader; the
// choice is remembered. While it is off, nothing here touches the game: no speaker is created
// and nothing is said. The speaker is created on first use, never at start-up: when the settings
// menu is opened (which only looks at the files whether an engine is installed), when reading is
// turned on, or when the first sentence is said; only the last two load the speech module and Qt
// TextToSpeech and start the engine and speech-dispatcher. So while reading is off, only a missing
// engine disables the item; a missing voice is found, and said, once reading is turned on.
class IGameHost;

class TReading : public QObject, public IReadAloud {
    Q_OBJECT
public:
    using TSpeakerFactory = std::function<std::unique_ptr<ISpeaker>()>;

    // Adds "Virliesen" to `settings` before the item `before` (at the end when null) and Ctrl+R
    // to `window`, whose language changes it follows.
    TReading(QMenu* settings, QAction* before, QWidget* window);
    ~TReading() override;

    // Reads what the game behind `host` announces from now on: each riddle shown, the verdicts,
    // the solution, and silence on a new game; Ctrl+R reads the riddle on the board again. Offers
    // itself to the host's other features as its reading aloud. `host` must outlive this.
    void Follow(IGameHost& host);
    // Where the speaker comes from; by default Qt TextToSpeech with speech-dispatcher. Takes
    // effect only before the speaker is first used.
    void SetSpeakerFactory(TSpeakerFactory factory) { factory_ = std::move(factory); }

    // Whether the game reads aloud now: chosen, and possible in the language spoken now as far
    // as is known.
    bool On() const;
    // Why reading aloud cannot be had in the language spoken now, for the item's tooltip and the
    // how-to page; empty while it can, or before the speaker has been asked.
    QString Unavailable() const override;

    // The events that are read. Each says nothing while reading is off, and each replaces what is
    // still being said.
    // A new riddle; the game's question is read first on the first riddle of a game.
    void RiddleShown(const TSpokenBoard& board, bool firstOfGame);
    void Evaluated(const TSpokenBoard& board, const std::array<bool, 4>& right);
    void SolutionShown(const TSpokenBoard& board, int result);
    // A hint or an explanation step, in its spoken form, said as given.
    void TextShown(const QString& text);
    void Speak(const QString& text) override { TextShown(text); }
    // A page of help as shown on the screen, said once on the player's request even while
    // reading aloud is off; numbers and signs in it are said as words. Where it cannot be said,
    // SupportChecked and AvailabilityChanged tell why.
    void ReadPage(const QString& text) override;
    // Falls silent, as on a new game.
    void Silence();
    // Asks the speaker whether the language spoken now can be read, unless that is known; the
    // engine is started for it only while reading aloud is chosen.
    void CheckSupport() override;

signals:
    // On() or Unavailable() may have changed.
    void AvailabilityChanged();
    // The choice holds for this run but cannot be kept for the next; `why` says why.
    void NotRemembered(const QString& why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ISpeaker& Speaker();
    TSpokenBoard Board() const;
    void ReadAgain();
    const TPhrasebook& Words();
    void Say(const QString& text);
    void Chosen(bool on);
    void Supported(const QString& language, TSpeechProblem problem);
    // Enables or disables the item for the language spoken now, with its tooltip.
    void ShowAvailability();
    void Retranslate();

    class TListener;

    IGameHost* host_ = nullptr;
    std::unique_ptr<TListener> listener_;
    QAction* item_;
    QAction* again_;
    bool chosen_;
    TSpeakerFactory factory_;
    std::unique_ptr<ISpeaker> speaker_;
    std::unique_ptr<TPhrasebook> words_;
    QHash<QString, TSpeechProblem> problems_;
};
