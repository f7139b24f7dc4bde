/*
 * Builds the icon from an image in the Qt resources.
 */
#include "program_icon.h"

namespace ui
{

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/truth-tables.png"));
}

} // namespace ui
