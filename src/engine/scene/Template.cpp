/*
 * Makes live objects from a written tree and tells what a copy's root would start with, reading
 * the node anew at each call.
 */
#include "engine/scene/Template.h"

#include "engine/data/Record.h"
#include "engine/scene/TemplateReader.h"

namespace Ovlo {

Ref<GameObject> Template::Instantiate(Ref<GameObject> parent) const {
    if (!node) {
        return {};
    }
    const Ref<GameObject> root = GameObject::Create(Name(), parent);
    TemplateReader::Build(*this, *root);
    return root;
}

// An empty template reads from a static null value, which must outlive the call because a
// reference is returned.
const Value& Template::Field(std::string_view key) const {
    static const Value nothing;
    return (node ? *node : nothing)[key];
}

std::string Template::Name() const {
    return FromValue<std::string>(Field("name"));
}

Vec2 Template::Position() const {
    return FromValue<Vec2>(Field("at"));
}

Vec2 Template::Scale() const {
    return Field("scale").IsNull() ? Vec2(1) : FromValue<Vec2>(Field("scale"));
}

int Template::Layer() const {
    return FromValue<int>(Field("layer"));
}

}  // namespace Ovlo
