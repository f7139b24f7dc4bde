// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace ui
{

// The one instance of a style that all the widgets using it share, made on first use. The
// application owns it, so it goes with the application (and a test's next application makes a
// new one).
template <class Style> QStyle* sharedStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}

} // namespace ui
