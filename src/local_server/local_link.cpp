/*
 * Joins a client to a server in the same process by two queues of frames. Send only queues, and a
 * task posted to the main thread carries frames both ways until both queues are empty, so no
 * answer arrives inside the call that asked for it. A lost line is reported from that same task.
 */
#include "local_server/local_link.h"

#include <utility>

#include "engine/core/main_thread.h"

namespace pellora::local_server {

LocalLink::LocalLink(const std::string& folder, std::string country)
    : server_(folder, std::move(country),
              [this](std::string frame) { toClient_.push_back(std::move(frame)); }) {}

void LocalLink::Open(const std::string& /*target*/) {
  Close();
  state_ = cut_ ? State::Lost : State::Open;
  if (!cut_) server_.Accept();
  ScheduleExchange();
}

void LocalLink::Send(std::string frame) {
  if (state_ != State::Open) return;
  toServer_.push_back(std::move(frame));
  ScheduleExchange();
}

void LocalLink::Close() {
  state_ = State::Closed;
  toServer_.clear();
  toClient_.clear();
}

void LocalLink::Cut() {
  cut_ = true;
  if (state_ != State::Open) return;
  Close();
  // Close drops the waiting frames but leaves the state at Closed, which Exchange does not report;
  // Lost makes it raise OnClosed.
  state_ = State::Lost;
  ScheduleExchange();
}

void LocalLink::ScheduleExchange() {
  // At most one exchange is pending. The flag stays set while Exchange runs, so a frame sent by a
  // handler is picked up by the running loop.
  if (!std::exchange(scheduled_, true)) MainThread().Post(*this, [this] { Exchange(); });
}

void LocalLink::Exchange() {
  while (!toServer_.empty() || !toClient_.empty()) {
    if (!toClient_.empty()) {
      // The frame leaves the queue before the handlers run, since one of them may call Close and
      // clear it.
      const std::string frame = std::move(toClient_.front());
      toClient_.pop_front();
      OnFrame.Raise(frame);
    } else {
      server_.Receive(std::exchange(toServer_, {}));
    }
  }
  // The flag and the state are settled before OnClosed is raised, so a handler can open the link
  // again and get a new exchange.
  scheduled_ = false;
  if (state_ != State::Lost) return;
  state_ = State::Closed;
  OnClosed.Raise("the line is cut");
}

}  // namespace pellora::local_server
