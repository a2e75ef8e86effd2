#pragma once

namespace Ovlo {

/// Base of every record that the data store keeps.
struct BaseData {
    virtual ~BaseData() = default;
};

}  // namespace Ovlo
