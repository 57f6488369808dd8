#include "mythora_progress.h"

#include "design_scale.h"
#include "on_screen.h"
#include "progress_model.h"
#include "progress_record.h"
#include "progress_table.h"
#include "state_bar.h"
#include "ui_mythora_progress.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QScreen>
#include <QValueAxis>

#include <algorithm>
#include <map>

namespace {

const QString kTitle = QStringLiteral("Your progress");

bool Dark(const QPalette& colours) {
    return colours.color(QPalette::Window).lightness() < 128;
}

// The colours of Okabe and Ito's palette for colour-blind readers ("Color Universal Design",
// 2008), one per quiz type, so that seven lines differ; its yellow is lost on a light
// background and its black on a dark one, so each takes the fourth place on the other.
QColor TypeColour(std::size_t index, bool dark) {
    static const QColor colours[] = {QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
                                     QColor(0x00, 0x9E, 0x73), QColor(0xF0, 0xE4, 0x42),
                                     QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                                     QColor(0xCC, 0x79, 0xA7)};
    if (index == 3 && !dark)
        return Qt::black;
    return colours[index % std::size(colours)];
}

// A dash pattern of its own per line too, for those who tell the colours apart badly.
Qt::PenStyle TypeDashes(std::size_t index) {
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    return styles[index % std::size(styles)];
}

QPen TypePen(std::size_t index, bool dark) {
    QPen pen(TypeColour(index, dark), 2.5);
    pen.setStyle(TypeDashes(index));
    return pen;
}

const QColor kForecastColour(0x56, 0xB4, 0xE9);

// A chart in the window's font; its theme first, which sets the fonts and colours of everything
// in it.
QChart* NewChart(const QWidget& window, const QString& title) {
    auto* chart = new QChart;
    chart->setTheme(Dark(window.palette()) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setTitle(title);
    chart->setTitleFont(window.font());
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(window.font());
    // The chart fills its view: the theme's margins leave a band of nothing below it.
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

void AddAxis(QChart* chart, QAbstractAxis* axis, Qt::Alignment where, const QFont& font) {
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
    chart->addAxis(axis, where);
}

// The chart in the window's own colours, so that it reads on a dark theme as on a light one.
void Colour(QChart* chart, const QPalette& colours) {
    chart->setBackgroundBrush(colours.window());
    chart->setTitleBrush(colours.windowText());
    chart->legend()->setLabelColor(colours.color(QPalette::WindowText));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsBrush(colours.windowText());
        axis->setTitleBrush(colours.windowText());
        axis->setLinePenColor(colours.color(QPalette::WindowText));
        axis->setGridLineColor(colours.color(QPalette::Mid));
    }
}

void Replace(QChartView* view, QChart* chart) {
    QChart* previous = view->chart();
    view->setChart(chart);
    delete previous;
}

// A short stretch of a line as the chart draws it, for the legend.
QPixmap LineSample(const QPen& pen, int height, qreal pixelRatio) {
    const QSize size(height * 3, height);
    QPixmap sample(size * pixelRatio);
    sample.setDevicePixelRatio(pixelRatio);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawLine(QPointF(1, height / 2.0), QPointF(size.width() - 1, height / 2.0));
    return sample;
}

} // namespace

TfProgress::TfProgress(ProgressRecord& store, std::function<QString(int quizType)> caption,
                       std::function<std::vector<PoolGod>(int quizType)> pool,
                       std::function<Seconds()> now, std::function<FsrsParameters()> parameters,
                       RecordModule::ShowBox show, QWidget* parent)
    : QDialog(parent), ui(new Ui::TfProgress), store_(store), caption_(std::move(caption)),
      pool_(std::move(pool)), now_(std::move(now)), parameters_(std::move(parameters)),
      show_(std::move(show)), model_(new ProgressTableModel(this)),
      sorted_(new ProgressSortModel(this)) {
    // The main window's font and colours.
    setAttribute(Qt::WA_WindowPropagation);
    ui->setupUi(this);
    setModal(true);
    // Heights in lines of the window's font, so that they grow with it and with the scale.
    const int line = fontMetrics().height();
    for (QChartView* chart : {ui->chForecast, ui->chProgress})
        chart->setRenderHint(QPainter::Antialiasing);
    ui->chForecast->setMinimumHeight(line * 14);
    ui->chProgress->setMinimumHeight(line * 18);
    ui->tvGods->setMinimumHeight(line * 20);

    sorted_->setSourceModel(model_);
    ui->tvGods->setModel(sorted_);
    ui->tvGods->setItemDelegate(new ShareBarDelegate(ui->tvGods));
    ui->tvGods->verticalHeader()->hide();
    ui->tvGods->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tvGods->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(ui->btForget, &QPushButton::clicked, this, &TfProgress::btForgetClick);
    connect(ui->btClose, &QPushButton::clicked, this, &TfProgress::close);
    connect(ui->tvGods, &QTableView::activated, this, &TfProgress::tvGodsActivated);
    resize(DesignToLogical(1400), DesignToLogical(1150));
    // Over the main window; TOnScreen then makes it no larger than the screen's free area and
    // keeps it wholly on it, frame included.
    if (parent)
        move(parent->window()->frameGeometry().center() - rect().center());
    new TOnScreen(this);
    ShowFigures();
}

TfProgress::~TfProgress() {
    delete ui;
}

void TfProgress::ShowFigures() {
    const ProgressModel model =
        ReadProgressModel(store_, {caption_, pool_, now_(), kWeeks, kForecastDays, parameters_()});
    ui->laTotals->setText(model.totals);
    ui->laMemory->setText(model.sentence);
    const bool readable = !model.unreadable;
    for (QWidget* part :
         std::initializer_list<QWidget*>{ui->laMemory, ui->wgStates, ui->chForecast, ui->chProgress,
                                         ui->wgLegend, ui->laSummary, ui->tvGods})
        part->setVisible(readable);
    ui->laSummary->setText(model.daysSummary);
    ui->chProgress->setAccessibleDescription(model.daysSummary);
    ui->chForecast->setAccessibleDescription(model.forecastSpoken);
    ShowStates(model);
    ShowForecast(model);
    ShowChart(model);

    model_->SetRows(model.headers, model.gods);
    ui->tvGods->sortByColumn(1, Qt::AscendingOrder);
    ui->btForget->setEnabled(model.canForget);
    if (sorted_->rowCount() > 0) {
        ui->tvGods->setCurrentIndex(sorted_->index(0, 0));
        ui->tvGods->setFocus();
    } else {
        ui->btClose->setFocus();
    }
}

// A row per quiz type in menu order: its caption with the figures in words, and its bar.
void TfProgress::ShowStates(const ProgressModel& model) {
    QLayoutItem* old;
    while ((old = ui->glStates->takeAt(0))) {
        delete old->widget();
        delete old;
    }
    auto* title = new QLabel(QStringLiteral("Known, due and new per quiz type"), ui->wgStates);
    title->setAlignment(Qt::AlignHCenter);
    ui->glStates->addWidget(title, 0, 0, 1, 2);
    int longest = 1;
    for (const TypeStates& type : model.types)
        longest = std::max(longest, type.counts.Pool());
    int row = 1;
    for (const TypeStates& type : model.types) {
        // The caption and the figures in one label, which a screen reader reads as one.
        auto* figures = new QLabel(type.line, ui->wgStates);
        figures->setTextFormat(Qt::PlainText);
        figures->setObjectName(QStringLiteral("laStates%1").arg(type.quizType));
        auto* bar = new StateBar(type.counts, longest, ui->wgStates);
        bar->setAccessibleName(type.line);
        ui->glStates->addWidget(figures, row, 0);
        ui->glStates->addWidget(bar, row, 1);
        ++row;
    }
    ui->glStates->setColumnStretch(1, 1);
    ui->wgStates->setAccessibleDescription(model.statesSpoken);
}

void TfProgress::ShowForecast(const ProgressModel& model) {
    QChart* chart = NewChart(
        *this, QStringLiteral("Cards falling due, next %1 days").arg(model.forecast.size()));
    auto* cards = new QBarSet(QStringLiteral("Cards falling due"));
    QStringList days;
    int most = 1;
    for (const ForecastDay& day : model.forecast) {
        days << day.label;
        *cards << day.cards;
        most = std::max(most, day.cards);
    }
    cards->setColor(kForecastColour);
    cards->setBorderColor(kForecastColour);
    cards->setLabelColor(palette().color(QPalette::WindowText));
    cards->setLabelFont(font());
    auto* series = new QBarSeries;
    series->append(cards);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    auto* axis = new QBarCategoryAxis;
    axis->append(days);
    auto* counts = new QValueAxis;
    AddAxis(chart, axis, Qt::AlignBottom, font());
    AddAxis(chart, counts, Qt::AlignLeft, font());
    series->attachAxis(axis);
    series->attachAxis(counts);
    // Once attached, with room above the highest bar for its figure. Cards come whole, so the
    // ticks stand on whole numbers, 1, 2 or 5 times a power of ten apart, five or so of them:
    // Qt's nice numbers put ticks at halves, which "%d" showed as "0, 0, 1, 1, 2".
    const int top = most + std::max(1, most / 5);
    int step = 1;
    for (int power = 1; top / step > 5; power *= 10)
        for (const int nice : {1, 2, 5})
            if (top / step > 5)
                step = nice * power;
    counts->setTickType(QValueAxis::TicksDynamic);
    counts->setTickAnchor(0);
    counts->setTickInterval(step);
    counts->setRange(0, (top + step - 1) / step * step);
    counts->setLabelFormat(QStringLiteral("%d"));
    chart->legend()->setVisible(false);
    Colour(chart, palette());
    Replace(ui->chForecast, chart);
}

// A line per quiz type, a point per day with answers: a day without any is no point, and the
// line goes straight on to the next day that has one. The legend is the window's own, in rows
// that wrap, because the chart's cuts long names short.
void TfProgress::ShowChart(const ProgressModel& model) {
    const ProgressFigures& figures = model.figures;
    QChart* chart = NewChart(
        *this, QStringLiteral("Share of right answers per day, last %1 weeks").arg(kWeeks));
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("d MMM"));
    days->setTickCount(kWeeks + 1);
    days->setRange(figures.from.startOfDay(), figures.from.addDays(kWeeks * 7).startOfDay());
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setTickCount(6);
    share->setLabelFormat(QStringLiteral("%d %%"));
    AddAxis(chart, days, Qt::AlignBottom, font());
    AddAxis(chart, share, Qt::AlignLeft, font());

    // A quiz type keeps its colour whichever others were played.
    std::map<std::size_t, std::size_t> place; // the quiz type's row in the model -> its line
    std::vector<std::pair<std::size_t, QLineSeries*>> lines;
    for (const DayTally& day : figures.days) {
        const auto row =
            std::find_if(model.types.begin(), model.types.end(),
                         [&](const TypeStates& t) { return t.quizType == day.quizType; });
        const std::size_t index = static_cast<std::size_t>(row - model.types.begin());
        auto [found, added] = place.try_emplace(index, lines.size());
        if (added) {
            auto* line = new QLineSeries;
            line->setName(caption_(day.quizType));
            line->setPointsVisible(true);
            lines.emplace_back(index, line);
        }
        lines[found->second].second->append(
            static_cast<qreal>(QDateTime(day.day, QTime(12, 0)).toMSecsSinceEpoch()),
            Percent(day.tally));
    }
    std::sort(lines.begin(), lines.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    QLayoutItem* old;
    while ((old = ui->glLegend->takeAt(0))) {
        delete old->widget();
        delete old;
    }
    const bool dark = Dark(palette());
    const int columns = 2;
    int entry = 0;
    for (const auto& [index, line] : lines) {
        chart->addSeries(line);
        line->attachAxis(days);
        line->attachAxis(share);
        line->setPen(TypePen(index, dark));
        auto* sample = new QLabel(ui->wgLegend);
        sample->setPixmap(
            LineSample(TypePen(index, dark), fontMetrics().height(), devicePixelRatioF()));
        auto* name = new QLabel(line->name(), ui->wgLegend);
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        ui->glLegend->addWidget(sample, entry / columns, 2 * (entry % columns));
        ui->glLegend->addWidget(name, entry / columns, 2 * (entry % columns) + 1);
        ++entry;
    }
    for (int column = 0; column < columns; ++column)
        ui->glLegend->setColumnStretch(2 * column + 1, 1);
    ui->wgLegend->setVisible(!lines.empty() && !model.unreadable);
    chart->legend()->setVisible(false);
    Colour(chart, palette());
    Replace(ui->chProgress, chart);
}

void TfProgress::btForgetClick() {
    const QMessageBox::StandardButton reply =
        show_(this, {QStringLiteral("Forget my progress"),
                     QStringLiteral("Forget your progress? Every answer recorded so far will be "
                                    "deleted, and this cannot be undone."),
                     QMessageBox::Question, QString(), QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::No});
    if (reply != QMessageBox::Yes)
        return;
    if (const auto error = store_.Forget())
        show_(this,
              {kTitle, QStringLiteral("Your progress could not be forgotten (%1).").arg(*error),
               QMessageBox::Warning, QString()});
    ShowFigures();
    emit Forgotten();
}

// The headers take no keyboard focus: Return on a cell sorts by its column as a click on the
// header does, the other way when it is sorted by that column already.
void TfProgress::tvGodsActivated(const QModelIndex& index) {
    const QHeaderView* header = ui->tvGods->horizontalHeader();
    const bool again = header->sortIndicatorSection() == index.column();
    ui->tvGods->sortByColumn(index.column(),
                             again && header->sortIndicatorOrder() == Qt::AscendingOrder
                                 ? Qt::DescendingOrder
                                 : Qt::AscendingOrder);
    ui->tvGods->scrollTo(ui->tvGods->currentIndex());
}
