// Exported files go through the game's one checked way of replacing a file.
#include "gui/classbook/export_file.h"

#include <QFile>

#include "gui/base/system_file.h"

// Encodes the path for the file system, has ReplaceFile do the write and turns its result into a
// bool and a reason. `error` may be null, and is left untouched on success.
bool WriteExportFile(const QString& path, const QByteArray& bytes, QString* error) {
    int code = 0;
    QString why;
    switch (ReplaceFile(QFile::encodeName(path).toStdString(),
                        std::string_view(bytes.constData(), std::size_t(bytes.size())), false,
                        code)) {
        case TReplaceResult::Replaced:
            return true;
        case TReplaceResult::NotRegular:
            why = QStringLiteral("it is no regular file");
            break;
        case TReplaceResult::Failed:
            // Only this case reads `code`, as ReplaceFile left it.
            why = QString::fromLocal8Bit(ErrorText(code));
            break;
    }
    if (error) {
        *error = why;
    }
    return false;
}
