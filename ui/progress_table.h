#pragma once

// The gods table of the progress window: one row per god asked, a column for all quizzes (the
// god's weakest card) and one per quiz type, each cell the card's predicted recall and when it
// falls due. A model over the progress model's rows (progress_model.h), a proxy that sorts weakest
// first by recall (not by the text), and a delegate that draws the recall as a bar under the
// text; a screen reader gets each cell as "62 % recall, due in 3 days".

#include "progress_model.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>

#include <vector>

class ProgressTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // Of a card's cell: its predicted recall from 0 to 1, invalid for a new card and for a god
    // the quiz type does not ask.
    enum Role { ShareRole = Qt::UserRole };

    explicit ProgressTableModel(QObject* parent = nullptr);

    // rows: in the order to show before any sorting; headers: "God", then one per cell.
    void SetRows(QStringList headers, std::vector<GodRow> rows);
    const CardCell* CellAt(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<GodRow> rows_;
    QStringList headers_;
};

// Sorts the god column by name and every other column weakest first (WeakerCell), then by name.
class ProgressSortModel : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The recall of a cell as a bar below its text, in the view's palette colours, so that it reads
// on light and dark themes alike.
class ShareBarDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
