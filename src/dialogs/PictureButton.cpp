#include "PictureButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace zantrel {

namespace {

constexpr int kFocusMarkInset = 3; // inside the face's raised edge

} // namespace

CPictureButton::CPictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPictureButton::SetFaces(const QImage& up, const QImage& down)
{
    m_up = up;
    m_down = down;
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize CPictureButton::sizeHint() const
{
    return m_up.deviceIndependentSize().toSize();
}

void CPictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, isDown() ? m_down : m_up);
    if (hasFocus() && m_keyboardFocus) {
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawRect(
            rect().adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset - 1, -kFocusMarkInset - 1));
    }
}

void CPictureButton::focusInEvent(QFocusEvent* event)
{
    // A window that comes back to the front keeps the mark as it was.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: m_keyboardFocus = true; break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: break;
    default: m_keyboardFocus = false; break;
    }
    QAbstractButton::focusInEvent(event);
}

void CPictureButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own; Return presses it too, as it does a push button.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace zantrel
