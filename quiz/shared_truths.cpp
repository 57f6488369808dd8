#include "shared_truths.h"

#include "choice_kind.h"
#include "text_encoding.h"

#include <optional>
#include <unordered_set>
#include <utility>

namespace {

constexpr std::string_view kExtension = ".shared.tsv";

std::string Hex(char32_t code, int digits) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, code >>= 4)
        hex[static_cast<std::size_t>(i)] = kDigits[code & 15];
    return hex;
}

// One line of the file that has the form of a shared truth.
struct Row {
    TextKind kind;
    std::string text;
    std::vector<std::string> names;
};

// The problems of the file in the order of its lines, the first kMaxKept kept. A reading that
// only looks for the rows tells none.
class Problems {
  public:
    Problems(const std::string& fileName, bool told) : fileName_(fileName), told_(told) {}
    void Add(int line, std::string reason) {
        if (!told_)
            return;
        ++count_;
        if (kept_.size() < CatalogueError::kMaxKept)
            kept_.push_back({line, std::move(reason), fileName_});
    }
    void Into(SharedTruthsRead& read) {
        read.problems = std::move(kept_);
        read.problemCount = count_;
    }

  private:
    const std::string& fileName_;
    bool told_;
    std::vector<CatalogueProblem> kept_;
    std::size_t count_ = 0;
};

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// The line in the catalogue's encoding, or nullopt after its problem is told.
std::optional<std::string> InCatalogueEncoding(std::string_view line, bool fileUtf8,
                                               bool catalogueUtf8, int number, Problems& problems) {
    if (fileUtf8 == catalogueUtf8)
        return std::string(line);
    char32_t failed = 0;
    if (catalogueUtf8) {
        auto converted = Windows1252ToUtf8(line, &failed);
        if (!converted)
            problems.Add(number, "the line holds the byte 0x" + Hex(failed, 2) +
                                     ", which is no character in Windows-1252, the encoding of "
                                     "this file (its bytes are not all UTF-8)");
        return converted;
    }
    auto converted = Utf8ToWindows1252(line, &failed);
    if (!converted)
        problems.Add(number, "the line holds the character U+" +
                                 Hex(failed, failed > 0xFFFFF  ? 6
                                             : failed > 0xFFFF ? 5
                                                               : 4) +
                                 ", which Windows-1252, the encoding of the catalogue, cannot "
                                 "hold");
    return converted;
}

// The row a line states, or nullopt after its problems are told.
std::optional<Row> ParseRow(std::string_view line, int number, Problems& problems) {
    const auto fields = Split(line, '\t');
    if (fields.size() != 3) {
        problems.Add(number, "the line has " + std::to_string(fields.size()) +
                                 (fields.size() == 1 ? " field" : " fields") +
                                 "; a shared truth has 3, separated by tabs: realm or symbol, "
                                 "the text, and the Greek names of the gods it is also true of");
        return std::nullopt;
    }
    const std::string_view kind = TrimBlanks(fields[0]);
    bool readable = true;
    Row row{TextKind::Realm, std::string(fields[1]), {}};
    if (kind == "symbol") {
        row.kind = TextKind::Symbol;
    } else if (kind != "realm") {
        problems.Add(number, kind.empty() ? "the kind is empty; it must be realm or symbol"
                                          : "the kind is \"" + std::string(kind) +
                                                "\"; it must be realm or symbol");
        readable = false;
    }
    if (row.text.empty()) {
        problems.Add(number, "the text is empty");
        readable = false;
    }
    if (TrimBlanks(fields[2]).empty()) {
        problems.Add(number, "no god is named");
        return std::nullopt;
    }
    for (const auto name : Split(fields[2], ',')) {
        const auto trimmed = TrimBlanks(name);
        if (trimmed.empty()) {
            problems.Add(number, "a name between commas is empty");
            readable = false;
        }
        row.names.emplace_back(trimmed);
    }
    if (!readable)
        return std::nullopt;
    return row;
}

// The names and the texts of each kind that rows quote.
struct Quoted {
    std::unordered_set<std::string> names, realms, symbols;
    std::unordered_set<std::string>& Texts(TextKind kind) {
        return kind == TextKind::Realm ? realms : symbols;
    }
    const std::unordered_set<std::string>& Texts(TextKind kind) const {
        return kind == TextKind::Realm ? realms : symbols;
    }
    std::size_t Size() const { return names.size() + realms.size() + symbols.size(); }
};

// Which of the quoted names and texts the catalogue holds, found in one pass over it that ends as
// soon as all are found.
Quoted FindInCatalogue(const Quoted& wanted, const TGods& gods) {
    Quoted found;
    const auto look = [](const std::unordered_set<std::string>& set, const std::string& key,
                         std::unordered_set<std::string>& into) {
        if (set.count(key))
            into.insert(key);
    };
    for (auto god = gods.begin(); god != gods.end() && found.Size() < wanted.Size(); ++god) {
        look(wanted.names, god->GreekName, found.names);
        for (const auto& realm : god->Realms)
            look(wanted.realms, realm, found.realms);
        for (const auto& symbol : god->Symbols)
            look(wanted.symbols, symbol, found.symbols);
    }
    return found;
}

// Calls each(number, line) for every line that is neither empty nor a comment.
template <typename Each> void ForEachLine(std::string_view data, Each&& each) {
    int number = 0;
    std::size_t pos = 0;
    while (pos < data.size()) {
        ++number;
        const auto end = data.find_first_of("\r\n", pos);
        const std::string_view line = data.substr(pos, end - pos);
        pos = end == std::string_view::npos ? data.size() : end + 1;
        if (end != std::string_view::npos && data[end] == '\r' && pos < data.size() &&
            data[pos] == '\n')
            ++pos;
        if (!line.empty() && line.front() != '#')
            each(number, line);
    }
}

} // namespace

const SharedTruths& SharedTruths::None() {
    static const SharedTruths none;
    return none;
}

void SharedTruths::Add(TextKind kind, std::string text, const std::string& greekName) {
    Kinds& kinds = byGod_[greekName];
    const bool realm = kind == TextKind::Realm;
    const ChoiceKind& choiceKind = realm ? RealmKind() : SymbolKind();
    Texts& texts = realm ? kinds.realms : kinds.symbols;
    texts.shownToGod.push_back(::ShownTo(choiceKind, 'm', text));
    texts.shownToGoddess.push_back(::ShownTo(choiceKind, 'f', text));
    texts.texts.push_back(std::move(text));
}

const SharedTruths::Texts* SharedTruths::Find(TextKind kind, const std::string& greekName) const {
    if (byGod_.empty())
        return nullptr;
    const auto found = byGod_.find(greekName);
    if (found == byGod_.end())
        return nullptr;
    return kind == TextKind::Realm ? &found->second.realms : &found->second.symbols;
}

std::span<const std::string> SharedTruths::Of(TextKind kind, const std::string& greekName) const {
    const Texts* texts = Find(kind, greekName);
    return texts ? std::span<const std::string>(texts->texts) : std::span<const std::string>();
}

std::span<const std::string> SharedTruths::ShownTo(TextKind kind, const std::string& greekName,
                                                   char sex) const {
    const Texts* texts = Find(kind, greekName);
    if (!texts)
        return {};
    // Every sex but 'm' is worded as a goddess, as ShownTo does.
    return sex == 'm' ? texts->shownToGod : texts->shownToGoddess;
}

std::string SharedTruthsFileName(std::string_view catalogueName) {
#ifdef _WIN32
    const auto folderEnd = catalogueName.find_last_of("/\\");
#else
    const auto folderEnd = catalogueName.find_last_of('/');
#endif
    const std::size_t nameStart = folderEnd == std::string_view::npos ? 0 : folderEnd + 1;
    // A name that starts with its only dot (".gods") is all name and no extension.
    const auto dot = catalogueName.find_last_of('.');
    const bool extension = dot != std::string_view::npos && dot > nameStart;
    return std::string(catalogueName.substr(0, extension ? dot : catalogueName.size())) +
           std::string(kExtension);
}

SharedTruthsRead ReadSharedTruths(std::string_view bytes, const std::string& fileName,
                                  bool catalogueUtf8, const TGods* gods) {
    std::string_view data = CatalogueData(bytes);
    const bool fileUtf8 = IsUtf8(data);
    // Notepad and other Windows editors begin a UTF-8 file with a byte-order mark, which is no
    // part of its first line.
    if (fileUtf8 && data.starts_with(kByteOrderMark))
        data.remove_prefix(kByteOrderMark.size());

    // The rows' names and texts are looked for in the catalogue at once, in one pass over it;
    // then the file is read again to tell its problems in the order of its lines.
    Quoted found;
    if (gods) {
        Quoted quoted;
        Problems none(fileName, false);
        ForEachLine(data, [&](int number, std::string_view line) {
            const auto converted = InCatalogueEncoding(line, fileUtf8, catalogueUtf8, number, none);
            if (auto row = converted ? ParseRow(*converted, number, none) : std::nullopt) {
                quoted.Texts(row->kind).insert(std::move(row->text));
                for (auto& name : row->names)
                    quoted.names.insert(std::move(name));
            }
        });
        found = FindInCatalogue(quoted, *gods);
    }

    SharedTruthsRead read;
    Problems problems(fileName, true);
    ForEachLine(data, [&](int number, std::string_view line) {
        const auto converted = InCatalogueEncoding(line, fileUtf8, catalogueUtf8, number, problems);
        auto row = converted ? ParseRow(*converted, number, problems) : std::nullopt;
        if (!row || !gods)
            return;
        const bool carried = found.Texts(row->kind).count(row->text) > 0;
        if (!carried)
            problems.Add(number,
                         "no god of the catalogue has the " +
                             std::string(row->kind == TextKind::Realm ? "realm" : "symbol") +
                             " \"" + row->text + "\"");
        for (const auto& name : row->names) {
            if (found.names.count(name) == 0)
                problems.Add(number, "no god of the catalogue has the Greek name \"" + name + "\"");
            else if (carried)
                read.truths.Add(row->kind, row->text, name);
        }
    });
    problems.Into(read);
    return read;
}
