#pragma once

#include <string>
#include <vector>

#include "engine/data/Value.h"
#include "pack/Error.h"

namespace Ovlo::Pack {

/// YAML data in which every value remembers where it was written.
struct Node {
    enum class Kind { Scalar, List, Map };

    /// Throws for malformed YAML.
    static Node Parse(const std::string& yaml, const std::string& file);

    bool IsMap() const { return kind == Kind::Map; }
    bool IsNull() const { return kind == Kind::Scalar && scalar.IsNull(); }
    const std::string& Text() const { return scalar.AsString(); }

    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// Removes the entry and gives it; a null node when there is none.
    Node Take(std::string_view name);
    /// Adds the entry under its `key`, in place of one of that name.
    void Put(Node entry);

    /// Entries whose value is null are left out.
    Value ToValue() const;

    Kind kind = Kind::Scalar;
    Value scalar;
    /// Its name, as an entry of a map.
    std::string key;
    /// The items of a list, or the entries of a map.
    std::vector<Node> items;
    Origin origin;
};

}  // namespace Ovlo::Pack
