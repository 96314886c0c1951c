// Hashing and checking the teacher's PIN.
#include "gui/pupils/teacher_pin.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace {

// Both sizes are also what ReadHash demands, so changing either makes it reject hashes stored
// before.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// HashPin and PinMatches both derive here, so the same PIN, salt and iterations give the same key.
QByteArray Derive(const QString& pin, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt,
                                              iterations, kKeyBytes);
}

}  // namespace

bool IsValidPin(const QString& pin) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,12}$"));
    return digits.match(pin).hasMatch();
}

// An iteration count outside the fewest and most still yields a string, but one ReadHash refuses,
// so no PIN would match it.
QString HashPin(const QString& pin, int iterations) {
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(Derive(pin, salt, iterations).toBase64()));
}

namespace {

struct THash {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// Base64 has no '$', so a string from HashPin splits into exactly four parts.
std::optional<THash> ReadHash(const QString& stored) {
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256")) {
        return std::nullopt;
    }
    bool ok = false;
    THash hash{parts[1].toInt(&ok), QByteArray::fromBase64(parts[2].toLatin1()),
               QByteArray::fromBase64(parts[3].toLatin1())};
    // Checked before any key is derived, so a stored count of 2000000 is refused without doing
    // that work.
    if (!ok || hash.iterations < kFewestPinIterations || hash.iterations > kMostPinIterations ||
        hash.salt.size() != kSaltBytes || hash.key.size() != kKeyBytes) {
        return std::nullopt;
    }
    return hash;
}

}  // namespace

bool IsPinHash(const QString& stored) {
    return ReadHash(stored).has_value();
}

bool PinMatches(const QString& pin, const QString& stored) {
    const std::optional<THash> hash = ReadHash(stored);
    if (!hash) {
        return false;
    }
    const QByteArray& key = hash->key;
    const QByteArray given = Derive(pin, hash->salt, hash->iterations);
    unsigned char difference = 0;
    // ReadHash has ensured 32 key bytes. Differing bits accumulate without an early exit: 0x5A
    // against 0x5B leaves 1, which later equal bytes cannot clear.
    for (int i = 0; i < kKeyBytes; ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ key[i]);
    }
    return difference == 0;
}
