/*
 * Indexes the drawings under `art` by name, then turns an asset's name or a template written in
 * place into an Item for a package. MakeItem decides what a name stands for and Fill serialises
 * documents. Both rely on the drawings map, which the constructor completes and the other methods
 * only read.
 */
#include "pack/Sources.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"

namespace Ovlo::Pack {

namespace {

using Kind = PackageIndex::Kind;

// Only the top level is examined: a map under a capitalised key, or an entry called `children` or
// `components`, makes the document a template.
bool IsTemplate(const Node& document) {
    return std::ranges::any_of(document.items, [](const Node& entry) {
        const bool isComponent =
            entry.IsMap() && std::isupper(static_cast<unsigned char>(entry.key[0]));
        return isComponent || entry.key == "children" || entry.key == "components";
    });
}

}  // namespace

Sources::Sources(std::string assetsFolder) : documents(assetsFolder), folder(assetsFolder) {
    for (const std::string& name : List("art", ".svg", true)) {
        for (Drawing& drawing : Drawing::Read(name, Read(name + ".svg"))) {
            if (drawings.contains(drawing.name)) {
                throw Error(drawing.origin, drawing.name + " is drawn twice");
            }
            drawings.emplace(drawing.name, std::move(drawing));
        }
    }
    // Borrowing reads from an untouched copy, so the outcome does not depend on the map's order:
    // no drawing sees another that has already borrowed.
    const std::map<std::string, Drawing> asWritten = drawings;
    for (auto& [name, drawing] : drawings) {
        drawing.Borrow(asWritten);
    }
}

std::vector<std::string> Sources::List(const std::string& subfolder, std::string_view extension,
                                       bool isDeep) const {
    std::vector<std::string> names;
    for (const std::string& entry : Files::List(folder + "/" + subfolder)) {
        const std::string path = subfolder + "/" + entry;
        if (!std::filesystem::is_directory(folder + "/" + path)) {
            if (path.ends_with(extension)) {
                names.push_back(path.substr(0, path.size() - extension.size()));
            }
        } else if (isDeep) {
            // The whole path is passed down, so names stay relative to the assets folder:
            // `art/ui/icons.svg` is listed as `art/ui/icons`.
            std::ranges::move(List(path, extension, true), std::back_inserter(names));
        }
    }
    return names;
}

std::string Sources::Read(const std::string& file) const {
    return Files::Read(folder + "/" + file).value_or("");
}

Item Sources::MakeItem(const std::string& name, const Node& source) {
    Item item{name, Kind::Data, source.origin.file, {}, {}};
    const std::string& asset = source.Text();
    // The order settles which meaning wins when names coincide: drawing, sheet, YAML document,
    // then sound.
    if (source.IsMap()) {
        Fill(item, documents.Resolve(source));
    } else if (drawings.contains(asset)) {
        item = {name, Kind::Picture, drawings.at(asset).origin.file, asset, {asset}};
    } else if (std::set<std::string> symbols = SymbolsOf(asset); !symbols.empty()) {
        // A sheet has no content of its own; an empty value carries its symbols as the pictures to
        // travel along.
        item = {name, Kind::Data, asset + ".svg", Value().ToCbor(), std::move(symbols)};
    } else if (documents.Exists(asset)) {
        item.file = asset + ".yaml";
        Fill(item, documents.Load(asset));
    } else if (const std::string abc = Read(asset + ".abc"); !abc.empty()) {
        // A missing file and an empty one both read as "", so an empty .abc ends in the error
        // below.
        item = {name, Kind::Sound, asset + ".abc", abc, {}};
    } else {
        throw Error(source.origin, "there is no asset " + asset);
    }
    return item;
}

std::set<std::string> Sources::SymbolsOf(const std::string& sheet) const {
    std::set<std::string> symbols;
    for (const auto& [name, drawing] : drawings) {
        if (drawing.origin.file == sheet + ".svg") {
            symbols.insert(name);
        }
    }
    return symbols;
}

void Sources::Fill(Item& item, Node document) const {
    FindPictures(document, item.pictures);
    Value value = document.ToValue();
    if (IsTemplate(document)) {
        item.kind = Kind::Template;
        // An item called `shop/Offer.v2` gets the name `Offer`: the folder and the last extension
        // go.
        value.Set("name", std::filesystem::path(item.name).stem().string());
    }
    item.content = value.ToCbor();
}

void Sources::FindPictures(const Node& node, std::set<std::string>& pictures) const {
    // The lookup is by drawing name, so a mere sheet name in a document is an error here, although
    // MakeItem accepts one.
    if (node.Text().starts_with("art/")) {
        if (!drawings.contains(node.Text())) {
            throw Error(node.origin, "there is no picture " + node.Text());
        }
        pictures.insert(node.Text());
    }
    for (const Node& item : node.items) {
        FindPictures(item, pictures);
    }
}

}  // namespace Ovlo::Pack
