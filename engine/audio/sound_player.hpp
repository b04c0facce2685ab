#pragma once
// One-shot sound effects by clip name. The game registers its clips (recorded, or synthesised
// with clip_synth.hpp); the window backend plugs in the mixer. With no audio output (headless,
// or no device) the game plays silently and says so once. A clip registered as a recipe is made
// the first time it is needed, so a silent game never synthesises one.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/data/log.hpp"

namespace eng {

class World;

class SoundPlayer {
 public:
  explicit SoundPlayer(World& world);

  void RegisterClip(std::string name, SoundClip clip);
  void RegisterClip(std::string name, std::function<SoundClip()> recipe);
  bool HasClip(std::string_view name) const;
  // Makes a recipe's clip on the first call.
  const SoundClip* FindClip(std::string_view name) const;
  std::vector<std::string> ClipNames() const;

  // Plays the clip once, overlapping earlier plays. An unknown clip logs one warning per name.
  void PlayOneShot(std::string_view clipName, float volume = 1);

  // The output is not owned: a backend that goes away leaves the game silent.
  void SetOutput(std::weak_ptr<AudioOutput> output) { output_ = std::move(output); }
  bool hasOutput() const { return !output_.expired(); }
  // There is no output, for this reason: logs once, at `level`, that the game plays silently.
  void SetSilent(std::string_view reason, LogLevel level = LogLevel::Info);
  // Silences every play (a settings toggle).
  void setMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }

  // Plays requested so far, per clip (also while silent): what tests and the runner check.
  int PlayCount(std::string_view clipName) const;
  int totalPlays() const { return totalPlays_; }

 private:
  struct Entry {
    std::function<SoundClip()> recipe;
    mutable std::optional<SoundClip> clip;  // made from the recipe once
    const SoundClip& Get() const;
  };

  World& world_;
  std::map<std::string, Entry, std::less<>> clips_;
  std::map<std::string, int, std::less<>> plays_;
  std::set<std::string, std::less<>> warnedUnknown_;
  std::weak_ptr<AudioOutput> output_;
  int totalPlays_ = 0;
  bool muted_ = false;
  bool saidSilent_ = false;
};

}  // namespace eng
