#pragma once

#include <string>
#include <string_view>

#include "engine/data/Describe.h"
#include "engine/text/Strings.h"

/// Line breaks in stored texts, and the parts of a path.
namespace Ovlo::TextExtensionMethod {

/// Replaces `mark` by a line feed in every text of a described record and of the records in it.
template <class T>
void ReplaceWithLineFeed(T& object, std::string_view mark) {
    if constexpr (std::is_same_v<T, std::string>) {
        object = ReplaceAll(object, mark, "\n");
    } else if constexpr (Described<T>) {
        ForEachField(object,
                     [&](std::string_view, auto& field) { ReplaceWithLineFeed(field, mark); });
    } else if constexpr (requires { *object, bool(object); }) {
        if (object) {
            ReplaceWithLineFeed(*object, mark);
        }
    }
}

template <class T>
void ReplaceSerializeLF(T& object) {
    ReplaceWithLineFeed(object, "\\n");
}

template <class T>
void ReplaceSerializeLFAndTagBR(T& object) {
    ReplaceSerializeLF(object);
    ReplaceWithLineFeed(object, "<br>");
}

/// The file's name; a path that ends in a slash stays as it is.
std::string RemoveFilePath(std::string_view path);
/// Up to the last dot. Throws when there is none.
std::string RemoveExtension(std::string_view path);
/// The folder of a path that names a file, which is told by its dot; any other stays as it is.
std::string RemoveFileName(std::string_view path);

}  // namespace Ovlo::TextExtensionMethod
