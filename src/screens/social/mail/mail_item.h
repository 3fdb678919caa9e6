/*
 * Declares a row with two separate states: whether it holds a mail, and whether that mail's
 * attachment has been taken.
 */
#pragma once

#include "platform/scene/component.h"
#include "screens/social/mail/mail_unit.h"

namespace zv {

class Label;
class Sprite;

// The row of one mail.
class MailItem : public Component {
 public:
  void Init(const MailUnit& mail);
  void SetEmpty();
  // Takes the attachment.
  void CheckEvent();

  bool IsReceived() const { return _received->IsActive(); }
  void SetReceived() { _received->SetActive(true); }

  // Not the same as hidden: culling may hide a row that holds a mail, and this flag tells which to
  // show again.
  bool isEmpty = true;

 private:
  friend Reflect<MailItem>;

  void OnReceiveMailBack(const MailUnit& mail, const WireObject& answer);

  Sprite* _nubi = nullptr;
  Sprite* _pic = nullptr;
  Node* _letter = nullptr;  // In place of an attachment.
  Label* _title = nullptr;
  Label* _amount = nullptr;
  Label* _date = nullptr;
  Node* _received = nullptr;
  Label* _receivedText = nullptr;
  MailUnit mailUnit;
};

}  // namespace zv
