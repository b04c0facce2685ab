#pragma once
// A fresh, empty folder for one test, removed with everything in it when the test ends.

#include <gtest/gtest.h>

#include <filesystem>

namespace lk_test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A test fixture that owns a TempFolder as `temp`.
class TempFolderTest : public ::testing::Test {
 protected:
  TempFolder temp;
};

}  // namespace lk_test
