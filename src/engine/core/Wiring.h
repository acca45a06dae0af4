#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The optional argument of an operation wired by name (a button's, a clip event's, a delayed call's).
using WireArg = std::variant<std::monostate, bool, int, float, std::string>;

// A component's table of operations that scenes, clip events and delayed calls reach by name.
class Wiring {
public:
    using Operation = std::function<bool(const WireArg&)>;  // false: the argument did not fit

    template <class C>
    void Add(std::string name, C* self, void (C::*member)()) {
        operations.emplace_back(std::move(name), [self, member](const WireArg&) {
            (self->*member)();
            return true;
        });
    }

    template <class C, class A>
    void Add(std::string name, C* self, void (C::*member)(A)) {
        using Param = std::remove_cvref_t<A>;
        operations.emplace_back(std::move(name), [self, member](const WireArg& arg) {
            if (const Param* value = std::get_if<Param>(&arg)) {
                (self->*member)(*value);
                return true;
            }
            if constexpr (std::is_same_v<Param, float>) {
                if (const int* value = std::get_if<int>(&arg)) {
                    (self->*member)(static_cast<float>(*value));
                    return true;
                }
            }
            return false;
        });
    }

    const Operation* Find(std::string_view name) const {
        for (const auto& [opName, op] : operations)
            if (opName == name) return &op;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, Operation>> operations;
};

} // namespace engine
