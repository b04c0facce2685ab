#pragma once
// Three-level game log on spdlog. Tests attach a LogCapture to read what was written.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogCapture;

class Log {
 public:
  // Writes to standard error at `minLevel` and above.
  explicit Log(LogLevel minLevel = LogLevel::Info);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Write(LogLevel level, std::string_view text);
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Also append every line to this file (window mode keeps a log beside the save).
  void AddFile(const std::string& path);
  void SetMinLevel(LogLevel level);
  // No more lines on standard error; files and captures still get every line. For tools that
  // fill the log on purpose and keep standard error for their own findings.
  void MuteConsole();

 private:
  friend class LogCapture;
  void Attach(LogCapture* capture);
  void Detach(LogCapture* capture);

  std::shared_ptr<spdlog::logger> logger_;
  std::vector<LogCapture*> captures_;
};

// Records every line written to a log while it lives.
class LogCapture {
 public:
  explicit LogCapture(Log& log);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;  // a line equal to text
  bool ContainsSubstring(std::string_view text) const;
  int Count(LogLevel level) const;
  int CountText(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  Log& log_;
  std::vector<LogLine> lines_;
};

}  // namespace eng
