#pragma once

#include <map>
#include <string>

#include "pack/Node.h"

namespace Ovlo::Pack {

/// Reads the YAML sources, and works out their `use`, `params`, `slot` and `patch`.
class Documents {
public:
    explicit Documents(std::string assetsFolder) : folder(std::move(assetsFolder)) {}

    bool Exists(const std::string& name) const;
    /// The file as it was written.
    const Node& Source(const std::string& name);
    /// The finished form of a file, or of something written in place.
    Node Load(const std::string& name);
    Node Resolve(Node written);

private:
    void Expand(Node& node, int depth);
    Node Used(const Node& use);
    void Merge(Node& base, Node over);

    std::string folder;
    std::map<std::string, Node> sources;
};

}  // namespace Ovlo::Pack
