#pragma once

#include <QAbstractButton>
#include <QImage>

namespace zantrel {

// A push button drawn entirely by two pictures: its face when up and when held
// down. It takes the size of its faces.
class CPictureButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit CPictureButton(QWidget* parent = nullptr);

    void SetFaces(const QImage& up, const QImage& down);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_up;
    QImage m_down;
};

} // namespace zantrel
