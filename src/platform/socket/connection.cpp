/*
 * Turns a byte link into a queue of typed events. Open, Send and Close act on the link; the
 * reactor calls back through OnOpened, OnReceived and OnBroken, which queue events for TakeEvent
 * to hand out in order. Alongside, a count of steps and a set of callback ids track the replies
 * still due.
 */
#include "platform/socket/connection.h"

#include <fmt/core.h>

namespace zv {
namespace {

const int* CallbackId(const Command& command) {
  return std::get_if<int>(command.params.Find("callback_id"));
}

}  // namespace

void Connection::Open(const std::string& host, int port) {
  // The link exists from the moment an attempt begins, so this also covers one that has not opened
  // yet.
  if (link_) return Report(ReportLevel::Info, "Already connected or connecting");
  Report(ReportLevel::Info, fmt::format("Connecting to {}:{}", host, port));
  decoder_ = {};
  opened_ = joined_room_ = false;
  awaited_steps_ = 1;
  link_ = reactor_->Open(host, port, *this);
}

void Connection::Close() {
  // Checked before DropLink, because IsOpen needs the link.
  if (IsOpen()) events_.push_back(ConnectionLost{"Disconnected"});
  DropLink();
}

void Connection::Send(const ClientFrame& frame) {
  if (!IsOpen()) return Report(ReportLevel::Warning, "Not connected: the request was not sent");
  try {
    link_->Write(EncodeClientFrame(frame));
  } catch (const WireError& error) {
    return Report(ReportLevel::Error, fmt::format("The request was not sent: {}", error.what()));
  }
  if (const auto* command = std::get_if<Command>(&frame)) {
    if (const int* id = CallbackId(*command)) awaited_ids_.insert(*id);
  } else if (!std::holds_alternative<LogoutRequest>(frame)) {
    // Each step restarts the one deadline. After a login and a room join sent together the count
    // is 2; the first reply makes it 1 and leaves the deadline running, the second makes it 0 and
    // clears it.
    ++awaited_steps_;
    link_->SetDeadline();
  }
  // Completes the write, so that the next one need not wait for the next frame.
  Poll();
}

std::optional<ClientEvent> Connection::TakeEvent() {
  if (events_.empty()) return std::nullopt;
  std::optional<ClientEvent> event = std::move(events_.front());
  events_.pop_front();
  return event;
}

void Connection::StopAwaiting() {
  awaited_steps_ = 0;
  awaited_ids_.clear();
}

void Connection::OnOpened() {
  opened_ = true;
  StepDone();
  events_.push_back(ConnectionResult{.success = true});
}

void Connection::OnReceived(std::string_view bytes) {
  decoder_.Feed(bytes);
  try {
    while (auto frame = decoder_.Next()) Accept(*std::move(frame));
  } catch (const WireError& error) {
    OnBroken(error.what());
  }
}

void Connection::OnBroken(const std::string& reason) {
  // Dropping the link lets a later Open start anew. The opened_ flag outlives it and still tells a
  // failed attempt from a lost connection.
  DropLink();
  if (!opened_) {
    Report(ReportLevel::Error, "Cannot connect: " + reason);
    events_.push_back(ConnectionResult{.error = reason});
    return;
  }
  if (!joined_room_) events_.push_back(SocketError{.message = reason});
  events_.push_back(ConnectionLost{reason});
}

void Connection::Accept(ServerFrame frame) {
  if (const auto* command = std::get_if<Command>(&frame)) {
    if (const int* id = CallbackId(*command)) awaited_ids_.erase(*id);
  } else {
    joined_room_ |= std::holds_alternative<RoomJoined>(frame);
    StepDone();
  }
  std::visit([this](auto& event) { events_.emplace_back(std::move(event)); }, frame);
}

void Connection::StepDone() {
  // After StopAwaiting, a late reply finds the count at 0 and must not take it below.
  if (awaited_steps_ > 0) --awaited_steps_;
  if (awaited_steps_ == 0) link_->ClearDeadline();
}

void Connection::DropLink() {
  link_.reset();
  StopAwaiting();
}

void Connection::Report(ReportLevel level, std::string message) {
  events_.push_back(LogReport{level, std::move(message)});
}

}  // namespace zv
