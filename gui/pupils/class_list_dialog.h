// The teacher's class list ("Spiller…" → "Klass…", behind the PIN): adding, renaming, removing and
// ordering pupils, their levels, and deleting a pupil with every record for good. The first
// pupil added sets the class up: that makes the class book.
#pragma once

#include <QDialog>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/classbook/riddle_record.h"
#include "gui/pupils/desk_talk.h"

class QListWidget;
class TRecordStore;

namespace Ui {
// The form is named after the desk, so that its texts keep the desk's translation context.
class TPupilsDesk;
}  // namespace Ui

// Fills `list` with `pupils` in their order and, with `guest`, the guest last; each item keeps
// its pupil's id (empty for the guest) as its Qt::UserRole data. The item of `current` is
// selected, or else the first.
void FillPupils(QListWidget* list, const std::vector<TPupil>& pupils, bool guest,
                const QString& current);
// The id kept in the selected item of a list FillPupils filled; empty without a selection.
QString SelectedId(const QListWidget* list);

// The names of a pasted list or a text or CSV file, one per line: each cleaned as a name the
// teacher types (a CSV field's quotes taken off), empty lines, duplicates and names already in
// `known` left out, two names being the same when their PupilNameKey is. `refused` counts the
// lines that are no name.
QStringList NamesOfList(const QString& text, const QStringList& known, int* refused = nullptr);

// The bounds of a list file, checked line by line before anything of it is shown: its bytes,
// one line's bytes (a name of 60 characters, quoted, with a spreadsheet's empty columns behind
// it, takes far less) and the lines that are not empty (a class holds no more names).
inline constexpr qint64 kMaxListBytes = 1024 * 1024;
inline constexpr qint64 kMaxListLineBytes = 1024;

class TClassListDialog : public QDialog {
    Q_OBJECT
public:
    // Edits the class in `store`, the desk's book, asking and telling through `talk`; both must
    // outlive the dialog. The book may not be there yet: the first pupil added makes it
    // (talk.makeStore).
    TClassListDialog(TRecordStore& store, TDeskTalk talk, QWidget* parent = nullptr);
    ~TClassListDialog() override;

    // The file dialog that picks a list of names; tests answer instead of a teacher.
    std::function<QString()> openList;

signals:
    // The teacher changed pupil `id` (renamed, removed, deleted, locked to a level): the desk
    // follows when they play now.
    void PupilChanged(const QString& id);

private:
    void Connect();
    // Fills the list again, selecting `id`.
    void Refresh(const QString& id);
    // The selected pupil's level settings.
    void ShowPupil();
    // A name the teacher types, starting from `text`, fit for the class list and not on it
    // already (the pupil `self` aside, who is renamed); one that is refused is said why and
    // asked again as typed. Nothing when the teacher cancels.
    std::optional<QString> AskName(QString text, const QString& self = QString());
    // Whether a write of the class list went through; if not, says why in a sentence (another
    // program holds the book, or the book failed), and the caller keeps what was typed.
    bool Wrote(bool ok);
    void Add();
    // Names pasted, or read from a file, one per line; the list's dialog stays open with them
    // until they are added or the teacher cancels.
    void AddList();
    // The text of the list file the teacher picks; nothing when cancelled or refused (said why).
    std::optional<QString> ReadList();
    // Adds the names of `list` that are new; refuses the whole list when the class would have
    // more pupils than a class file holds. False when nothing was added and the list should
    // stay where the teacher typed it: refused whole, or the book could not take it.
    bool AddNames(const QString& list);
    void Rename();
    void Remove();
    void Move(int step);
    void DeleteForGood();
    void SetAdaptive(bool adaptive);
    void SetLockedLevel();

    TRecordStore& store_;
    TDeskTalk talk_;
    std::unique_ptr<Ui::TPupilsDesk> ui_;
};
