/*
 * Sends each log line through one function, Write, which counts it, keeps it if it is a problem,
 * echoes it to stderr and passes it to the registered sinks. All of this works on a single state
 * shared by the whole program. LogCapture is such a sink, collecting lines for as long as it
 * lives.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

struct LogState {
    bool echo = true;
    int counts[3] = {0, 0, 0};
    std::vector<LogLine> problems;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 1;
};

// Created on first use, so logging also works while other static objects are still being
// constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

// Once this many are held, the earliest problems stay and later ones are counted but not kept.
constexpr std::size_t MaxKeptProblems = 200;

} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    LogLine line{level, std::string(text)};
    // The level doubles as the array index, so a new LogLevel needs a larger `counts`.
    state.counts[static_cast<int>(level)]++;
    if (level != LogLevel::Info && state.problems.size() < MaxKeptProblems) state.problems.push_back(line);
    if (state.echo) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    }
    // A sink may remove itself while being called: iterate over a copy.
    auto sinks = state.sinks;
    // Because of the copy, a sink removed during this loop still receives the current line, and
    // one added starts with the next.
    for (auto& [id, sink] : sinks) sink(line);
}

// Control bytes become \x and two hex digits: a line feed, 0x0a, gives "\x0a", which keeps the
// text on one line. Bytes from 0x80 up pass unchanged, so UTF-8 survives. The cast to unsigned is
// needed because a plain char may be negative and would then count as below 0x20.
std::string Log::Escaped(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            escaped += "\\x";
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0xf];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

int Log::Count(LogLevel level) { return State().counts[static_cast<int>(level)]; }

// Returns copies, oldest first. A limit above the number held is cut down to it.
std::vector<LogLine> Log::Problems(std::size_t limit) {
    const auto& problems = State().problems;
    return {problems.begin(), problems.begin() + std::min(limit, problems.size())};
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

// An unknown id removes nothing.
void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const auto& s) { return s.first == id; }),
                sinks.end());
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at its address until the destructor removes
    // the sink.
    sinkId = Log::AddSink([this](const LogLine& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

bool LogCapture::Contains(std::string_view text) const { return CountOf(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

// Counts matching lines, not occurrences: a line containing the text twice adds one.
int LogCapture::CountOf(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

} // namespace engine
