#include "fonts.h"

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

} // namespace ui
