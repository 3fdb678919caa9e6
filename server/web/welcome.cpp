/*
 * Builds the welcome notice once per language from one shared layout, so that the translations
 * differ in their texts alone.
 */
#include "server/web/welcome.h"

namespace zv::server {
namespace {

constexpr int kOpenStore = 1;
constexpr int kOpenLottery = 5;

// Both buttons keep their icon and action number in each language; `store` and `lottery` are only
// their labels.
Announcement Welcome(const char* title, const char* content, const char* store,
                     const char* lottery) {
  return {.active = true,
          .title = title,
          .content = content,
          .picture = "welcome.png",
          .buttons = {{store, "i_072", kOpenStore}, {lottery, "sign_lottery", kOpenLottery}}};
}

}  // namespace

std::array<Announcement, kLanguageCount> WelcomeAnnouncements() {
  // The position is the language slot: 0 Traditional Chinese, 1 Japanese, 2 English, 3 Simplified
  // Chinese. Reordering the entries would show players another language.
  return {
      Welcome("歡迎來到 ZoveVuva！",
              "餵飽小夥伴、幫牠們洗澡，再把便便掃起來換禮物吧。\n信箱裡有一份見面禮等著你！",
              "轉蛋", "抽籤"),
      Welcome("ZoveVuvaへようこそ！",
              "ごはんとおふろでお世話して、うんちを集めてごほうびと交換しよう。\n"
              "メールにプレゼントが届いているよ！",
              "ガチャ", "くじ"),
      Welcome("Welcome to ZoveVuva!",
              "Keep your little friends fed and clean, and sweep up what they leave to trade it "
              "for treats.\nA gift is waiting in your mailbox!",
              "Gacha", "Lottery"),
      Welcome("欢迎来到 ZoveVuva！",
              "喂饱小伙伴、帮它们洗澡，再把便便扫起来换礼物吧。\n邮箱里有一份见面礼等着你！",
              "扭蛋", "抽签"),
  };
}

}  // namespace zv::server
