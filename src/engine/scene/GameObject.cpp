/*
 * Keeps the scene tree: its links, which objects are shown, where they lie, and how branches are
 * taken down. A parent owns its children, and they point back without owning, so a move has to
 * change both ends. Whether an object is shown is cached in `activeInHierarchy` and passed down on
 * a change, while placement is worked out on demand by walking up the parents. Destruction marks
 * the whole branch, then runs the hooks, and only then cuts the links.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Ovlo {

std::shared_ptr<GameObject> GameObject::CreateSceneRoot(std::string name) {
    auto object = std::make_shared<GameObject>();
    object->name = std::move(name);
    return object;
}

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    const auto object = CreateSceneRoot(std::move(name));
    object->SetParent(parent);
    // Read from the object, not the argument: for a null argument `SetParent` has chosen the
    // active scene.
    object->layer = object->parent->layer;
    return object;
}

Ref<GameObject> GameObject::Clone(Ref<GameObject> newParent) const {
    // Made afresh from the source, not copied from this object's present state. Without a source,
    // or once the object is going, the result is null.
    return source && !isGoing ? source->Instantiate(newParent) : nullptr;
}

void GameObject::Destroy() {
    if (!isGoing) {
        World::Get().doomedObjects.emplace_back(this);
    }
}

void GameObject::DestroyImmediate() {
    DestroyTogether({this});
}

void GameObject::DestroyTogether(const std::vector<Ref<GameObject>>& doomed) {
    // Every hook runs before anything is taken apart, so that hooks still see their neighbours.
    std::vector<std::shared_ptr<GameObject>> going;
    for (const Ref<GameObject>& object : doomed) {
        // An object listed twice, or after one of its ancestors, is already marked and is skipped.
        if (object && !object->isGoing) {
            object->ForEachInTree([](GameObject& each) { each.isGoing = true; });
            going.push_back(object->Shared());
        }
    }
    for (const auto& object : going) {
        object->DestroyComponents();
    }
    // A parent loses them all at once: one by one, each would cost as much as its list is long.
    std::vector<std::shared_ptr<GameObject>> parents;
    for (const auto& object : going) {
        // With the parent cleared here, `Detach` has no list to search; the sweep below removes
        // the object instead.
        if (GameObject* former = std::exchange(object->parent, nullptr)) {
            parents.push_back(former->Shared());
        }
        object->Dismantle();
    }
    // Sorting brings equal pointers together, so that a parent of several is swept once.
    std::ranges::sort(parents);
    parents.erase(std::ranges::unique(parents).begin(), parents.end());
    for (const auto& parent : parents) {
        std::erase_if(parent->children, [](const auto& child) { return child->isDestroyed; });
    }
}

void GameObject::DestroyComponents() {
    // By index, since a hook may add a component and so move the list's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->Destroy();
    }
    // Walks a copy, as hooks may change the children.
    for (const auto& child : std::vector(children)) {
        child->DestroyComponents();
    }
}

void GameObject::Dismantle() {
    if (isDestroyed) {
        return;
    }
    // The world holds the remains until the frame ends: a caller may still be running in them.
    World::Get().remains.push_back(Shared());
    isGoing = isDestroyed = true;
    activeSelf = activeInHierarchy = false;
    // Components whose hooks have run return at once; this catches those added since.
    for (const auto& component : std::exchange(components, {})) {
        component->Destroy();
    }
    // All at once: taking them from the list one by one costs as much as the list is long.
    const auto below = std::exchange(children, {});
    for (auto child = below.rbegin(); child != below.rend(); ++child) {
        (*child)->parent = nullptr;
        (*child)->Dismantle();
    }
    source.reset();
    Detach();
}

std::shared_ptr<GameObject> GameObject::Shared() {
    return std::static_pointer_cast<GameObject>(shared_from_this());
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    // Object and component now own each other. `Dismantle` breaks the circle by giving up the
    // components.
    component->owner = Shared();
    components.push_back(component);
    World::Get().components.push_back(std::move(component));
}

void GameObject::Detach() {
    if (GameObject* former = std::exchange(parent, nullptr)) {
        std::erase(former->children, Shared());
    }
}

Ref<GameObject> GameObject::Parent() const {
    // A scene's root is the object without a parent. It is hidden from callers, so objects
    // directly under it seem to have none.
    return parent && parent->parent ? parent : nullptr;
}

void GameObject::SetParent(Ref<GameObject> next) {
    if (isGoing) {
        return;
    }
    GameObject& target = next ? *next : World::Get().ActiveScene();
    // Moving an object into its own branch would close a loop, and walks up the parents would not
    // end.
    if (target.IsWithin(*this)) {
        return;
    }
    // The former parent's list may hold the last owning pointer, so this one keeps the object
    // alive between the two lists.
    const auto self = Shared();
    Detach();
    parent = &target;
    target.children.push_back(self);
    RefreshActivity();
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    return {children.begin(), children.end()};
}

Ref<GameObject> GameObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    auto& siblings = parent->children;
    const auto self = Shared();
    std::erase(siblings, self);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. Too
    // large an index means the end, which `SetAsLastSibling` relies on.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), self);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(parent ? parent->ChildCount() : 0);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<GameObject> GameObject::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &GameObject::name);
    return found == children.end() ? nullptr : *found;
}

Ref<GameObject> GameObject::FindDescendant(std::string_view descendantName,
                                           const std::function<bool(GameObject&)>& accept) const {
    // Searches level by level, so the match nearest to this object wins. The object itself is not
    // tested.
    std::vector<const GameObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == descendantName && (!accept || accept(*child))) {
                return child;
            }
            queue.push_back(child.get());
        }
    }
    return {};
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->ForEachInTree(visit);
    }
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void GameObject::SetActive(bool isActive) {
    if (!isGoing && isActive != activeSelf) {
        activeSelf = isActive;
        RefreshActivity();
    }
}

void GameObject::RefreshActivity() {
    const auto shouldBeActive = [](const GameObject& object) {
        return object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
    };
    // Children depend on this flag and their own, so if it stays the same, nothing below changes
    // either.
    if (activeInHierarchy == shouldBeActive(*this)) {
        return;
    }
    // All flags first, then the hooks, which may change the tree.
    std::vector<Component*> affected;
    ForEachInTree([&](GameObject& each) {
        // Parents are visited before their children, so the parent's flag read here is already the
        // new one.
        each.activeInHierarchy = shouldBeActive(each);
        for (const auto& component : each.components) {
            affected.push_back(component.get());
        }
    });
    for (Component* component : affected) {
        // Read anew, because an earlier hook may have shown or hidden the object again.
        if (!component->owner->activeInHierarchy) {
            component->StopAllRoutines();
        }
        component->RefreshLiveness();
    }
}

Rect GameObject::ParentRect() const {
    return parent ? parent->LocalRect() : Rect();
}

Vec2 GameObject::AnchorPoint(const Rect& parentRect) const {
    // In a parent from 0 to 200, anchors at 0.25 and 0.75 with pivot 0.5 give 200 * (0.25 + 0.5 *
    // 0.5) = 100.
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect GameObject::RectWithin(const Rect& parentRect) const {
    // The same anchors with a `sizeDelta` of -20 give 200 * 0.5 - 20 = 80, which runs from -40 to
    // 40 around the pivot.
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size * (1.f - pivot)};
}

Rect GameObject::LocalRect() const {
    // Equal anchors take nothing from the parent's size, which spares the walk up.
    return RectWithin(anchorMin == anchorMax ? Rect() : ParentRect());
}

Vec2 GameObject::Size() const {
    return LocalRect().Size();
}

void GameObject::SetSize(Vec2 size) {
    // The reverse of `RectWithin`: for a size of 80 where the anchors span 100, -20 is stored.
    sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin);
}

void GameObject::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Offsets of 10 and -10 with pivot 0.5 give a `sizeDelta` of -20 and a position of 10 - 10 =
    // 0.
    anchoredPosition = min + sizeDelta * pivot;
}

Vec2 GameObject::LocalPosition() const {
    return AnchorPoint(ParentRect()) + anchoredPosition;
}

void GameObject::SetLocalPosition(Vec2 position) {
    anchoredPosition = position - AnchorPoint(ParentRect());
}

void GameObject::SetWorldPosition(Vec2 position) {
    // The parent's inverse brings the point into its space, where the anchors are measured.
    SetLocalPosition(parent ? parent->LocalToWorld().Inverse() * position : position);
}

Vec2 GameObject::WorldScale() const {
    // Multiplies the scales axis by axis and leaves rotation out.
    return parent ? parent->WorldScale() * scale : scale;
}

Affine GameObject::LocalToWorld() const {
    const Affine local = Affine::From(LocalPosition(), rotation, scale);
    return parent ? parent->LocalToWorld() * local : local;
}

}  // namespace Ovlo
