#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/socket/client_events.h"
#include "platform/socket/reactor.h"

namespace zv {

// The protocol behind one GameClient: turns what happens on its link into queued events, and knows
// which replies are still due. It runs no code of the game.
class Connection final : private Link::Observer {
 public:
  explicit Connection(std::shared_ptr<Reactor> reactor) : reactor_(std::move(reactor)) {}

  void Open(const std::string& host, int port);
  void Close();
  bool IsOpen() const { return link_ && opened_; }
  void Send(const ClientFrame& frame);

  void Poll() { reactor_->Poll(); }
  std::size_t QueuedEvents() const { return events_.size(); }
  std::optional<ClientEvent> TakeEvent();

  bool AwaitsReply() const { return awaited_steps_ > 0 || !awaited_ids_.empty(); }
  void StopAwaiting();

 private:
  void OnOpened() override;
  void OnReceived(std::string_view bytes) override;
  void OnBroken(const std::string& reason) override;

  void Accept(ServerFrame frame);
  void StepDone();
  void DropLink();
  void Report(ReportLevel level, std::string message);

  std::shared_ptr<Reactor> reactor_;
  std::unique_ptr<Link> link_;
  ServerFrameDecoder decoder_;
  bool opened_ = false;
  bool joined_room_ = false;
  int awaited_steps_ = 0;  // Connect, logins and room joins.
  std::set<int> awaited_ids_;
  std::deque<ClientEvent> events_;
};

}  // namespace zv
