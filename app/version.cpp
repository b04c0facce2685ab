/*
 * Builds the program's version line, naming the commit only when one is known.
 */
#include "app/version.hpp"

namespace app {

std::string VersionLine() {
  std::string line = "lakeside " + std::string(ProjectVersion());
  if (!SourceCommit().empty()) line += " (commit " + std::string(SourceCommit()) + ")";
  return line;
}

}  // namespace app
