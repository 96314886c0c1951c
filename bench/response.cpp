// vexorad-response: time from a press of the main button until the window has repainted, for
// generation at each level and for evaluation, on the real window; and evaluation again with the
// class book recording every riddle (target: the same 2 ms).
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/pupils/pupils_desk.h"
#include "play_driver.h"
#include "riddle/levels.h"
#include "support/pupils_fixture.h"

namespace {

struct TFigures {
    double median, p90, max;
};

TFigures Summarise(std::vector<double> us) {
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 9 / 10], us.back()};
}

void Print(const char* what, const TFigures& f) {
    std::printf("  %-22s median %7.3f ms   p90 %7.3f ms   max %7.3f ms%s\n", what, f.median / 1000,
                f.p90 / 1000, f.max / 1000, f.median <= 2000 ? "" : "   (over the 2 ms target)");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int samples = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    TPlayDriver driver(20261222);
    std::vector<double> evaluations;
    std::printf("press of the main button until repainted, %d presses each (platform %s)\n",
                samples, qPrintable(QGuiApplication::platformName()));
    for (const riddle::TLevel& level : riddle::kLevels) {
        driver.Trigger(vexorad::testing::LevelItemName(level.number));
        driver.Trigger("mGameNew");
        QCoreApplication::processEvents();  // a board that is already blank may not repaint
        std::vector<double> generations;
        for (int i = 0; i < samples; ++i) {
            QElapsedTimer timer;
            timer.start();
            driver.Press();
            driver.WaitForRepaint();
            generations.push_back(timer.nsecsElapsed() / 1000.0);
            driver.Answer(i % 2 == 0);
            timer.restart();
            driver.Press();
            driver.WaitForRepaint();
            evaluations.push_back(timer.nsecsElapsed() / 1000.0);
        }
        char what[32];
        std::snprintf(what, sizeof what, "generation, level %d", level.number);
        Print(what, Summarise(generations));
    }
    Print("evaluation", Summarise(evaluations));

    vexorad::testing::TClassBookFolder folder;
    // A class set up: the desk records only into a book that is there.
    TRecordStore(folder.Path()).Open();
    auto* desk = new TPupilsDesk(driver.Window().Host(), folder.Path());
    desk->OpenStore();
    driver.Trigger(vexorad::testing::LevelItemName(1));
    driver.Trigger("mGameNew");
    QCoreApplication::processEvents();
    std::vector<double> recorded;
    for (int i = 0; i < samples; ++i) {
        driver.Press();
        driver.WaitForRepaint();
        driver.Answer(i % 2 == 0);
        QElapsedTimer timer;
        timer.start();
        driver.Press();
        driver.WaitForRepaint();
        recorded.push_back(timer.nsecsElapsed() / 1000.0);
    }
    Print("evaluation, recorded", Summarise(recorded));
    return desk->Store().Records().size() == std::size_t(samples) ? 0 : 1;
}
