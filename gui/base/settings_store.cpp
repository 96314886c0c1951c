// Reading and writing the game's settings file.
#include "gui/base/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <mutex>

#include "gui/base/system_file.h"

namespace {

// Far more than the game's few settings; a larger file is no settings file of the game's.
constexpr std::int64_t kSettingsFileLimit = 1024 * 1024;

std::string& UsedFile() {
    static std::string path;
    return path;
}

// The file's text, or the errno value of why it cannot be read; a missing file reads as empty.
struct TFileText {
    QByteArray text;
    int error = 0;
};

TFileText ReadText(const std::string& path) {
    TReadOnlyFile file(path);
    if (!file.IsOpen()) {
        return {{}, file.Error() == ENOENT ? 0 : file.Error()};
    }
    // Room for the size the file has, and a byte more, so that the read that finds its end
    // already has a place; room is added only for a file that grows meanwhile, and never past
    // the limit and that byte, which is all it takes to tell a file too large.
    const std::int64_t limit = kSettingsFileLimit + 1;
    const std::int64_t room =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(file.Identity().size) + 1, 1, limit);
    QByteArray text(static_cast<qsizetype>(room), Qt::Uninitialized);
    std::int64_t size = 0;
    for (;;) {
        if (size == text.size()) {
            if (size == limit) {
                break;
            }
            text.resize(static_cast<qsizetype>(std::min(limit, 2 * size)));
        }
        const std::int64_t got = file.Read(text.data() + size, text.size() - size);
        if (got < 0) {
            return {{}, file.Error()};
        }
        if (got == 0) {
            break;
        }
        size += got;
    }
    if (size > kSettingsFileLimit) {
        return {{}, EFBIG};
    }
    text.truncate(static_cast<qsizetype>(size));
    return {text, 0};
}

// The text of the file last read or written, kept for the whole process: the start's readers
// (the language, the digit pad, reading aloud) share one read of the file.
struct TKeptText {
    std::mutex lock;
    bool kept = false;
    std::string path;
    QByteArray text;
};

TKeptText& Kept() {
    static TKeptText kept;
    return kept;
}

void Keep(const std::string& path, const QByteArray& text) {
    TKeptText& kept = Kept();
    const std::lock_guard guard(kept.lock);
    kept.kept = true;
    kept.path = path;
    kept.text = text;
}

// Why a file could not be read or written, for the player.
QString Reason(int error) {
    switch (error) {
        case EINVAL:
        case EISDIR:
        case ELOOP:
            //: Why the game cannot remember a choice; read by children of 6 to 12 and their
            //: teachers.
            return QCoreApplication::translate("TSettingsStore",
                                               "D'Astellungsdatei ass keng gewéinlech Datei.");
        case ENOTDIR:
            //: A file stands where the settings folder should be.
            return QCoreApplication::translate(
                "TSettingsStore",
                "Eng Datei steet do, wou den Dossier vun den Astellunge muss sinn.");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate(
                "TSettingsStore", "D'Spill däerf d'Astellungsdatei net liesen oder schreiwen.");
        case EROFS:
            return QCoreApplication::translate(
                "TSettingsStore", "Den Dossier vun den Astellunge kann net geännert ginn.");
        case ENOSPC:
        case EDQUOT:
            return QCoreApplication::translate("TSettingsStore", "D'Disk ass voll.");
        case EFBIG:
            return QCoreApplication::translate("TSettingsStore",
                                               "D'Astellungsdatei ass ze grouss.");
        default:
            //: %1 is the system's own description of the error, often in English.
            return QCoreApplication::translate("TSettingsStore", "Systemfeeler: %1")
                .arg(QString::fromLocal8Bit(ErrorText(error)));
    }
}

// The INI section and the name within it of `key`.
std::pair<QString, QString> SectionAndName(const QString& key) {
    const qsizetype slash = key.lastIndexOf(u'/');
    if (slash < 0) {
        return {QStringLiteral("General"), key};
    }
    return {key.left(slash), key.mid(slash + 1)};
}

// The name a "name=value" line sets, or an empty text for any other line.
QString LineName(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 || line.trimmed().startsWith(u';') ? QString() : line.left(equals).trimmed();
}

// A value as QSettings reads it: plain, or in double quotes with \" and \\ inside.
QString Unquoted(QString value) {
    value = value.trimmed();
    if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"')) {
        return value;
    }
    QString plain;
    for (qsizetype i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == u'\\' && i + 2 < value.size()) {
            ++i;
        }
        plain += value[i];
    }
    return plain;
}

QString Quoted(const QString& value) {
    const bool plain = std::all_of(value.begin(), value.end(), [](QChar c) {
        return c.isLetterOrNumber() || QStringLiteral("-_.$/+=").contains(c);
    });
    if (plain) {
        return value;
    }
    QString quoted = value;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + quoted + u'"';
}

}  // namespace

TSettingsStore::TSettingsStore() {
    if (!UsedFile().empty()) {
        path_ = UsedFile();
        return;
    }
    // Copied here rather than with QByteArray::toStdString, which builds the string in
    // libstdc++'s own code: that code, in pages no other part of a start runs, was read in for it.
    const QByteArray path =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/vexorad/vexorad.conf"));
    path_ = std::string(path.constData(), static_cast<std::size_t>(path.size()));
}

void TSettingsStore::UseFile(const std::string& path) {
    UsedFile() = path;
    TKeptText& kept = Kept();
    const std::lock_guard guard(kept.lock);
    kept.kept = false;
    kept.text.clear();
}

QString TSettingsStore::Value(const QString& key) const {
    std::optional<QByteArray> text;
    {
        TKeptText& kept = Kept();
        const std::lock_guard guard(kept.lock);
        if (kept.kept && kept.path == path_) {
            text = kept.text;
        }
    }
    // Read outside the lock: a file is never waited on, but a slow disk should hold no one else.
    if (!text) {
        text = ReadText(path_).text;
        Keep(path_, *text);
    }
    return ValueIn(*text, key);
}

QString TSettingsStore::ValueIn(const QByteArray& text, const QString& key) {
    const auto [section, name] = SectionAndName(key);
    QString current = QStringLiteral("General");
    for (const QString& line : QString::fromUtf8(text).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            current = trimmed.mid(1, trimmed.size() - 2);
        } else if (current == section && LineName(line) == name) {
            return Unquoted(line.mid(line.indexOf(u'=') + 1));
        }
    }
    return {};
}

std::optional<QString> TSettingsStore::SetValue(const QString& key, const QString& value) {
    // The other lines are kept, so a file that cannot be read is not written either.
    // Read afresh, not from what is kept: the lines others wrote since are kept too.
    const TFileText file = ReadText(path_);
    Keep(path_, file.text);
    if (file.error != 0) {
        return Reason(file.error);
    }
    int error = 0;
    const QByteArray text = WithValue(file.text, key, value);
    // The user's alone: it holds the hash of the teacher's PIN.
    switch (ReplaceFile(path_, std::string_view(text.constData(), std::size_t(text.size())), true,
                        error, /*userOnly=*/true)) {
        case TReplaceResult::Replaced:
            Keep(path_, text);
            return std::nullopt;
        case TReplaceResult::NotRegular:
            return Reason(EINVAL);
        case TReplaceResult::Failed:
            break;
    }
    return Reason(error);
}

QByteArray TSettingsStore::WithValue(const QByteArray& text, const QString& key,
                                     const QString& value) {
    const auto [section, name] = SectionAndName(key);
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    const QString set = name + u'=' + Quoted(value);
    QString current = QStringLiteral("General");
    qsizetype endOfSection = -1;
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size() && !replaced; ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            current = trimmed.mid(1, trimmed.size() - 2);
            if (current == section) {
                endOfSection = i + 1;
            }
        } else if (current == section) {
            if (LineName(lines[i]) == name) {
                lines[i] = set;
                replaced = true;
            } else if (!trimmed.isEmpty()) {
                endOfSection = i + 1;
            }
        }
    }
    if (!replaced && endOfSection >= 0) {
        lines.insert(endOfSection, set);
    } else if (!replaced) {
        if (!lines.isEmpty()) {
            lines.append(QString());
        }
        lines.append(u'[' + section + u']');
        lines.append(set);
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}
