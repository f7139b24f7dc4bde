#pragma once

#include <QIcon>

namespace ui
{

// The one icon that all windows of the program carry: a small truth table.
QIcon programIcon();

} // namespace ui
