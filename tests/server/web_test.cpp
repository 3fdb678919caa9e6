/*
 * Tests the web side of the server: published tables, the gate, announcements, pictures and
 * errors. Every request passes through Finish, which waits for the reply, so the tests read as a
 * plain sequence of steps.
 */
#include <gmock/gmock.h>

#include "platform/http/http_client.h"
#include "platform/wire/packed_file.h"
#include "server/storage/content_files.h"
#include "support/test_server.h"

namespace zv::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ServerWeb : public testing::Test {
 protected:
  HttpResponse Post(const std::string& path, const HttpForm& form = {}) {
    return Finish(http.Post(server.web_base() + path, form));
  }
  HttpResponse Get(const std::string& path) { return Finish(http.Get(server.web_base() + path)); }
  HttpResponse Finish(const HttpHandle& response) {
    // The handle is filled in later, so reading it before the client is idle would give an
    // unfinished response.
    EXPECT_TRUE(http.WaitUntilIdle(10));
    return *response;
  }
  std::string Information() { return Post("WebRequestHandler.php", {{"cmd", "gup"}}).body; }

  TestServer server;
  HttpClient http;
};

TEST_F(ServerWeb, OffersATableOnlyOnceItIsPublished) {
  EXPECT_THAT(Information(), HasSubstr(R"("Datas":[])"));
  server.PublishTable("stage", 3, R"([{"ID":7}])");
  server.PublishTable("npc", 1);
  server.PublishBuild(2);
  EXPECT_THAT(Information(), AllOf(HasSubstr(R"({"FileName":"stage","VersionNum":3})"),
                                   HasSubstr(R"("Android_Build_Version":2)")));

  const std::string stage = Post("HotfixRequestHandler.php", {{"f_name", "stage"}}).body;
  const std::string npc = Post("HotfixRequestHandler.php", {{"f_name", "npc"}}).body;
  EXPECT_EQ(UnpackLzma(stage), R"([{"ID":7}])");
  // The size asked for is that of the packed files as sent, added up over the names between the
  // bars.
  EXPECT_EQ(Post("WebRequestHandler.php", {{"cmd", "gfs"}, {"filelist", "stage|npc"}}).body,
            std::to_string(stage.size() + npc.size()));
  EXPECT_EQ(server.WebRequests("gfs").size(), 1u);
}

TEST_F(ServerWeb, ServesTheGateAndTheAnnouncementOfEachLanguage) {
  // "0" stands for an open gate; when it is closed, the body is the message itself.
  EXPECT_EQ(Post("ServerGate.php").body, "0");
  EXPECT_THAT(Post("Announce/En/Announce.json").body, HasSubstr(R"({"Active":false)"));
  server.CloseGate("Back at noon");
  server.AnnounceWelcome();
  EXPECT_EQ(Post("ServerGate.php").body, "Back at noon");
  EXPECT_THAT(Post("Announce/En/Announce.json").body, HasSubstr("Welcome"));
  EXPECT_THAT(Post("Announce/Jp/Announce.json").body, HasSubstr("ようこそ"));
  // A PNG file starts with one byte that is not text, followed by these three letters.
  EXPECT_EQ(Get("Announce/Jp/welcome.png").body.substr(1, 3), "PNG");
  EXPECT_EQ(Get("Banner/banner1.png").status, 200);
}

TEST_F(ServerWeb, NoPathLeavesTheWebFolder) {
  // The file outside the folder must exist and a normal picture must be served; otherwise the 404s
  // below could simply mean missing files. In the paths, %2F is an encoded slash and %00 a NUL
  // byte.
  ASSERT_TRUE(ReadContentFile(ZV_CONTENT_DIR, "atlases/ui.pix"));
  ASSERT_EQ(Get("Banner/banner1.png").status, 200);
  // The last is a picture that is served, on a path that steps out and back in.
  for (const char* path :
       {"..%2Fatlases/ui.pix", "Announce/En/..%2F..%2Fatlases/ui.pix", "Banner/banner1.png%00.png",
        "Banner", "missing.png", "Banner/..%2FBanner/banner1.png"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
  EXPECT_EQ(Post("HotfixRequestHandler.php", {{"f_name", "../json/item"}}).status, 404);
  EXPECT_EQ(Post("WebRequestHandler.php", {{"cmd", "other"}}).status, 400);
}

TEST_F(ServerWeb, ComesBackOnTheSamePort) {
  server.Stop();
  // With no server there is no status to check, only an error from the client.
  EXPECT_NE(Post("ServerGate.php").error, "");
  server.Start();
  server.AnswerNextWebRequest("ServerGate.php", {"Oops", 500});
  EXPECT_EQ(Post("ServerGate.php").status, 500);
  // The prepared answer serves one request, after which the gate replies as usual.
  EXPECT_EQ(Post("ServerGate.php").body, "0");
}

}  // namespace
}  // namespace zv::server
