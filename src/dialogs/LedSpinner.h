#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "view/Drawing.h"

class QPushButton;

namespace zantrel {

class CPictureButton;

// One integer in green seven-segment digits between a "<" button that lowers
// it and a ">" button that raises it, by a step, within a range fixed at
// creation. The owner reads GetValue(); ValueChanged tells it of the player's
// clicks that changed it.
class CLedSpinner : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kDownButtonId = 950;
    static constexpr int kUpButtonId = 951;
    static constexpr int kFocusSinkId = 952;

    CLedSpinner();
    ~CLedSpinner() override;

    // Makes the control a visible child of parent at rect's top-left corner,
    // as wide as rect but never narrower than its digits and buttons need, and
    // always 30 pixels high. The value is left as it is.
    void Create(const CRect& rect, QWidget* parent, int id, int min, int max, int step);

    // Clamped into the range, then shown at once.
    void SetValue(int value);
    int GetValue() const { return m_value; }

    int Id() const { return m_id; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Step() const { return m_step; }
    CRect FirstCell() const { return m_cell; }
    int DigitCount() const { return m_digitCount; }
    const QImage& Image() const { return m_image; }
    CPictureButton& DownButton() { return *m_downButton; }
    CPictureButton& UpButton() { return *m_upButton; }
    QPushButton& FocusSink() { return *m_focusSink; }

    // The number of characters of n in decimal, a minus sign included.
    static int Chars(int n);

  signals:
    void ValueChanged(int value);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnDown();
    void OnUp();
    void StepBy(int step, const CPictureButton& pressed);
    // Draws the digits into the image and repaints only their area.
    void Redraw();
    void DrawPanel();
    CRect DrawDigits(QPainter& surface) const;

    CPictureButton* m_downButton = nullptr;
    CPictureButton* m_upButton = nullptr;
    QPushButton* m_focusSink = nullptr;
    std::int32_t m_id = 0;
    std::int32_t m_min = 0;
    std::int32_t m_max = 9;
    std::int32_t m_value = 0;
    std::int32_t m_step = 1;
    CRect m_cell;
    std::int32_t m_digitCount = 1;
    // One strip for all spinners: made with the first, freed with the last.
    std::shared_ptr<const QImage> m_digitStrip;
    QImage m_image;
};

} // namespace zantrel
