#pragma once

#include "foundation/Helper.h"

namespace Ovlo {

/// A sprite's place in the drawing order, to be put back later.
struct LayerData {
    std::string SortingLayerName;
    int SortingOrder = 0;
};

namespace ex {

/// The `T` on a direct child.
template <class T>
Ref<T> FindChild(const Ref<GameObject>& node, std::string_view name) {
    return Helper::GetComponent<T>(Helper::FindDirectChild(node, name));
}

/// A name that no layer has means the default layer.
inline void ChangeLayer(SpriteRenderer& sr, const LayerData& data) {
    sr.sortingLayer = EnumFromName<SortLayer>(data.SortingLayerName).value_or(SortLayer::Default);
    sr.order = data.SortingOrder;
}

inline LayerData GetLayerData(const SpriteRenderer& sr) {
    return {std::string(EnumName(sr.sortingLayer)), sr.order};
}

}  // namespace ex

}  // namespace Ovlo
