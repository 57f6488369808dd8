#include "progress_table.h"

#include <QApplication>
#include <QPainter>

namespace {

// The bar's height and the room around it, from the font, so that 2x scaling scales them too.
int BarHeight(const QStyleOptionViewItem& option) {
    return std::max(4, option.fontMetrics.height() / 3);
}
int BarMargin(const QStyleOptionViewItem& option) {
    return std::max(2, option.fontMetrics.height() / 6);
}

} // namespace

ProgressTableModel::ProgressTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ProgressTableModel::SetRows(QStringList headers, std::vector<GodRow> rows) {
    beginResetModel();
    headers_ = std::move(headers);
    rows_ = std::move(rows);
    endResetModel();
}

const CardCell* ProgressTableModel::CellAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() < 1)
        return nullptr;
    const GodRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto cell = static_cast<std::size_t>(index.column() - 1);
    return cell < row.cells.size() ? &row.cells[cell] : nullptr;
}

int ProgressTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProgressTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ProgressTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return rows_[static_cast<std::size_t>(index.row())].name;
        return {};
    }
    const CardCell* cell = CellAt(index);
    if (!cell)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cell->text;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return cell->spoken;
    case ShareRole:
        return cell->inPool && cell->asked ? QVariant(cell->recall) : QVariant();
    default:
        return {};
    }
}

QVariant ProgressTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return headers_[section];
    if (role == Qt::ToolTipRole && section > 0)
        return QStringLiteral("Predicted recall, and when it falls due");
    return {};
}

bool ProgressSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto name = [](const QModelIndex& index) {
        return index.sibling(index.row(), 0).data().toString();
    };
    const auto* table = static_cast<const ProgressTableModel*>(sourceModel());
    const CardCell* a = table->CellAt(left);
    const CardCell* b = table->CellAt(right);
    if (a && b) {
        if (WeakerCell(*a, *b))
            return true;
        if (WeakerCell(*b, *a))
            return false;
    }
    return QString::localeAwareCompare(name(left), name(right)) < 0;
}

void ShareBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QVariant share = index.data(ProgressTableModel::ShareRole);
    if (!share.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The text sits above the bar, never on it.
    const int bar = BarHeight(item);
    const int margin = BarMargin(item);
    item.rect.setBottom(option.rect.bottom() - bar - margin);
    item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The whole cell takes the selection's colour, then the text is drawn in its part.
    QStyleOptionViewItem background = option;
    background.text.clear();
    background.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QRect track(option.rect.left() + margin, option.rect.bottom() - bar - margin + 1,
                      option.rect.width() - 2 * margin, bar);
    painter->save();
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(track.adjusted(0, 0, -1, -1));
    QRect filled = track.adjusted(1, 1, -1, -1);
    filled.setWidth(static_cast<int>(filled.width() * std::clamp(share.toDouble(), 0.0, 1.0)));
    painter->fillRect(filled, option.palette.color(group, selected ? QPalette::HighlightedText
                                                                   : QPalette::Highlight));
    painter->restore();
}

QSize ShareBarDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(ProgressTableModel::ShareRole).isValid() || index.column() > 0)
        size.setHeight(size.height() + BarHeight(option) + BarMargin(option));
    // Room for a bar that can be read: some eight characters.
    size.setWidth(
        std::max(size.width(), option.fontMetrics.horizontalAdvance(QLatin1Char('0')) * 8));
    return size;
}
