#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace content {

// The striking edge of a weapon. The models' clips do not move their weapons, so a swing is
// the edge's trigger switched on by one clip event and off by another: each swing then meets
// what stands in front of it anew. It sits on the object that holds the state machine, which
// is where clip events arrive.
class Blade : public engine::Component {
public:
    engine::Ref<engine::Collider> edge;
    std::string drawOperation;     // the clip event that opens the swing
    std::string sheatheOperation;  // the clip event that ends it

    void OnCreate() override;
    void Draw();
    void Sheathe();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};

} // namespace content
