/*
 * Moves items between a queue of idle ones and a map of those in use.
 */
#include "content/CachePool.h"

#include <stdexcept>
#include <utility>

namespace Ovlo {

std::shared_ptr<ICachePool> CachePool::GetNewOne(int newID) {
    if (ContainsKey(newID)) {
        throw std::invalid_argument("that id is in use");
    }
    const std::shared_ptr<ICachePool> item = idles.empty() ? getNew() : idles.front();
    if (!item) {
        throw std::logic_error("the pool was given no item");
    }
    if (!idles.empty()) {
        idles.pop_front();
    }
    item->Restart();
    item->SetID(newID);
    return lives[newID] = item;
}

// Ignores an id that is not in use, so releasing twice in a row cannot queue the item twice.
void CachePool::Release(int id) {
    if (const auto taken = lives.extract(id)) {
        taken.mapped()->Release();
        idles.push_back(taken.mapped());
    }
}

void CachePool::ClearAll() {
    // Emptied before the loop, so a `Destroy` that calls back into the pool cannot disturb it.
    for (const auto& item : std::exchange(idles, {})) {
        item->Destroy();
    }
    for (const auto& [id, item] : std::exchange(lives, {})) {
        item->Destroy();
    }
}

}  // namespace Ovlo
