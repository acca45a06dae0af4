/*
 * Reads a replay file into a list of timed touches and stops at the first thing it cannot accept,
 * so a caller gets a whole script or none. Load checks the file and its size, reads it into memory
 * and passes the text to Parse, which works line by line and touches no file. Both explain a
 * refusal through the error pointer, which may be null.
 */
#include "app/TouchScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace app {

namespace {

// The whole word must be a number, so "1.5s" is refused. from_chars takes "inf" and "nan", hence
// the finite test; it does not take a leading plus sign, so "+1" fails too.
bool ParseDouble(const std::string& word, double& out) {
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && ptr == word.data() + word.size() && std::isfinite(out);
}

} // namespace

std::optional<TouchScript> TouchScript::Parse(const std::string& text, const std::string& name, std::string* error) {
    TouchScript script;
    script.name = name;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Captures the line number by reference, so the message names the line being read when it is
    // called.
    auto fail = [&](const std::string& reason) {
        if (error) *error = name + ":" + std::to_string(number) + ": " + reason;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        // Splitting at white space also removes the carriage return of a Windows line end, which
        // the binary read in Load leaves in place.
        std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (w.empty()) continue;
        Touch touch;
        touch.line = number;
        if (!ParseDouble(w[0], touch.at) || touch.at < 0) return fail("a touch starts with its time in seconds");
        // Equal times are allowed, so several touches can start together: 1.0 after 1.0 passes,
        // 0.5 after 1.0 does not.
        if (!script.touches.empty() && touch.at < script.touches.back().at) return fail("touches must be in time order");
        if (w.size() < 2) return fail("a time needs a touch after it");
        const std::string& verb = w[1];
        if (verb == "move" || verb == "rotate") {
            double x = 0, y = 0;
            // Each axis is checked by itself, so "1 1" is accepted although that direction is
            // longer than 1.
            if (w.size() != 4 || !ParseDouble(w[2], x) || !ParseDouble(w[3], y) || std::abs(x) > 1 || std::abs(y) > 1)
                return fail(verb + " needs a direction: two numbers from -1 to 1");
            touch.kind = verb == "move" ? Touch::Kind::Move : Touch::Kind::Rotate;
            touch.direction = {static_cast<float>(x), static_cast<float>(y)};
        } else if (verb == "press" || verb == "hold" || verb == "release") {
            // A button name containing a space splits into two words and is refused here.
            if (w.size() != 3) return fail(verb + " needs the name of one button");
            touch.kind = verb == "press" ? Touch::Kind::Press : verb == "hold" ? Touch::Kind::Hold : Touch::Kind::Release;
            touch.control = w[2];
        } else {
            return fail("unknown touch '" + verb + "' (move, rotate, press, hold, release)");
        }
        script.touches.push_back(std::move(touch));
    }
    return script;
}

std::optional<TouchScript> TouchScript::Load(const std::filesystem::path& file, std::string* error) {
    auto refuse = [&](const std::string& reason) {
        if (error) *error = "cannot read the replay file " + file.string() + " (" + reason + ")";
        return std::nullopt;
    };
    const std::string tooLarge = "larger than " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MB";
    // A folder, a device or a pipe would fail or never end; only a plain file is read.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // Tested before ec, because status may also set an error code for a missing file.
    if (status.type() == std::filesystem::file_type::not_found) return refuse("no such file");
    if (ec) return refuse(ec.message());
    if (!std::filesystem::is_regular_file(status)) return refuse("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return refuse(ec.message());
    if (size > MaxFileBytes) return refuse(tooLarge);

    std::string text;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return refuse("cannot open it");
        // The cap holds also for a file that grows while it is read.
        char buffer[65536];
        // The last read usually fails for want of a full buffer but still delivers bytes, which
        // gcount reports. A file of 100000 bytes arrives as 65536, then 34464, then 0, which ends
        // the loop.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(in.gcount()));
            if (text.size() > MaxFileBytes) return refuse(tooLarge);
        }
        if (in.bad()) return refuse("read error");
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    return Parse(text, file.string(), error);
}

} // namespace app
