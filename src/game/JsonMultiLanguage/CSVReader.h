#pragma once

#include <map>
#include <optional>
#include <string>

// Reads the comma-separated localization table. One row per line, fields split at every comma
// (no quoting), field 0 the key. A final line break and carriage returns before the line feeds
// are ignored.
class CSVReader {
public:
    using Table = std::map<std::string, std::string>;

    // The map from field 0 to field `column` of every line of the text resource `filename`,
    // the header line included. Fails as a whole, with the reason logged as an error, when the
    // resource is missing, a line lacks that column or a key repeats.
    static std::optional<Table> ReadFile(const std::string& filename, int column);
};
