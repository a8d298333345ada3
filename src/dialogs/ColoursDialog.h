#pragma once

#include <QDialog>
#include <array>

#include "engine/BoardAppearance.h"
#include "view/Drawing.h"

class QLabel;
class QPushButton;

namespace zantrel {

class CColourSwatch;

// The ten piece colours as swatches and the background pattern as a preview
// that a click moves on to the next one. The caller hands in the board's
// colours and pattern and takes them back after OK.
class CColoursDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kColourCount = kPieceColourCount;
    static constexpr int kFirstSwatchId = 1036;
    using CColourTable = std::array<CColour, kColourCount>;
    // What the Default button brings back.
    static const CColourTable kDefaultColours;

    explicit CColoursDialog(QWidget* parent = nullptr);

    void SetColours(const CColourTable& colours) { m_colours = colours; }
    // After the dialog closed, OK or Cancel alike: the swatches' colours.
    const CColourTable& GetColours() const { return m_colours; }
    // Shown as the nearest pattern there is, and given back so.
    void SetPattern(int pattern) { m_pattern = pattern; }
    int GetPattern() const { return m_pattern; }
    // With symbols on, swatch k carries the symbol of colour index k.
    void SetColourSymbols(bool on);

    // Two rows of five cells over the swatch area, the second row ending at
    // its bottom.
    static std::array<CRect, kColourCount> SwatchRects(const CRect& area);

    CColourSwatch& Swatch(int index) { return *m_swatches[index]; }
    QLabel& Preview() { return *m_preview; }
    // The preview's area, which a click cycles through the patterns.
    CRect PreviewRect() const { return m_previewRect; }
    QPushButton& DefaultButton() { return *m_defaultButton; }
    QPushButton& OkButton() { return *m_okButton; }
    QPushButton& CancelButton() { return *m_cancelButton; }

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void CreateControls();
    void OnInitDialog();
    void OnDefault();
    void ShowPattern();

    CColourTable m_colours{};
    int m_pattern = 0;
    bool m_opened = false;
    CRect m_swatchArea;
    CRect m_previewRect;
    std::array<CColourSwatch*, kColourCount> m_swatches{};
    QLabel* m_preview = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace zantrel
