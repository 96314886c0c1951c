// "Wéi spillt een?": one page that tells a child how to play, in the language spoken now, with
// pictures drawn by the game's own shape code and every picture told in words as well, so that a
// screen reader reads the whole page.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;

class THowToPlay : public QDialog {
    Q_OBJECT
public:
    explicit THowToPlay(QWidget* parent = nullptr);

    // The page as a screen reader reads it.
    QString Text() const;
    QTextBrowser* Page() const { return page_; }
    // The page's Luxembourgish source texts, as the catalogues hold them.
    static QStringList SourceTexts();

    // Reading aloud: `note`, when not empty, ends the page, saying why the game cannot read
    // aloud; the button "Virliesen" gives the page to `read` to read to the child, and once it
    // has been pressed, shows the note beside it.
    void SetReading(const QString& note, std::function<void(const QString& text)> read);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Build();
    void ShowReadNote();

    QTextBrowser* page_;
    QPushButton* read_;
    QLabel* readNote_;
    bool readAsked_ = false;
    QString readingNote_;
    std::function<void(const QString& text)> readAloud_;
};
