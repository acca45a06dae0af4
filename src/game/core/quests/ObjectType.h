#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kind of every quest target: the enemies (0..7, the boss and the rat), the pickups
// (8..19) and the places of the city (20..30). Quests, enemies, pickups and the spawners'
// templates carry it; an enemy reports its kind when it dies, a pickup when it is taken.
enum class ObjectType : std::int32_t {
    ElMouse = 0,
    Lady = 1,
    Man = 2,
    Vandal = 3,
    OldMan = 4,
    Nero01 = 5,
    Nero02 = 6,
    TruckDriver = 7,
    MoneyCoin = 8,
    BigMoneyCoin = 9,
    BeerCoin = 10,
    BurgerCoin = 11,
    DonutCoin = 12,
    HotDogCoin = 13,
    IceCreamCoin = 14,
    PineappleCoin = 15,
    BananaCoin = 16,
    SweetPepperCoin = 17,
    BookCoin = 18,
    WeedCoin = 19,
    DMalas = 20,
    InjustoYMalo = 21,
    Arajooo = 22,
    DrogasLaRepaja = 23,
    Banpolombia = 24,
    Cai = 25,
    PoliceStation = 26,
    Sexito = 27,
    Gooolimpica = 28,
    Panamio = 29,
    Hospital = 30,
    BossPig = 31,
    MalePoliticianRat = 32,
};

// The kinds' names, by value.
inline constexpr std::array<std::string_view, 33> ObjectTypeNames = {
    "ElMouse",      "Lady",           "Man",          "Vandal",         "OldMan",       "Nero01",
    "Nero02",       "TruckDriver",    "MoneyCoin",    "BigMoneyCoin",   "BeerCoin",     "BurgerCoin",
    "DonutCoin",    "HotDogCoin",     "IceCreamCoin", "PineappleCoin",  "BananaCoin",   "SweetPepperCoin",
    "BookCoin",     "WeedCoin",       "DMalas",       "InjustoYMalo",   "Arajooo",      "DrogasLaRepaja",
    "Banpolombia",  "Cai",            "PoliceStation", "Sexito",        "Gooolimpica",  "Panamio",
    "Hospital",     "BossPig",        "MalePoliticianRat",
};

// The kind of that exact name, or none.
inline std::optional<ObjectType> ObjectTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < ObjectTypeNames.size(); ++i)
        if (ObjectTypeNames[i] == name) return static_cast<ObjectType>(i);
    return std::nullopt;
}
