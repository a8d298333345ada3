#include "PictureButton.h"

#include <QPainter>

namespace zantrel {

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
}

} // namespace zantrel
