#pragma once

#include <map>
#include <set>

#include "engine/bundles/PackageIndex.h"
#include "pack/Documents.h"
#include "pack/Drawings.h"

namespace Ovlo::Pack {

/// An asset on its way into a package.
struct Item {
    std::string name;
    PackageIndex::Kind kind = PackageIndex::Kind::Data;
    std::string file;
    /// A document's CBOR, a sound's ABC, or a picture's name.
    std::string content;
    /// The pictures that must travel with it, by name.
    std::set<std::string> pictures;
};

/// All that is under `assets/`.
class Sources {
public:
    explicit Sources(std::string assetsFolder);

    /// The asset names of the files with that extension in a folder, and below it if asked.
    std::vector<std::string> List(const std::string& subfolder, std::string_view extension,
                                  bool isDeep = false) const;
    std::string Read(const std::string& file) const;

    /// `source` is an asset's name, a whole sheet's, or a template written in place.
    Item MakeItem(const std::string& name, const Node& source);
    const Drawing& FindDrawing(const std::string& name) const { return drawings.at(name); }

    Documents documents;

private:
    std::set<std::string> SymbolsOf(const std::string& sheet) const;
    void Fill(Item& item, Node document) const;
    void FindPictures(const Node& node, std::set<std::string>& pictures) const;

    std::string folder;
    std::map<std::string, Drawing> drawings;
};

}  // namespace Ovlo::Pack
