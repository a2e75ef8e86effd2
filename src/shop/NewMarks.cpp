/*
 * Decides which "new" marks to show by setting the server's flags against the ids noted in the
 * stored ShopNewUpdateData. Seeing a line or recipe just notes its id, while seeing a badge also
 * clears its flag.
 */
#include "shop/NewMarks.h"

#include <algorithm>
#include <utility>

#include "foundation/DataStore.h"

namespace Ovlo::NewMarks {

namespace {

// Ask for it afresh each time: the answer to the report stores a new object, and a kept reference
// could outlive the old one.
ShopNewUpdateData& Pending() {
    return *StoredOrNew<ShopNewUpdateData>();
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

bool AddOnce(std::vector<int>& ids, int id) {
    if (Holds(ids, id)) {
        return false;
    }
    ids.push_back(id);
    return true;
}

}  // namespace

bool IsNew(const ShopGetObjectInfo& line) {
    return line.is_new && !Holds(Pending().itemId, line.id);
}

bool IsNew(const ShopGetRecipeInfo& recipe) {
    return recipe.is_new && !Holds(Pending().recipeId, recipe.id);
}

bool See(const ShopGetObjectInfo& line) {
    return AddOnce(Pending().itemId, line.id);
}

bool See(const ShopGetRecipeInfo& recipe) {
    return AddOnce(Pending().recipeId, recipe.id);
}

void See(ShopGetTabBadge& badge) {
    // Reads and clears the flag in one step, so a second call notes nothing.
    if (std::exchange(badge.is_new, false)) {
        AddOnce(Pending().tabId, badge.shop_id);
    }
}

bool RefreshTab(ShopGetTabBadge* badge, bool isOpen) {
    if (!badge || !badge->is_new) {
        return false;
    }
    // Must be read before See, which adds this very id. An open tab thus returns true once, and
    // false at the next refresh.
    const bool wasSeen = Holds(Pending().tabId, badge->shop_id);
    if (wasSeen || isOpen) {
        See(*badge);
    }
    return !wasSeen;
}

}  // namespace Ovlo::NewMarks
