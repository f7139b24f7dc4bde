// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace ui
{

QIcon programIcon()
{
    // Read as the PNG it is: left to guess, the reader would load every image plugin on the
    // machine to ask each one whether it knows the file.
    QImageReader reader(QStringLiteral(":/truth-tables.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace ui
