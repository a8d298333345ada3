/*
 * Lists the entries in the order given, so a list row is also an index into them. Entries without
 * a playable recording stay visible but cannot be selected. The selection switches the Watch
 * button on and off, and both that button and activating a row lead to OnWatch, which stores the
 * row and accepts. The caller then reads the row and the pace from the dialog.
 */
#include "WatchHighScoresDialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "DialogColours.h"
#include "DialogFonts.h"
#include "DialogFrame.h"
#include "DialogUnits.h"

namespace zantrel {

namespace {

// The row counts from 0 but the text from 1, so row 0 starts with "1.".
QString RowText(int row, const CWatchEntry& entry)
{
    switch (entry.recording) {
    case CWatchEntry::ERecording::Playable:
        return CWatchHighScoresDialog::tr("%1. %2, %3").arg(row + 1).arg(entry.name).arg(entry.score);
    case CWatchEntry::ERecording::Missing:
        return CWatchHighScoresDialog::tr("%1. %2, %3 (no recording)")
            .arg(row + 1)
            .arg(entry.name)
            .arg(entry.score);
    case CWatchEntry::ERecording::Damaged:
        return CWatchHighScoresDialog::tr("%1. %2, %3 (the recording is damaged)")
            .arg(row + 1)
            .arg(entry.name)
            .arg(entry.score);
    }
    return {};
}

} // namespace

CWatchHighScoresDialog::CWatchHighScoresDialog(const QString& title, const std::vector<CWatchEntry>& entries,
                                               QWidget* parent)
    : QDialog(parent, kCaptionSystemMenuAndCloseBox)
{
    KeepShownWhileOpen(*this);
    setWindowTitle(tr("Watch High Scores"));
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    ApplyDialogColours(*this);
    const CDialogUnits units(font());
    setFixedSize(units.Size(200, 166));

    m_title = new QLabel(title, this);
    m_title->setGeometry(units.Rect(7, 7, 186, 10));

    m_list = new QListWidget(this);
    m_list->setGeometry(units.Rect(7, 19, 186, 58));
    m_list->setAccessibleName(tr("High scores"));
    for (std::size_t row = 0; row < entries.size(); ++row) {
        auto* item = new QListWidgetItem(RowText(static_cast<int>(row), entries[row]), m_list);
        // Stripped of both flags, the row cannot become the selection, which is where OnWatch
        // takes its row from.
        if (entries[row].recording != CWatchEntry::ERecording::Playable)
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }

    m_paces = new QButtonGroup(this);
    const QString paceTexts[] = {tr("At its own pace"), tr("Four times as fast"),
                                 tr("Step by step: Space plays the next move")};
    for (int pace = 0; pace < 3; ++pace) {
        auto* button = new QRadioButton(paceTexts[pace], this);
        // Tops fall at 83, 96 and 109 units; the last button ends at 120, above the hint at 124.
        button->setGeometry(units.Rect(7, 83 + 13 * pace, 186, 11));
        // The id doubles as the EReplayPace value that Pace casts back, so the texts must keep the
        // order of the enumeration.
        m_paces->addButton(button, pace);
    }
    // With one button checked from the start, the exclusive group keeps one checked, so Pace never
    // meets the id -1.
    m_paces->button(0)->setChecked(true);

    auto* hint = new QLabel(tr("Escape stops the recording."), this);
    hint->setGeometry(units.Rect(7, 124, 186, 10));

    m_watch = new QPushButton(tr("Watch"), this);
    m_watch->setGeometry(units.Rect(86, 143, 50, 14));
    m_watch->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setGeometry(units.Rect(143, 143, 50, 14));
    connect(m_watch, &QPushButton::clicked, this, &CWatchHighScoresDialog::OnWatch);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CWatchHighScoresDialog::OnSelectionChanged);
    connect(m_list, &QListWidget::itemActivated, this, &CWatchHighScoresDialog::OnWatch);

    // The best entry that can be watched is chosen to begin with.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->flags() & Qt::ItemIsSelectable) {
            m_list->setCurrentRow(row);
            break;
        }
    }
    // Called directly because no selection signal comes when no row is playable, and Watch would
    // then stay enabled.
    OnSelectionChanged();
    m_list->setFocus();
}

EReplayPace CWatchHighScoresDialog::Pace() const
{
    return static_cast<EReplayPace>(m_paces->checkedId());
}

void CWatchHighScoresDialog::OnSelectionChanged()
{
    m_watch->setEnabled(!m_list->selectedItems().isEmpty());
}

void CWatchHighScoresDialog::OnWatch()
{
    // Activating a row bypasses the Watch button's enabled state, so the selection is tested here
    // too; if empty, the dialog stays open.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // Set before accept, so it is in place when the dialog closes; Cancel leaves it at -1.
    m_chosen = m_list->row(selected.front());
    accept();
}

} // namespace zantrel
