#include "engine/data/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

#include "engine/data/utf8_text.hpp"

namespace eng {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

}  // namespace

Log::Log(LogLevel minLevel) {
  auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  console->set_pattern("[%l] %v");
  console->set_level(ToSpdlog(minLevel));
  // Not registered with spdlog: every Log is its own, so tests and worlds don't share one. Its
  // name shows nowhere.
  logger_ = std::make_shared<spdlog::logger>("log", std::move(console));
  logger_->set_level(spdlog::level::info);
  // Lines reach the file at once, so that a crash leaves the lines that led to it.
  logger_->flush_on(spdlog::level::info);
}

Log::~Log() {
  logger_->flush();
}

void Log::Write(LogLevel level, std::string_view text) {
  // A line may carry bytes from a stored value or a file; the log stays valid UTF-8.
  const std::string valid = ValidUtf8(text);
  for (LogCapture* capture : captures_) capture->lines_.push_back({level, valid});
  // The text is written as it is, never used as a format string.
  logger_->log(ToSpdlog(level), spdlog::string_view_t(valid.data(), valid.size()));
}

void Log::AddFile(const std::string& path) {
  auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, /*truncate=*/false);
  file->set_pattern("[%Y-%m-%d %H:%M:%S] [%l] %v");
  file->set_level(spdlog::level::info);
  logger_->sinks().push_back(std::move(file));
}

void Log::SetMinLevel(LogLevel level) {
  // The first sink is standard error; files keep every line.
  logger_->sinks().front()->set_level(ToSpdlog(level));
}

void Log::MuteConsole() {
  logger_->sinks().front()->set_level(spdlog::level::off);
}

void Log::Attach(LogCapture* capture) {
  captures_.push_back(capture);
}

void Log::Detach(LogCapture* capture) {
  std::erase(captures_, capture);
}

LogCapture::LogCapture(Log& log) : log_(log) {
  log_.Attach(this);
}

LogCapture::~LogCapture() {
  log_.Detach(this);
}

bool LogCapture::Contains(std::string_view text) const {
  return CountText(text) > 0;
}

bool LogCapture::ContainsSubstring(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [text](const LogLine& line) {
    return line.text.find(text) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(
      lines_.begin(), lines_.end(), [level](const LogLine& line) { return line.level == level; }));
}

int LogCapture::CountText(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [text](const LogLine& line) { return line.text == text; }));
}

}  // namespace eng
