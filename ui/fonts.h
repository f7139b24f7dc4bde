#pragma once

#include <QFont>

namespace ui
{

// Every text of the program is Arial; fontconfig gives its metric twin Liberation Sans where
// Arial itself is not installed.
QFont arial();

} // namespace ui
