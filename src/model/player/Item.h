/*
 * Holds one amount of a thing as plain integers, with the kind also readable as an enumerator.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/Saturated.h"
#include "model/AppDataType.h"

namespace Ovlo {

/// An amount of one thing: held, sold or granted.
struct Item {
    Item() = default;
    Item(int kind, int id, int value) : obj_kind(kind), obj_id(id), obj_value(value) {}
    Item(ObjKind kind, int id, int value) : Item(int(kind), id, value) {}

    // A default item names no real thing: its amount of -1 also differs from a real amount of 0.
    int obj_kind = int(ObjKind::MAX);
    int obj_id = -1;
    int obj_value = -1;

    ObjKind m_Kind() const { return ObjKind(obj_kind); }
    int m_Id() const { return obj_id; }
    int m_Value() const { return obj_value; }

    // Compares kind, id and amount, whereas comparing two ItemLists compares pointers.
    bool operator==(const Item&) const = default;

    OVLO_DESCRIBE(Item, (), obj_kind, obj_id, obj_value)
};

using ItemList = std::vector<std::shared_ptr<Item>>;

}  // namespace Ovlo
