#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// Dense ids of the component classes, and which of them is a kind of which. A component keeps
// the id of the class it was made as; whether that class derives from another is learnt with one
// dynamic_cast the first time the pair is asked, then read from a table. The ids depend on the
// order classes are first named in, so nothing may ever be ordered by them.
class ComponentType {
public:
    using Id = std::uint32_t;

    template <class T>
    static Id Of() {
        static const Id id = Next();
        return id;
    }

    // Whether `component`, made as the class `made`, is a T (that class or one derived from it).
    template <class T>
    static bool Is(const Component& component, Id made) {
        return Is(component, made, Of<T>(), TestFor<T>());
    }

    // `component` as a T, when Is<T> said so.
    template <class T>
    static T* Cast(Component* component) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);  // an interface beside Component
    }

    // The test made on a first meeting, for callers that hold T's id alone.
    using Test = bool (*)(const Component&);
    template <class T>
    static Test TestFor() {
        if constexpr (std::is_base_of_v<T, Component>)
            return [](const Component&) { return true; };
        else
            return [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    }
    static bool Is(const Component& component, Id made, Id asked, Test test) {
        if (made < known.size()) {
            const std::vector<std::int8_t>& row = known[made];
            if (asked < row.size() && row[asked] != Unknown) return row[asked] == Yes;
        }
        return Learn(made, asked, test(component));
    }

private:
    static constexpr std::int8_t Unknown = 0, Yes = 1, No = -1;
    static Id Next();
    static bool Learn(Id made, Id asked, bool is);
    // known[made][asked]
    static inline std::vector<std::vector<std::int8_t>> known;
};

} // namespace engine
