// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/focus_frame.h"

#include "widgets/shared_style.h"

#include <QPainter>
#include <QStyleOption>

namespace ui
{

namespace
{

// Draws the black ring of keyboard focus for push buttons and line edits and leaves the rest to
// the base style. Button panels and field frames reach the base with the focus flag cleared, so
// that it adds no mark of its own, and the ring goes over what it drew. A button gets its ring
// from drawControl, a field from drawPrimitive. withinFieldFocusFrame works from the same inset
// and width, so what it returns stays in step with the ring.
constexpr int frameWidth = 2;

void drawFocusFrame(QPainter* painter, const QRect& edge)
{
    const QRect inner = edge.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    QRegion frame(edge);
    frame -= inner;
    painter->save();
    // Intersecting keeps the clip the painter came with; replacing it would let the ring paint
    // outside the area being redrawn.
    painter->setClipRegion(frame, Qt::IntersectClip);
    painter->fillRect(edge, Qt::black);
    painter->restore();
}

// Within a field's border, which the neighbouring fields overlap and paint over.
QRect fieldFocusFrame(const QRect& field)
{
    return field.adjusted(1, 1, -1, -1);
}

// The same option without the focus, for the parts that the style would mark with its outline.
template <class Option> Option unfocused(const QStyleOption* option)
{
    // The cast gives null for an option of another type, so callers test it before they come here.
    Option copy = *qstyleoption_cast<const Option*>(option);
    copy.state &= ~QStyle::State_HasFocus;
    return copy;
}

} // namespace

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const
{
    const bool focused = option->state.testFlag(State_HasFocus);
    switch (element) {
    case PE_FrameFocusRect: // the frame on the edge takes its place
        return;
    case PE_PanelButtonCommand:
        if (qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const auto plain = unfocused<QStyleOptionButton>(option);
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
            return;
        }
        break;
    case PE_FrameLineEdit:
        if (qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            const auto plain = unfocused<QStyleOptionFrame>(option);
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
            if (focused)
                drawFocusFrame(painter, fieldFocusFrame(option->rect));
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && option->state.testFlag(State_HasFocus))
        drawFocusFrame(painter, option->rect);
}

QRect withinFieldFocusFrame(const QRect& field)
{
    // One pixel of border and two of ring go from each side: a field of 33 by 25 leaves 27 by 19,
    // starting at (3, 3).
    return fieldFocusFrame(field).adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
}

QStyle* focusFrameStyle()
{
    return sharedStyle<FocusFrameStyle>();
}

} // namespace ui
