#pragma once

// How long the program takes from creating its window to the window's first paint, and how much
// memory it has needed by then, each beside a bare QMainWindow of the same size with the same
// three menus.

#include <QString>

namespace bench {

struct StartupFigures {
    int rounds = 0;
    double mythoraMs = 0; // medians over the rounds: wall time
    double bareMs = 0;
    double mythoraCpuMs = 0; // and the CPU time of this process
    double bareCpuMs = 0;
    bool sameMenus = false;
    bool sameSize = false;
};

// In this process: alternating rounds of TfMythora (with its help window, as main() starts them)
// and the bare window, started in the folder of the shipped catalogue. One round of each runs
// first and is not counted, so neither pays for what Qt sets up once.
StartupFigures CompareStartup(int rounds);

struct ProcessFigures {
    int processes = 0;         // of each kind
    double mythoraPeakKiB = 0; // medians of VmHWM after the first paint
    double barePeakKiB = 0;
    double mythoraMs = 0; // medians of the time to first paint in a fresh process
    double bareMs = 0;
    double mythoraCpuMs = 0;
    double bareCpuMs = 0;
    // TfMythora started on a generated catalogue of kLargeStartGods gods, "Main gods only" on.
    int largeProcesses = 0;
    double largePeakKiB = 0;
    double largeMs = 0;
};

inline constexpr int kLargeStartGods = 100'000;

// Starts program (this benchmark) again with --startup-child, alternating between the two kinds;
// then a few times more with a large catalogue.
ProcessFigures CompareProcesses(const QString& program, int processesEach);

// The child: starts "mythora" or "bare", waits for its first paint and prints what it measured.
int RunStartupChild(const QString& kind);

inline constexpr const char* kChildFlag = "--startup-child=";

} // namespace bench
