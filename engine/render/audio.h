#pragma once
// Audio sources and the backend that makes them heard. We have no sound files: a
// clip is a name, and its length (0.25 s unless set) is all the model knows of it.
// Whether a source is playing follows from the engine's frame time, so the game
// sees the same in a window and headless. The backend only renders: headless it is
// a recording null backend; the window puts in one that plays a tone per clip.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace vel {

class Engine;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A voice starts the clip from its beginning (seconds: the clip's length).
  virtual void play(std::uint64_t voice, const std::string& clip, float volume, bool loop, double seconds) = 0;
  virtual void stop(std::uint64_t voice) = 0;
  virtual void setVolume(std::uint64_t voice, float volume) = 0;
};

// Keeps what it was asked to do, the newest kLimit requests.
class RecordingAudio : public AudioBackend {
 public:
  struct Record {
    enum class Kind { Play, Stop, Volume } kind;
    std::uint64_t voice;
    std::string clip;  // Play
    float volume = 0;  // Play, Volume
    bool loop = false;
  };
  static constexpr std::size_t kLimit = 4096;

  void play(std::uint64_t voice, const std::string& clip, float volume, bool loop, double seconds) override;
  void stop(std::uint64_t voice) override;
  void setVolume(std::uint64_t voice, float volume) override;
  const std::deque<Record>& records() const { return records_; }
  void clear() { records_.clear(); }

 private:
  void keep(Record r);
  std::deque<Record> records_;
};

// The per-engine audio service.
class AudioSource;

class Audio {
 public:
  explicit Audio(Engine& engine);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  static constexpr double kDefaultClipSeconds = 0.25;
  double clipLength(std::string_view clip) const;
  void setClipLength(std::string clip, double seconds);

  // Replaces the backend (null: back to the recording one). Voices playing go on
  // in the old backend only until they end; the window sets its backend first.
  void setBackend(std::shared_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  std::shared_ptr<AudioBackend> sharedBackend() const { return backend_; }
  RecordingAudio* recording() { return backend_ == recording_ ? recording_.get() : nullptr; }

  double now() const;
  std::uint64_t newVoice() { return ++lastVoice_; }
  // Sources playing now; at the end of each frame those whose object was hidden stop.
  void started(AudioSource* s) { playing_.insert(s); }
  void ended(AudioSource* s) { playing_.erase(s); }

 private:
  void stopHidden();
  Engine& engine_;
  int hook_ = -1;
  std::set<AudioSource*> playing_;
  std::shared_ptr<RecordingAudio> recording_;
  std::shared_ptr<AudioBackend> backend_;
  std::map<std::string, double, std::less<>> lengths_;
  std::uint64_t lastVoice_ = 0;
};

class AudioSource : public Behaviour {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;

  ~AudioSource() override;
  // Plays the clip from its start (a source already playing starts over). A source
  // whose object is hidden or which is disabled plays nothing, and stops when hidden.
  void play();
  void stop();
  bool isPlaying() const;
  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to 0..1; a playing voice follows at once

  void awake() override;
  void onDisable() override { stop(); }

 private:
  Audio* audio() const;
  void release();
  float volume_ = 1;
  bool playing_ = false;
  double startedAt_ = 0;
  double length_ = 0;
  std::uint64_t voice_ = 0;
  std::shared_ptr<AudioBackend> playedOn_;
};

// A new object of that name holding one audio source with its clip, under `parent` (or
// at the top of the scene).
AudioSource& soundObject(Scene& scene, std::string name, std::string clip, bool loop = false,
                         GameObject* parent = nullptr);
AudioSource& soundObject(GameObject& parent, std::string name, std::string clip, bool loop = false);

}  // namespace vel
