#include "ScoreDisplay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QResizeEvent>
#include <QTimerEvent>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "LedDigitStrip.h"

namespace zantrel {

namespace {

// value − 1, wrapping at the bottom of the range instead of overflowing.
std::int32_t OneBelow(std::int32_t value)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value) - 1);
}

CColour PixelColour(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// What a screen reader reads of the display: its name and the score as its
// value, the score the game has reached rather than the one counted up to so far.
class CScoreAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit CScoreAccessible(CScoreDisplay* display) : QAccessibleWidget(display, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(Display().Target());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return Display().Target(); }
    void setCurrentValue(const QVariant&) override {} // the player reads it, never sets it
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    const CScoreDisplay& Display() const { return *static_cast<const CScoreDisplay*>(object()); }
};

QAccessibleInterface* ScoreAccessibleFactory(const QString&, QObject* object)
{
    if (auto* display = qobject_cast<CScoreDisplay*>(object))
        return new CScoreAccessible(display);
    return nullptr;
}

} // namespace

CScoreDisplay::CScoreDisplay(QWidget* parent)
    : QWidget(parent), m_digitStrip(MakeLedDigitStrip(kRedLedColours))
{
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(ScoreAccessibleFactory);
        return true;
    }();
    (void)accessibleFactoryInstalled;
    m_background = PixelColour(m_digitStrip, 0, 0);
    // Every pixel comes from the screen image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CScoreDisplay::ArmCountUpTimerWhileCounting()
{
    if (m_shown == m_target)
        m_countUpTimer.stop();
    else if (!m_countUpTimer.isActive()) // a running count keeps its beat
        m_countUpTimer.start(m_period, this);
}

void CScoreDisplay::AimAt(int value)
{
    if (value == m_target)
        return;
    m_target = value;
    // Told once per score, never at the ticks that count up to it.
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
    emit ScoreChanged(value);
}

void CScoreDisplay::SetTarget(int value)
{
    AimAt(value);
    ArmCountUpTimerWhileCounting();
}

void CScoreDisplay::ShowNow(int value)
{
    AimAt(value);
    m_shown = OneBelow(value);
    ArmCountUpTimerWhileCounting();
}

void CScoreDisplay::SkipToTarget()
{
    m_shown = OneBelow(m_target);
    ArmCountUpTimerWhileCounting();
}

void CScoreDisplay::SetFormat(int digits, bool leadingBlanks)
{
    m_digits = digits;
    m_leadingBlanks = leadingBlanks;
    if (!m_screenImage)
        return;
    const int left = (width() - kLedCellWidth * digits) / 2;
    const int top = (height() - kLedCellHeight) / 2;
    m_digitRect = {left, top, left + kLedCellWidth * digits, top + kLedCellHeight};
    if (!m_screenImage->isNull()) {
        QPainter surface(&*m_screenImage);
        FillSolid(surface, {0, 0, width(), height()}, m_background);
    }
    m_drawnValue.reset();
    if (m_shown == m_target)
        m_shown = OneBelow(m_target);
    ArmCountUpTimerWhileCounting();
    update();
}

void CScoreDisplay::SetRate(int divisor, int periodMs)
{
    if (periodMs != m_period) {
        m_countUpTimer.stop();
        m_period = periodMs;
        ArmCountUpTimerWhileCounting();
    }
    m_divisor = divisor;
}

void CScoreDisplay::OnTimer(int timerId)
{
    if (timerId != kCountUpTimerId)
        return;
    if (m_shown != m_target)
        Tick();
    ArmCountUpTimerWhileCounting();
}

void CScoreDisplay::Tick()
{
    if (m_divisor <= 1) {
        m_shown = m_target;
    } else {
        // In 64 bits: the distance between two 32-bit values may not fit in 32.
        const std::int64_t distance = std::llabs(static_cast<std::int64_t>(m_target) - m_shown);
        std::int64_t step = (distance + m_divisor / 2) / m_divisor;
        if (step < 1)
            step = 1;
        m_shown = static_cast<std::int32_t>(m_shown < m_target ? m_shown + step : m_shown - step);
    }
    if (m_screenImage && !m_screenImage->isNull()) {
        QPainter surface(&*m_screenImage);
        FillSolid(surface, m_digitRect, m_background);
    }
    DrawDigits(FormatScore(m_shown));
    m_drawnValue = m_shown;
    update(m_digitRect.ToQRect());
}

std::string CScoreDisplay::FormatScore(int value)
{
    while (value >= std::pow(10.0, m_digits))
        SetFormat(m_digits + 1, m_leadingBlanks);
    std::string text = std::to_string(std::llabs(static_cast<long long>(value)));
    if (static_cast<int>(text.size()) < m_digits)
        text.insert(0, m_digits - text.size(), m_leadingBlanks ? ' ' : '0');
    return text;
}

void CScoreDisplay::DrawDigits(const std::string& text)
{
    if (!m_screenImage || m_screenImage->isNull())
        return;
    QPainter surface(&*m_screenImage);
    surface.setCompositionMode(QPainter::CompositionMode_Source);
    int cellLeft = m_digitRect.left;
    for (int i = 0; i < m_digits && i < static_cast<int>(text.size()); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        const QRect glyph = digit ? QRect((c - '0') * kLedCellWidth, 0, kLedCellWidth, kLedCellHeight)
                                  : QRect(0, kLedCellHeight, kLedCellWidth, kLedCellHeight);
        surface.drawImage(QPoint(cellLeft, m_digitRect.top), m_digitStrip, glyph);
        cellLeft += kLedCellWidth;
    }
}

void CScoreDisplay::resizeEvent(QResizeEvent* event)
{
    const std::optional<std::int32_t> onScreen = m_drawnValue;
    m_screenImage = MakeWindowImage(event->size(), devicePixelRatioF());
    SetFormat(m_digits, m_leadingBlanks);
    // While the player drags the window larger, resizes follow each other
    // faster than the ticks: the value on screen is drawn again at once, so
    // that the digits never go blank.
    if (onScreen) {
        DrawDigits(FormatScore(*onScreen));
        m_drawnValue = onScreen;
    }
}

void CScoreDisplay::paintEvent(QPaintEvent*)
{
    QPainter window(this);
    if (m_screenImage && !m_screenImage->isNull())
        window.drawImage(0, 0, *m_screenImage);
    // The edge belongs to the window, not to the image.
    DrawBumpEdge(window, {0, 0, width(), height()}, palette());
}

void CScoreDisplay::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_countUpTimer.timerId())
        OnTimer(kCountUpTimerId);
    else
        QWidget::timerEvent(event);
}

} // namespace zantrel
