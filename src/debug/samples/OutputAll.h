#pragma once

#include <string>

#include "engine/data/Record.h"
#include "foundation/Helper.h"

namespace Ovlo {

/// Gives the described class `T`, which derives from it, a text form that lists all its fields.
template <class T>
class OutputAll {
public:
    std::string ToString() const {
        std::string text = "---------" + Helper::GetTypeName(typeid(T)) + " : -----------";
        ForEachField(
            static_cast<const T&>(*this), [&]<class F>(std::string_view name, const F& field) {
                if constexpr (std::derived_from<F, OutputAll<F>>) {
                    text += "\n    " + field.ToString();
                } else {
                    const Value value = ToValue(field);
                    text += Format("\n    {0} =  {1}", name, value.IsNull() ? "" : value.ToText());
                }
            });
        return text + "\n    ===========================";
    }
};

}  // namespace Ovlo
