#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "Drawing.h"
#include "engine/GameInterfaces.h"

namespace zantrel {

// The score in red seven-segment digits, centred in a dark field with a bump
// edge. When the score rises it counts toward it on its own timer, in steps of
// the remaining distance over the divisor, so it slows down to one point per
// tick at the end. It draws into an off-screen image; painting copies it and
// adds the edge. To a screen reader its value is the score.
class CScoreDisplay : public QWidget, public IScoreDisplay {
    Q_OBJECT

  public:
    static constexpr int kCountUpTimerId = 999;

    explicit CScoreDisplay(QWidget* parent = nullptr);

    void SetTarget(int value) override;
    void ShowNow(int value) override;
    void SkipToTarget() override;
    // Shows at least `digits` cells, padded with unlit cells (or zeros).
    void SetFormat(int digits, bool leadingBlanks) override;
    void SetRate(int divisor, int periodMs) override;

    // Dispatches a tick of the display's timer.
    void OnTimer(int timerId);
    // The count-up timer is armed only while the shown value differs from the target.
    bool IsCountUpTimerArmed() const { return m_countUpTimer.isActive(); }

    int Shown() const { return m_shown; }
    int Target() const { return m_target; }
    int Digits() const { return m_digits; }
    int Period() const { return m_period; }
    int Divisor() const { return m_divisor; }
    CRect DigitRect() const { return m_digitRect; }
    // Empty until the first resize.
    QImage ScreenImage() const { return m_screenImage.value_or(QImage()); }

  signals:
    // A new score to show or count toward; screen readers hear of it at the
    // same moment, once per score and never at the ticks of a count.
    void ScoreChanged(int score);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    // Arms the timer while there is something to count, disarms it at the target,
    // so that a display at rest never wakes.
    void ArmCountUpTimerWhileCounting();
    // A new score to count toward; screen readers hear of it.
    void AimAt(int value);
    void Tick();
    // The digits of value, padded to m_digits; widens the display first when
    // value needs more cells.
    std::string FormatScore(int value);
    void DrawDigits(const std::string& text);

    std::int32_t m_shown = 0;
    std::int32_t m_target = 0;
    std::int32_t m_digits = 9;
    bool m_leadingBlanks = true;
    CRect m_digitRect;
    std::optional<QImage> m_screenImage;
    std::optional<std::int32_t> m_drawnValue; // the value whose digits the image holds
    CColour m_background;
    QImage m_digitStrip;
    std::int32_t m_period = 100;
    std::int32_t m_divisor = 20;
    QBasicTimer m_countUpTimer;
};

} // namespace zantrel
