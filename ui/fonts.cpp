#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <system_error>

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

QFont arialPixels(int pixels, bool bold)
{
    QFont font = arial();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

ProgramFonts::ProgramFonts()
{
    try {
        reader = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

void ProgramFonts::install()
{
    if (reader.joinable())
        reader.join();
    // Besides dialogs, this reaches every text field: each lays out its empty text in the
    // default font the moment it is made, before it gets its own, and would otherwise load
    // the desktop's face for nothing.
    const QFont desktop = QApplication::font();
    QFont font = arial();
    if (desktop.pointSizeF() > 0)
        font.setPointSizeF(desktop.pointSizeF());
    else // a desktop may give its font in pixels
        font.setPixelSize(desktop.pixelSize());
    QApplication::setFont(font);
}

} // namespace ui
