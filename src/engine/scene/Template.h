#pragma once

#include <memory>
#include <string>

#include "engine/data/Value.h"
#include "engine/scene/GameObject.h"

namespace Ovlo {

class Package;

/// A tree of objects as it was written in `assets/`, from which any number of copies can be made.
/// It is a cheap handle, and may be empty.
class Template {
public:
    Template() = default;
    Template(std::shared_ptr<Package> package, std::shared_ptr<const Value> node, std::string file)
        : package(std::move(package)), node(std::move(node)), file(std::move(file)) {}

    explicit operator bool() const { return node != nullptr; }

    /// Builds a copy, whose creation hooks have run when this returns. Without a parent it goes
    /// into the active scene. An empty template gives nothing.
    Ref<GameObject> Instantiate(Ref<GameObject> parent = {}) const;

    // What a copy's root starts with.
    std::string Name() const;
    Vec2 Position() const;
    Vec2 Scale() const;
    int Layer() const;

private:
    friend class TemplateReader;

    const Value& Field(std::string_view key) const;

    std::shared_ptr<Package> package;
    std::shared_ptr<const Value> node;
    std::string file;
};

}  // namespace Ovlo
