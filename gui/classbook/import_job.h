// An import of a folder of class files beside the window: in a thread of its own, on a connection
// of its own to the class book, so that the window stays free while a school's year is merged.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <future>
#include <mutex>

#include "gui/classbook/class_file.h"

class QThread;

class TImportJob : public QObject {
    Q_OBJECT
public:
    // Imports `folder` into the class book at `book` once started. A job destroyed before it
    // finished is cancelled, and waited for.
    TImportJob(QString book, QString folder, QObject* parent = nullptr);
    ~TImportJob() override;
    TImportJob(const TImportJob&) = delete;
    TImportJob& operator=(const TImportJob&) = delete;

    void Start();
    // The book stays as it was: whatever was merged so far is undone. Wins until Finished.
    void Cancel();

signals:
    // How far the import has come, in thousandths of the folder's bytes.
    void Progress(int permille);
    // Emitted in the thread the job belongs to, once the import is committed or undone.
    void Finished(const TImportResult& result);

private:
    void Run();
    // Asked by the import before it commits: the answer comes from the thread the job belongs
    // to, so that a Cancel given there before the answer is read wins.
    bool Keep();
    void Answer(bool keep);

    const QString book_;
    const QString folder_;
    std::atomic<bool> cancel_{false};
    std::mutex answerLock_;
    bool answered_ = false;
    std::promise<bool> keep_;
    QThread* thread_ = nullptr;
};
