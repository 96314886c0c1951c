// IReadAloud: reading aloud as the feature that reads aloud offers it to the other features.
#pragma once

#include <QString>

class IReadAloud {
public:
    virtual ~IReadAloud() = default;
    // Says `text` as given, while reading aloud is on; replaces what is still being said.
    virtual void Speak(const QString& text) = 0;
    // A page of help as shown on the screen, said once on the player's request even while reading
    // aloud is off; where it cannot be said, Unavailable() tells why once it is known.
    virtual void ReadPage(const QString& text) = 0;
    // Asks whether the language spoken now can be read, unless that is known.
    virtual void CheckSupport() = 0;
    // Why reading aloud cannot be had in the language spoken now; empty while it can, or before
    // it has been asked.
    virtual QString Unavailable() const = 0;
};
