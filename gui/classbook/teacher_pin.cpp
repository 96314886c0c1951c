// Hashing and checking the teacher's PIN.
#include "gui/classbook/teacher_pin.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace {

constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// The key PBKDF2-HMAC-SHA256 derives from `pin`, or nothing when OpenSSL failed: a failure
// must never leave a key, empty or half made, that a check could take for the stored one.
std::optional<QByteArray> Derive(const QString& pin, const QByteArray& salt, int iterations) {
    const QByteArray secret = pin.toUtf8();
    QByteArray key(kKeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), kKeyBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        return std::nullopt;
    }
    return key;
}

}  // namespace

bool IsValidPin(const QString& pin) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,12}$"));
    return digits.match(pin).hasMatch();
}

QString HashPin(const QString& pin, int iterations) {
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const std::optional<QByteArray> key = Derive(pin, salt, iterations);
    if (!key) {
        return QString();
    }
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key->toBase64()));
}

namespace {

struct THash {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

std::optional<THash> ReadHash(const QString& stored) {
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256")) {
        return std::nullopt;
    }
    bool ok = false;
    THash hash{parts[1].toInt(&ok), QByteArray::fromBase64(parts[2].toLatin1()),
               QByteArray::fromBase64(parts[3].toLatin1())};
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
    const std::optional<QByteArray> given = Derive(pin, hash->salt, hash->iterations);
    // Both are kKeyBytes long by now; the comparison takes as long whichever byte differs.
    return given && CRYPTO_memcmp(given->constData(), hash->key.constData(), kKeyBytes) == 0;
}
