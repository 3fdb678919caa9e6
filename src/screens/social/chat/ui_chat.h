#pragma once

#include "frame/id_list.h"
#include "frame/ui_singleton.h"
#include "screens/social/chat/chat_send_rules.h"
#include "screens/social/chat/chat_slot.h"

namespace zv {

class FriendAskPanel;
class ScrollView;
class Table;

// The world chat, newest line first. Closing only hides it, so its lines are kept.
class UI_Chat : public UISingleton<UI_Chat> {
 public:
  void Wake() override;
  // It appears with the first answer.
  void Show() override;
  void Close() override;

  void CheckIndex(int index) { Last_inidex = std::max(Last_inidex, index); }
  void UpdateChat();
  void TableRepos() { start_repos_table = false; }

  FriendAskPanel* friendAskPanel = nullptr;

 private:
  friend Reflect<UI_Chat>;

  void Update() override;

  void Poll(int index);
  void GetChatListBack(const WireObject& answer);
  void AddLine(ChatUnit line);
  void ClickMsg(Node& bt);
  void OnEnterMsg(const std::string& text);
  void OnSendBack(const WireObject& answer);
  void ClickPanel();

  Label* _title = nullptr;
  Table* _grid = nullptr;
  ScrollView* _scrollView = nullptr;
  Node* _noLines = nullptr;
  std::vector<ChatSlot*> _chatSlots;

  bool is_open_ = false;            // From Show to Close, also while it waits unseen.
  std::vector<ChatUnit> chatDatas;  // Oldest first.
  IdList chatDataKeys;              // Their indices.
  int Last_inidex = 0;
  float update_delay = 0;
  bool start_repos_table = false;
  float start_repos_table_t = 0;
  ChatSendRules send_rules_{0};
};

}  // namespace zv
