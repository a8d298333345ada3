/*
 * Edits ten colours and a pattern number handed in by the caller. SetColours and SetPattern come
 * before the first show, when OnInitDialog passes the values to the swatches and the preview. From
 * then on the swatches hold the colours being edited, and done copies them back into m_colours,
 * while m_pattern itself changes with each click on the preview. A caller therefore has to ignore
 * both values after Cancel to keep the old ones.
 */
#include "ColoursDialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "ColourSwatch.h"
#include "DialogColours.h"
#include "DialogFonts.h"
#include "DialogFrame.h"
#include "DialogUnits.h"
#include "view/BackgroundPatterns.h"

namespace zantrel {

namespace {

constexpr int kTemplateWidth = 238;
constexpr int kTemplateHeight = 172;
constexpr CColour kFrameLight = Rgb(255, 255, 255);
constexpr CColour kFrameDark = Rgb(96, 96, 96);

CRect ToCRect(const QRect& r)
{
    // QRect::right() is left + width - 1, while CRect holds the edge just past the area, so the
    // edges are built from the size.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

const CColoursDialog::CColourTable CColoursDialog::kDefaultColours = {
    Rgb(132, 82, 107), Rgb(223, 48, 64), Rgb(208, 127, 31),  Rgb(115, 132, 82),  Rgb(207, 191, 31),
    Rgb(0, 64, 128),   Rgb(86, 44, 44),  Rgb(128, 128, 128), Rgb(255, 255, 255), Rgb(0, 210, 210),
};

CColoursDialog::CColoursDialog(QWidget* parent) : QDialog(parent, kCaptionSystemMenuAndCloseBox)
{
    KeepShownWhileOpen(*this);
    setWindowTitle(tr("Choose colours..."));
    // Must precede CreateControls, which converts its layout units with this font.
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    ApplyDialogColours(*this);
    CreateControls();
}

void CColoursDialog::CreateControls()
{
    const CDialogUnits units(font());
    setFixedSize(units.Size(kTemplateWidth, kTemplateHeight));

    auto* heading = new QLabel(tr("Select the ten piece colours..."), this);
    heading->setGeometry(units.Rect(7, 7, 224, 13));
    auto* label = new QLabel(tr("Click to cycle through available background patterns:"), this);
    label->setGeometry(units.Rect(34, 108, 97, 26));
    label->setWordWrap(true);
    m_swatchArea = ToCRect(units.Rect(7, 25, 224, 62));
    m_previewRect = ToCRect(units.Rect(149, 103, 67, 32));

    const std::array<CRect, kColourCount> cells = SwatchRects(m_swatchArea);
    // Index k ties together the swatch, its colour and its id; only the caption counts from 1.
    for (int k = 0; k < kColourCount; ++k) {
        m_swatches[k] = new CColourSwatch;
        m_swatches[k]->Create(cells[k], this, kFirstSwatchId + k);
        m_swatches[k]->SetText(QString::number(k + 1));
    }

    // The preview lets clicks through to the dialog, which cycles the pattern.
    m_preview = new QLabel(this);
    m_preview->setGeometry(m_previewRect.ToQRect());
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto button = [&](const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(units.Rect(x, 151, 63, 14));
        return b;
    };
    m_okButton = button(tr("OK"), 7);
    m_okButton->setDefault(true);
    m_defaultButton = button(tr("Default"), 87);
    m_cancelButton = button(tr("Cancel"), 167);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_defaultButton, &QPushButton::clicked, this, &CColoursDialog::OnDefault);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CColoursDialog::SetColourSymbols(bool on)
{
    for (int k = 0; k < kColourCount; ++k)
        m_swatches[k]->SetSymbol(on ? k : CColourSwatch::kNoSymbol);
}

// Takes five columns of a seventh of the width and two rows of three eighths of the height. For
// 224 by 62 that is cells of 32 by 23, a gap of 62 - 46 = 16 between the rows and a step of 32 +
// 66 / 4 = 48, so the columns start at 0, 48, 96, 144 and 192 and the last ends at 224. The + 2
// rounds the column gap to the nearest pixel.
std::array<CRect, CColoursDialog::kColourCount> CColoursDialog::SwatchRects(const CRect& area)
{
    const int w = area.Width();
    const int h = area.Height();
    const int cellW = w / 7;
    const int cellH = 3 * h / 8;
    const int gap = h - 2 * cellH;
    const int stepX = cellW + (w - 5 * cellW + 2) / 4;
    std::array<CRect, kColourCount> cells;
    CRect cell{area.left, area.top, area.left + cellW, area.top + cellH};
    for (int k = 0; k < kColourCount; ++k) {
        cells[k] = cell;
        cell = {cell.left + stepX, cell.top, cell.right + stepX, cell.bottom};
        // The cell already stands one step past the fifth column, so five steps lead back to the
        // first.
        if (k == 4)
            cell = {cell.left - 5 * stepX, cell.top + gap + cellH, cell.right - 5 * stepX,
                    cell.bottom + gap + cellH};
    }
    return cells;
}

void CColoursDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog hidden and shown again keeps the edits in its swatches.
    if (!m_opened) {
        m_opened = true;
        OnInitDialog();
    }
}

void CColoursDialog::OnInitDialog()
{
    for (int k = 0; k < kColourCount; ++k)
        m_swatches[k]->SetColour(m_colours[k]);
    // Brings a number out of range to a valid one, which the click's modulo then keeps in range.
    m_pattern = ClampBackgroundPattern(m_pattern);
    ShowPattern();
}

void CColoursDialog::ShowPattern()
{
    m_preview->setPixmap(QPixmap::fromImage(BackgroundPatternTile(m_pattern)));
}

void CColoursDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // A three-pixel raised frame just outside the preview.
    QPainter surface(this);
    for (int ring = 1; ring <= 3; ++ring)
        Outline3d(surface, m_previewRect.Inflated(ring), kFrameLight, kFrameDark);
}

void CColoursDialog::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_previewRect.ToQRect().contains(point)) {
        m_pattern = (m_pattern + 1) % kBackgroundPatternCount;
        ShowPattern();
    }
    QDialog::mouseReleaseEvent(event);
}

void CColoursDialog::OnDefault()
{
    // Changes the swatches only; m_colours follows in done.
    for (int k = 0; k < kColourCount; ++k)
        m_swatches[k]->SetColour(kDefaultColours[k]);
    m_pattern = 0;
    ShowPattern();
}

void CColoursDialog::done(int result)
{
    // The swatches' colours go out whichever way the dialog closes; the caller
    // takes them only after OK.
    for (int k = 0; k < kColourCount; ++k)
        m_colours[k] = m_swatches[k]->Colour();
    // The copy comes first because the base call emits signals whose receivers may read
    // GetColours.
    QDialog::done(result);
}

} // namespace zantrel
