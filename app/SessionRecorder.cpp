/*
 * Collects script lines in a buffer and appends them to a file once per frame. Open comes first,
 * then Start, which writes the header and hooks the engine's callbacks. After that BeforeFrame and
 * AfterFrame surround each frame, while the callbacks add input and pause lines in between. Stop
 * must run before the recorder is destroyed, because the callbacks hold a pointer to it and the
 * destructor only closes the file.
 */
#include "app/SessionRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/InputScript.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace app {
namespace {
/// Nine significant digits read back as the very same float.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}
std::string Point(eng::Vec2 p) { return Num(p.x) + " " + Num(p.y); }
}  // namespace

SessionRecorder::~SessionRecorder() {
  if (fd_ >= 0) ::close(fd_);
}

bool SessionRecorder::Open(const std::string& path, std::string& error) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) error = "cannot write " + path + " (" + std::strerror(errno) + ")";
  return fd_ >= 0;
}

void SessionRecorder::Start(eng::Engine& engine, const std::vector<std::string>& header, float step) {
  step_ = step;
  pending_ = "# Duel Party session: duelparty --headless --input THIS_FILE replays it\n";
  for (const auto& h : header) pending_ += "#! " + h + "\n";
  // The header goes out before the first frame, so even a run that dies in that frame leaves it in
  // the file.
  Write();
  engine.input().onApplied = [this, &engine](const eng::Input::Event& e) {
    Event(engine.time().frameCount(), e, engine.input());
  };
  // A pause is stamped with the coming frame, one past the current count, as are quit and time
  // step lines. Input events take the count as it stands when they are applied.
  engine.onApplicationPaused = [this, &engine](bool paused) {
    Line(engine.time().frameCount() + 1, paused ? "pause" : "resume");
  };
}

void SessionRecorder::Stop(eng::Engine& engine) {
  engine.input().onApplied = nullptr;
  engine.onApplicationPaused = nullptr;
  Write();
}

void SessionRecorder::BeforeFrame(eng::Engine& engine, float dt) {
  // The comparison is exact, so the smallest change gets a line. Starting from 0.25, steps of
  // 0.25, 0.5, 0.5 and 0.25 give lines for the second and fourth frames only.
  if (dt == step_) return;
  step_ = dt;
  Line(engine.time().frameCount() + 1, "frame " + Num(dt));
}

void SessionRecorder::AfterFrame() { Write(); }

void SessionRecorder::Quit(eng::Engine& engine) { Line(engine.time().frameCount() + 1, "quit"); }

// For a scroll, e.pos holds the wheel amounts and the place comes from input. A zero sideways
// amount is left out: amount 1 at 10 20 gives "wheel 10 20 1".
void SessionRecorder::Event(long frame, const eng::Input::Event& e, const eng::Input& input) {
  using E = eng::Input::Event;
  switch (e.kind) {
    case E::TouchEv: {
      const char* action = e.phase == eng::TouchPhase::Began ? "down " : e.phase == eng::TouchPhase::Ended ? "up " : "move ";
      Line(frame, action + std::to_string(e.id) + " " + Point(e.pos));
      break;
    }
    case E::MouseButton: Line(frame, std::string("mouse ") + (e.down ? "down " : "up ") + Point(e.pos)); break;
    case E::MouseMove: Line(frame, "mouse move " + Point(e.pos)); break;
    case E::Key: Line(frame, (e.down ? "keydown " : "keyup ") + InputScript::WrittenKey(e.key)); break;
    case E::Scroll:
      // Over the pointer where it is now, so the replay's own move to it changes nothing.
      Line(frame, "wheel " + Point(input.mousePosition()) + " " + Num(e.pos.y) + (e.pos.x != 0 ? " " + Num(e.pos.x) : ""));
      break;
    case E::Pad: Line(frame, InputScript::PadLine(PadNumber(e.pad.device), e.pad)); break;
  }
}

int SessionRecorder::PadNumber(int device) {
  // The map's size is taken before the insertion, so numbers start at 0 and a known device keeps
  // its own: devices 7, 3, 7 give 0, 1, 0.
  return padNumbers_.try_emplace(device, int(padNumbers_.size())).first->second;
}

void SessionRecorder::Line(long frame, const std::string& text) {
  pending_ += "f" + std::to_string(frame) + " " + text + "\n";
}

void SessionRecorder::Write() {
  if (fd_ < 0 || failed_ || pending_.empty()) return;
  // One write per frame: a kill between frames never leaves half a line behind.
  size_t done = 0;
  // write may take only part of the buffer, so the loop goes on from the first unwritten byte. An
  // interrupted call is retried; any other failure ends the recording for good, while the run
  // itself continues.
  while (done < pending_.size()) {
    ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (!failed_) eng::Log::Warning(std::string("the session recording stopped: ") + std::strerror(errno));
      failed_ = true;
      break;
    }
    done += size_t(n);
  }
  pending_.clear();
}

}  // namespace app
