#include "LedSpinner.h"

#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ButtonFaces.h"
#include "PictureButton.h"
#include "view/LedDigitStrip.h"

namespace zantrel {

namespace {

constexpr int kEdge = 3; // the bump edge and the black margin inside it

std::shared_ptr<const QImage> SharedDigitStrip()
{
    static std::weak_ptr<const QImage> shared;
    std::shared_ptr<const QImage> strip = shared.lock();
    if (!strip) {
        strip = std::make_shared<const QImage>(MakeLedDigitStrip(kGreenLedColours));
        shared = strip;
    }
    return strip;
}

} // namespace

CLedSpinner::CLedSpinner() : m_digitStrip(SharedDigitStrip())
{
    // Every pixel comes from the image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_downButton = new CPictureButton(this);
    m_downButton->setText(QStringLiteral("<"));
    m_upButton = new CPictureButton(this);
    m_upButton->setText(QStringLiteral(">"));
    // The arrows are in the tab chain for the keyboard; a click leaves the
    // focus where it was and then hands it to the sink.
    for (CPictureButton* button : {m_downButton, m_upButton}) {
        button->setGeometry(0, 0, 10, 10);
        button->setFocusPolicy(Qt::TabFocus);
        button->hide();
    }
    m_downButton->SetFaces(MakeArrowFace(CArrowDirection::Left, false),
                           MakeArrowFace(CArrowDirection::Left, true));
    m_upButton->SetFaces(MakeArrowFace(CArrowDirection::Right, false),
                         MakeArrowFace(CArrowDirection::Right, true));
    connect(m_downButton, &CPictureButton::clicked, this, &CLedSpinner::OnDown);
    connect(m_upButton, &CPictureButton::clicked, this, &CLedSpinner::OnUp);

    // Takes the keyboard focus after a click, so that no arrow keeps it. It has
    // no size, no text and no action; Qt gives the focus only to a shown and
    // enabled widget, so it is both, but out of the tab chain.
    m_focusSink = new QPushButton(this);
    m_focusSink->setGeometry(0, 0, 0, 0);
    m_focusSink->setFocusPolicy(Qt::ClickFocus);
    m_focusSink->setAutoDefault(false);
}

CLedSpinner::~CLedSpinner() = default;

int CLedSpinner::Chars(int n)
{
    // In 64 bits, so that the lowest int has a magnitude too.
    const long long magnitude = std::llabs(static_cast<long long>(n));
    return static_cast<int>(std::log10(static_cast<double>(magnitude) + 0.5)) + 1 + (n < 0 ? 1 : 0);
}

void CLedSpinner::Create(const CRect& rect, QWidget* parent, int id, int min, int max, int step)
{
    m_max = max;
    m_min = min;
    m_step = step;
    m_id = id;
    const int arrowWidth = kArrowFaceSize.width();
    const int arrowHeight = kArrowFaceSize.height();
    const int cellWidth = (m_digitStrip->width() + 5) / 10;
    const int rowHeight = (m_digitStrip->height() + 1) / 2;
    m_digitCount = std::max(Chars(min), Chars(max));
    const int width = std::max(rect.Width(), m_digitCount * cellWidth + 2 * arrowWidth + 2 * kEdge);
    const int height = arrowHeight + 2 * kEdge;
    m_cell.left = (width - 2 * arrowWidth - 2 * kEdge - m_digitCount * cellWidth) / 2 + arrowWidth + kEdge;
    m_cell.top = kEdge;
    m_cell.right = m_cell.left + cellWidth;
    m_cell.bottom = rowHeight + kEdge;

    setParent(parent);
    setGeometry(rect.left, rect.top, width, height);
    show();
}

void CLedSpinner::SetValue(int value)
{
    m_value = std::clamp(value, m_min, m_max);
    Redraw();
}

void CLedSpinner::OnDown()
{
    StepBy(-m_step, *m_downButton);
}

void CLedSpinner::OnUp()
{
    StepBy(m_step, *m_upButton);
}

void CLedSpinner::StepBy(int step, const CPictureButton& pressed)
{
    const int before = m_value;
    m_value = std::clamp(m_value + step, m_min, m_max);
    Redraw();
    // A player on the keyboard stays on the arrow to press it again.
    if (!pressed.hasFocus())
        m_focusSink->setFocus();
    if (m_value != before)
        emit ValueChanged(m_value);
}

void CLedSpinner::resizeEvent(QResizeEvent* event)
{
    const CRect inner = CRect{0, 0, event->size().width(), event->size().height()}.Inflated(-kEdge);
    const QSize face = m_downButton->sizeHint();
    m_downButton->setGeometry(inner.left, inner.top, face.width(), face.height());
    m_upButton->setGeometry(inner.right - face.width(), inner.top, face.width(), face.height());
    m_downButton->show();
    m_upButton->show();
    m_image = MakeWindowImage(event->size(), devicePixelRatioF());
    DrawPanel();
}

void CLedSpinner::DrawPanel()
{
    QPainter surface(&m_image);
    const CRect all = LogicalArea(m_image);
    FillSolid(surface, all, kBlack);
    DrawBumpEdge(surface, all, palette());
    DrawDigits(surface);
}

void CLedSpinner::Redraw()
{
    if (m_image.isNull())
        return;
    CRect digits;
    {
        QPainter surface(&m_image);
        digits = DrawDigits(surface);
    }
    update(digits.ToQRect());
}

CRect CLedSpinner::DrawDigits(QPainter& surface) const
{
    std::string text = std::to_string(m_value);
    if (static_cast<int>(text.size()) < m_digitCount)
        text.insert(0, m_digitCount - text.size(), ' ');
    const int cellWidth = m_cell.Width();
    const int rowHeight = m_cell.Height();
    CRect cell = m_cell;
    for (const char c : text) {
        QPoint source(0, rowHeight);
        if (c >= '0' && c <= '9')
            source = QPoint(cellWidth * (c - '0'), 0);
        else if (c == '-')
            source = QPoint(cellWidth, rowHeight);
        surface.drawImage(QPoint(cell.left, cell.top), *m_digitStrip,
                          QRect(source, QSize(cellWidth, rowHeight)));
        cell.left += cellWidth;
        cell.right += cellWidth;
    }
    return {m_cell.left, m_cell.top, m_cell.left + cellWidth * m_digitCount, m_cell.bottom};
}

void CLedSpinner::paintEvent(QPaintEvent*)
{
    QPainter window(this);
    window.drawImage(0, 0, m_image);
}

} // namespace zantrel
