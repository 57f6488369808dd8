#include "gods_table_model.h"

#include "choice_kind.h"

#include <algorithm>
#include <string>

namespace {

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts) {
        if (!joined.empty())
            joined += ", ";
        joined += text;
    }
    return joined;
}

// Realms as quiz 5 shows them to this god: "goddess of love" reads "god of love" to a god.
std::string RealmsShownTo(const TGod& god) {
    std::vector<std::string> shown;
    shown.reserve(god.Realms.size());
    for (const auto& realm : god.Realms)
        shown.push_back(ShownTo(RealmKind(), god.Sex, realm));
    return Joined(shown);
}

const QString& Caption(int column) {
    static const std::array<QString, GodsTableModel::ColumnCount> captions{
        QStringLiteral("Greek name"),     QStringLiteral("Roman name"),
        QStringLiteral("God or goddess"), QStringLiteral("Olympian"),
        QStringLiteral("Main god"),       QStringLiteral("Realms"),
        QStringLiteral("Symbols")};
    return captions[static_cast<std::size_t>(column)];
}

} // namespace

QString SearchFolded(const QString& text) {
    // Plain ASCII, as most catalogues are throughout, has nothing to decompose.
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text.toCaseFolded();
    QString folded = text.normalized(QString::NormalizationForm_KD);
    folded.removeIf([](QChar c) { return c.isMark(); });
    return folded.toCaseFolded();
}

GodsTableModel::GodsTableModel(const TGods& gods, const CatalogueText& encoding, QObject* parent)
    : QAbstractTableModel(parent) {
    const QString god = QStringLiteral("God");
    const QString goddess = QStringLiteral("Goddess");
    const QString yes = QStringLiteral("Yes");
    const QString no = QStringLiteral("No");
    const std::array<QString, 4> foldedWords{SearchFolded(god), SearchFolded(goddess),
                                             SearchFolded(yes), SearchFolded(no)};
    rows_.resize(gods.size());
    for (std::size_t i = 0; i < gods.size(); ++i) {
        const TGod& entry = gods[i];
        Row& row = rows_[i];
        row.shown[GreekName] = encoding.Decode(entry.GreekName);
        row.shown[RomanName] = encoding.Decode(entry.RomanName);
        // The quiz words everything that is not a god's for a goddess (WordedFor).
        const bool male = entry.Sex == 'm';
        row.shown[Sex] = male ? god : goddess;
        row.keys[Sex] = foldedWords[male ? 0 : 1];
        const bool olympian = entry.Olympian == 'O';
        row.shown[Olympian] = olympian ? yes : no;
        row.keys[Olympian] = foldedWords[olympian ? 2 : 3];
        const bool main = i < static_cast<std::size_t>(kMainGods);
        row.shown[MainGod] = main ? yes : no;
        row.keys[MainGod] = foldedWords[main ? 2 : 3];
        row.shown[Realms] = encoding.Decode(RealmsShownTo(entry));
        row.shown[Symbols] = encoding.Decode(Joined(entry.Symbols));

        for (const int column : {GreekName, RomanName, Realms, Symbols})
            row.keys[column] = SearchFolded(row.shown[column]);
        // A line break cannot be typed into the filter, so no match runs from one text into
        // the next.
        row.searched = row.keys[GreekName] + QLatin1Char('\n') + row.keys[RomanName] +
                       QLatin1Char('\n') + row.keys[Realms] + QLatin1Char('\n') + row.keys[Symbols];
    }
}

int GodsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GodsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GodsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const QString& text = rows_[static_cast<std::size_t>(index.row())]
                              .shown[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::ToolTipRole:
        // The long texts, also for a row taller than the table shows.
        if (index.column() == Realms || index.column() == Symbols)
            return text;
        return {};
    case Qt::TextAlignmentRole:
        // A row as tall as its longest text shows its names beside that text's first line.
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeading | Qt::AlignTop));
    default:
        return {};
    }
}

QVariant GodsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return Caption(section);
    return {};
}

const QString& GodsTableModel::SortKey(int row, int column) const {
    return rows_[static_cast<std::size_t>(row)].keys[static_cast<std::size_t>(column)];
}

const QString& GodsTableModel::SearchText(int row) const {
    return rows_[static_cast<std::size_t>(row)].searched;
}

GodsFilterProxy::GodsFilterProxy(GodsTableModel* gods, QObject* parent)
    : QSortFilterProxyModel(parent), gods_(gods) {
    setSourceModel(gods);
}

// A reset rather than Qt's own refiltering: taking thousands of scattered rows out one range at
// a time costs the view far more than laying itself out again once.
void GodsFilterProxy::SetFilterText(const QString& text) {
    if (text == filterText_)
        return;
    beginResetModel();
    filterText_ = text;
    folded_ = SearchFolded(text);
    endResetModel();
}

bool GodsFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return folded_.isEmpty() || gods_->SearchText(sourceRow).contains(folded_);
}

bool GodsFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int column = left.column();
    const int byKey =
        gods_->SortKey(left.row(), column).compare(gods_->SortKey(right.row(), column));
    if (byKey != 0)
        return byKey < 0;
    // Texts that fold alike ("Eos", "Ēōs") keep a fixed order among themselves.
    return gods_->data(left).toString() < gods_->data(right).toString();
}
