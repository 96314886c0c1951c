// Writing a file the teacher exports (a class file, the report as CSV or PDF): whole or not at
// all, so that a full stick or a share gone away never leaves a cut file in place of a good one.
#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` in one step: every write checked, the file synced,
// then renamed into place. Only a regular file, or a path where nothing is yet, is replaced;
// the folder must exist. False with `error` set (the system's words) when it cannot be written;
// whatever was at `path` is then as it was.
bool WriteExportFile(const QString& path, const QByteArray& bytes, QString* error);
