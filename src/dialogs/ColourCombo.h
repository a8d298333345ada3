#pragma once

#include <QBrush>
#include <QColor>
#include <QComboBox>

namespace zantrel {

// The level selector: a drop-down list that shows navy text on white, both in
// its closed field and in the dropped list, whatever the desktop's colours.
class CColourCombo : public QComboBox {
    Q_OBJECT

  public:
    explicit CColourCombo(QWidget* parent = nullptr);

    QColor Background() const { return m_background; }
    QColor TextColour() const { return m_textColour; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ApplyColours(QWidget& widget) const;

    const QColor m_background{255, 255, 255};
    const QColor m_textColour{0, 0, 128};
    const QBrush m_brush{m_background};
};

} // namespace zantrel
