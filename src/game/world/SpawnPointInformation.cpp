/*
 * Learns the kind of a place's pickup either from the live object in Record or from the template's
 * path in SetMoneyController.
 */
#include "world/SpawnPointInformation.h"

#include <string>

#include "world/MoneyController.h"

void SpawnPointInformation::Record(engine::GameObject& pickup) {
    objectIntoSpawn = pickup;
    ::MoneyController* placed = pickup.GetComponent<::MoneyController>();
    moneyController = placed;
    // A pickup without the component leaves the earlier kind in place.
    if (placed) objectType = placed->ObjectType();
}

void SpawnPointInformation::SetMoneyController() {
    if (!objectToSpawn) return;
    const std::string& path = objectToSpawn.path();
    const std::size_t slash = path.rfind('/');
    if (auto kind = ObjectTypeFromName(slash == std::string::npos ? path : path.substr(slash + 1))) objectType = *kind;
}

void SpawnPointInformation::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    // The cast picks the overload without arguments; the setter shares its name.
    wiring.Add("SetMoneyController", this, static_cast<void (SpawnPointInformation::*)()>(&SpawnPointInformation::SetMoneyController));
}
