#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/Callback.h"

namespace Ovlo {

/// An item that a `CachePool` uses again and again.
class ICachePool {
public:
    virtual ~ICachePool() = default;

    virtual int ID() const = 0;
    virtual void SetID(int id) = 0;
    virtual void Restart() = 0;
    virtual void Release() = 0;
    virtual void Destroy() = 0;
};

using GetNewDel = Callback<std::shared_ptr<ICachePool>()>;

/// Items in use, by id, and released ones that wait for their next turn.
class CachePool {
public:
    explicit CachePool(GetNewDel getNew) : getNew(std::move(getNew)) {}

    bool ContainsKey(int id) const { return lives.contains(id); }
    /// Throws when the id is not in use.
    std::shared_ptr<ICachePool> Get(int id) const { return lives.at(id); }
    /// The item that was released first, or else a new one. Throws when the id is in use.
    std::shared_ptr<ICachePool> GetNewOne(int newID);
    void Release(int id);
    void ClearAll();

private:
    std::map<int, std::shared_ptr<ICachePool>> lives;
    std::deque<std::shared_ptr<ICachePool>> idles;
    GetNewDel getNew;
};

}  // namespace Ovlo
