#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "view/Drawing.h"

namespace zantrel {

// A patch of one colour with a caption in its middle and a three-pixel raised
// bevel. Clicking it opens the colour picker on its colour; choosing a colour
// there changes it, cancelling keeps it.
class CColourSwatch : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kNoSymbol = -1;

    CColourSwatch();

    // Makes the swatch a visible child of parent over rect.
    void Create(const CRect& rect, QWidget* parent, int id);

    int Id() const { return m_id; }
    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    CColour Colour() const { return m_colour; }
    void SetColour(CColour colour);
    // The colour symbol drawn left of the caption, or kNoSymbol (the default).
    int Symbol() const { return m_symbol; }
    void SetSymbol(int symbol);

    // What the swatch shows.
    QImage Image() const;
    // Light grey on a dark colour, black on a light one.
    static CColour CaptionColour(CColour background);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int m_id = 0;
    QString m_text;
    CColour m_colour = Rgb(255, 255, 0);
    int m_symbol = kNoSymbol;
    CColour m_frameLight = Rgb(255, 255, 255);
    CColour m_frameDark = Rgb(96, 96, 96);
};

} // namespace zantrel
