// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screen_reader/unseen_text.h"
#include "words/message.h"

namespace ui
{

// Speaks a message through the screen reader the moment it appears, wherever the focus is: a
// verdict or a new question that a seeing pupil notices at a glance. Where the Qt has an
// announcement event and the screen reader speaks it as it is (desktop/announcement.h), the
// message goes as an announcement, and the screen reader shows its spoken words on a braille
// display. Elsewhere (Qt 6.4 to 6.7) there is no announcement event, and a screen reader
// ignores text changes away from the focus; it does speak a notification when one is shown. So
// this unseen text presents itself as a notification and is shown anew with each message; the
// same message goes to a braille display as a line of its own, short enough for 40 cells.
class BrailleLine;

class Announcer : public UnseenText
{
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    // As words/ words it; the announcer only delivers it.
    void say(const words::Message& message);

    // Says the message once the window has next become active and the screen reader has
    // spoken its title and the focused control, which would otherwise cut the message short.
    void sayWhenActive(const words::Message& message);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether each message goes as an announcement, the notification staying hidden.
    const bool announces;
    // Where a screen reader shows a notification's labels alone on the display, the line of
    // braille of its own; else none, and the display shows the spoken words
    // (desktop/qt_tricks.h).
    BrailleLine* braille = nullptr;
    words::Message waiting; // for sayWhenActive
};

} // namespace ui
