// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui
{

// Qt, finding no display to connect to (over ssh, before the desktop starts, or a display that
// no longer answers), writes lines about its platform plugins and aborts with a core dump. While
// a DisplayNeeded lives, around the making of the application, Qt's messages are held back:
// should Qt give up, the program says in one line that it needs a display and ends with status
// 1; otherwise the held messages go out as they would have, each with its category, to the
// message handler that was there before.
class DisplayNeeded
{
  public:
    // `programPath` is argv[0], whose last part names the program in that line.
    explicit DisplayNeeded(const char* programPath);
    ~DisplayNeeded();
    DisplayNeeded(const DisplayNeeded&) = delete;
    DisplayNeeded& operator=(const DisplayNeeded&) = delete;
};

} // namespace ui
