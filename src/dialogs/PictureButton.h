#pragma once

#include <QAbstractButton>
#include <QImage>

namespace zantrel {

// A push button drawn entirely by two pictures: its face when up and when held
// down. It takes the size of its faces. Given the focus by the keyboard it
// draws a dotted focus mark inside its face, and Space or Return presses it.
class CPictureButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit CPictureButton(QWidget* parent = nullptr);

    void SetFaces(const QImage& up, const QImage& down);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QImage m_up;
    QImage m_down;
    bool m_keyboardFocus = false; // the focus came by Tab or a shortcut, not by the mouse
};

} // namespace zantrel
