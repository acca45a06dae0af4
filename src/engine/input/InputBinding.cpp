#include "engine/input/InputBinding.h"

namespace engine {

namespace {

// Calls `visit` with every non-empty ';'-separated entry; stops when it returns false.
template <class Visit>
bool EachGroup(std::string_view groups, Visit visit) {
    while (!groups.empty()) {
        const std::size_t cut = groups.find(';');
        const std::string_view entry = groups.substr(0, cut);
        if (!entry.empty() && !visit(entry)) return false;
        if (cut == std::string_view::npos) break;
        groups.remove_prefix(cut + 1);
    }
    return true;
}

} // namespace

bool InputBinding::InGroup(std::string_view group) const {
    if (group.empty()) return false;
    return !EachGroup(groups, [&](std::string_view entry) { return entry != group; });
}

bool InputBinding::Matches(const InputBinding& mask) const {
    if (!mask.name.empty() && mask.name != name) return false;
    if (!mask.id.empty() && mask.id != id) return false;
    if (!mask.path.empty() && mask.path != path) return false;
    if (!mask.action.empty() && mask.action != action) return false;
    return EachGroup(mask.groups, [&](std::string_view entry) { return InGroup(entry); });
}

} // namespace engine
