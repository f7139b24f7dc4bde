// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a PNG of one window of the X display in DISPLAY, given by its X id: the picture of the
// main window that `make run` leaves when there is no display of one's own.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshot WINDOW_ID FILE.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const WId window = std::strtoull(argv[1], nullptr, 0);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
    if (window == 0 || shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "screenshot: could not write %s of window %s\n", argv[2], argv[1]);
        return 1;
    }
    return 0;
}
