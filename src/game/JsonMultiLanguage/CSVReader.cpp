/*
 * Loads a text resource and turns two of its columns into a key-to-text map. ReadFile fetches the
 * text, Parse splits it into lines and fields, and any problem goes through Fail, which logs it
 * and returns no table.
 */
#include "JsonMultiLanguage/CSVReader.h"

#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// Returns views into the given text, which must outlive them. Empty parts are kept: "a,,b" gives
// three, and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<CSVReader::Table> Fail(const std::string& filename, const std::string& reason) {
    engine::Log::Error("CSVReader: cannot read table '" + filename + "': " + reason);
    return std::nullopt;
}

std::optional<CSVReader::Table> Parse(const std::string& text, int column, const std::string& filename) {
    // Checked before the cast to an unsigned size below, where a negative column would become
    // huge.
    if (column < 0) return Fail(filename, "column " + std::to_string(column) + " does not exist");
    std::string_view body = text;
    // Tables saved by editors end with a line break; that is not an empty last row.
    if (body.ends_with('\n')) body.remove_suffix(1);

    CSVReader::Table table;
    int lineNumber = 0;
    for (std::string_view line : Split(body, '\n')) {
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::vector<std::string_view> fields = Split(line, ',');
        // An empty line has a single empty field, so it fails for any column above 0.
        if (static_cast<std::size_t>(column) >= fields.size())
            return Fail(filename, "line " + std::to_string(lineNumber) + " has no column " + std::to_string(column));
        // Copies both fields, as the views die with the loaded text. emplace keeps the first entry
        // when a key repeats.
        const auto [at, added] = table.emplace(std::string(fields[0]), std::string(fields[static_cast<std::size_t>(column)]));
        if (!added) return Fail(filename, "line " + std::to_string(lineNumber) + " repeats the key '" + at->first + "'");
    }
    return table;
}

} // namespace

std::optional<CSVReader::Table> CSVReader::ReadFile(const std::string& filename, int column) {
    const std::optional<std::string> text = engine::Resources::LoadText(filename);
    if (!text) return Fail(filename, "no such text resource");
    return Parse(*text, column, filename);
}

