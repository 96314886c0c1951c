// vexorad-startup-class-book: sets a class up where the game would find it, as a teacher would
// have: a class book with one pupil in it. For the start-up benchmark's third case.
#include <QCoreApplication>
#include <cstdio>

#include "gui/classbook/record_store.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    TRecordStore store(TRecordStore::DefaultPath());
    if (store.Open(TRecordStore::TCreate::IfMissing) != TRecordStore::TState::Open ||
        !store.AddPupil(QStringLiteral("Lea"))) {
        std::fprintf(stderr, "vexorad-startup-class-book: no class book: %s\n",
                     qPrintable(store.Error()));
        return 1;
    }
    return 0;
}
