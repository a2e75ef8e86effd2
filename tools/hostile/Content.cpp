#include "hostile/Content.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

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
constexpr const char* BGM_FIELD = "sound/bgm/bgm_map.ogg";
constexpr const char* BGM_SECRET_SHOP = "sound/bgm/bgm_secret_shop.ogg";
/// A tune just short of the most that a package may hold, beside its index.
constexpr std::size_t LONG_TUNE = 63 << 20;

/// A bundle just short of the largest that a download may bring.
constexpr std::size_t BIG_BUNDLE = 63'000'000;
/// Stored as it is, as a sound is.
constexpr std::string_view PADDING_ENTRY = "padding.ogg";
/// The news page's pictures: as many as a page may show, each just within a picture's largest body.
constexpr int NEWS_PICTURES = 32;
constexpr int NOISE_SIDE = 1150;
/// Kanji, at sizes past what any of the game's own texts uses.
constexpr std::pair<char32_t, char32_t> KANJI_BLOCKS[] = {{0x4E00, 0x9FFF}, {0x3400, 0x4DBF}};
constexpr int KANJI_PER_PARAGRAPH = 500;
constexpr int FEW_KANJI = 1000;
constexpr int SIZE_STEP = 50;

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

/// The bytes of one Ogg page, as the format lays them out.
struct OggPage {
    static constexpr std::size_t HEADER = 27;
    static constexpr char BEGINS = 0x02;
    static constexpr char ENDS = 0x04;

    std::string bytes;

    std::int64_t Granule() const {
        std::int64_t granule = 0;
        for (int at = 13; at >= 6; --at) {
            granule = granule << 8 | static_cast<unsigned char>(bytes[at]);
        }
        return granule;
    }
    void SetGranule(std::int64_t granule) {
        for (int at = 6; at < 14; ++at, granule >>= 8) {
            bytes[at] = char(granule & 0xff);
        }
    }
    void SetNumber(std::uint32_t number) { SetWord(18, number); }
    void SetFlags(char flags) { bytes[5] = flags; }
    char Flags() const { return bytes[5]; }

    /// The format's own checksum: CRC-32 of the page with its checksum zeroed, unreflected.
    void Seal() {
        SetWord(22, 0);
        std::uint32_t crc = 0;
        for (const char byte : bytes) {
            crc ^= std::uint32_t(static_cast<unsigned char>(byte)) << 24;
            for (int bit = 0; bit < 8; ++bit) {
                crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
            }
        }
        SetWord(22, crc);
    }

private:
    void SetWord(std::size_t at, std::uint32_t word) {
        for (std::size_t byte = 0; byte < 4; ++byte, word >>= 8) {
            bytes[at + byte] = char(word & 0xff);
        }
    }
};

std::vector<OggPage> SplitPages(const std::string& ogg) {
    std::vector<OggPage> pages;
    for (std::size_t at = 0; at < ogg.size();) {
        Require(ogg.compare(at, 4, "OggS") == 0 && at + OggPage::HEADER <= ogg.size(),
                "a tune that is no Ogg");
        const auto segments = static_cast<unsigned char>(ogg[at + OggPage::HEADER - 1]);
        std::size_t size = OggPage::HEADER + segments;
        Require(at + size <= ogg.size(), "a tune that is cut");
        for (std::size_t segment = 0; segment < segments; ++segment) {
            size += static_cast<unsigned char>(ogg[at + OggPage::HEADER + segment]);
        }
        Require(at + size <= ogg.size(), "a tune that is cut");
        pages.push_back({ogg.substr(at, size)});
        at += size;
    }
    return pages;
}

/// The same tune played over and over in one stream, up to that many bytes: its headers once, then
/// its sound pages again and again, each time later by the tune's length.
std::string LongTune(const std::string& ogg, std::size_t size) {
    const std::vector<OggPage> pages = SplitPages(ogg);
    const auto sound =
        std::ranges::find_if(pages, [](const OggPage& page) { return page.Granule() != 0; });
    Require(sound != pages.end(), "a tune without sound");
    const std::int64_t length = pages.back().Granule();
    std::vector<OggPage> tune(pages.begin(), sound);
    std::size_t written = 0;
    for (const OggPage& page : tune) {
        written += page.bytes.size();
    }
    for (std::int64_t round = 0;; ++round) {
        for (auto page = sound; page != pages.end(); ++page) {
            if (written + page->bytes.size() > size) {
                tune.back().SetFlags(char(tune.back().Flags() | OggPage::ENDS));
                std::string whole;
                for (std::uint32_t number = 0; OggPage & each : tune) {
                    each.SetNumber(number++);
                    each.Seal();
                    whole += each.bytes;
                }
                return whole;
            }
            OggPage copy = *page;
            copy.SetFlags(char(copy.Flags() & ~OggPage::ENDS));
            if (copy.Granule() != -1) {
                copy.SetGranule(copy.Granule() + round * length);
            }
            written += copy.bytes.size();
            tune.push_back(std::move(copy));
        }
    }
}

/// Both tunes of the bundles, each as long as a package may bring.
void LengthenTunes(Bundles& bundles) {
    for (const char* name : {BGM_FIELD, BGM_SECRET_SHOP}) {
        Rewrite(bundles, name, [](Entries& entries) {
            for (auto& [entry, bytes] : entries) {
                if (entry.ends_with(".ogg")) {
                    bytes = LongTune(bytes, LONG_TUNE);
                }
            }
        });
    }
}

/// Bytes that no deflate shrinks, the same on every run.
std::string Noise(std::size_t count) {
    std::string bytes(count, '\0');
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = char(state >> 32);
    }
    return bytes;
}

/// Each bundle, grown to `size` bytes by an entry that nothing reads and no deflate shrinks, under
/// its right hash: a package as heavy as a real one.
void Enlarge(Bundles& bundles, const std::string& list, std::size_t size) {
    for (const std::string& name : Named(bundles, list)) {
        Entries entries = ReadPackage(bundles.Read(name));
        const std::size_t now = Zip::Create(entries).size();
        // The entry's own headers, with its name twice, are counted in the slack.
        constexpr std::size_t SLACK = 256;
        Require(now + SLACK < size, name + " is larger already");
        entries[std::string(PADDING_ENTRY)] = Noise(size - now - SLACK);
        bundles.Put(name, Zip::Create(entries));
    }
}

/// "COUNT:LIST": each bundle of the list with that many more entries, empty and unread.
void AddEntries(Bundles& bundles, const std::string& argument) {
    const std::size_t colon = argument.find(':');
    Require(colon != std::string::npos, "entries are COUNT:LIST");
    const std::size_t count = std::stoul(argument.substr(0, colon));
    for (const std::string& name : Named(bundles, argument.substr(colon + 1))) {
        Rewrite(bundles, name, [&](Entries& entries) {
            for (std::size_t at = 0; at < count; ++at) {
                entries[Format("e{0}", at)] = "";
            }
        });
    }
}

/// "BUNDLE:BYTES": that bundle grown to about BYTES, for a slow network to carry.
void Pad(Bundles& bundles, const std::string& argument) {
    const std::size_t colon = argument.rfind(':');
    const std::optional<std::int64_t> size =
        colon == std::string::npos ? std::nullopt : ParseInteger(argument.substr(colon + 1));
    Require(size && *size > 0, "padded takes BUNDLE:BYTES");
    Enlarge(bundles, argument.substr(0, colon), std::size_t(*size));
}

void WriteLongPage(const fs::path& pages) {
    std::string paragraph = "<p>";
    for (int word = 0; word < WORD_COUNT; ++word) {
        paragraph += "go ";
    }
    paragraph += "</p>\n";
    Require(Files::Write(pages / "news.html", paragraph, Files::Sync::No), "cannot write the page");
}

void WritePage(const fs::path& pages, const std::string& html) {
    Require(Files::Write(pages / "news.html", html, Files::Sync::No), "cannot write the page");
}

/// Noise, which no PNG can pack: each picture is as large as a picture may come.
void WriteHeavyPictures(const fs::path& pages) {
    Bitmap noise(NOISE_SIDE, NOISE_SIDE, {});
    std::uint32_t state = 2463534242u;
    for (Bitmap::Pixel& pixel : noise.pixels) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        pixel = {std::uint8_t(state), std::uint8_t(state >> 8), std::uint8_t(state >> 16), 255};
    }
    const std::string png = noise.ToPng(Bitmap::Channels::Rgb);
    std::string html;
    for (int i = 0; i < NEWS_PICTURES; ++i) {
        const std::string name = Format("heavy{0}.png", i);
        Require(Files::Write(pages / name, png, Files::Sync::No), "cannot write " + name);
        html += Format("<p><img src=\"/view/pictures/{0}\"></p>\n", name);
    }
    WritePage(pages, html);
}

/// `count` distinct kanji, or all of them, in paragraphs of growing sizes up to `largest` pixels.
void WriteKanjiPage(const fs::path& pages, int count, int smallest, int largest) {
    std::u32string paragraph;
    std::string html;
    int written = 0;
    const auto close = [&] {
        const int size =
            smallest + written / KANJI_PER_PARAGRAPH * SIZE_STEP % (largest - smallest + SIZE_STEP);
        html += Format("<p style=\"font-size: {0}px; line-height: {1}px\">{2}</p>\n", size,
                       size + 10, EncodeUtf8(paragraph));
        paragraph.clear();
    };
    for (const auto& [first, last] : KANJI_BLOCKS) {
        for (char32_t kanji = first; kanji <= last && written != count; ++kanji, ++written) {
            paragraph += kanji;
            if ((written + 1) % KANJI_PER_PARAGRAPH == 0) {
                close();
            }
        }
    }
    if (!paragraph.empty()) {
        close();
    }
    WritePage(pages, html);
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
    if (kind == "big-tunes") {
        return LengthenTunes(bundles);
    }
    if (kind == "big") {
        return Enlarge(bundles, argument, BIG_BUNDLE);
    }
    if (kind == "entries") {
        return AddEntries(bundles, argument);
    }
    if (kind == "padded") {
        return Pad(bundles, argument);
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
    if (kind == "news-pictures") {
        return WriteHeavyPictures(fs::path(to) / "pages");
    }
    if (kind == "kanji-page") {
        return WriteKanjiPage(fs::path(to) / "pages", -1, 100, 300);
    }
    if (kind == "few-kanji") {
        return WriteKanjiPage(fs::path(to) / "pages", FEW_KANJI, 200, 200);
    }
    throw std::runtime_error("there is no such damage: " + kind);
}

}  // namespace Ovlo::Hostile
