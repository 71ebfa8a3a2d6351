// The audio request log: names each handle by the file it was opened from.
#include "shell/audio_log.h"

#include "platform/files.h"

namespace quillane {

// Closes only the log's own file; the wrapped device is neither stopped nor released here.
AudioLog::~AudioLog() {
    if (file_) std::fclose(file_);
}

// An existing file is emptied, and binary mode keeps the line ends the same on each platform.
// After a failure the calls still reach the device, just without being logged.
bool AudioLog::Open(const std::string& path) {
    file_ = platform::OpenFile(path, "wb");
    return file_ != nullptr;
}

// Flushed line by line, so the requests made before a crash are already in the file. At frame 12 a
// looping stream gives "12 stream-play <path> loop"; without arguments the line ends after the
// name, with no trailing space.
void AudioLog::Line(const char* op, const std::string& what, const std::string& args) {
    if (!file_) return;
    std::fprintf(file_, "%d %s %s%s%s\n", frame_, op, what.c_str(), args.empty() ? "" : " ", args.c_str());
    std::fflush(file_);
}

// Looks up with find, which adds no entry for an unknown handle; such a handle is logged as its
// number.
std::string AudioLog::Name(int32_t handle) const {
    auto it = names_.find(handle);
    return it == names_.end() ? std::to_string(handle) : it->second;
}

bool AudioLog::Init(int32_t rate) {
    const bool ok = inner_.Init(rate);
    Line("init", std::to_string(rate), ok ? "ok" : "failed");
    return ok;
}

bool AudioLog::Start() {
    const bool ok = inner_.Start();
    Line("start", "-", ok ? "ok" : "failed");
    return ok;
}

// A handle of 0 is logged but gets no name, so failed openings do not overwrite one another under
// a shared key.
int32_t AudioLog::StreamOpenFile(const std::string& path, platform::StreamKind kind) {
    const int32_t h = inner_.StreamOpenFile(path, kind);
    if (h != 0) names_[h] = path;
    Line("stream-open", path, std::to_string(h));
    return h;
}

int32_t AudioLog::SampleLoad(const std::string& path, bool loop) {
    const int32_t h = inner_.SampleLoad(path, loop);
    if (h != 0) names_[h] = path;
    Line("sample-load", path, std::string(loop ? "loop " : "once ") + std::to_string(h));
    return h;
}

// Logged before it is passed on, so the request is on file even if the device never returns from
// it.
void AudioLog::StreamPlay(int32_t stream, bool loop) {
    Line("stream-play", Name(stream), loop ? "loop" : "once");
    inner_.StreamPlay(stream, loop);
}

// Passed on first, because the line ends with the channel the device chose: volume, then channel.
int32_t AudioLog::SamplePlay(int32_t sample, int32_t volume) {
    const int32_t channel = inner_.SamplePlay(sample, volume);
    Line("sample-play", Name(sample), std::to_string(volume) + " " + std::to_string(channel));
    return channel;
}

void AudioLog::StreamStop(int32_t stream) {
    Line("stream-stop", Name(stream));
    inner_.StreamStop(stream);
}

void AudioLog::ChannelStop(int32_t channel) {
    Line("channel-stop", std::to_string(channel));
    inner_.ChannelStop(channel);
}

void AudioLog::StreamSetVolume(int32_t stream, int32_t volume) {
    Line("stream-volume", Name(stream), std::to_string(volume));
    inner_.StreamSetVolume(stream, volume);
}

void AudioLog::StreamNotifyEnd(int32_t stream) {
    Line("stream-notify", Name(stream));
    inner_.StreamNotifyEnd(stream);
}

// A poll that finds nothing writes no line. The name can be looked up only after the device has
// filled in the handle.
bool AudioLog::PollStreamEnded(int32_t& stream) {
    if (!inner_.PollStreamEnded(stream)) return false;
    Line("stream-ended", Name(stream));
    return true;
}

// The name stays in the map after closing; a later opening that returns the same handle replaces
// it.
void AudioLog::StreamClose(int32_t stream) {
    Line("stream-close", Name(stream));
    inner_.StreamClose(stream);
}

void AudioLog::SampleUnload(int32_t sample) {
    Line("sample-unload", Name(sample));
    inner_.SampleUnload(sample);
}

void AudioLog::Stop() {
    Line("stop", "-");
    inner_.Stop();
}

void AudioLog::Uninit() {
    Line("uninit", "-");
    inner_.Uninit();
}

}  // namespace quillane
