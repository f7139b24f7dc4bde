// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;
class QString;

namespace ui
{

// The program's one kind of message: a modal box titled "Внимание!" with an information icon
// and a single OK button, whose answer nothing reads.
void showNoticeBox(QWidget* parent, const QString& text);

} // namespace ui
