// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a window as the program does and prints the monotonic clock, in nanoseconds, once its
// first frame has been painted and pushed out; then ends, or with --stay keeps running. Built
// twice: with the program's main window, and, as the baseline, with an empty window of the same
// client size whose one-second timer does nothing (or, with --stay --seconds, shows the seconds
// in a label).
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#ifdef PROBE_MAIN_WINDOW
#include "desktop/program_start.h"
#include "main_window/main_window.h"
#endif

namespace
{

class FirstPaint : public QObject
{
  public:
    explicit FirstPaint(bool stay) : stay(stay) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen = true;
            // Taken after the frame in which the window painted has been flushed.
            QTimer::singleShot(0, [this] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-paint %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                if (!stay)
                    QCoreApplication::exit(0);
            });
        }
        return false;
    }

  private:
    bool stay;
    bool seen = false;
};

// Shows the window and runs until its first frame is out, or on with `stay`.
int runToFirstPaint(QWidget& window, bool stay)
{
    FirstPaint probe(stay);
    qApp->installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
#ifdef PROBE_MAIN_WINDOW
    return ui::runProgram(argc, argv, [stay] {
        ui::MainWindow window;
        return runToFirstPaint(window, stay);
    });
#else
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setGeometry(187, 55, 622, 546);
    // A clock that ticks and does nothing: the least any window with a running clock costs.
    // With --seconds it also shows the seconds in a label, as any visible clock must.
    QTimer clock;
    std::unique_ptr<QLabel> seconds;
    if (argc > 2 && std::strcmp(argv[2], "--seconds") == 0) {
        seconds = std::make_unique<QLabel>(&window);
        seconds->setGeometry(336, 16, 57, 25);
        QObject::connect(&clock, &QTimer::timeout, seconds.get(),
                         [label = seconds.get(), count = 0]() mutable {
                             label->setText(QString::number(++count % 60));
                         });
    }
    clock.start(1000);
    return runToFirstPaint(window, stay);
#endif
}
