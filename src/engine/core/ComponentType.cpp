/*
 * Hands out class ids counting up from 0 and records yes-or-no answers in a table that grows on
 * demand.
 */
#include "engine/core/ComponentType.h"

namespace engine {

ComponentType::Id ComponentType::Next() {
    static Id next = 0;
    return next++;
}

bool ComponentType::Learn(Id made, Id asked, bool is) {
    if (made >= known.size()) known.resize(made + 1);
    std::vector<std::int8_t>& row = known[made];
    if (asked >= row.size()) row.resize(asked + 1, Unknown);
    row[asked] = is ? Yes : No;
    return is;
}

} // namespace engine
