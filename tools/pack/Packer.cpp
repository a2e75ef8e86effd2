/*
 * Builds the packed output from the sources: one archive of resources, bundles with their
 * manifests, and loose service files. The package lists are read into items first; the slow
 * drawing and playing is then done in parallel just to fill the cache, and the archives are put
 * together from it one by one. The output stays in memory until it is complete, and only then is
 * it written and the leftovers of earlier runs removed.
 */
#include "pack/Packer.h"

#include <algorithm>
#include <filesystem>

#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"
#include "engine/crypto/Hash.h"
#include "engine/text/Strings.h"
#include "pack/Atlas.h"
#include "pack/Music.h"
#include "pack/Sources.h"

namespace Ovlo::Pack {

namespace {

namespace fs = std::filesystem;
using Kind = PackageIndex::Kind;
using Items = std::vector<Item>;
using Bundles = std::map<std::string, Items>;

constexpr const char* PLATFORM = "Android";
constexpr const char* BUNDLE_ROOT = "Assets/ovlo/AssetBundles/";
/// Above this area a picture gets a page of its own, which is decoded only if it is shown.
constexpr float LARGE_PICTURE = 400 * 400;

/// The resources are read piecemeal, so each of their sheets gets pages of its own; a bundle is
/// used whole, so all of its pictures share them.
enum class Paging { BySheet, Together };

class Packer {
public:
    Packer(const std::string& assetsFolder, const std::string& cacheFolder)
        : sources(assetsFolder), cache(cacheFolder) {}

    /// The output, by path.
    std::map<std::string, std::string> Run() {
        ReadPackages();
        DrawAndPlay();
        output["resources.zip"] = Archive(resources, Paging::BySheet);
        AddBundles("streaming/Bundles", tutorialBundles);
        // The manifest holds the hash of each bundle, so its own hash stands for them all. Seven
        // hex digits make at most 268435455, which fits an int; eight might not, and stoi would
        // throw.
        const std::string manifest = AddBundles("service/bundles", bundles);
        // Any change of content must change the version, which is how a client comes to look.
        output["service/bundles/version"] =
            Format("1.0.{0}", std::stoi(Sha256Hex(manifest).substr(0, 7), nullptr, 16));
        AddServiceFiles();
        // This leaves the packer without its output, so Run is for one call.
        return std::move(output);
    }

private:
    void ReadPackages() {
        AddFolder("ui", "UI/");
        AddFolder("scenes", "Scenes/");
        const std::vector<std::string> packages = sources.List("packages", ".yaml");
        // The sections are the outer loop because the later ones look up what the earlier ones
        // added: the tutorial copies from bundles and the first picture names resources, which may
        // come from any package.
        for (const auto& [section, read] : {std::pair{"resources", &Packer::AddResource},
                                            std::pair{"bundles", &Packer::AddBundle},
                                            std::pair{"tutorial", &Packer::AddToTutorial},
                                            std::pair{"first", &Packer::AddToFirstPicture}}) {
            for (const std::string& package : packages) {
                // Take changes its node, so it works on a copy; the cached source must stay as
                // written.
                const Node entries = Node(sources.documents.Source(package)).Take(section);
                for (const Node& entry : entries.items) {
                    (this->*read)(entry);
                }
            }
        }
    }

    /// Every template of the folder, but for those in a `parts` folder.
    void AddFolder(const std::string& folder, const std::string& prefix) {
        for (const std::string& name : sources.List(folder, ".yaml", true)) {
            Node entry;
            // Only the file name counts: ui/shop/Main becomes UI/Main, so two templates of one
            // name clash even in different folders.
            entry.key = prefix + fs::path(name).filename().string();
            entry.scalar = name;
            entry.origin = {name + ".yaml"};
            if (name.find("/parts/") == name.npos) {
                AddResource(entry);
            }
        }
    }

    void Add(Items& items, const std::string& name, const Node& source) {
        // Names must be unique within one list of items, but several bundles may hold the same
        // name.
        if (std::ranges::count(items, name, &Item::name) > 0) {
            throw Error(source.origin, name + " is packed twice");
        }
        items.push_back(sources.MakeItem(name, source));
    }

    void AddResource(const Node& entry) { Add(resources, entry.key, entry); }

    void AddBundle(const Node& entry) {
        Items& items = bundles[ToLower(entry.key)];
        // An entry that is no map, or that has a `use`, is itself the one asset; any other map
        // lists the assets by name.
        if (!entry.IsMap() || entry.Find("use")) {
            return Add(items, BUNDLE_ROOT + entry.key, entry);
        }
        for (const Node& asset : entry.items) {
            Add(items, asset.key, asset);
        }
    }

    void AddToTutorial(const Node& entry) {
        const auto bundle = bundles.find(ToLower(entry.key));
        if (bundle == bundles.end()) {
            throw Error(entry.origin, "there is no bundle " + entry.key);
        }
        // Looking it up makes the bundle, even if no asset follows. The items are copies, so the
        // tutorial's bundle stands beside the full one under the same name.
        Items& items = tutorialBundles[bundle->first];
        if (entry.Text() == "all") {
            items = bundle->second;
        }
        for (const Node& name : entry.items) {
            const auto item = std::ranges::find(bundle->second, name.Text(), &Item::name);
            if (item == bundle->second.end()) {
                throw Error(name.origin, entry.key + " has no asset " + name.Text());
            }
            items.push_back(*item);
        }
    }

    void AddToFirstPicture(const Node& entry) {
        const auto item = std::ranges::find(resources, entry.Text(), &Item::name);
        if (item == resources.end()) {
            throw Error(entry.origin, "there is no resource " + entry.Text());
        }
        firstPictures.insert(item->pictures.begin(), item->pictures.end());
    }

    /// A resource's pictures that the first picture shows are kept apart from the rest of their
    /// sheet, so that the game decodes no more than it shows while its window opens.
    bool IsOnFirstPage(const std::string& picture, Paging paging) const {
        return paging == Paging::BySheet && firstPictures.contains(picture);
    }

    std::vector<AtlasPage> Pages(const Items& items, Paging paging) const {
        // A set, so that a picture that several items show is placed once, and in an order that
        // does not depend on the items.
        std::set<std::string> names;
        for (const Item& item : items) {
            names.insert(item.pictures.begin(), item.pictures.end());
        }
        std::map<std::string, std::vector<const Drawing*>> groups;
        for (const std::string& name : names) {
            const Drawing& drawing = sources.FindDrawing(name);
            const std::string sheet = paging == Paging::BySheet ? drawing.origin.file : "";
            // Measured in units of the viewBox: 500 by 400 is 200000 and above the limit of
            // 160000, while 300 by 300 can share a page.
            const bool isLarge = drawing.size.x * drawing.size.y > LARGE_PICTURE;
            const std::string first = IsOnFirstPage(name, paging) ? " first" : "";
            // A large picture is a group by itself. The others share one only if they agree in
            // sheet, density and being on the first page; with Paging::Together the sheet is blank
            // and does not count.
            groups[isLarge ? name : Format("{0} {1}{2}", sheet, drawing.density, first)].push_back(
                &drawing);
        }
        std::vector<AtlasPage> pages;
        for (const auto& [group, drawings] : groups) {
            std::ranges::move(AtlasPage::Arrange(drawings), std::back_inserter(pages));
        }
        return pages;
    }

    /// Fills the cache with all that is slow to make, on every core.
    void DrawAndPlay() const {
        // Keyed by what they make, so that a page or sound shared by several bundles is not made
        // twice at once.
        std::map<std::string, std::function<void()>> jobs;
        const auto add = [&](const Items& items, Paging paging) {
            for (const Item& item : items) {
                if (item.kind == Kind::Sound) {
                    // The item is held by reference, since it lives in a member that does not
                    // change meanwhile. A page has to be copied, as the list from Pages is gone
                    // before the jobs run.
                    jobs[item.file] = [&] { RenderAbc(item.file, item.content, cache); };
                }
            }
            for (const AtlasPage& page : Pages(items, paging)) {
                jobs[page.Recipe()] = [this, page] { page.ToPng(cache); };
            }
        };
        add(resources, Paging::BySheet);
        for (const Bundles* set : {&bundles, &tutorialBundles}) {
            for (const auto& [name, items] : *set) {
                add(items, Paging::Together);
            }
        }
        std::vector<std::function<void()>> list;
        for (const auto& [key, job] : jobs) {
            list.push_back(job);
        }
        RunInParallel(list);
    }

    std::string Archive(const Items& items, Paging paging) const {
        PackageIndex index;
        std::map<std::string, std::string> entries;
        for (const Item& item : items) {
            std::string entry = item.content;
            // A picture has no entry of its own: its content goes into the index, and its pixels
            // are on a page.
            if (item.kind != Kind::Picture) {
                const bool isSound = item.kind == Kind::Sound;
                // The count so far gives each entry a name of its own across all kinds: 0.cbor,
                // 1.ogg, 2.png.
                entry = Format("{0}.{1}", entries.size(), isSound ? "ogg" : "cbor");
                entries[entry] = isSound ? RenderAbc(item.file, item.content, cache) : item.content;
            }
            index.assets.push_back({ToLower(item.name), item.kind, entry, "assets/" + item.file});
        }
        for (const AtlasPage& page : Pages(items, paging)) {
            const std::string entry = Format("{0}.png", entries.size());
            entries[entry] = page.ToPng(cache);
            std::ranges::move(page.Pictures(entry), std::back_inserter(index.pictures));
            // A group is on the first page as a whole or not at all, so the last picture added
            // speaks for its page.
            if (IsOnFirstPage(index.pictures.back().name, paging)) {
                index.firstPages.push_back(entry);
            }
        }
        entries[PackageIndex::ENTRY] = ToValue(index).ToCbor();
        return Zip::Create(entries);
    }

    /// Gives their manifest.
    std::string AddBundles(const std::string& folder, const Bundles& set) {
        const std::string prefix = folder + "/" + PLATFORM + "/";
        Value list = Value::Array{};
        for (const auto& [name, items] : set) {
            const std::string& bytes = output[prefix + name] = Archive(items, Paging::Together);
            list.Append(Value::Map{
                {"name", name}, {"hash", Sha256Hex(bytes)}, {"dependencies", Value::Array{}}});
        }
        const Value manifest = Value::Map{{"bundles", list}};
        const Item item{"AssetBundleManifest", Kind::Data, "packages", manifest.ToCbor(), {}};
        // The manifest is packed like a bundle, under the name of the platform:
        // service/bundles/Android/Android.
        return output[prefix + PLATFORM] = Archive({item}, Paging::Together);
    }

    void AddServiceFiles() {
        for (const char* folder : {"master", "pages"}) {
            for (const std::string& file : sources.List(folder, "", true)) {
                if (!file.ends_with(".svg")) {
                    output["service/" + file] = sources.Read(file);
                }
            }
        }
        for (const std::string& name : sources.List("pages", ".svg", true)) {
            for (const Drawing& drawing : Drawing::Read(name, sources.Read(name + ".svg"))) {
                // The file pages/news.svg gives service/pages/news.png, or with a symbol `star`
                // service/pages/news/star.png. Nothing is borrowed here, so these files must stand
                // alone.
                output["service/" + drawing.name + ".png"] = drawing.ToPng(cache);
            }
        }
    }

    Sources sources;
    Cache cache;
    Items resources;
    Bundles bundles;
    Bundles tutorialBundles;
    std::set<std::string> firstPictures;
    std::map<std::string, std::string> output;
};

void RemoveStaleFiles(const fs::path& folder, const std::map<std::string, std::string>& output) {
    std::vector<fs::path> stale;
    for (const char* own : {"service", "streaming/Bundles"}) {
        // Throws if the folder is missing, so this runs after the writing; each run's output has
        // at least a manifest in both.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / own)) {
            if (entry.is_regular_file() &&
                !output.contains(entry.path().lexically_relative(folder))) {
                // Gathered first and removed later, so that the folders do not change while they
                // are being walked.
                stale.push_back(entry.path());
            }
        }
    }
    for (const fs::path& path : stale) {
        fs::remove(path);
    }
}

}  // namespace

void PackAll(const std::string& assetsFolder, const std::string& outputFolder,
             const std::string& cacheFolder) {
    // An error in the sources throws here, before any output file is touched.
    const auto output = Packer(assetsFolder, cacheFolder).Run();
    for (const auto& [name, bytes] : output) {
        const std::string path = outputFolder + "/" + name;
        if (Files::Read(path) == bytes) {
            continue;
        }
        if (!Files::Write(path, bytes)) {
            throw std::runtime_error("cannot write " + path);
        }
        // Lets other users read the file, and keeps the permissions it already has.
        fs::permissions(path, fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::add);
    }
    RemoveStaleFiles(outputFolder, output);
}

}  // namespace Ovlo::Pack
