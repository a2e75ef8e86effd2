#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <optional>
#include <string_view>
#include <type_traits>

/// The one description of a type, written last inside it: its bases, then the fields and methods
/// that data may name. It serves JSON, templates, bindings and object dumps alike.
///
///     OVLO_DESCRIBE(SoundWindowView, (WindowViewBase), m_SliderBGM, OnSetVolumeBGM)
#define OVLO_DESCRIBE(Type, Bases, ...)                  \
public:                                                  \
    static constexpr std::string_view TYPE_NAME = #Type; \
    BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

/// The same for an enumeration, written after it: in a namespace, or in a class.
#define OVLO_DESCRIBE_ENUM BOOST_DESCRIBE_ENUM
#define OVLO_DESCRIBE_NESTED_ENUM BOOST_DESCRIBE_NESTED_ENUM

namespace Ovlo {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

namespace Detail {

template <template <class...> class List, class... Items, class Visit>
void ForEach(List<Items...>, [[maybe_unused]] Visit&& visit) {
    (visit(Items{}), ...);
}

template <class T, unsigned Modifiers, class Visit>
void ForEachMember(Visit& visit) {
    namespace bd = boost::describe;
    if constexpr (Described<T>) {
        ForEach(bd::describe_bases<T, bd::mod_any_access>{},
                [&]<class Base>(Base) { ForEachMember<typename Base::type, Modifiers>(visit); });
        ForEach(bd::describe_members<T, bd::mod_any_access | Modifiers>{}, visit);
    }
}

}  // namespace Detail

/// Calls `visit(name, field)` for each described field of the object, its bases' first.
template <class T, class Visit>
void ForEachField(T& object, Visit&& visit) {
    auto each = [&](auto field) { visit(std::string_view(field.name), object.*field.pointer); };
    Detail::ForEachMember<std::remove_const_t<T>, 0>(each);
}

/// Calls `visit(name, enumerator)` for each enumerator, in the order described.
template <DescribedEnum E, class Visit>
void ForEachEnumerator(Visit&& visit) {
    Detail::ForEach(boost::describe::describe_enumerators<E>{},
                    [&](auto each) { visit(std::string_view(each.name), E(each.value)); });
}

/// The first name of the value; empty when it has none.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    std::string_view found;
    ForEachEnumerator<E>([&](std::string_view name, E each) {
        if (each == value && found.empty()) {
            found = name;
        }
    });
    return found;
}

/// Whether two names are the same but for case and hyphens: "top-left" and "TopLeft".
bool IsSameName(std::string_view a, std::string_view b);

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view wanted) {
    std::optional<E> found;
    ForEachEnumerator<E>([&](std::string_view name, E each) {
        if (!found && IsSameName(name, wanted)) {
            found = each;
        }
    });
    return found;
}

}  // namespace Ovlo
