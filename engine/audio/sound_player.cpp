/*
 * Resolves clip names to sounds and passes each play on to the output. A request goes through the
 * name lookup, the counters, the mute switch and the output check in that order, so known clips
 * are counted even when nothing is heard. The output is locked afresh for every play, because its
 * owner may drop it at any time.
 */
#include "engine/audio/sound_player.hpp"

#include "engine/core/world.hpp"

namespace eng {

SoundPlayer::SoundPlayer(World& world) : world_(world) {}

const SoundClip& SoundPlayer::Entry::Get() const {
  if (!clip) clip = recipe();
  return *clip;
}

void SoundPlayer::RegisterClip(std::string name, SoundClip clip) {
  // Registering a name again replaces its entry, including a clip already made, but keeps its play
  // count.
  clips_[std::move(name)] = Entry{{}, std::move(clip)};
}

void SoundPlayer::RegisterClip(std::string name, std::function<SoundClip()> recipe) {
  clips_[std::move(name)] = Entry{std::move(recipe), std::nullopt};
}

bool SoundPlayer::HasClip(std::string_view name) const {
  return clips_.find(name) != clips_.end();
}

const SoundClip* SoundPlayer::FindClip(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second.Get();
}

std::vector<std::string> SoundPlayer::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

int SoundPlayer::PlayCount(std::string_view clipName) const {
  const auto it = plays_.find(clipName);
  return it == plays_.end() ? 0 : it->second;
}

void SoundPlayer::SetSilent(std::string_view reason, LogLevel level) {
  output_.reset();
  // The flag is never cleared, so a later call with another reason drops the output without
  // logging.
  if (saidSilent_) return;
  saidSilent_ = true;
  world_.log().Write(level, "Sound: " + std::string(reason) + "; the game plays silently");
}

void SoundPlayer::PlayOneShot(std::string_view clipName, float volume) {
  const auto clip = clips_.find(clipName);
  if (clip == clips_.end()) {
    if (warnedUnknown_.emplace(clipName).second) {
      world_.log().Warning("Sound: no clip named '" + std::string(clipName) + "'");
    }
    return;
  }
  ++totalPlays_;
  ++plays_[clip->first];
  // Returning before Get() keeps a muted play from running the recipe.
  if (muted_) return;
  const std::shared_ptr<AudioOutput> output = output_.lock();
  if (!output) {
    SetSilent("no audio output");
    return;
  }
  output->Play(clip->first, clip->second.Get(), volume);
}

}  // namespace eng
