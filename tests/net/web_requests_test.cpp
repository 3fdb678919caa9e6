/*
 * Checks the plain web requests: pictures with their cache, the gate that can close the game, and
 * the announcement. Ask starts a download into a hidden widget, so a widget that has become active
 * shows that its picture arrived. The test server counts requests and can be given an answer in
 * advance or be stopped.
 */
#include "frame/corutine_instance.h"
#include "frame/game_main.h"
#include "platform/scene/scene.h"
#include "platform/widgets/texture.h"
#include "support/game_test.h"

namespace zv {
namespace {

constexpr char kBanner[] = "Banner/banner1.png";

class WebRequestsTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    // Requests made during launch would otherwise be counted with the test's own.
    server_.ForgetRequests();
  }

  static Texture& Ask(const std::string& path) {
    Texture& texture = Engine::GetScene().Root().AddChild("Picture").Add<Texture>();
    texture.SetActive(false);
    CorutineInstance::SendGetTexture(path, texture);
    return texture;
  }
};

TEST_F(WebRequestsTest, APictureIsDownloadedOnceEvenIfItsWidgetHasGone) {
  Ask(kBanner).GetNode().Destroy();
  Settle();
  const Texture& cached = Ask(kBanner);
  // Checked before settling: the picture comes from the cache at once, though the widget that
  // first asked for it was destroyed before the answer.
  EXPECT_TRUE(cached.IsActive() && cached.GetPicture());
  Settle();
  EXPECT_EQ(server_.WebRequests().size(), 1u);
}

TEST_F(WebRequestsTest, AFailedPictureStaysHiddenAndIsAskedForAgain) {
  server_.AnswerNextWebRequest(kBanner, {"Not found", 404});
  const Texture& failed = Ask(kBanner);
  Settle();
  const Texture& second = Ask(kBanner);
  Settle();
  EXPECT_FALSE(failed.IsActive());
  EXPECT_TRUE(second.IsActive() && second.GetPicture());
}

TEST_F(WebRequestsTest, APicturePathCannotLeaveTheBase) {
  // Covers plain and percent-encoded parent steps, a climb hidden behind a folder, an absolute
  // path and a backslash.
  for (const char* path : {"../a.png", "a/../../a.png", "%2E%2e/a.png", "/a.png", "a\\b.png"}) {
    Ask(path);
  }
  EXPECT_FALSE(Logged("GachaTexture from server"));
}

// Only "0" opens the game, and only a failure to connect counts as no answer.
TEST_F(WebRequestsTest, EveryGateAnswerButZeroShowsMaintenance) {
  // No value means that the maintenance screen is absent, while an empty text means that it is
  // shown without a message.
  const auto gate_says = [&](server::WebAnswer answer) -> std::optional<std::string> {
    server_.AnswerNextWebRequest("ServerGate.php", std::move(answer));
    CorutineInstance::SendCheckServerGate();
    Settle();
    if (!IsShown("UI_ServerMaintain")) return std::nullopt;
    return TextOf("UI_ServerMaintain/_msg");
  };
  EXPECT_EQ(gate_says({"0"}), std::nullopt);
  EXPECT_EQ(gate_says({""}), "");
  EXPECT_EQ(gate_says({"Oops", 500}), "Oops");
  EXPECT_EQ(Count("UI_ServerMaintain"), 1);

  server_.Stop();
  CorutineInstance::SendCheckServerGate();
  Settle();
  // Still the earlier message, because a failed connection leaves the screen as it was.
  EXPECT_EQ(TextOf("UI_ServerMaintain/_msg"), "Oops");
}

TEST_F(WebRequestsTest, TheAnnouncementFollowsTheLanguageAndIsDroppedWithoutAServer) {
  int answers = 0;
  const auto ask = [&] {
    CorutineInstance::SendGetAnnounceInfo([&](const std::string&) { ++answers; });
    Settle();
  };
  GameMain::SetLanguage(LanguageSlot::kJapanese);
  ask();
  EXPECT_EQ(server_.WebRequests("Announce/Jp/Announce.json").size(), 1u);
  server_.Stop();
  ask();
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace zv
