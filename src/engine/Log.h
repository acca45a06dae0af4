#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// The one log. Lines go to stderr as "[info] text", "[warning] text", "[error] text";
// the texts are the game's own and are written as given (rich-text tags included).
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // `text` with bytes below 0x20 and 0x7f written as \xNN: names read from files go through
    // it before they reach a line, so that no escape sequence of theirs reaches the terminal.
    static std::string Escaped(std::string_view text);

    // Silences stderr output (headless summaries and tests read the capture instead).
    static void SetEchoToStderr(bool echo);

    // Every line written since the process started, counted by level (for run summaries).
    static int Count(LogLevel level);
    // The warnings and errors written so far, in order, at most `limit` of them (the first ones).
    static std::vector<LogLine> Problems(std::size_t limit);

    // Observers see every line; used by LogCapture.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every line written while it lives. Tests use it to check the game's log texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view text) const;          // any line containing `text`
    bool Contains(LogLevel level, std::string_view text) const;
    int CountOf(std::string_view text) const;            // lines containing `text`
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    int sinkId = 0;
};

} // namespace engine
