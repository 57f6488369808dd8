#include "read_gods.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

std::string BuildError(const std::string& fileName, const std::vector<CatalogueProblem>& problems) {
    std::string text = fileName;
    if (!problems.empty())
        text += ": " + problems.front().Text();
    return text;
}

class ProblemList {
  public:
    void Add(int line, std::string reason) {
        ++count_;
        if (kept_.size() < CatalogueError::kMaxKept)
            kept_.push_back({line, std::move(reason)});
    }
    bool Empty() const { return count_ == 0; }
    [[noreturn]] void Throw(const std::string& fileName) {
        throw CatalogueError(fileName, std::move(kept_), count_);
    }

  private:
    std::vector<CatalogueProblem> kept_;
    std::size_t count_ = 0;
};

} // namespace

std::string CatalogueProblem::Text() const {
    if (line <= 0)
        return reason;
    return "line " + std::to_string(line) + ": " + reason;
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

} // namespace

std::vector<std::string> SplitPhrases(std::string_view text) {
    std::vector<std::string> items;
    ForEachPhrase(text, [&](std::string_view item) { items.emplace_back(item); });
    return items;
}

std::vector<std::string> RealmPhrases(std::string_view realmsText, char sex) {
    std::string text(realmsText);
    if (const auto at = text.find(" and "); at != std::string::npos)
        text.replace(at, 5, ", ");
    const std::string_view prefix = sex == 'm' ? "god of " : "goddess of ";
    std::vector<std::string> realms;
    ForEachPhrase(text, [&](std::string_view item) {
        bool owned = false;
        for (const auto owner : kRealmOwners)
            owned = owned || item.find(owner) != std::string_view::npos;
        std::string realm;
        if (!owned)
            realm = prefix;
        realm += item;
        realms.push_back(std::move(realm));
    });
    return realms;
}

TGod ParseGodLine(std::string_view line) {
    TGod god;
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
    return god;
}

TGods ReadGodsFromBytes(std::string_view data, const std::string& fileName,
                        std::vector<int>* lineNumbers) {
    // Ctrl-Z marked the end of text files on old systems; what follows it is not data.
    if (const auto eof = data.find('\x1a'); eof != std::string_view::npos)
        data = data.substr(0, eof);

    TGods gods;
    ProblemList problems;
    if (lineNumbers)
        lineNumbers->clear();
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < data.size()) {
        ++lineNumber;
        const auto end = data.find_first_of("\r\n", pos);
        const auto lineEnd = end == std::string_view::npos ? data.size() : end;
        const std::string_view line = data.substr(pos, lineEnd - pos);
        pos = lineEnd;
        if (pos < data.size()) {
            const bool crlf = data[pos] == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n';
            pos += crlf ? 2 : 1;
        }
        if (line.empty())
            continue;
        if (line.size() < static_cast<std::size_t>(kMinLineLength)) {
            problems.Add(lineNumber, "the line is " + std::to_string(line.size()) +
                                         " bytes long; a god's line needs at least " +
                                         std::to_string(kMinLineLength) +
                                         ", up to the Olympian mark in column 93");
            continue;
        }
        gods.push_back(ParseGodLine(line));
        if (lineNumbers)
            lineNumbers->push_back(lineNumber);
    }
    if (problems.Empty() && gods.size() < static_cast<std::size_t>(kMainGods))
        problems.Add(0, "the catalogue holds " + std::to_string(gods.size()) + " god" +
                            (gods.size() == 1 ? "" : "s") + "; at least " +
                            std::to_string(kMainGods) + " are needed, the first " +
                            std::to_string(kMainGods) + " being the main gods");
    if (!problems.Empty())
        problems.Throw(fileName);
    return gods;
}

TGods ReadGodsFromFile(const std::string& path, std::vector<int>* lineNumbers) {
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
    return ReadGodsFromBytes(data, path, lineNumbers);
}

TGods ReadGods() {
    return ReadGodsFromFile(kGodsFileName);
}
