#pragma once

namespace content {

// Template paths: the crowd's eight kinds, in the order of their ObjectType (0..7), and the
// food they throw and the spark of a blow that lands on one of them.
inline constexpr const char* CrowdTemplates[] = {
    "Characters/ElMouse", "Characters/Lady",   "Characters/Man",    "Characters/Vandal",
    "Characters/OldMan",  "Characters/Nero01", "Characters/Nero02", "Characters/TruckDriver",
};
// The mini-games' politician rat (kind 32).
inline constexpr const char* PoliticianRatTemplate = "Characters/PoliticianRat";
inline constexpr const char* CrowdFoodTemplate = "Props/CrowdFood";
inline constexpr const char* CrowdHitSparkTemplate = "Props/CrowdHitSpark";

// Registers the crowd's templates, the rat, the thrown food and the hit spark.
void RegisterCrowdTemplates();

} // namespace content
