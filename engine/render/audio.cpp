/*
 * Turns calls on sources into numbered voices on a backend. A source's play takes a fresh voice
 * number and keeps a pointer to the backend it began on, so release reaches that backend even
 * after setBackend. The service holds a set of started sources, and its end-of-frame hook stops
 * the inactive ones.
 */
#include "engine/render/audio.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace vel {

void RecordingAudio::keep(Record r) {
  records_.push_back(std::move(r));
  // The check follows the push, so the 4097th record drops the first.
  if (records_.size() > kLimit) records_.pop_front();
}
void RecordingAudio::play(std::uint64_t voice, const std::string& clip, float volume, bool loop, double) {
  keep({Record::Kind::Play, voice, clip, volume, loop});
}
void RecordingAudio::stop(std::uint64_t voice) { keep({Record::Kind::Stop, voice, {}, 0, false}); }
void RecordingAudio::setVolume(std::uint64_t voice, float volume) {
  keep({Record::Kind::Volume, voice, {}, volume, false});
}

Audio::Audio(Engine& engine)
    : engine_(engine), recording_(std::make_shared<RecordingAudio>()), backend_(recording_) {
  hook_ = engine_.addFrameHook(FramePhase::AfterFrame, [this] { stopHidden(); });
}

// The hook's lambda holds this, so it must not outlive the service.
Audio::~Audio() { engine_.removeFrameHook(hook_); }

void Audio::stopHidden() {
  // Works on a copy because stop reaches ended, which erases from playing_ and would invalidate
  // the loop's iterator.
  const std::vector<AudioSource*> now(playing_.begin(), playing_.end());
  for (AudioSource* s : now)
    if (!s->isActiveAndEnabled()) s->stop();
}

double Audio::clipLength(std::string_view clip) const {
  auto it = lengths_.find(clip);
  return it == lengths_.end() ? kDefaultClipSeconds : it->second;
}

void Audio::setClipLength(std::string clip, double seconds) { lengths_[std::move(clip)] = std::max(0.0, seconds); }

void Audio::setBackend(std::shared_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::shared_ptr<AudioBackend>(recording_);
}

double Audio::now() const { return engine_.time(); }

// ---- sources ----------------------------------------------------------------

Audio* AudioSource::audio() const { return &gameObject().scene().engine().service<Audio>(); }

AudioSource::~AudioSource() {
  if (playing_) release();
}

// Ends the voice in its backend and leaves the service's list.
void AudioSource::release() {
  if (playedOn_) playedOn_->stop(voice_);
  // The service may be absent here, so it is looked up with findService; the voice was already
  // stopped through playedOn_, which the source co-owns.
  if (auto* a = gameObject().scene().engine().findService<Audio>()) a->ended(this);
}

void AudioSource::play() {
  Audio* a = audio();
  // Comes before the active check, so calling play on a disabled source still ends its old voice.
  if (playing_) release();
  playing_ = false;
  if (!isActiveAndEnabled()) return;
  playing_ = true;
  a->started(this);
  startedAt_ = a->now();
  length_ = a->clipLength(clip);
  voice_ = a->newVoice();
  playedOn_ = a->sharedBackend();  // a voice is stopped where it was started
  playedOn_->play(voice_, clip, volume_, loop, length_);
}

void AudioSource::stop() {
  if (!playing_) return;
  playing_ = false;
  release();
}

// A clip that has run out reads false here while playing_ stays true: started at 2.0 with length
// 0.25, it plays at 2.2 but not at 2.25. The source stays in the service's set until it is
// stopped, replayed or destroyed.
bool AudioSource::isPlaying() const {
  if (!playing_ || !isActiveAndEnabled()) return false;
  if (loop) return true;
  return audio()->now() - startedAt_ < length_;
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (isPlaying() && playedOn_) playedOn_->setVolume(voice_, volume_);
}

void AudioSource::awake() {
  if (playOnAwake) play();
}

AudioSource& soundObject(Scene& scene, std::string name, std::string clip, bool loop, GameObject* parent) {
  auto& s = scene.createObject(std::move(name), parent).addComponent<AudioSource>();
  s.clip = std::move(clip);
  s.loop = loop;
  return s;
}

AudioSource& soundObject(GameObject& parent, std::string name, std::string clip, bool loop) {
  return soundObject(parent.scene(), std::move(name), std::move(clip), loop, &parent);
}

}  // namespace vel
