/*
 * Turns a described C++ class into a record of plain function pointers, through which a component
 * can be made, filled and called without its type being known. `DescribeComponent` builds the
 * record, and a static `RegisterComponents` object puts it into the table.
 */
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/TemplateReader.h"

namespace Ovlo {

/// A component class as data sees it: made by name, filled from a template, called by name.
struct ComponentType {
    using Method = void (*)(Component&, const Value& argument);

    std::string_view name;
    const std::type_info* id;
    std::shared_ptr<Component> (*create)();
    void (*read)(Component&, const Value& fields, TemplateReader&);
    std::vector<std::pair<std::string_view, Method>> methods;

    Method FindMethod(std::string_view methodName) const;

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& id);
    static void Add(ComponentType type);
};

namespace Detail {

// Taken for methods without a parameter; the argument is ignored. `Base` is deduced apart from
// `T`, because a pointer to an inherited method names the class that declares it.
template <class T, class Result, class Base>
void Call(T& target, Result (Base::*method)(), const Value&) {
    (target.*method)();
}

// The argument is converted to the bare type, so a `const std::string&` parameter binds to a
// temporary that lives until the call returns.
template <class T, class Result, class Base, class Argument>
void Call(T& target, Result (Base::*method)(Argument), const Value& argument) {
    (target.*method)(FromValue<std::remove_cvref_t<Argument>>(argument));
}

template <class T>
void ReadComponent(Component& component, const Value& fields, TemplateReader& reader) {
    // Unchecked: the component must really be a `T`, as one from the same record's `create` is.
    T& typed = static_cast<T&>(component);
    if constexpr (requires { typed.ReadTemplate(fields, reader); }) {
        typed.ReadTemplate(fields, reader);
    } else {
        ReadValue(fields, typed, reader);
    }
}

template <Described T>
ComponentType DescribeComponent() {
    ComponentType type{T::TYPE_NAME,
                       &typeid(T),
                       []() -> std::shared_ptr<Component> { return MakeComponent<T>(); },
                       &ReadComponent<T>,
                       {}};
    auto add = [&]<class Member>(Member) {
        // The method is part of `Member`'s type, so the lambda captures nothing and can become a
        // plain function pointer.
        type.methods.emplace_back(Member::name, [](Component& target, const Value& argument) {
            Call(static_cast<T&>(target), Member::pointer, argument);
        });
    };
    // `FindMethod` searches from the back, and so relies on the bases' methods being added first.
    ForEachMember<T, boost::describe::mod_function>(add);
    return type;
}

}  // namespace Detail

/// Makes described component classes known to templates. Once, in their source file:
///
///     const RegisterComponents<SoundWindow, SoundWindowView> registered;
template <class... Types>
struct RegisterComponents {
    RegisterComponents() { (ComponentType::Add(Detail::DescribeComponent<Types>()), ...); }
};

}  // namespace Ovlo
