// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screen_reader/unseen_text.h"

namespace ui
{

// Speaks a message through the screen reader the moment it appears, wherever the focus is: a
// verdict or a new question that a seeing pupil notices at a glance. Qt 6.4 has no announcement
// event, and a screen reader ignores text changes away from the focus; it does speak a
// notification when one is shown. So this unseen text presents itself as a notification and is
// shown anew with each message.
class Announcer : public UnseenText
{
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    void say(const QString& message);

    // Says the message once the window has next become active and the screen reader has
    // spoken its title and the focused control, which would otherwise cut the message short.
    void sayWhenActive(const QString& message);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString waiting; // for sayWhenActive
};

} // namespace ui
