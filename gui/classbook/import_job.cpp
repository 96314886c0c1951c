// The import's own thread and connection.
#include "gui/classbook/import_job.h"

#include <QThread>

#include "gui/classbook/record_store.h"

// Runs a folder import on a worker thread with its own store, and posts progress and the result
// back as queued calls to the job's thread. Before the commit the worker blocks in Keep until
// Answer, run by that thread's event loop or by the destructor, fulfils the one promise. Start may
// be called once per job, as it overwrites the thread pointer.
TImportJob::TImportJob(QString book, QString folder, QObject* parent)
    : QObject(parent), book_(std::move(book)), folder_(std::move(folder)) {}

TImportJob::~TImportJob() {
    Cancel();
    // The thread may wait for an answer that this thread will never read now.
    Answer(false);
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

void TImportJob::Start() {
    thread_ = QThread::create([this] { Run(); });
    thread_->start();
}

void TImportJob::Cancel() {
    cancel_ = true;
}

void TImportJob::Run() {
    TImportResult result;
    {
        // A connection is used only in the thread that opened it.
        TRecordStore store(book_);
        if (store.Open(TRecordStore::TCreate::Never) != TRecordStore::TState::Open) {
            result.stop = TImportResult::TStop::Database;
            result.failed = true;
            result.error = store.Error();
        } else {
            int shown = -1;
            TImportControl control;
            control.cancel = &cancel_;
            control.progress = [&](qint64 done, qint64 total) {
                // 1 of 3 bytes gives 333, and a total of 0 counts as 1000; a call is queued only
                // when this number changes.
                const int permille = total > 0 ? int(done * 1000 / total) : 1000;
                if (permille != shown) {
                    shown = permille;
                    QMetaObject::invokeMethod(
                        this, [this, permille] { emit Progress(permille); }, Qt::QueuedConnection);
                }
            };
            control.keep = [this] { return Keep(); };
            result = ImportClassFolder(store, folder_, control);
        }
    }
    QMetaObject::invokeMethod(
        this, [this, result] { emit Finished(result); }, Qt::QueuedConnection);
}

bool TImportJob::Keep() {
    // A promise gives out its future once, so a job can ask only once.
    std::future<bool> answer = keep_.get_future();
    QMetaObject::invokeMethod(
        this, [this] { Answer(!cancel_); }, Qt::QueuedConnection);
    return answer.get();
}

void TImportJob::Answer(bool keep) {
    const std::lock_guard<std::mutex> lock(answerLock_);
    // The destructor and a queued call may both answer; the first stands, as a second set_value
    // would throw.
    if (!answered_) {
        answered_ = true;
        keep_.set_value(keep);
    }
}
