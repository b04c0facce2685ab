#pragma once
// What the ponds report to the task managers above them. Each manager offers its face when it
// becomes the single one of its scene; a pond or stand reports to the face, if there is one.

namespace game {

// A stand was upgraded and has now made `upgrades` upgrades in all.
class StandUpgradeReport {
 public:
  virtual ~StandUpgradeReport() = default;
  virtual void StandUpgraded(int standId, int upgrades) = 0;
};

// A pond was renovated to `level`.
class PondRenovationReport {
 public:
  virtual ~PondRenovationReport() = default;
  virtual void PondRenovated(int pondId, int level) = 0;
};

}  // namespace game
