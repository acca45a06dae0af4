#pragma once

// The player's four forms, in ladder order.
enum class GorvoEvolutions { Normal = 0, InvertedJacket = 1, Pig = 2, ArmorPig = 3 };
