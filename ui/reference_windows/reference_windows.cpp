// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_windows/reference_windows.h"

#include "desktop/keep_on_screen.h"
#include "desktop/program_icon.h"
#include "desktop/taskbar.h"
#include "reference_windows/reference_contents.h"
#include "screen_reader/unseen_text.h"
#include "widgets/twips.h"
#include "words/speakable.h"

#include <QPainter>

namespace ui
{

namespace
{

struct ReferenceLook {
    const char* name;
    const char* caption;
    TwipRect place; // of the client area on the screen
    bool sizable;   // a sizable frame with both buttons; else fixed, with a close box only
    const ReferenceContent& content;
};

// Form2 is as wide as its drawing (813 pixels), so that the last column shows whole.
// clang-format off
const std::array<ReferenceLook, 3> looks{{
    {"Form2", "Основные логические операции",                        {1440, 6105, 12195, 4890}, true,  operationsContent},
    {"Form3", "Таблица истинности логического выражения А * (- В)", {3315, 4665,  8730, 3870}, false, exampleContent},
    {"Form4", "Порядок выполнения логических операций",              {1140, 7050,  7515, 1125}, false, precedenceContent},
}};
// clang-format on

// The fixed windows are ordinary windows, not dialogs: window managers keep a dialog above the
// main window (Qt makes it transient for its hidden group leader), where it would hide the grid
// until closed. Only a close box, and nothing to resize.
constexpr Qt::WindowFlags fixedFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The drawing's content as unseen lines of text, one strip of the drawing each, top to bottom,
// which a screen reader reads one by one as Tab moves through them, in words that it speaks
// rather than spells or reads as punctuation.
void addLinesOfText(QWidget* window, const ReferenceContent& content)
{
    const QStringList lines = content.lines();
    const int count = static_cast<int>(lines.size());
    const QSize size = content.size;
    for (int i = 0; i < count; ++i) {
        const std::string said = words::speakable(lines[i].toStdString());
        auto* line = new UnseenText(QAccessible::StaticText, QString::fromStdString(said), window);
        line->setFocusPolicy(Qt::TabFocus);
        const int top = size.height() * i / count;
        line->setGeometry(0, top, size.width(), size.height() * (i + 1) / count - top);
    }
}

class ReferenceWindow : public QWidget
{
  public:
    explicit ReferenceWindow(const ReferenceLook& look)
        : content(look.content), sizable(look.sizable)
    {
        setObjectName(QString::fromLatin1(look.name));
        setWindowTitle(QString::fromUtf8(look.caption));
        setWindowIcon(programIcon());
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(sizable ? Qt::WindowFlags(Qt::Window) : fixedFrame);
        placeInTwips(this, look.place);
        if (!sizable)
            setFixedSize(size());
        addLinesOfText(this, content);
        keepOnScreen(this);
    }

  protected:
    void showEvent(QShowEvent* event) override
    {
        if (!sizable)
            keepOffTaskbar(this);
        QWidget::showEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        // Beyond the drawing the window shows its own dialog background.
        QPainter painter(this);
        painter.setClipRect(QRect(QPoint(0, 0), content.size));
        content.paint(painter);
    }

  private:
    const ReferenceContent& content;
    const bool sizable;
};

} // namespace

ReferenceWindows::~ReferenceWindows()
{
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

void ReferenceWindows::open(Reference which)
{
    QPointer<QWidget>& window = windows[static_cast<std::size_t>(which)];
    if (!window) {
        window = new ReferenceWindow(looks[static_cast<std::size_t>(which)]);
        window->show();
        window->activateWindow();
        return;
    }
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

QWidget* ReferenceWindows::window(Reference which) const
{
    return windows[static_cast<std::size_t>(which)].data();
}

} // namespace ui
