/*
 * Shared ground for the tests about other players: it makes friends and renames accounts directly
 * on the server, and opens the social windows by tapping as a player would. ExpectTextsStayInside
 * checks the layout of whatever rows a window shows.
 */
#pragma once

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "platform/widgets/label.h"
#include "support/bot.h"
#include "support/game_test.h"

namespace zv {

namespace Cmd = server::Cmd;

// A player among others.
class SocialTest : public GameTest {
 protected:
  static constexpr RequestKind kViewHome{Cmd::kMarket, 8};

  // What another player might write to break a row.
  static std::vector<std::string> AwkwardTexts() {
    // The long run of W has no space to break at, the Japanese line has none either, the emoji
    // take four bytes each in UTF-8, and the last text carries colour markup and line breaks.
    return {
        std::string(79, 'W'), "",
        "今日はとてもいい天気なので、ヌビたちと一緒に海までお散歩に行ってきました。楽しかった！",
        "🎉🐾😀🎉🐾😀🎉🐾😀🎉🐾😀🎉🐾😀🎉🐾😀🎉🐾😀🎉🐾😀", "[FF0000]red[-] one\ntwo\nthree"};
  }

  TestAccount NewFriend(const std::string& name) {
    TestAccount other = server_.CreateAccount(name);
    server_.MakeFriends(uid(), other.uid);
    return other;
  }

  // Writes to the account directly, so no rule for names applies, and puts the same text in both
  // name and tag.
  void Rename(int uid, const std::string& name_and_tag) {
    server_.Edit(uid, [&](server::Account& account) {
      account.player.player_name = account.player.player_tag = name_and_tag;
    });
  }

  void OpenFriends() { Tap("SceneItemManager/2"); }
  void OpenChat() { Tap("SceneItemManager/1"); }

  void OpenRanking() {
    Tap("UI_Main/MenuButton");
    Tap("FunctionMenu/1");
    Confirm();
  }

  void Say(const std::string& text) {
    Tap("Write");
    Answer(text);
  }

  // Every text in the rows is in its own colour, and lies within the rows' width and clear of the
  // next row.
  void ExpectTextsStayInside(std::string_view rows) {
    // The lowest point reached by the texts of the row above. It starts at infinity because the
    // first row has nothing above it.
    float floor = std::numeric_limits<float>::infinity();
    // Without this, a query that finds no rows would pass.
    ASSERT_TRUE(IsShown(rows));
    for (const NodeView& row : QueryScene(rows)) {
      // Rows must come from top to bottom, with y pointing up. If a row's bottom is at 100 but its
      // text hangs down to 90, floor becomes 90 and the next row's texts must stay below 90.
      const float ceiling = std::exchange(floor, row.area.min.y);
      for (const NodeView& view : ViewScene()) {
        if (!view.text || view.text->empty() || !view.node->IsWithin(*row.node)) continue;
        SCOPED_TRACE(*view.text);
        Label& label = *view.node->Get<Label>();
        const Rect text = view.node->ToDesignSpace().Apply(label.TextArea());
        EXPECT_GE(text.min.x, row.area.min.x);
        EXPECT_LE(text.max.x, row.area.max.x);
        EXPECT_LE(text.max.y, std::min(ceiling, row.area.max.y));
        EXPECT_FALSE(IsRecoloured(label));
        floor = std::min(floor, text.min.y);
      }
    }
  }
};

}  // namespace zv
