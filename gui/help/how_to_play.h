// "Wéi spillt een?": one page that tells a child how to play, in the language spoken now, with
// pictures drawn by the game's own shape code and every picture told in words as well, so that a
// screen reader reads the whole page.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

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
    // aloud; while `read` is set, a button "Virliesen" gives it the page to read to the child.
    void SetReading(const QString& note, std::function<void(const QString& text)> read);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Build();

    QTextBrowser* page_;
    QPushButton* read_;
    QString readingNote_;
    std::function<void(const QString& text)> readAloud_;
};
