// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screen_reader/unseen_text.h"
#include "words/message.h"

#include <QtGlobal>

namespace ui
{

// Speaks a message through the screen reader the moment it appears, wherever the focus is: a
// verdict or a new question that a seeing pupil notices at a glance. Qt 6.4 has no announcement
// event, and a screen reader ignores text changes away from the focus; it does speak a
// notification when one is shown. So this unseen text presents itself as a notification and is
// shown anew with each message. The same message goes to a braille display as a line of its
// own, short enough for 40 cells.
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
    // Orca 46 and later write a notification's whole content on the display as they speak it,
    // its labels included, so a line of braille of its own would be spoken too; Qt 6.8 comes
    // with them, Qt 6.4 with Orca 43, which writes only the labels.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    BrailleLine* braille = nullptr;
#endif
    words::Message waiting; // for sayWhenActive
};

} // namespace ui
