#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace zantrel {

// Converts dialog-template units into pixels for one dialog font: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an
// eighth of its height. Every dialog lays itself out through this.
class CDialogUnits {
  public:
    explicit CDialogUnits(const QFont& font);
    CDialogUnits(int averageCharWidth, int fontHeight);

    int AverageCharWidth() const { return m_averageCharWidth; }
    int FontHeight() const { return m_fontHeight; }

    int X(int units) const;
    int Y(int units) const;
    QSize Size(int width, int height) const;
    // Maps the corners, so adjacent rectangles stay adjacent after rounding.
    QRect Rect(int x, int y, int width, int height) const;

  private:
    int m_averageCharWidth;
    int m_fontHeight;
};

} // namespace zantrel
