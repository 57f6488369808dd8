#include "gods_glance.h"

#include "design_scale.h"
#include "gods_table_model.h"
#include "on_screen.h"
#include "spoken.h"
#include "ui_gods_glance.h"
#include "wrapped_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>

namespace {

// Room for this many average characters of realms and of symbols before a text is cut off: the
// realms text holds at most 60, symbols are most often shorter.
constexpr int kRealmsCharacters = 48;
constexpr int kSymbolsCharacters = 40;
constexpr int kRowsShown = 18;
// The least room the realms and the symbols keep on a narrow screen; the table scrolls sideways
// rather than squeeze them further.
constexpr int kLeastCharacters = 16;

// A cell's text wrapped within its column, the whole of it: at blanks, and inside a word only
// where the word alone is wider than the column (Qt's own wrapping would let such a word run out
// of the cell, cut off).
class WrappingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStringList lines =
            WrappedLines(item.text, item.font, item.rect.width() - 2 * Margin(item));
        const int more = static_cast<int>(std::max<qsizetype>(lines.size(), 1)) - 1;
        return {QFontMetrics(item.font).horizontalAdvance(item.text) + 2 * Margin(item),
                OneLineHeight(item) + more * QFontMetrics(item.font).lineSpacing()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        QStyle* style = Style(item);
        // Background, selection and focus as the view draws any cell.
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const int margin = Margin(item);
        const QRect room = item.rect.adjusted(margin, 0, -margin, 0);
        const QStringList lines = WrappedLines(text, item.font, room.width(), item.direction);
        const QFontMetrics metrics(item.font);
        const QPalette::ColorGroup group =
            !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                  : QPalette::Inactive;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        painter->setClipRect(item.rect);
        // At the top, as the row's other cells.
        const int top = room.top() + std::max(0, (OneLineHeight(item) - metrics.height()) / 2);
        const int alignment = QStyle::visualAlignment(item.direction, Qt::AlignLeft | Qt::AlignTop);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter->drawText(QRect(room.left(), top + static_cast<int>(i) * metrics.lineSpacing(),
                                    room.width(), metrics.height()),
                              alignment, lines[i]);
        painter->restore();
    }

  private:
    // A cell of one line, as the style sizes it.
    static int OneLineHeight(QStyleOptionViewItem item) {
        item.text = QStringLiteral("X");
        item.features &= ~QStyleOptionViewItem::WrapText;
        return Style(item)
            ->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget)
            .height();
    }
    static QStyle* Style(const QStyleOptionViewItem& item) {
        return item.widget ? item.widget->style() : QApplication::style();
    }
    // The room the style leaves between a cell's edge and its text.
    static int Margin(const QStyleOptionViewItem& item) {
        return Style(item)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    }
};

} // namespace

TfGlance::TfGlance(const TGods& gods, const CatalogueText& encoding, QWidget* parent)
    : QWidget(parent), ui(new Ui::TfGlance) {
    // The controls take the window's font as they are made.
    SetDesignFont(this, 18);
    ui->setupUi(this);
    // Closing it must not keep the program alive once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    model_ = new GodsTableModel(gods, encoding, this);
    proxy_ = new GodsFilterProxy(model_, this);
    QTableView* table = ui->sgGods;
    table->setModel(proxy_);
    table->verticalHeader()->hide();
    // Rows as tall as their wrapped realms and symbols need. Measured all at once, 10,000 of them
    // would hold up the window's opening and every keystroke in the filter, so each row is
    // measured as it comes into view (FitRowsInView), the others keeping one line's height.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->setTextElideMode(Qt::ElideNone);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* wrapping = new WrappingDelegate(table);
    table->setItemDelegateForColumn(GodsTableModel::Realms, wrapping);
    table->setItemDelegateForColumn(GodsTableModel::Symbols, wrapping);
    QHeaderView* header = table->horizontalHeader();
    header->setHighlightSections(false);
    // A header clicked a third time gives back the catalogue's order.
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);

    ui->edFilter->setAccessibleName(QStringLiteral("Filter"));
    table->setAccessibleName(QStringLiteral("Gods"));
    spoken_ = new SpokenNotices(this, {});

    connect(ui->edFilter, &QLineEdit::textChanged, this, &TfGlance::edFilterChange);
    connect(ui->btClose, &QPushButton::clicked, this, &TfGlance::btCloseClick);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TfGlance::btCloseClick);
    // A new filter leaves the table without a current cell; the column is remembered here.
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    column_ = current.column();
            });
    ui->edFilter->installEventFilter(this);
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &TfGlance::FitRowsInView);
    connect(header, &QHeaderView::sectionResized, this, &TfGlance::FitRowsInView);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &TfGlance::FitRowsInView);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &TfGlance::FitRowsInView);
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, &TfGlance::FitRowsInView);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, &TfGlance::FitRowsInView);
    // Larger than its screen, it scrolls inside.
    new TOnScreen(this);

    SizeToContents();
    ShowMatches();
    ui->edFilter->setFocus();
}

TfGlance::~TfGlance() {
    delete ui;
}

void TfGlance::Open() {
    show();
    raise();
    activateWindow();
    ui->edFilter->setFocus(Qt::OtherFocusReason);
    // What was typed last time stays, ready to be typed over.
    ui->edFilter->selectAll();
}

// The short columns as wide as their texts, the realms and the symbols sharing the rest; the
// window as large as that and some rows need, within the screen.
void TfGlance::SizeToContents() {
    QTableView* table = ui->sgGods;
    QHeaderView* header = table->horizontalHeader();
    int width = 0;
    for (int column = 0; column < GodsTableModel::ColumnCount; ++column) {
        if (column == GodsTableModel::Realms || column == GodsTableModel::Symbols) {
            header->setSectionResizeMode(column, QHeaderView::Interactive);
            width += fontMetrics().averageCharWidth() *
                     (column == GodsTableModel::Realms ? kRealmsCharacters : kSymbolsCharacters);
        } else {
            table->resizeColumnToContents(column);
            width += table->columnWidth(column);
        }
    }
    const int frame = 2 * table->frameWidth();
    const QSize tableSize(width + frame + table->verticalScrollBar()->sizeHint().width(),
                          header->sizeHint().height() +
                              kRowsShown * table->verticalHeader()->defaultSectionSize() + frame);
    const QMargins margins = layout()->contentsMargins();
    QSize size(tableSize.width() + margins.left() + margins.right(),
               layout()->sizeHint().height() - table->sizeHint().height() + tableSize.height());
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    FitColumns();
}

// The realms and the symbols share what the short columns leave of the table's width, in the
// proportion of their usual lengths, and never less than kLeastCharacters each.
void TfGlance::FitColumns() {
    QTableView* table = ui->sgGods;
    int shortColumns = 0;
    for (int column = 0; column < GodsTableModel::ColumnCount; ++column)
        if (column != GodsTableModel::Realms && column != GodsTableModel::Symbols)
            shortColumns += table->columnWidth(column);
    const int least = fontMetrics().averageCharWidth() * kLeastCharacters;
    const int room = std::max(2 * least, table->viewport()->width() - shortColumns);
    const int realms =
        std::max(least, room * kRealmsCharacters / (kRealmsCharacters + kSymbolsCharacters));
    table->setColumnWidth(GodsTableModel::Realms, realms);
    table->setColumnWidth(GodsTableModel::Symbols, std::max(least, room - realms));
}

// Under the filter line, how many gods the table shows; a screen reader also hears when the
// filter leaves none, and when it lets some show again.
void TfGlance::ShowMatches() {
    const QString& filter = proxy_->FilterText();
    const int shown = proxy_->rowCount();
    QString text;
    if (filter.isEmpty())
        text = shown == 1 ? QStringLiteral("1 god.") : QStringLiteral("%1 gods.").arg(shown);
    else if (shown == 0)
        text = QStringLiteral("No god matches \"%1\".").arg(filter);
    else if (shown == 1)
        text = QStringLiteral("1 god matches \"%1\".").arg(filter);
    else
        text = QStringLiteral("%1 gods match \"%2\".").arg(shown).arg(filter);
    ui->laMatches->setText(text);
    const bool noMatch = shown == 0;
    if (noMatch != noMatch_)
        spoken_->Tell(text);
    noMatch_ = noMatch;
}

// From the filter line the Down key goes to the first row of the table, in the column last
// visited there; from the table's first row the Up key comes back.
bool TfGlance::EnterTable() {
    if (proxy_->rowCount() == 0)
        return false;
    QTableView* table = ui->sgGods;
    // Taking the focus, the view makes its first cell current when none is, and tells a screen
    // reader so before it tells that the table has the focus: the reader then names the table
    // alone. Made current again once the table has the focus, the cell is read too.
    const int column = column_;
    table->setFocus(Qt::TabFocusReason);
    table->selectionModel()->clearCurrentIndex();
    table->setCurrentIndex(proxy_->index(0, column));
    return true;
}

// The rows in view as tall as their cells need, wrapped in their columns; a row grown taller
// pushes the next ones down, and they are measured in turn while any is in view.
void TfGlance::FitRowsInView() {
    if (fitting_)
        return;
    fitting_ = true;
    QTableView* table = ui->sgGods;
    QHeaderView* rows = table->verticalHeader();
    const int bottom = table->viewport()->height();
    const int count = proxy_->rowCount();
    for (int row = std::max(0, table->rowAt(0)); row < count; ++row) {
        if (table->rowViewportPosition(row) >= bottom)
            break;
        const int height =
            std::max(rows->defaultSectionSize(),
                     static_cast<const QAbstractItemView*>(table)->sizeHintForRow(row));
        if (table->rowHeight(row) != height)
            table->setRowHeight(row, height);
    }
    fitting_ = false;
}

bool TfGlance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->sgGods->viewport()) {
        if (event->type() == QEvent::Resize) {
            FitColumns();
            FitRowsInView();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (watched == ui->edFilter && key->key() == Qt::Key_Down)
        return EnterTable();
    if (watched == ui->sgGods && key->key() == Qt::Key_Up &&
        ui->sgGods->currentIndex().row() == 0) {
        // Not as Shift+Tab would, which selects the whole filter text: the player is more
        // likely to add to it.
        ui->edFilter->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void TfGlance::edFilterChange(const QString& text) {
    proxy_->SetFilterText(text);
    FitRowsInView();
    ShowMatches();
}

void TfGlance::btCloseClick() {
    close();
}
