// The teacher's PIN, kept only as a salted, slow hash (PBKDF2-HMAC-SHA256, OpenSSL's). It keeps
// pupils out of the teacher's part of the game; it is a classroom lock, not a security boundary.
#pragma once

#include <QString>

// Work factor for new hashes; a stored hash carries its own, so it may grow later.
inline constexpr int kPinIterations = 120000;
// The work a stored hash may carry. Less, and a hash made by hand would let every four-digit PIN
// be tried in milliseconds; more, and each check would hold the window for seconds.
inline constexpr int kFewestPinIterations = 100000;
inline constexpr int kMostPinIterations = 1000000;

// A PIN is 4 to 12 digits.
bool IsValidPin(const QString& pin);

// "pbkdf2-sha256$ITERATIONS$SALT$KEY" with a fresh 16-byte random salt, base64 fields; empty
// when the key could not be derived (then nothing may be stored).
QString HashPin(const QString& pin, int iterations = kPinIterations);

// Whether `stored` has the form HashPin gives, with a work factor between the fewest and the
// most iterations.
bool IsPinHash(const QString& stored);

// Whether `pin` gives `stored` (from HashPin); false for anything malformed, and when the key
// could not be derived. The keys are compared in constant time.
bool PinMatches(const QString& pin, const QString& stored);
