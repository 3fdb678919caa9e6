#pragma once

#include "frame/ui_singleton.h"

namespace zv {

class Label;
class Tween;
class TweenAlpha;

// The ceremony for reaching level 99: an album opens on a certificate, which is signed and stamped.
class UI_Mission1000 : public UISingleton<UI_Mission1000> {
 public:
  void Show() override;
  // Completes the mission, so that the ceremony is held only once.
  void Close() override;

 private:
  friend Reflect<UI_Mission1000>;

  void ClickAlbum();
  void Play();
  Task Sequence();
  void FadeWhiteMask(float from, float to);
  void ShowContinue();
  void ClickClose();
  bool isClosing() const;

  Node* _album = nullptr;
  TweenAlpha* _whiteMask = nullptr;
  Node* _certificate = nullptr;
  Tween* _bg = nullptr;
  Tween* _lv99 = nullptr;
  Label* _name = nullptr;
  Label* _time = nullptr;
  Tween* _tatoo = nullptr;
  Tween* _contunue = nullptr;
  Tween* _closeTa = nullptr;
};

}  // namespace zv
