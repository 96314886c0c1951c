// vexorad-soak: plays 100,000 riddles through the real window and reports the resident memory
// after 1,000 and after all of them. Exits with 1 when it grew by 1 MiB or more.
#include <unistd.h>
#include <QApplication>
#include <cstdio>

#include "play_driver.h"
#include "riddle/levels.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const long riddles = argc > 1 ? std::atol(argv[1]) : 100000;
    TPlayDriver driver(4242);
    const TGrowth growth = MeasureGrowth(riddles, 1000, [&](long n) {
        if (n % 10000 == 1) {
            // Every 10,000 riddles a new game at the next level.
            const auto& level = riddle::kLevels[(n / 10000) % riddle::kLevels.size()];
            driver.Trigger(vexorad::testing::LevelItemName(level.number));
            driver.Trigger("mGameNew");
        }
        driver.Press();
        driver.Answer(n % 3 != 0);
        driver.Press();
        if (n % 7 == 0) {
            driver.Window().findChild<QPushButton*>(QStringLiteral("btShow"))->click();
        }
        driver.WaitForRepaint();
    });
    std::printf(
        "soak: %ld riddles; resident memory after 1,000: %ld KiB, after %ld: %ld KiB, "
        "growth %ld KiB (target < 1024)\n",
        riddles, growth.early, riddles, growth.late, growth.KiB());
    return growth.KiB() < 1024 ? 0 : 1;
}
