// The riddle logic's element operations carried out on Qt widgets.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "gui/pictures/picture_file.h"

#include "riddle/elements.h"
#include "riddle/errors.h"

class QAction;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QWidget;
class TStringGrid;

inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

// An answer or row-sum edit.
class TEditField final : public riddle::IAnswerField {
public:
    explicit TEditField(QLineEdit* edit = nullptr) : edit_(edit) {}
    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetFocus() override;

private:
    QLineEdit* edit_;
};

// The verdict pictures last read, by file name. The four verdicts of an evaluation share two
// files, so each is decoded once, and again only when the name leads to another file or the
// file was changed; a refused file is refused again without decoding, as long as it stays the
// same. Only the part of each picture a verdict shows is kept, once per file.
class TPictureCache {
public:
    explicit TPictureCache(TPictureFolders folders = TPictureFolders())
        : folders_(std::move(folders)) {}

    // The picture `fileName` names, found through the folders; throws as TPictureFile does.
    QPixmap Load(const std::string& fileName);
    // How many times a file was read and decoded.
    int FilesRead() const { return filesRead_; }

private:
    // A file as last read: the picture shown, or why it was refused. A refusal met before the
    // drawing bytes were all read holds for as long as the file's identity stays; anything else
    // also needs the same drawing bytes, since a write through a shared mapping can change a
    // file without changing its identity.
    struct TEntry {
        TFileIdentity identity;
        bool bytesKnown = false;
        std::size_t digest = 0;
        qsizetype length = 0;
        QPixmap pixmap;
        std::optional<riddle::TPictureReadError> refusal;
    };
    TPictureFolders folders_;
    std::map<std::string, TEntry> entries_;
    int filesRead_ = 0;
};

// A verdict image: a label that shows a picture centred and clipped to its own size.
class TPictureElement final : public riddle::IPicture {
public:
    // Pictures come through `cache` when one is given (it must outlive the element), otherwise
    // each is read anew.
    explicit TPictureElement(QLabel* label = nullptr, TPictureCache* cache = nullptr)
        : label_(label), cache_(cache) {}
    void Clear() override;
    // Shows the picture and names it for screen readers: "Richteg" for the picture of a right
    // answer, "Falsch" for that of a wrong one. Throws riddle::TFileOpenError when the file cannot
    // be opened, riddle::TPictureReadError when it holds no picture that can be shown; the
    // picture shown before then stays.
    void Load(const std::string& fileName) override;
    // Shows the picture at `zoom` times its own size, smoothly scaled.
    void SetZoom(double zoom);
    // Names the picture again in the language spoken now.
    void Retranslate();

private:
    enum class TVerdict { None, Right, Wrong };
    void Show();

    QLabel* label_;
    TPictureCache* cache_;
    QPixmap picture_;
    double zoom_ = 1.0;
    TVerdict verdict_ = TVerdict::None;
};

class TGridElement final : public riddle::IStatsTable {
public:
    explicit TGridElement(TStringGrid* grid = nullptr) : grid_(grid) {}
    void SetCell(int column, int row, const std::string& text) override;

private:
    TStringGrid* grid_;
};

// A button whose caption is the riddle logic's word: it shows that word in the language spoken
// now, and hands back the word itself, whatever the language on screen.
class TButtonElement final : public riddle::IButton {
public:
    explicit TButtonElement(QPushButton* button = nullptr) : button_(button) {}
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    void SetEnabled(bool enabled) override;
    // Shows the caption again in the language spoken now.
    void Retranslate();
    // Called with each caption set, after the button shows it.
    void SetCaptionObserver(std::function<void(const std::string&)> observer) {
        observer_ = std::move(observer);
    }

private:
    QPushButton* button_;
    std::string caption_;
    std::function<void(const std::string&)> observer_;
};

// A checkable menu item; performing it triggers the action as a menu choice does.
class TMenuItemElement final : public riddle::IOptionItem {
public:
    explicit TMenuItemElement(QAction* action = nullptr) : action_(action) {}
    bool Checked() const override;
    void Perform() override;

private:
    QAction* action_;
};

// Every modal box of the game goes through here, so tests can answer it instead of a player.
class TMessageBoxes final : public riddle::IDialogs {
public:
    // Shows a box modally and returns the button chosen.
    using TExec = std::function<int(QMessageBox&)>;

    explicit TMessageBoxes(QWidget* parent) : parent_(parent) {}

    // A message of the riddle logic: its title and text are translated here.
    void Message(const std::string& title, const std::string& text,
                 riddle::TMessageKind kind) override;
    // A message of the window's own, already in the language spoken now.
    void Show(const QString& title, const QString& text, riddle::TMessageKind kind);
    // The error box with OK and Abort; true when Abort was chosen.
    bool Error(const QString& title, const QString& text);
    // Any other box, shown modally like these; returns the button chosen.
    int Ask(QMessageBox& box) { return Exec(box); }

    void SetExec(TExec exec) { exec_ = std::move(exec); }

private:
    int Exec(QMessageBox& box);

    QWidget* parent_;
    TExec exec_;
};
