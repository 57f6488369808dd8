#include "startup.h"

#include "design_scale.h"
#include "generated_catalogue.h"
#include "mythora_help.h"
#include "mythora_main.h"
#include "windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

struct Item {
    const char* text;
    bool checked = false;
    bool checkable = false;
    std::vector<Item> items = {};
};

// The menus of mythora_main.ui. CompareStartup checks them against the real window's, so a
// change to the form cannot leave the bare window with less to build.
const std::vector<Item>& Menus() {
    static const std::vector<Item> menus = {
        {"Quiz",
         false,
         false,
         {{"Gods and godesses"},
          {"Greek and Roman gods"},
          {"Olympian gods"},
          {"Gods and their realms (I)"},
          {"Gods and their realms (II)"},
          {"Gods and their symbols (I)"},
          {"Gods and their symbols (II)"},
          {"Exit"}}},
        {"Options",
         false,
         false,
         {{"God names", false, false, {{"Greek", true, true}, {"Roman", false, true}}},
          {"Name input",
           false,
           false,
           {{"List selection", true, true}, {"Manual input", false, true}}},
          {"Main gods only", true, true}}},
        {"Help", false, false, {{"Help"}, {"About"}}},
    };
    return menus;
}

void AddItems(QMenu* menu, const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (!item.items.empty()) {
            AddItems(menu->addMenu(QString::fromUtf8(item.text)), item.items);
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.text));
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
    }
}

QString Outline(const QList<QAction*>& actions) {
    QString text;
    for (const QAction* action : actions) {
        text += action->text();
        if (action->isCheckable())
            text += action->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        if (action->menu())
            text += QLatin1Char('{') + Outline(action->menu()->actions()) + QLatin1Char('}');
        text += QLatin1Char(';');
    }
    return text;
}

class BareWindow {
  public:
    BareWindow() {
        window_.setWindowTitle(QStringLiteral("Greek and Roman gods"));
        // The same font as TfMythora's, so that the same menus take the same room.
        SetDesignFont(&window_, 18);
        for (const Item& menu : Menus())
            AddItems(window_.menuBar()->addMenu(QString::fromUtf8(menu.text)), menu.items);
        window_.setCentralWidget(new QWidget);
        // TfMythora's own size rule: its design size plus the menu bar.
        window_.resize(qRound(845 * kDesignToLogical),
                       qRound(327 * kDesignToLogical) + window_.menuBar()->sizeHint().height());
    }
    QMainWindow* Window() { return &window_; }

  private:
    QMainWindow window_;
};

// What main() does before app.exec().
class Mythora {
  public:
    Mythora() : main_(std::make_unique<TfMythora>()) {
        if (!main_->CatalogueLoaded())
            throw std::runtime_error("the shipped catalogue did not load");
        help_ = std::make_unique<TfHelp>();
        fHelp = help_.get();
    }
    ~Mythora() {
        fHelp = nullptr;
        help_.reset();
        main_.reset();
    }
    QMainWindow* Window() { return main_.get(); }

  private:
    std::unique_ptr<TfMythora> main_;
    std::unique_ptr<TfHelp> help_;
};

class PaintSpy : public QObject {
  public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Span {
    double wallMs;
    double cpuMs;
};

// From before the window is made until its first paint has been handled; the window stays open
// for the caller.
template <typename Window> Span MsToFirstPaint(std::unique_ptr<Window>& opened) {
    const double cpuStart = CpuMs();
    const auto start = Clock::now();
    opened = std::make_unique<Window>();
    QMainWindow* window = opened->Window();
    PaintSpy spy;
    window->installEventFilter(&spy);
    window->centralWidget()->installEventFilter(&spy);
    window->show();
    const auto deadline = start + std::chrono::seconds(20);
    while (!spy.painted && Clock::now() < deadline)
        QCoreApplication::processEvents();
    const Span span{std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                    CpuMs() - cpuStart};
    window->removeEventFilter(&spy);
    window->centralWidget()->removeEventFilter(&spy);
    if (!spy.painted)
        throw std::runtime_error("the window was not painted within 20 s");
    return span;
}

template <typename Window> Span TimeOnce() {
    std::unique_ptr<Window> opened;
    const Span span = MsToFirstPaint(opened);
    opened.reset();
    Settle();
    return span;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

long PeakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

class CurrentDir {
  public:
    explicit CurrentDir(const QString& path) : previous_(QDir::currentPath()) {
        if (!QDir::setCurrent(path))
            throw std::runtime_error("cannot enter " + path.toStdString());
    }
    ~CurrentDir() { QDir::setCurrent(previous_); }

  private:
    QString previous_;
};

} // namespace

StartupFigures CompareStartup(int rounds) {
    CurrentDir data(QStringLiteral(MYTHORA_DATA_DIR));
    StartupFigures figures;
    figures.rounds = rounds;
    {
        std::unique_ptr<Mythora> mythora;
        std::unique_ptr<BareWindow> bare;
        MsToFirstPaint(mythora);
        MsToFirstPaint(bare);
        figures.sameMenus = Outline(mythora->Window()->menuBar()->actions()) ==
                            Outline(bare->Window()->menuBar()->actions());
        figures.sameSize = mythora->Window()->size() == bare->Window()->size();
    }
    Settle();
    std::vector<Span> mythora;
    std::vector<Span> bare;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so neither always follows the other's clean-up.
        if (round % 2) {
            mythora.push_back(TimeOnce<Mythora>());
            bare.push_back(TimeOnce<BareWindow>());
        } else {
            bare.push_back(TimeOnce<BareWindow>());
            mythora.push_back(TimeOnce<Mythora>());
        }
    }
    const auto median = [](const std::vector<Span>& spans, double Span::*part) {
        std::vector<double> values;
        for (const Span& span : spans)
            values.push_back(span.*part);
        return Median(values);
    };
    figures.mythoraMs = median(mythora, &Span::wallMs);
    figures.bareMs = median(bare, &Span::wallMs);
    figures.mythoraCpuMs = median(mythora, &Span::cpuMs);
    figures.bareCpuMs = median(bare, &Span::cpuMs);
    return figures;
}

int RunStartupChild(const QString& kind) {
    Span span{};
    if (kind == QLatin1String("mythora")) {
        std::unique_ptr<Mythora> opened;
        span = MsToFirstPaint(opened);
    } else if (kind == QLatin1String("bare")) {
        std::unique_ptr<BareWindow> opened;
        span = MsToFirstPaint(opened);
    } else {
        std::fprintf(stderr, "unknown kind of start: %s\n", qPrintable(kind));
        return 2;
    }
    std::printf("peak_kib=%ld start_ms=%.3f cpu_ms=%.3f\n", PeakKiB(), span.wallMs, span.cpuMs);
    return 0;
}

namespace {

struct ChildFigures {
    double peakKiB;
    double ms;
    double cpuMs;
};

ChildFigures RunChild(const QString& program, const QString& kind, const QString& dir) {
    QProcess child;
    child.setWorkingDirectory(dir);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QString::fromLatin1(kChildFlag) + kind});
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        throw std::runtime_error("the start-up child failed: " + kind.toStdString());
    long kib = 0;
    double ms = 0;
    double cpuMs = 0;
    const QByteArray out = child.readAllStandardOutput();
    if (std::sscanf(out.constData(), "peak_kib=%ld start_ms=%lf cpu_ms=%lf", &kib, &ms, &cpuMs) !=
            3 ||
        kib <= 0)
        throw std::runtime_error("the start-up child printed: " + out.toStdString());
    return {static_cast<double>(kib), ms, cpuMs};
}

} // namespace

ProcessFigures CompareProcesses(const QString& program, int processesEach) {
    ProcessFigures figures;
    figures.processes = processesEach;
    std::vector<double> peak[2];
    std::vector<double> ms[2];
    std::vector<double> cpuMs[2];
    const QString kinds[2] = {QStringLiteral("mythora"), QStringLiteral("bare")};
    for (int i = 0; i < 2 * processesEach; ++i) {
        const int kind = (i + i / 2) % 2; // m b b m m b b m ...: each kind goes first as often
        const ChildFigures child = RunChild(program, kinds[kind], QStringLiteral(MYTHORA_DATA_DIR));
        peak[kind].push_back(child.peakKiB);
        ms[kind].push_back(child.ms);
        cpuMs[kind].push_back(child.cpuMs);
    }
    figures.mythoraPeakKiB = Median(peak[0]);
    figures.barePeakKiB = Median(peak[1]);
    figures.mythoraMs = Median(ms[0]);
    figures.bareMs = Median(ms[1]);
    figures.mythoraCpuMs = Median(cpuMs[0]);
    figures.bareCpuMs = Median(cpuMs[1]);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("gods.txt")));
    const std::string& catalogue = CachedCatalogue(kLargeStartGods);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(catalogue.data(), static_cast<qint64>(catalogue.size())) !=
            static_cast<qint64>(catalogue.size()))
        throw std::runtime_error("cannot write the large catalogue");
    file.close();
    figures.largeProcesses = std::min(processesEach, 3);
    std::vector<double> largePeak;
    std::vector<double> largeMs;
    for (int i = 0; i < figures.largeProcesses; ++i) {
        const ChildFigures child = RunChild(program, kinds[0], dir.path());
        largePeak.push_back(child.peakKiB);
        largeMs.push_back(child.ms);
    }
    figures.largePeakKiB = Median(largePeak);
    figures.largeMs = Median(largeMs);
    return figures;
}

} // namespace bench
