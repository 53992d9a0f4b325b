// Counts what the shown main window makes the UI thread do while nobody
// touches it: timer events delivered and wake-ups of the event dispatcher
// over one second (both should be 0), and the same while the busy overlay
// animates, to show that the counters see timers when there are any.
//   ./bench_idle [milliseconds]     (offscreen unless QT_QPA_PLATFORM is set)

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench_support.hpp"
#include "log/logger.hpp"
#include "ui/components.hpp"
#include "ui/main_window.hpp"

namespace {

class TimerCounter : public QObject {
  public:
    int timers = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) ++timers;
        return false;
    }
};

struct Counts {
    int timers;
    int wakeups;
};

// Runs the event loop for ms milliseconds. The loop is ended from another
// thread, so the only wake-ups it causes itself are those of that posted quit
// (the "no window" line shows how many).
Counts measure(int ms) {
    TimerCounter counter;
    int wakeups = 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const auto connection =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&wakeups] { ++wakeups; });
    qApp->installEventFilter(&counter);
    QEventLoop loop;
    std::thread stopper([&loop, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    stopper.join();
    qApp->removeEventFilter(&counter);
    QObject::disconnect(connection);
    return {counter.timers, wakeups};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)kelvara::logger::configure({"/dev/null"});
    const int ms = argc > 1 ? std::atoi(argv[1]) : 1000;
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    const Counts empty = measure(ms);
    std::printf("no window, %d ms: %d timer events, %d dispatcher wake-ups (the measuring's own)\n",
                ms, empty.timers, empty.wakeups);

    kelvara::ui::MainWindowDeps deps = kelvara::bench::quiet_deps();
    deps.restart = [](bool, kelvara::ui::RestartControl&) {
        std::this_thread::sleep_for(std::chrono::hours(1));
        return kelvara::ui::RestartOutcome::Restarted;
    };
    kelvara::ui::MainWindow window(deps);
    window.show();
    measure(300);  // let showing settle

    const Counts idle = measure(ms);
    std::printf("idle, %d ms: %d timer events, %d dispatcher wake-ups\n", ms, idle.timers,
                idle.wakeups);
    window.kelvara_card->button->click();
    const Counts busy = measure(ms);
    std::printf("busy overlay, %d ms: %d timer events, %d dispatcher wake-ups\n", ms, busy.timers,
                busy.wakeups);
    std::fflush(stdout);
    std::_Exit(idle.timers == 0 ? 0 : 1);  // the restart worker still sleeps
}
