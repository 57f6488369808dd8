#pragma once

#include "god.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Where a catalogue problem lies: line is the physical line of the file (1-based, empty lines
// counted), or 0 when the problem concerns the file as a whole; file is empty for the catalogue
// itself, or names the companion file that the problem lies in.
struct CatalogueProblem {
    int line = 0;
    std::string reason;
    std::string file = {};

    // "line 3: reason", "gods.shared.tsv, line 3: reason", "gods.shared.tsv: reason" or the
    // reason alone.
    std::string Text() const;
    bool operator==(const CatalogueProblem&) const = default;
};

// A catalogue that could not be read. Keeps the first problems found (kMaxKept) and how many
// there were in all, so a file of a million broken lines costs no more than a few.
class CatalogueError : public std::runtime_error {
  public:
    static constexpr std::size_t kMaxKept = 100;

    CatalogueError(std::string fileName, std::vector<CatalogueProblem> problems,
                   std::size_t problemCount);

    const std::string& FileName() const { return fileName_; }
    const std::vector<CatalogueProblem>& Problems() const { return problems_; }
    std::size_t ProblemCount() const { return problemCount_; }

  private:
    std::string fileName_;
    std::vector<CatalogueProblem> problems_;
    std::size_t problemCount_;
};

inline constexpr const char* kGodsFileName = "gods.txt";
inline constexpr int kMinLineLength = 93;
inline constexpr const char* kFileNotFound = "File not found";
// The columns of the two marks, and the bytes the quizzes take in them.
inline constexpr int kSexColumn = 31;
inline constexpr int kOlympianColumn = 93;
inline constexpr std::string_view kSexLetters = "mf";
inline constexpr std::string_view kOlympianMarks = "O-";

// Realm phrases as the quizzes offer them: the first " and " separates like ", ", and a phrase
// that does not already say whose realm it is gets "god of " or "goddess of " in front.
std::vector<std::string> RealmPhrases(std::string_view realmsText, char sex);
// Cuts a text at every ", "; empty items are kept.
std::vector<std::string> SplitPhrases(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

// The part of a catalogue file that holds its data: Ctrl-Z marked the end of text files on old
// systems, and what follows it is never read.
std::string_view CatalogueData(std::string_view fileBytes);

// Notepad and other Windows editors begin a UTF-8 file with a byte-order mark, which the editor
// does not show and which is no part of the first line: the author counts columns without it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One catalogue line (without its line end, at least kMinLineLength bytes) as a god.
TGod ParseGodLine(std::string_view line);

// A god whose line the reader has already told of as out of its columns, and how many of the
// line's first bytes still stand where the columns say: all of a line cut short, those before
// its first tab, or those before the field whose letters were lined up instead of its bytes.
// Whatever lies beyond is not what the columns would make of it, so nothing more is said of it.
struct OutOfColumns {
    std::size_t god = 0; // index in the gods
    std::size_t columns = 0;
    bool operator==(const OutOfColumns&) const = default;
};

// A catalogue as read: its gods in file order, and for each the physical line it stands on.
struct GodsRead {
    TGods gods;
    std::vector<int> lines;
    // In the order of the gods; empty for a catalogue that the reader accepts.
    std::vector<OutOfColumns> outOfColumns;
    // Later lines that the reader told of and made no god of, as they hold not even a sex letter
    // in its place.
    std::size_t linesLeftOut = 0;
};

// A catalogue as the reader finds it, also when it must refuse it: a god for every non-empty line
// of the first 14 (a short one too, so that the main gods stay where they are) and for every later
// one that has its sex letter in place, and every problem of the file's form: a file that is not
// text (then alone, and no gods), lines out of their columns and too few gods. The first
// CatalogueError::kMaxKept problems are kept, the file's own first, then in the order of their
// lines, and problemCount counts them all. fileBytes is the whole file; its data end at a Ctrl-Z.
// utf8: whether the data are UTF-8, so that a line whose accented letters were lined up by letters,
// not bytes, can be told.
struct GodsScan : GodsRead {
    std::vector<CatalogueProblem> problems;
    std::size_t problemCount = 0;
};
GodsScan ScanGods(std::string_view fileBytes, bool utf8 = true);

// Reads the catalogue held in data, the bytes of a file named fileName (used in error reports).
// Throws CatalogueError with ScanGods's problems when it finds any.
GodsRead ReadGods(std::string_view data, const std::string& fileName = kGodsFileName);
// The gods alone, where no line numbers are wanted.
TGods ReadGodsFromBytes(std::string_view data, const std::string& fileName = kGodsFileName);

// The bytes of the file at path. Throws CatalogueError naming the path and the system's reason
// ("File not found" for a missing file).
std::string ReadCatalogueBytes(const std::string& path);
