#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/service.h"

namespace zv {

class FileDataLoader;
class InputField;
class Label;
struct MarketData;
class Sprite;
class Texture;
class WireObject;

// The title screen, and the way from the start of the game to the home. It destroys its node, with
// the table loader and the guest connection on it, once the player is logged in.
class UI_Login : public Service<UI_Login> {
 public:
  // The index of a head drawn by the weights in `P2`; the first has one chance more.
  static int RanHead(const std::vector<const MarketData*>& list);

  void WakeLogin();
  void ShowStart();
  void SetWait();

  FileDataLoader* fileDataLoader = nullptr;

 private:
  friend Reflect<UI_Login>;

  // The title and the login: ui_login.cpp.
  void ShowVersion();
  void ShowLogo();
  void ClickToStart();
  void ClickToStartAfterConnection();
  void OnLoginUser(const WireObject& answer);
  void ClickInherit(Node& button);
  void InheritGetConnectionBack();
  void ClickQA();

  // The panel that creates the account: ui_login_create_user.cpp.
  void ShowCreateUser();
  void DrawHead();
  void ClickLan(Node& button);
  void ClickHead(Node& button);
  void ConfirmCreateUser();
  void ConfirmCreateUserWithoutName();
  void SendCreateUser();
  void CreateUser(std::string_view name);
  void SendCreateUserBack(const WireObject& answer);

  Node* _start = nullptr;
  Label* _enterStr = nullptr;
  Node* _checkConnect = nullptr;
  Label* _version = nullptr;
  Texture* _logo = nullptr;
  Node* _createUser = nullptr;
  InputField* _createUserInputer = nullptr;
  Sprite* _createUserHead = nullptr;
  // Each is named after its language slot.
  Node* _btTw = nullptr;
  Node* _btJp = nullptr;
  Node* _btEn = nullptr;
  Node* _btCn = nullptr;

  std::vector<const MarketData*> _headList;
  int _ranHeadIndex = 0;
  bool showNew = false;       // The notice of a newer build has been shown.
  bool login_locker = false;  // A login has succeeded.
};

}  // namespace zv
