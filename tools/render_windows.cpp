// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a PNG of each window of the program into a folder: the main window before Start and
// during a question, and the three reference windows. Run it with QT_SCALE_FACTOR=2 to see the
// drawings at twice the size. The program starts as it does for the pupil, and the question is
// always the same one, so that the pictures of two builds can be compared byte for byte.
#include "desktop/program_start.h"
#include "main_window/main_window.h"
#include "uniform_source.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <cstdio>

namespace
{

bool save(QWidget* window, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "render-windows: could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int render(const QString& folder)
{
    QDir().mkpath(folder);

    ui::MainWindow::Services services;
    services.newRandomSource = [] { return core::seededUniformSource(1); };
    ui::MainWindow window(services);
    window.show();
    bool ok = save(&window, folder, QStringLiteral("Form1"));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ok &= save(&window, folder, QStringLiteral("Form1-question"));

    struct Shot {
        const char* button;
        ui::Reference window;
        QString name;
    };
    const Shot references[] = {{"Command5", ui::Reference::Operations, "Form2"},
                               {"Command6", ui::Reference::Example, "Form3"},
                               {"Command7", ui::Reference::Precedence, "Form4"}};
    for (const Shot& shot : references) {
        window.findChild<QPushButton*>(QLatin1String(shot.button))->click();
        ok &= save(window.referenceWindows().window(shot.window), folder, shot.name);
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-windows FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    return ui::runProgram(argc, argv, [&folder] { return render(folder); });
}
