#pragma once

#include <QString>

#include <string_view>

namespace ui
{

// The core speaks UTF-8; the window converts at its edge.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ui
