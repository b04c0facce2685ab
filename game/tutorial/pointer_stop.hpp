#pragma once
// One place a tutorial pointer can point at, as a scene lays it out: the control to use and, for
// a drag, where to drop it. Objects are named as the automation runner names them: a name, a
// path of names ("Canvas/ButtonMenu"), or a tag and a path below it ("#Inventory_1/CoinButton").

#include <string>

namespace game {

struct PointerStop {
  std::string target{};   // the control to use
  std::string dragTo{};   // where to drag it to; empty for a tap
  std::string when{};     // the stop counts only while this object is shown; empty: always
  std::string caption{};  // a line of text beside the hand; empty: none
  bool dims = true;       // the screen darkens around the control
  // The target and its destination are found on the merge board: an item of level 0 whose
  // family's track slot shows level 0, and that slot.
  bool boardToTrack = false;
  // The target is the close button of a popup drawn over the scene (one the player opened
  // while the step's own controls lay under it).
  bool closesPopup = false;

  std::string ToString() const {
    if (boardToTrack) return "board -> track";
    return closesPopup ? "popup close" : target;
  }
};

}  // namespace game
