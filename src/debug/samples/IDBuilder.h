#pragma once

#include <map>
#include <string>

#include "engine/text/Strings.h"

namespace Ovlo::DTool {

/// Running numbers, and numbered names, for whatever a developer needs to tell apart.
class IDBuilder {
public:
    static int GetID() { return ++digitalID; }

    /// "name_1", then "name_2"; blanks around the name do not count.
    static std::string GetID(std::string_view name) {
        const std::string trimmed(Trim(name));
        return Format("{0}_{1}", trimmed, ++stringIDs[trimmed]);
    }

private:
    static inline int digitalID = 0;
    static inline std::map<std::string, int> stringIDs;
};

}  // namespace Ovlo::DTool
