#pragma once

#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object goes away.
struct Life {
    Object* target = nullptr;
};
} // namespace detail

// Base of everything a handle can point to: game objects and components.
class Object {
public:
    Object() : life(std::make_shared<detail::Life>(detail::Life{this})) {}
    virtual ~Object() { life->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::Life>& LifeToken() const { return life; }

private:
    std::shared_ptr<detail::Life> life;
};

} // namespace engine
