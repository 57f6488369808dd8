#include "read_gods.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kRealmOwners[] = {"god", "king", "ruler", "queen", "messenger"};

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Columns are 1-based and inclusive; a range that runs past the line is cut at its end.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    if (line.size() < first)
        return {};
    return line.substr(first - 1, last - first + 1);
}

bool IsOneOf(char c, std::string_view allowed) {
    return allowed.find(c) != std::string_view::npos;
}

std::string BuildError(const std::string& fileName, const std::vector<CatalogueProblem>& problems) {
    std::string text = fileName;
    if (!problems.empty())
        text += ": " + problems.front().Text();
    return text;
}

// Line ends by memchr, one search per character kind: the next CR and the next LF found are
// remembered, so a file that uses only one of them is still searched once, not once per line.
class LineEnds {
  public:
    explicit LineEnds(std::string_view data) : data_(data) {}

    // The end of the line that starts at pos (< data size): its first CR or LF, or the end of
    // the data.
    std::size_t From(std::size_t pos) {
        return std::min(Next('\n', pos, nextLf_), Next('\r', pos, nextCr_));
    }

  private:
    std::size_t Next(char c, std::size_t pos, std::size_t& next) {
        if (next != std::string_view::npos && next >= pos)
            return next;
        const void* found = std::memchr(data_.data() + pos, c, data_.size() - pos);
        next = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data_.data())
                     : data_.size();
        return next;
    }

    std::string_view data_;
    std::size_t nextLf_ = std::string_view::npos;
    std::size_t nextCr_ = std::string_view::npos;
};

class ProblemList {
  public:
    void Add(int line, std::string reason) {
        ++count_;
        if (kept_.size() < CatalogueError::kMaxKept)
            kept_.push_back({line, std::move(reason)});
    }
    // A problem of the file as a whole goes before those of its lines, so that a report that
    // lists only the first few still tells it.
    void AddFirst(std::string reason) {
        ++count_;
        if (kept_.size() == CatalogueError::kMaxKept)
            kept_.pop_back();
        kept_.insert(kept_.begin(), {0, std::move(reason)});
    }
    void MoveTo(GodsScan& scan) {
        scan.problems = std::move(kept_);
        scan.problemCount = count_;
    }

  private:
    std::vector<CatalogueProblem> kept_;
    std::size_t count_ = 0;
};

} // namespace

std::string CatalogueProblem::Text() const {
    std::string text = file;
    if (line > 0)
        text += (file.empty() ? "line " : ", line ") + std::to_string(line);
    if (!text.empty())
        text += ": ";
    return text + reason;
}

CatalogueError::CatalogueError(std::string fileName, std::vector<CatalogueProblem> problems,
                               std::size_t problemCount)
    : std::runtime_error(BuildError(fileName, problems)), fileName_(std::move(fileName)),
      problems_(std::move(problems)), problemCount_(problemCount) {}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

// Where word first occurs in text. string_view::find makes a library call for each byte that
// matches the word's first; a blank is frequent in catalogue texts, so for " and " a plain loop
// is faster. (A comma is rare, so ", " is left to find.)
std::size_t Find(std::string_view text, std::string_view word) {
    if (word.size() > text.size())
        return std::string_view::npos;
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at)
        if (text[at] == word.front() && std::equal(word.begin(), word.end(), text.begin() + at))
            return at;
    return std::string_view::npos;
}

template <typename Each> void ForEachPhrase(std::string_view text, Each&& each) {
    constexpr std::string_view separator = ", ";
    while (!text.empty()) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) {
            each(text);
            return;
        }
        each(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
}

// The phrases of a text, cut once, the first few kept on the stack: the list of results can then
// be allocated at its final size without cutting the text twice.
class PhraseList {
  public:
    explicit PhraseList(std::string_view text) {
        ForEachPhrase(text, [&](std::string_view item) {
            if (count_ < local_.size())
                local_[count_] = item;
            else
                more_.push_back(item);
            ++count_;
        });
    }
    std::size_t Size() const { return count_; }
    std::string_view operator[](std::size_t i) const {
        return i < local_.size() ? local_[i] : more_[i - local_.size()];
    }

  private:
    std::array<std::string_view, 8> local_{};
    std::vector<std::string_view> more_;
    std::size_t count_ = 0;
};

constexpr auto kOwnerInitials = [] {
    std::array<bool, 256> initials{};
    for (const auto owner : kRealmOwners)
        initials[static_cast<unsigned char>(owner.front())] = true;
    return initials;
}();

// One pass over the phrase for all the words, rather than one pass per word.
bool NamesItsOwner(std::string_view phrase) {
    for (std::size_t at = 0; at < phrase.size(); ++at) {
        if (!kOwnerInitials[static_cast<unsigned char>(phrase[at])])
            continue;
        for (const auto owner : kRealmOwners)
            if (phrase.substr(at).starts_with(owner))
                return true;
    }
    return false;
}

} // namespace

// A catalogue of a million lines holds millions of phrases: each list and each phrase is
// allocated once, at its final size.
std::vector<std::string> SplitPhrases(std::string_view text) {
    const PhraseList phrases(text);
    std::vector<std::string> items;
    items.reserve(phrases.Size());
    for (std::size_t i = 0; i < phrases.Size(); ++i)
        items.emplace_back(phrases[i]);
    return items;
}

std::vector<std::string> RealmPhrases(std::string_view realmsText, char sex) {
    // Replacing " and " by ", " shortens the text, so it fits a buffer of the original's size:
    // on the stack for any catalogue line, whose realms are at most 60 bytes.
    std::array<char, 128> local;
    std::string large;
    char* buffer = local.data();
    if (realmsText.size() > local.size()) {
        large.resize(realmsText.size());
        buffer = large.data();
    }
    std::size_t length = realmsText.size();
    if (const auto at = Find(realmsText, " and "); at != std::string_view::npos) {
        char* out = std::copy(realmsText.begin(), realmsText.begin() + at, buffer);
        *out++ = ',';
        *out++ = ' ';
        std::copy(realmsText.begin() + at + 5, realmsText.end(), out);
        length -= 3;
    } else {
        std::copy(realmsText.begin(), realmsText.end(), buffer);
    }
    const std::string_view text(buffer, length);

    const std::string_view prefix = sex == 'm' ? "god of " : "goddess of ";
    const PhraseList phrases(text);
    std::vector<std::string> realms;
    realms.reserve(phrases.Size());
    for (std::size_t i = 0; i < phrases.Size(); ++i) {
        const std::string_view item = phrases[i];
        const bool owned = NamesItsOwner(item);
        std::string& realm = realms.emplace_back();
        realm.reserve((owned ? 0 : prefix.size()) + item.size());
        if (!owned)
            realm += prefix;
        realm += item;
    }
    return realms;
}

namespace {

// Fills god in place, so that a catalogue's list receives each god without a move.
void FillGod(TGod& god, std::string_view line) {
    god.RomanName = TrimBlanks(Columns(line, 1, 15));
    god.GreekName = TrimBlanks(Columns(line, 16, 30));
    god.Sex = line.size() >= 31 ? line[30] : ' ';
    god.Olympian = line.size() >= 93 ? line[92] : ' ';
    god.RealmsText = TrimBlanks(Columns(line, 33, 92));
    god.Realms = RealmPhrases(god.RealmsText, god.Sex);
    if (line.size() >= 96) {
        god.SymbolsText = TrimBlanks(line.substr(94));
        god.Symbols = SplitPhrases(god.SymbolsText);
    }
}

} // namespace

std::string_view CatalogueData(std::string_view fileBytes) {
    return fileBytes.substr(0, fileBytes.find('\x1a'));
}

TGod ParseGodLine(std::string_view line) {
    TGod god;
    FillGod(god, line);
    return god;
}

namespace {

// Notepad's "Unicode" and other editors' UTF-16 give every character two bytes, one of them NUL
// for the letters a catalogue holds; a byte-order mark may or may not begin it.
bool IsUtf16(std::string_view data) {
    if (data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF"))
        return true;
    const std::size_t pairs = std::min<std::size_t>(data.size(), 4096) / 2;
    std::size_t nul[2] = {0, 0};
    for (std::size_t i = 0; i < 2 * pairs; ++i)
        nul[i % 2] += data[i] == '\0';
    return pairs > 0 && std::min(nul[0], nul[1]) == 0 && 2 * std::max(nul[0], nul[1]) >= pairs;
}

// The line and column (from 1) of the byte at pos.
std::pair<std::size_t, std::size_t> Position(std::string_view data, std::size_t pos) {
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pos; ++i) {
        const bool end = data[i] == '\n' || (data[i] == '\r' && data[i + 1] != '\n');
        if (end) {
            ++line;
            start = i + 1;
        }
    }
    return {line, pos - start + 1};
}

// No text editor writes a NUL byte, and text holds few control characters besides the tab and
// the line ends: a file that does is something else (a word processor's document, a picture,
// UTF-16), and its columns would only give nonsense, so it is told in one line. file is the whole
// file: a binary file soon holds a Ctrl-Z, and what follows it, although never read as gods,
// still shows what the file is.
std::optional<std::string> NotText(std::string_view file) {
    if (IsUtf16(file))
        return "this is UTF-16 text, and the columns count bytes: save the catalogue as UTF-8 "
               "(or Windows-1252)";
    const std::string_view data = CatalogueData(file);
    if (const auto nul = data.find('\0'); nul != std::string_view::npos) {
        const auto [line, column] = Position(data, nul);
        return "this is not a text file: it holds NUL bytes (the first on line " +
               std::to_string(line) + ", column " + std::to_string(column) + ")";
    }
    // A binary file shows what it is in its first bytes; a big catalogue is not counted through.
    const std::string_view head = file.substr(0, 1 << 16);
    std::size_t controls = 0;
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        controls +=
            (byte < 32 && c != '\t' && c != '\n' && c != '\r' && c != '\x1a') || byte == 127;
    }
    // One byte in twenty is far more than the stray control bytes of a text, and half of what
    // random bytes hold. (Ctrl-Z is left out: old systems padded a text file's end with it.)
    if (controls * 20 > head.size())
        return "this is not a text file: " + std::to_string(controls) + " of its " +
               (head.size() < file.size() ? "first " : "") + std::to_string(head.size()) +
               " bytes are control characters";
    return std::nullopt;
}

// Where a mark stands when the author lined the columns up by letters, as an editor shows them,
// and not by bytes: letters letters after the byte at from. at is npos when the bytes on the way
// are not UTF-8 or the line ends first; multiByte holds the letters of more than one byte passed.
struct LetterWalk {
    std::size_t at = std::string_view::npos;
    std::vector<std::string_view> multiByte;
};

LetterWalk WalkLetters(std::string_view line, std::size_t from, std::size_t letters) {
    LetterWalk walk;
    std::size_t at = from;
    for (std::size_t i = 0; i < letters; ++i) {
        if (at >= line.size())
            return walk;
        const auto lead = static_cast<unsigned char>(line[at]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0 || line.size() - at < length)
            return walk;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(line[at + k]) & 0xC0) != 0x80)
                return walk;
        if (length > 1)
            walk.multiByte.push_back(line.substr(at, length));
        at += length;
    }
    if (at < line.size())
        walk.at = at;
    return walk;
}

// "columns count bytes; in UTF-8 "ē" takes 2: move what follows 1 column left", the letters
// that take more than one byte grouped by their length.
std::string CountBytesAdvice(const std::vector<std::string_view>& letters, std::size_t extra) {
    std::string text = "columns count bytes; in UTF-8 ";
    bool firstGroup = true;
    for (std::size_t length = 2; length <= 4; ++length) {
        std::vector<std::string_view> group;
        for (const auto letter : letters)
            if (letter.size() == length &&
                std::find(group.begin(), group.end(), letter) == group.end())
                group.push_back(letter);
        if (group.empty())
            continue;
        if (!firstGroup)
            text += ", ";
        firstGroup = false;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (i > 0)
                text += i + 1 == group.size() ? " and " : ", ";
            text += "\"" + std::string(group[i]) + "\"";
        }
        text += (group.size() == 1 ? " takes " : " take ") + std::to_string(length) +
                (group.size() == 1 ? "" : " each");
    }
    return text + ": move what follows " + std::to_string(extra) +
           (extra == 1 ? " column" : " columns") + " left";
}

std::string StandsIn(const char* what, char mark, std::size_t column, int wanted) {
    return std::string("the ") + what + " \"" + mark + "\" stands in column " +
           std::to_string(column) + ", not " + std::to_string(wanted) + ": ";
}

class Scanner {
  public:
    Scanner(GodsScan& scan, bool utf8) : scan_(scan), utf8_(utf8) {}

    // Tells the line's problems of form; returns how many of its first bytes stand in their
    // columns, npos when all do.
    std::size_t Line(int number, std::string_view line) {
        const auto sexAt = static_cast<std::size_t>(kSexColumn - 1);
        const auto markAt = static_cast<std::size_t>(kOlympianColumn - 1);
        const bool isShort = line.size() < static_cast<std::size_t>(kMinLineLength);
        const bool sexRight = line.size() > sexAt && IsOneOf(line[sexAt], kSexLetters);
        const bool markRight = !isShort && IsOneOf(line[markAt], kOlympianMarks);
        if (sexRight && markRight)
            return kAll;

        // A tab takes one byte, however far an editor shows it to reach.
        const auto tab = line.substr(0, markAt + 2).find('\t');
        if (tab != std::string_view::npos) {
            problems_.Add(number, "the line holds tabs where the columns need blanks: pad each "
                                  "field with blanks, so that the sex letter stands in column 31 "
                                  "and the Olympian mark in column 93");
            return tab;
        }
        if (isShort) {
            problems_.Add(number, "the line is " + std::to_string(line.size()) +
                                      (line.size() == 1 ? " byte" : " bytes") +
                                      " long; a god's line needs at least " +
                                      std::to_string(kMinLineLength) +
                                      ", up to the Olympian mark in column 93");
            return line.size();
        }
        if (!utf8_)
            return kAll;
        std::size_t inPlace = kAll;
        std::size_t sexFound = sexAt;
        if (!sexRight) {
            const LetterWalk walk = WalkLetters(line, 0, sexAt);
            if (walk.at == std::string_view::npos || walk.at == sexAt ||
                !IsOneOf(line[walk.at], kSexLetters))
                return kAll;
            problems_.Add(number, StandsIn("sex letter", line[walk.at], walk.at + 1, kSexColumn) +
                                      CountBytesAdvice(walk.multiByte, walk.at - sexAt));
            sexFound = walk.at;
            inPlace = sexAt;
        }
        // Counted from where the sex letter stands, so that what its own advice moves is not
        // told twice.
        const std::size_t between = markAt - sexAt;
        const LetterWalk walk = WalkLetters(line, sexFound, between);
        if (walk.at == std::string_view::npos || walk.at == sexFound + between ||
            !IsOneOf(line[walk.at], kOlympianMarks))
            return inPlace;
        problems_.Add(number,
                      StandsIn("Olympian mark", line[walk.at], walk.at + 1, kOlympianColumn) +
                          CountBytesAdvice(walk.multiByte, walk.at - sexFound - between));
        return std::min(inPlace, markAt);
    }

    static constexpr std::size_t kAll = std::string_view::npos;

    void Add(std::string reason) { problems_.AddFirst(std::move(reason)); }
    void Finish() { problems_.MoveTo(scan_); }

  private:
    GodsScan& scan_;
    bool utf8_;
    ProblemList problems_;
};

} // namespace

GodsScan ScanGods(std::string_view fileBytes, bool utf8) {
    std::string_view data = CatalogueData(fileBytes);
    if (utf8 && data.starts_with(kByteOrderMark))
        data.remove_prefix(kByteOrderMark.size());
    GodsScan scan;
    Scanner scanner(scan, utf8);
    if (auto notText = NotText(fileBytes)) {
        scanner.Add(std::move(*notText));
        scanner.Finish();
        return scan;
    }

    // Every god but the last takes at least its line end, and every line that the reader
    // accepts kMinLineLength bytes before it: this many entries suffice for a catalogue it
    // accepts, so that the list never moves while it grows. Entries never filled are never
    // written, so a big catalogue's unused tail takes address space, not memory.
    const std::size_t mostGods = data.size() / (kMinLineLength + 1) + 1;
    TGods& gods = scan.gods;
    gods.reserve(mostGods);
    scan.lines.reserve(mostGods);
    LineEnds lineEnds(data);
    int lineNumber = 0;
    std::size_t entries = 0;
    std::size_t pos = 0;
    while (pos < data.size()) {
        ++lineNumber;
        const auto lineEnd = lineEnds.From(pos);
        const std::string_view line = data.substr(pos, lineEnd - pos);
        pos = lineEnd;
        if (pos < data.size()) {
            const bool crlf = data[pos] == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n';
            pos += crlf ? 2 : 1;
        }
        if (line.empty())
            continue;
        ++entries;
        const std::size_t inPlace = scanner.Line(lineNumber, line);
        // A main god keeps its place whatever its line holds. A later line whose sex letter is
        // not in place has nothing more to be told, and a file of millions of such lines must
        // not make millions of gods.
        if (inPlace != Scanner::kAll) {
            if (inPlace < static_cast<std::size_t>(kSexColumn) &&
                gods.size() >= static_cast<std::size_t>(kMainGods)) {
                ++scan.linesLeftOut;
                continue;
            }
            scan.outOfColumns.push_back({gods.size(), inPlace});
        }
        FillGod(gods.emplace_back(), line);
        scan.lines.push_back(lineNumber);
    }
    if (entries < static_cast<std::size_t>(kMainGods))
        scanner.Add("the catalogue holds " + std::to_string(entries) + " god" +
                    (entries == 1 ? "" : "s") + "; at least " + std::to_string(kMainGods) +
                    " are needed, the first " + std::to_string(kMainGods) + " being the main gods");
    scanner.Finish();
    return scan;
}

GodsRead ReadGods(std::string_view data, const std::string& fileName) {
    GodsScan scan = ScanGods(data);
    if (scan.problemCount > 0)
        throw CatalogueError(fileName, std::move(scan.problems), scan.problemCount);
    return std::move(static_cast<GodsRead&>(scan));
}

TGods ReadGodsFromBytes(std::string_view data, const std::string& fileName) {
    return ReadGods(data, fileName).gods;
}

std::string ReadCatalogueBytes(const std::string& path) {
    const auto fail = [&](int error) -> CatalogueError {
        const std::string reason = error == ENOENT ? kFileNotFound : std::strerror(error);
        return CatalogueError(path, {{0, reason}}, 1);
    };
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file)
        throw fail(errno);
    std::string data;
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const auto got = std::fread(buffer.data(), 1, buffer.size(), file.get());
        data.append(buffer.data(), got);
        if (got < buffer.size()) {
            if (std::ferror(file.get()))
                throw fail(errno != 0 ? errno : EIO);
            break;
        }
    }
    if (std::fclose(file.release()) != 0)
        throw fail(errno != 0 ? errno : EIO);
    return data;
}
