/*
 * Lets the player edit a level's rules and shows a difficulty estimate that follows the edits. The
 * caller hands in a record, shows the dialog and reads the record back. The constructor only
 * builds the controls; the first show event fills them from the record and then connects their
 * change signals. From then on each change collects the rules into a temporary level for the
 * estimator, and only Okay writes the controls into the record itself.
 */
#include "GameDesignDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "ButtonFaces.h"
#include "DialogFonts.h"
#include "DialogFrame.h"
#include "DialogUnits.h"
#include "LedSpinner.h"
#include "PictureButton.h"

namespace zantrel {

namespace {

constexpr int kTemplateWidth = 343;
constexpr int kTemplateHeight = 202;
constexpr int kMargin = 7;

CRect ToCRect(const QRect& r)
{
    // The right and bottom edges are exclusive here, while QRect::right() and bottom() lie one
    // pixel further in: left 10 and width 5 give 15, where right() would say 14.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

CGameDesignDialog::CGameDesignDialog(QWidget* parent) : QDialog(parent, kCaptionSystemMenuAndCloseBox)
{
    KeepShownWhileOpen(*this);
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    ApplyDialogColours(*this);
    // The font must be set by now, because CreateControls measures its dialog units from font().
    CreateControls();
}

void CGameDesignDialog::CreateControls()
{
    const CDialogUnits units(font());
    setFixedSize(units.Size(kTemplateWidth, kTemplateHeight));
    // These boxes have no title and serve as frames. Each is made before the controls that lie on
    // it: they are all children of the dialog, and a sibling made later is stacked on top, so a
    // frame added last would cover its controls.
    auto group = [&](int x, int y, int w, int h) {
        (new QGroupBox(this))->setGeometry(units.Rect(x, y, w, h));
    };
    auto label = [&](const QString& text, int x, int y, int w, int h) {
        auto* l = new QLabel(text, this);
        l->setGeometry(units.Rect(x, y, w, h));
        l->setWordWrap(true);
    };
    auto spinner = [&](int id, int x, int y, int min, int max) {
        auto* s = new CLedSpinner;
        s->Create(ToCRect(units.Rect(x, y, 70, 15)), this, id, min, max, 1);
        return s;
    };
    auto slider = [&](int x, int y, int max, int tick) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setGeometry(units.Rect(x, y, 100, 20));
        s->setRange(0, max);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(tick);
        // A page step of one tick moves the handle from mark to mark: ten steps cross 0 to 100
        // with ticks of 10, and ten also cross 0 to 20 with ticks of 2.
        s->setPageStep(tick);
        return s;
    };

    // The name, top left.
    group(kMargin, 4, 118, 52);
    label(tr("Name of this version:"), 15, 16, 104, 10);
    m_nameBox = new QLineEdit(this);
    m_nameBox->setGeometry(units.Rect(15, 29, 102, 14));

    // Shape set and board size, top right.
    group(129, 4, 207, 52);
    label(tr("Use shape set:"), 133, 16, 90, 10);
    m_shapeSetList = new QComboBox(this);
    m_shapeSetList->setGeometry(units.Rect(133, 29, 70, 15));
    m_shapeSetList->addItems({tr("Small"), tr("Medium"), tr("Large")});
    label(tr("Board size ( 8 - 24 ):"), 231, 16, 100, 10);
    m_boardSizeSpinner = spinner(kBoardSizeId, 231, 29, 8, 24);

    // Colours and two-colour pieces, left below.
    group(kMargin, 62, 118, 108);
    label(tr("Number of colours ( 1 - 10 ):"), 15, 70, 108, 10);
    m_colourCountSpinner = spinner(kColourCountId, 15, 80, 1, 10);
    label(tr("Two-colour pieces % ( 0 - 100 ):"), 15, 122, 108, 10);
    m_twoColourSlider = slider(15, 134, 100, 10);

    // The target rectangle, right in the middle.
    group(129, 62, 207, 46);
    label(tr("Select rectangle size ( 1 - 24 on either dimension ):"), 133, 70, 198, 10);
    m_rectWidthSpinner = spinner(kRectWidthId, 133, 80, 1, 24);
    m_rectHeightSpinner = spinner(kRectHeightId, 231, 80, 1, 24);

    // 'Evil' pieces, right below.
    group(129, 114, 207, 56);
    label(tr(" 'Evil' pieces % ( 0 - 20 ):"), 133, 122, 100, 10);
    m_evilSlider = slider(133, 134, 20, 2);
    label(tr("Extra 'Evil' pieces every 1000:"), 245, 134, 70, 20);
    m_extraEvilBox = new QCheckBox(this);
    m_extraEvilBox->setGeometry(units.Rect(318, 138, 12, 10));

    // Okay bottom left, Cancel bottom right.
    const int buttonTop = (units.Y(170) + height() - kOkayFaceSize.height()) / 2;
    m_okayButton = new CPictureButton(this);
    m_okayButton->setText(tr("Okay"));
    // Unit row 170 is where the lower frames end (62 + 108 and 114 + 56), so buttonTop centres the
    // face between them and the bottom of the dialog.
    m_okayButton->move(units.X(kMargin), buttonTop);
    m_cancelButton = new CPictureButton(this);
    m_cancelButton->setText(tr("Cancel"));
    // 336 is the template width less the margin (343 - 7) and also the right edge of the frames
    // (129 + 207), so the button ends flush with them.
    m_cancelButton->move(units.X(336) - kOkayFaceSize.width(), buttonTop);

    // The estimate between them, below the controls.
    const int lineLeft = m_okayButton->x() + kOkayFaceSize.width() + units.X(kMargin);
    m_estimateLine = new QLabel(this);
    // The line takes what the two buttons leave, less a margin on either side. Its width therefore
    // follows the face size, which is in pixels, and not the template units alone.
    m_estimateLine->setGeometry(lineLeft, units.Y(172), m_cancelButton->x() - units.X(kMargin) - lineLeft,
                                height() - units.Y(172) - units.Y(2));
    m_estimateLine->setAlignment(Qt::AlignCenter);
    m_estimateLine->setWordWrap(true);
    connect(&m_estimator, &CDifficultyEstimator::EstimateReady, this, &CGameDesignDialog::ShowEstimate);

    connect(m_okayButton, &CPictureButton::clicked, this, &CGameDesignDialog::OnOkay);
    connect(m_cancelButton, &CPictureButton::clicked, this, &QDialog::reject);
}

void CGameDesignDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog that is hidden and shown again gets another show event. Without this guard the
    // record would overwrite what the player has entered, and every change signal would be
    // connected twice.
    if (!m_opened) {
        m_opened = true;
        OnInitDialog();
    }
}

void CGameDesignDialog::OnInitDialog()
{
    // A level made or seen here is never one that came with the game.
    m_level.m_builtIn = false;
    // The faces are drawn for the pixel ratio the window has at its first showing, one for each
    // value of the flag passed to MakeButtonFace.
    m_okayButton->SetFaces(MakeButtonFace(m_okayButton->text(), kOkayFaceSize, false, devicePixelRatioF()),
                           MakeButtonFace(m_okayButton->text(), kOkayFaceSize, true, devicePixelRatioF()));
    m_cancelButton->SetFaces(
        MakeButtonFace(m_cancelButton->text(), kOkayFaceSize, false, devicePixelRatioF()),
        MakeButtonFace(m_cancelButton->text(), kOkayFaceSize, true, devicePixelRatioF()));
    ShowLevel();
    // Typing a name replaces "New Level" instead of adding to it.
    m_nameBox->setFocus(Qt::OtherFocusReason);
    m_nameBox->selectAll();
    setWindowTitle(m_viewOnly ? tr("Rules of current level (changes will be ignored)")
                              : tr("Zantrel! Game Design Dialog"));
    // Connecting comes after ShowLevel, so that filling the controls one by one does not report
    // half-filled rules as changes.
    ConnectRuleChanges();
    // Connecting emits nothing by itself, so this call asks for the first estimate, that of the
    // level as it was opened.
    OnRulesChanged();
}

void CGameDesignDialog::ConnectRuleChanges()
{
    for (CLedSpinner* spinner :
         {m_boardSizeSpinner, m_rectWidthSpinner, m_rectHeightSpinner, m_colourCountSpinner})
        connect(spinner, &CLedSpinner::ValueChanged, this, &CGameDesignDialog::OnRulesChanged);
    connect(m_shapeSetList, &QComboBox::currentIndexChanged, this, &CGameDesignDialog::OnRulesChanged);
    connect(m_twoColourSlider, &QSlider::valueChanged, this, &CGameDesignDialog::OnRulesChanged);
    connect(m_evilSlider, &QSlider::valueChanged, this, &CGameDesignDialog::OnRulesChanged);
    connect(m_extraEvilBox, &QCheckBox::toggled, this, &CGameDesignDialog::OnRulesChanged);
}

void CGameDesignDialog::OnRulesChanged()
{
    // A temporary level takes the rules, so that m_level keeps its own until Okay and Cancel can
    // leave them as they came in.
    CLevel rules;
    SaveRulesInto(rules);
    // The old estimate goes at once, since it no longer belongs to the rules shown.
    m_estimateLine->setText(tr("Simulating..."));
    m_estimator.RulesChanged(rules);
}

void CGameDesignDialog::ShowEstimate(const CDifficultyEstimate& estimate)
{
    m_estimateLine->setText(CDifficultyEstimator::Describe(estimate));
}

void CGameDesignDialog::done(int result)
{
    // Cancelling also stops a delay that is still waiting, which would otherwise start a run after
    // the dialog has closed.
    m_estimator.Cancel();
    QDialog::done(result);
}

void CGameDesignDialog::SaveRulesInto(CLevel& level) const
{
    // Writes the rules alone: the name, the high scores and the built-in mark of the target stay
    // as they are. Both the estimate and SaveLevel rely on this, so a new rule control has to be
    // added here, in ShowLevel and in ConnectRuleChanges.
    level.m_boardSize = m_boardSizeSpinner->GetValue();
    level.m_rectWidth = m_rectWidthSpinner->GetValue();
    level.m_rectHeight = m_rectHeightSpinner->GetValue();
    level.m_colourCount = m_colourCountSpinner->GetValue();
    level.m_twoColourPercent = m_twoColourSlider->value();
    level.m_evilPercent = m_evilSlider->value();
    level.m_shapeSet = m_shapeSetList->currentIndex(); // kNoShapeSet when none is picked
    level.m_extraEvil = m_extraEvilBox->isChecked();
}

void CGameDesignDialog::SaveLevel()
{
    SaveRulesInto(m_level);
    // Names are held as Latin-1, so a character outside that set does not survive the conversion.
    m_level.SetName(m_nameBox->text().toLatin1().toStdString()); // cut to 39 bytes
}

void CGameDesignDialog::ShowLevel()
{
    m_boardSizeSpinner->SetValue(m_level.m_boardSize);
    m_rectWidthSpinner->SetValue(m_level.m_rectWidth);
    m_rectHeightSpinner->SetValue(m_level.m_rectHeight);
    m_colourCountSpinner->SetValue(m_level.m_colourCount);
    // A record with 130 percent shows 100 here, and Okay then saves 100.
    m_twoColourSlider->setValue(m_level.m_twoColourPercent); // the slider clamps to its range
    m_evilSlider->setValue(m_level.m_evilPercent);
    m_nameBox->setText(QString::fromLatin1(m_level.GetName()));
    // A set number that names no set shows no selection.
    const bool knownSet = m_level.m_shapeSet >= 0 && m_level.m_shapeSet < m_shapeSetList->count();
    // With the three sets listed, 0 to 2 select an entry, while 3 or -2 both give -1. Okay then
    // stores that -1 in place of the unknown number, unless the player picks a set.
    m_shapeSetList->setCurrentIndex(knownSet ? m_level.m_shapeSet : -1);
    m_extraEvilBox->setChecked(m_level.m_extraEvil);
}

void CGameDesignDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter goes to the dialog's hidden default button, which does nothing:
    // it neither closes the dialog nor saves. Escape still cancels.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the key without passing it on keeps QDialog's own Enter handling, which clicks
        // a default button, from running.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CGameDesignDialog::OnOkay()
{
    // The record must be complete before accept() ends the dialog, as the caller reads it
    // afterwards. The Cancel button goes straight to reject() and skips this step.
    SaveLevel();
    accept();
}

} // namespace zantrel
