#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zv {

struct EffectData;
class ScrollView;
class Texture;

// The strip of promotional banners, which turns by itself. A banner is named after its row.
class NubiBannerView : public Component {
 private:
  friend Reflect<NubiBannerView>;

  void Start() override;
  void Update() override;
  void ShowBanner(Texture& banner, const EffectData& row, int place) const;
  void centerOnChild(int index);
  void ClickBanner(Node& button);
  void GoToUrl(const std::string& cacheURL);

  std::vector<Texture*> _items;
  ScrollView* _scrollView = nullptr;
  Node* _row = nullptr;
  int curBannerIndex = 0;
  float timeout = 0;  // Seconds since the last turn.
};

}  // namespace zv
