#pragma once

// The languages of the localization table. A language's column in the table is its value plus 1.
enum class Languages { EN = 0, ES = 1, NONE = 2 };
