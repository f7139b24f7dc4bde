// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace ui
{

QFont arial()
{
    // Where Arial itself is missing, its metric twin is named directly: a request for "Arial"
    // would send every font through fontconfig's slow search for a look-alike, only to find the
    // same twin.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont withLogicSigns(QFont font)
{
    font.setFamilies({font.family(), QStringLiteral("DejaVu Sans")});
    return font;
}

QFont arialPixels(int pixels, bool bold)
{
    QFont font = arial();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void useArialByDefault()
{
    const QFont desktop = QApplication::font();
    QFont font = arial();
    if (desktop.pointSizeF() > 0)
        font.setPointSizeF(desktop.pointSizeF());
    else // a desktop may give its font in pixels
        font.setPixelSize(desktop.pixelSize());
    QApplication::setFont(font);
}

} // namespace ui
