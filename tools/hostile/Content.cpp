#include "hostile/Content.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/bundles/PackageIndex.h"
#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"
#include "engine/crypto/Hash.h"
#include "engine/data/Value.h"
#include "engine/graphics/Bitmap.h"
#include "engine/text/Strings.h"

namespace Ovlo::Hostile {

namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;

constexpr const char* PLATFORM = "Android";
/// CBOR that inflates to 64 MiB: one list of zeros, each a byte of its own.
constexpr std::uint32_t ZERO_COUNT = (64u << 20) - 5;
constexpr int HUGE_SIDE = 8192;
/// About 4 MB of text in one paragraph.
constexpr int WORD_COUNT = 1'390'000;
constexpr std::string_view CAST_PREFIX = "spineanim/";

void Require(bool isMet, const std::string& problem) {
    if (!isMet) {
        throw std::runtime_error(problem);
    }
}

std::string ZerosList() {
    std::string bytes = {char(0x9a), char(ZERO_COUNT >> 24), char(ZERO_COUNT >> 16 & 0xff),
                         char(ZERO_COUNT >> 8 & 0xff), char(ZERO_COUNT & 0xff)};
    bytes.resize(bytes.size() + ZERO_COUNT, '\0');
    return bytes;
}

Value ReadIndex(const Zip& zip) {
    const auto index = Value::FromCbor(zip.Read(PackageIndex::ENTRY).value_or(""));
    Require(index && index->IsMap(), "a package without an index");
    return *index;
}

bool IsPicture(const Value& asset) {
    const Value& kind = asset["kind"];
    return kind.IsString() ? kind.AsString() == "Picture"
                           : kind.AsInteger() == int(PackageIndex::Kind::Picture);
}

/// A zip has no list of its entries, so they are found where the package's index names them.
Entries ReadPackage(const std::string& bytes) {
    const auto zip = Zip::FromBytes(bytes);
    Require(zip != nullptr, "not a package");
    const Value index = ReadIndex(*zip);
    Entries entries{{PackageIndex::ENTRY, *zip->Read(PackageIndex::ENTRY)}};
    const auto add = [&](const std::string& entry) {
        entries[entry] = zip->Read(entry).value_or("");
    };
    for (const Value& asset : index["assets"].Items()) {
        if (!IsPicture(asset)) {
            add(asset["entry"].AsString());
        }
    }
    for (const Value& picture : index["pictures"].Items()) {
        add(picture["page"].AsString());
    }
    return entries;
}

/// The content folder's bundles and their manifest, which follows every change made to them.
class Bundles {
public:
    explicit Bundles(fs::path folder) : folder(std::move(folder)) {
        manifestPackage = ReadPackage(Read(PLATFORM));
        const auto zip = Zip::FromBytes(Read(PLATFORM));
        for (const Value& asset : ReadIndex(*zip)["assets"].Items()) {
            manifestEntry = asset["entry"].AsString();
        }
        manifest = *Value::FromCbor(manifestPackage.at(manifestEntry));
    }

    std::string Read(const std::string& name) const {
        const auto bytes = Files::Read(folder / name);
        Require(bytes.has_value(), "there is no bundle " + name);
        return *bytes;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Value& bundle : manifest["bundles"].Items()) {
            names.push_back(bundle["name"].AsString());
        }
        return names;
    }

    /// Writes the bundle, and a manifest that lists it under its new hash.
    void Put(const std::string& name, const std::string& bytes) {
        Require(Files::Write(folder / name, bytes, Files::Sync::No), "cannot write " + name);
        Value::Array& list = manifest.Entries().front().second.Items();
        auto listed = std::ranges::find_if(
            list, [&](const Value& bundle) { return bundle["name"].AsString() == name; });
        if (listed == list.end()) {
            list.push_back(Value::Map{{"name", name}, {"dependencies", Value::Array{}}});
            listed = list.end() - 1;
        }
        Value& entry = *listed;
        entry.Set("hash", Sha256Hex(bytes));
        WriteManifest();
    }

    void PutManifestPackage(const Entries& entries) {
        Require(Files::Write(folder / PLATFORM, Zip::Create(entries), Files::Sync::No),
                "cannot write the manifest");
    }

private:
    void WriteManifest() {
        manifestPackage[manifestEntry] = manifest.ToCbor();
        PutManifestPackage(manifestPackage);
    }

    fs::path folder;
    Entries manifestPackage;
    std::string manifestEntry;
    Value manifest;
};

void Rewrite(Bundles& bundles, const std::string& name,
             const std::function<void(Entries&)>& change) {
    Entries entries = ReadPackage(bundles.Read(name));
    change(entries);
    bundles.Put(name, Zip::Create(entries));
}

/// Every number in the animators' states: their lengths and the values of their keys.
void SpoilAnimations(Value& node, double number, bool isAnimation = false) {
    if (isAnimation && node.IsNumber()) {
        node = Value(number);
        return;
    }
    for (Value& item : node.Items()) {
        SpoilAnimations(item, number, isAnimation);
    }
    for (auto& [key, value] : node.Entries()) {
        SpoilAnimations(value, number, isAnimation || key == "Animator");
    }
}

double ReadAbsurd(const std::string& text) {
    if (text == "nan") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text == "inf") {
        return std::numeric_limits<double>::infinity();
    }
    return std::stod(text);
}

void SpoilCast(Bundles& bundles, const std::string& number) {
    const double absurd = ReadAbsurd(number);
    for (const std::string& name : bundles.Names()) {
        if (!name.starts_with(CAST_PREFIX)) {
            continue;
        }
        Rewrite(bundles, name, [&](Entries& entries) {
            for (auto& [entry, bytes] : entries) {
                std::optional<Value> document = Value::FromCbor(bytes);
                if (entry != PackageIndex::ENTRY && entry.ends_with(".cbor") && document) {
                    SpoilAnimations(*document, absurd);
                    bytes = document->ToCbor();
                }
            }
        });
    }
}

/// The bundles that a comma-separated list names; a name that ends in `*` stands for every bundle
/// whose name begins with the rest, so that a whole cast takes one line.
std::vector<std::string> Named(const Bundles& bundles, const std::string& list) {
    const std::vector<std::string> all = bundles.Names();
    std::vector<std::string> named;
    for (const std::string& part : Split(list, ',')) {
        if (!part.ends_with('*')) {
            named.push_back(part);
            continue;
        }
        const std::string_view stem = std::string_view(part).substr(0, part.size() - 1);
        const auto before = named.size();
        std::ranges::copy_if(all, std::back_inserter(named),
                             [&](const std::string& name) { return name.starts_with(stem); });
        Require(named.size() > before, "there is no bundle " + part);
    }
    return named;
}

void SpoilPages(Bundles& bundles, const std::string& list) {
    const std::string huge =
        Bitmap(HUGE_SIDE, HUGE_SIDE, {200, 120, 80, 255}).ToPng(Bitmap::Channels::Rgb);
    for (const std::string& name : Named(bundles, list)) {
        Rewrite(bundles, name, [&](Entries& entries) {
            for (auto& [entry, bytes] : entries) {
                if (entry.ends_with(".png")) {
                    bytes = huge;
                }
            }
        });
    }
}

/// The first table of the bundle.
void SpoilTable(Bundles& bundles, const std::string& name) {
    Rewrite(bundles, name, [&](Entries& entries) {
        const auto table = std::ranges::find_if(
            entries, [](const auto& entry) { return entry.first.ends_with(".cbor"); });
        Require(table != entries.end(), name + " has no table");
        table->second = ZerosList();
    });
}

/// A second bundle whose name differs from the first only in case, and whose bytes differ too.
void AddTwin(Bundles& bundles, const std::string& name, const fs::path& folder) {
    std::string twin = name;
    for (std::size_t at = 0; at < twin.size(); ++at) {
        if (at == 0 || twin[at - 1] == '/') {
            twin[at] = char(std::toupper(static_cast<unsigned char>(twin[at])));
        }
    }
    fs::create_directories((folder / twin).parent_path());
    const std::vector<std::string> names = bundles.Names();
    const auto other = std::ranges::find_if(names, [&](const auto& each) { return each != name; });
    bundles.Put(twin, bundles.Read(*other));
}

void WriteLongPage(const fs::path& pages) {
    std::string paragraph = "<p>";
    for (int word = 0; word < WORD_COUNT; ++word) {
        paragraph += "go ";
    }
    paragraph += "</p>\n";
    Require(Files::Write(pages / "news.html", paragraph, Files::Sync::No), "cannot write the page");
}

/// Levels of nested tables: each lays its cells out several times over.
constexpr int TABLE_LEVELS = 20;

/// Twenty levels of tables of blocks, then twenty of inline tables with a float in each cell.
void WriteNestedTables(const fs::path& pages) {
    const std::pair<std::string, std::string> nests[] = {
        {"<div style='display:table'><div style='display:table-row'>"
         "<div style='display:table-cell'>",
         "</div></div></div>"},
        {"<span style='display:inline-table'><span style='display:table-cell'>"
         "<span style='float:left'>",
         "</span></span></span>"},
    };
    std::string page;
    for (const auto& [open, close] : nests) {
        for (int level = 0; level < TABLE_LEVELS; ++level) {
            page += open + "おしらせ ";
        }
        for (int level = 0; level < TABLE_LEVELS; ++level) {
            page += close;
        }
    }
    Require(Files::Write(pages / "news.html", page, Files::Sync::No), "cannot write the page");
}

/// A page as a service writes it, larger than the game's own: a style sheet of 45 KB and a script
/// of 40 KB in the head of every page, 2,500 empty wrappers before the news, and the rights notice
/// from a file, when one is named.
void WriteRealPages(const fs::path& pages, const std::string& rightsNotice) {
    std::string style = "<style>\n";
    std::string script = "<script>\n";
    while (style.size() < 45'000) {
        style += ".rule" + std::to_string(style.size()) + " { margin: 1px; color: #453628 }\n";
    }
    while (script.size() < 40'000) {
        script += "var value" + std::to_string(script.size()) + " = 1;\n";
    }
    std::string frame = Files::Read(pages / "frame.html").value_or("");
    const std::size_t head = frame.find("</head>");
    Require(head != frame.npos, "the frame has no head");
    frame.insert(head, style + "</style>\n" + script + "</script>\n");
    std::string news = Files::Read(pages / "news.html").value_or("");
    for (int wrapper = 0; wrapper < 2'500; ++wrapper) {
        news.insert(0, "<span></span>");
    }
    Require(Files::Write(pages / "frame.html", frame, Files::Sync::No) &&
                Files::Write(pages / "news.html", news, Files::Sync::No),
            "cannot write the pages");
    if (!rightsNotice.empty()) {
        const auto body = Files::Read(rightsNotice);
        Require(body && Files::Write(pages / "copyright.html", *body, Files::Sync::No),
                "cannot copy the rights notice");
    }
}

}  // namespace

void WriteContent(const std::string& from, const std::string& to, const std::string& kind,
                  const std::string& argument) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    const fs::path folder = fs::path(to) / "bundles" / PLATFORM;
    Bundles bundles(folder);
    if (kind == "sound") {
        return;
    }
    if (kind == "manifest-index") {
        Entries entries = ReadPackage(bundles.Read(PLATFORM));
        entries[PackageIndex::ENTRY] = ZerosList();
        return bundles.PutManifestPackage(entries);
    }
    if (kind == "bundle-index") {
        return Rewrite(bundles, argument,
                       [](Entries& entries) { entries[PackageIndex::ENTRY] = ZerosList(); });
    }
    if (kind == "table") {
        return SpoilTable(bundles, argument);
    }
    if (kind == "pages") {
        return SpoilPages(bundles, argument);
    }
    if (kind == "cast") {
        return SpoilCast(bundles, argument);
    }
    if (kind == "twin") {
        return AddTwin(bundles, argument, folder);
    }
    if (kind == "nested-tables") {
        return WriteNestedTables(fs::path(to) / "pages");
    }
    if (kind == "real-pages") {
        return WriteRealPages(fs::path(to) / "pages", argument);
    }
    if (kind == "long-page") {
        return WriteLongPage(fs::path(to) / "pages");
    }
    throw std::runtime_error("there is no such damage: " + kind);
}

}  // namespace Ovlo::Hostile
