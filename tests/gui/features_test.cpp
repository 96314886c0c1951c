// The table of features and the one loop that attaches them: a built-in feature (a static plugin)
// and a module file join a host the same way, in the table's order, each when it is to join.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>
#include <QtPlugin>
#include <QtTest>
#include <memory>

#include "gui/game/game_module.h"
#include "gui/window/features.h"
#include "riddle/memory_elements.h"

namespace {

// A built-in feature of the test, linked in as the game's are.
class TTestFeatureBuiltIn final : public QObject, public IGameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_GAME_MODULE_IID)
    Q_INTERFACES(IGameModule)

public:
    void Attach(IGameHost& host) override {
        auto* item = new QAction(host.Window());
        item->setObjectName(QStringLiteral("builtIn"));
        host.Menu(IGameHost::TMenu::Game)->addAction(item);
    }
};

// A host with a window and a game menu, and nothing of a game: all a feature of the test uses.
class TFakeHost final : public IGameHost {
public:
    QWidget* Window() override { return &window; }
    QMenu* Menu(TMenu) override { return &menu; }
    QAction* ExitItem() override { return nullptr; }
    QAction* Item(const QString&) override { return nullptr; }
    QWidget* Board() override { return &window; }
    QSize StoredBoardSize() const override { return {}; }
    QList<QLineEdit*> AnswerFields() override { return {}; }
    int ReserveBelowBoard(int, int) override { return 0; }
    void AddBelowBoard(int, QWidget*, std::function<int()>) override {}
    void BelowBoardChanged() override {}
    void Listen(IGameListener&, QObject*) override {}
    const riddle::TGameState& State() const override { return state; }
    const riddle::TElements& Elements() const override { return elements.Tables(); }
    TGameSnapshot Snapshot() const override { return {}; }
    void CountHint() override {}
    void NewGame() override {}
    void ChooseLevel(int) override {}
    void SetLevelsEnabled(bool) override {}
    void SetPlayerName(const QString&) override {}
    void PutRiddle(int, bool, bool, const std::function<void(riddle::TGame&)>&,
                   const QString&) override {}
    void Speak(const QString&) override {}
    void OfferReading(IReadAloud*) override {}
    void ReadingChanged() override {}
    IReadAloud* Reading() override { return nullptr; }
    void NotRemembered(const QString&) override {}
    void Show(const QString&, const QString&, riddle::TMessageKind) override {}
    int Ask(QMessageBox&) override { return 0; }
    int Exec(QDialog&) override { return 0; }
    void Run(const std::function<void()>& command) override { command(); }

    QStringList Items() const {
        QStringList names;
        for (const QAction* item : menu.actions()) {
            names << item->objectName();
        }
        return names;
    }

    QWidget window;
    QMenu menu;
    riddle::TGameState state;
    riddle::TMemoryElements elements;
};

int doors = 0;
bool Unwanted() {
    return false;
}
void CountDoor(IGameHost&, const TFeature&) {
    ++doors;
}

}  // namespace

VEXORAD_BUILT_IN_FEATURE(TTestFeatureBuiltIn)

class FeaturesTest : public QObject {
    Q_OBJECT
private slots:
    // Each in the table's order, whether built in or a file; each only when it is to join.
    void builtInAndFileJoinByTheSameLoop_data() {
        QTest::addColumn<bool>("fileFirst");
        QTest::newRow("built-in first") << false;
        QTest::newRow("file first") << true;
    }
    void builtInAndFileJoinByTheSameLoop() {
        QFETCH(bool, fileFirst);
        const TFeature builtIn{"TTestFeatureBuiltIn", TFeatureFrom::BuiltIn,
                               TFeatureJoins::AtCreation, &qt_static_plugin_TTestFeatureBuiltIn};
        const TFeature file{"vexorad-test-feature", TFeatureFrom::File,
                            TFeatureJoins::AfterFirstFrame};
        const TFeature table[] = {fileFirst ? file : builtIn, fileFirst ? builtIn : file};
        TFakeHost host;
        AttachFeatures(table, TFeatureJoins::AtCreation, host);
        QCOMPARE(host.Items(), QStringList({"builtIn"}));
        AttachFeatures(table, TFeatureJoins::AfterFirstFrame, host);
        QCOMPARE(host.Items(), QStringList({"builtIn", "fromFile"}));

        host.menu.clear();
        TFeature both[] = {table[0], table[1]};
        for (TFeature& feature : both) {
            feature.joins = TFeatureJoins::AtCreation;
        }
        AttachFeatures(both, TFeatureJoins::AtCreation, host);
        QCOMPARE(host.Items(), fileFirst ? QStringList({"fromFile", "builtIn"})
                                         : QStringList({"builtIn", "fromFile"}));
    }

    // A feature not wanted gets its door instead, and nothing of it joins.
    void anUnwantedFeatureGetsItsDoor() {
        const TFeature table[] = {{"vexorad-test-feature", TFeatureFrom::File,
                                   TFeatureJoins::AfterFirstFrame, nullptr, &Unwanted, &CountDoor}};
        TFakeHost host;
        doors = 0;
        AttachFeatures(table, TFeatureJoins::AfterFirstFrame, host);
        QCOMPARE(doors, 1);
        QVERIFY(host.Items().isEmpty());
    }

    // What the table names is there: every built-in feature is linked in as a static plugin, and
    // every feature is a module behind the one interface.
    void theGamesTableNamesWhatIsThere() {
        for (const TFeature& feature : GameFeatures()) {
            QVERIFY2(FeatureModule(feature), feature.name);
        }
        QVERIFY(
            !FeatureModule({"TNoSuchFeature", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation}));
    }
};

QTEST_MAIN(FeaturesTest)
#include "features_test.moc"
