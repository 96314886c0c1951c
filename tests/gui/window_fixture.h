// A real game window, headless, whose modal boxes are answered by the test.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <vector>

#include "answer_dialogs.h"
#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "gui/window/raetsel.h"
#include "support/play_fixture.h"

// What a screen reader hears as the name of `object`.
inline QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// One modal box as the player would have met it, copied field by field while the box still exists,
// so a test can inspect it after the box is gone.
struct TShownBox {
    QMessageBox::Icon icon;
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts;
};

// Runs each test in a fresh working directory that holds the verdict pictures.
class TWindowFixture {
public:
    TWindowFixture() {
        // workDir is declared before window, so it is already built here, and it is destroyed
        // after the window that reads pictures from it.
        if (!workDir.IsValid()) {
            throw std::runtime_error("no working folder for the test");
        }
    }

    // Replaces any earlier window but keeps `shown`, `answer` and `aborts`, so a second call
    // carries old records along. The hooks go in after construction, so they do not cover a box
    // raised by the window's constructor.
    void Open(riddle::TRandomSource* random = nullptr) {
        window = std::make_unique<TfRaetsel>(random);
        window->MessageBoxes().SetExec([this](QMessageBox& box) {
            QStringList texts;
            for (QAbstractButton* button : box.buttons()) {
                texts << button->text();
            }
            shown.push_back(
                {box.icon(), box.windowTitle(), box.text(), box.standardButtons(), texts});
            // `answer` is read when a box appears, not when the hook is installed, so a test may
            // set it at any time after Open.
            return static_cast<int>(answer);
        });
        window->ErrorHandler().SetAbort([this] { ++aborts; });
    }

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        T* child = window->findChild<T*>(name);
        if (!child) {
            qFatal("no element %s", qPrintable(name));
        }
        return child;
    }
    // The feature of the window that is a `T`, which the window holds but does not name.
    template <typename T>
    T& Feature() const {
        T* feature = window->findChild<T*>();
        if (!feature) {
            qFatal("no feature %s", T::staticMetaObject.className());
        }
        return *feature;
    }
    QPushButton* MainButton() const { return Find<QPushButton>(QStringLiteral("btQuestion")); }
    QPushButton* SolutionButton() const { return Find<QPushButton>(QStringLiteral("btShow")); }
    QAction* Item(const char* name) const { return Find<QAction>(QString::fromLatin1(name)); }
    QLineEdit* Answer(int i) const {
        return Find<QLineEdit>(i < 3 ? QStringLiteral("edAnswer%1").arg(i)
                                     : QStringLiteral("edAnswerR"));
    }
    bool HasVerdict(int i) const {
        return !Find<QLabel>(QStringLiteral("imEval%1").arg(i))->pixmap().isNull();
    }
    TStringGrid* Grid() const { return Find<TStringGrid>(QStringLiteral("sgEval")); }
    // The score column's figure in `row`.
    QString Score(int row) const { return Grid()->Cell(1, row); }
    TShape* Cell(int r, int cell) const { return Find<TShape>(BoardCellName(r, cell)); }
    bool QuestionRowDoubled(int column) const {
        return Cell(riddle::kQuestionRow, column + riddle::kSecondShape)->Visible();
    }
    void Press() const { QTest::mouseClick(MainButton(), Qt::LeftButton); }
    void TypeRightAnswers() const {
        const std::array<int, 4> answers = vexorad::testing::RightAnswers(window->State());
        for (int i = 0; i < 4; ++i) {
            Answer(i)->clear();
            QTest::keyClicks(Answer(i), QString::number(answers[i]));
        }
    }

    vexorad::testing::TPictureFolder workDir;
    std::unique_ptr<TfRaetsel> window;
    std::vector<TShownBox> shown;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    int aborts = 0;
};

// A test class of the window: each test function runs on a freshly opened window in `f`.
class TWindowTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TWindowFixture> f;

private slots:
    void init() {
        f = std::make_unique<TWindowFixture>();
        f->Open();
    }
    void cleanup() { f.reset(); }
};
