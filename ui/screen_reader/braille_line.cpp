// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader/braille_line.h"

#include "desktop/accessible_presentations.h"

#include <QAccessibleWidget>

namespace ui
{

namespace
{

// A label that shows its line as text and says nothing as its name; the text cannot be
// selected, and has no place on the screen.
class BrailleLineInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    explicit BrailleLineInterface(BrailleLine* line)
        : QAccessibleWidget(line, QAccessible::StaticText)
    {
    }

    // The second base is found only through this answer. The cast matters: the text part lies at
    // another address than the whole object, and a bare void pointer cannot correct that later.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Empty for every kind of text, name and description alike, so the line's words come out
    // through the text interface alone.
    QString text(QAccessible::Text) const override { return {}; }

    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 2 and 5 give the three characters from index 2. An end past
        // the line gives what is left of it.
        return line().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(line().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    // The cast holds because presentation() builds this interface for a BrailleLine only. The text
    // is read afresh at each call, so setText() needs no copy here.
    const QString& line() const { return static_cast<BrailleLine*>(widget())->line(); }
};

QAccessibleInterface* presentation(const QString&, QObject* object)
{
    if (auto* line = qobject_cast<BrailleLine*>(object))
        return new BrailleLineInterface(line);
    // Other kinds of object get null; qobject_cast tells them apart by the class's Q_OBJECT.
    return nullptr;
}

} // namespace

BrailleLine::BrailleLine(QWidget* parent) : QWidget(parent)
{
    presentThrough(presentation);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Relative to the parent: the Announcer has the same single pixel, so the line lies wholly
    // within it.
    setGeometry(0, 0, 1, 1);
}

} // namespace ui
