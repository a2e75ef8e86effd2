#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Ovlo {

class Component;
class Template;

/// A node of the scene tree: a name, a place, a rectangle, components and children. Y points up.
/// Include "Component.h" for the component look-ups.
class GameObject final : public Entity {
public:
    /// The layer of everything under a canvas; the world's is 0.
    static constexpr int UI_LAYER = 5;

    /// A new, empty object; without a parent it goes into the active scene.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});

    /// A fresh copy of the part of a template that this object was made from, as it was written.
    Ref<GameObject> Clone(Ref<GameObject> parent) const;

    /// The object and all below it go at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    std::string name;
    int layer = 0;

    // The tree. Later children are in front of earlier ones.

    /// Empty at the top of a scene.
    Ref<GameObject> Parent() const;
    /// Becomes the last child and keeps its local placement; empty means the active scene.
    void SetParent(Ref<GameObject> next);
    std::vector<Ref<GameObject>> Children() const;
    int ChildCount() const { return int(children.size()); }
    /// Empty for a bad index.
    Ref<GameObject> Child(int index) const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsWithin(const GameObject& ancestor) const;
    Ref<GameObject> FindChild(std::string_view childName) const;
    /// The nearest descendant of that name that `accept`, if given, accepts.
    Ref<GameObject> FindDescendant(std::string_view descendantName,
                                   const std::function<bool(GameObject&)>& accept = {}) const;
    /// Visits this object and all below it, parents first. The visitor must not change the tree.
    void ForEachInTree(const std::function<void(GameObject&)>& visit);
    /// "Scene/Parent/Name", for messages.
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool isActive);

    // Components. `T` may be an interface. The tree look-ups include this object, and hidden ones.

    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;

    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) {
            found = children[i]->GetComponentInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found = GetComponents<T>();
        for (const auto& child : children) {
            const std::vector<Ref<T>> below = child->GetComponentsInChildren<T>();
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    // Placement. The anchors are fractions of the parent's rectangle; the object's own rectangle is
    // the one between them plus `sizeDelta`, and its pivot lies `anchoredPosition` from their
    // pivot.

    Vec2 anchoredPosition{0, 0};
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// The third coordinate; drawing ignores it.
    float depth = 0;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{0, 0};

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Where the lower-left and upper-right corners lie from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    Affine LocalToWorld() const;

private:
    friend class Component;
    friend class LayoutGroup;
    friend class Stage;
    friend class TemplateReader;
    friend class World;

    static std::shared_ptr<GameObject> CreateSceneRoot(std::string name);
    /// As `DestroyImmediate`, for all of them at once.
    static void DestroyTogether(const std::vector<Ref<GameObject>>& doomed);

    std::shared_ptr<GameObject> Shared();
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    Rect RectWithin(const Rect& parentRect) const;
    void Attach(std::shared_ptr<Component> component);
    void Detach();
    void RefreshActivity();
    void DestroyComponents();
    void Dismantle();

    GameObject* parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    std::shared_ptr<const Template> source;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool isGoing = false;
};

}  // namespace Ovlo
