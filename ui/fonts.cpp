#include "fonts.h"

namespace ui
{

QFont arial()
{
    return QFont(QStringLiteral("Arial"));
}

} // namespace ui
