/*
 * Checks how data tables reach the client: built-in tables load first, newer versions on the
 * server are offered for download, and accepted ones are cached on disk for later launches. Most
 * tests publish a table, launch and answer the download question, then look at the table in use,
 * the cache file or the recorded version. The rest feed the loader bad names and unreadable
 * answers, which must leave the player a way past the title.
 */
#include "screens/home/login/file_data_loader.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "net/network_manager.h"
#include "platform/storage/files.h"
#include "platform/wire/packed_file.h"
#include "screens/home/login/ui_login.h"
#include "support/game_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr char kDownload[] = "HotfixRequestHandler.php";
constexpr int kMarkerId = 987654;
constexpr char kMarkedStages[] = R"([{"ID":987654}])";

class FileDataLoaderTest : public GameTest {
 protected:
  static FileDataLoader& Loader() { return *UI_Login::Inst().fileDataLoader; }
  // An unknown id gives a row whose ID is 0. The built-in table lacks this id, so the marker tells
  // the downloaded table from the built-in one.
  static bool HasMarkedStages() { return DataTableManager::GetStageData(kMarkerId).ID != 0; }
  std::filesystem::path Cache() const { return data_dir_.Path() / "stage.bytes"; }

  // Leaves an accepted download in the cache, which later launches of the same test start from.
  void InstallStages(int version) {
    server_.PublishTable("stage", version, kMarkedStages);
    Launch();
    Confirm();
  }
};

// A kilobyte is 1000 bytes here, and the unit changes only above 100,000. 3125 bytes are exactly
// 3.125 KB, which must round up to 3.13 and not to the even 3.12. The last size does not fit in 32
// bits.
TEST(FileSizeText, SwitchesToMegabytesAbove100000) {
  EXPECT_EQ(FileDataLoader::SizeText(0), "0.00 KB");
  EXPECT_EQ(FileDataLoader::SizeText(3125), "3.13 KB");
  EXPECT_EQ(FileDataLoader::SizeText(100'000), "100.00 KB");
  EXPECT_EQ(FileDataLoader::SizeText(100'001), "0.10 MB");
  EXPECT_EQ(FileDataLoader::SizeText(5'000'000'000), "5000.00 MB");
}

TEST_F(FileDataLoaderTest, TheTitlesFirstFrameLoadsOnlyTheTextsAndTheRestFollowUnread) {
  // The driver is stepped by hand to see single frames, so the server has to be polled from within
  // them.
  options_.pump_server = [this] { server_.Poll(); };
  Driver driver(options_);
  const DataTableManager& tables = DataTableManager::Instance();
  // Seven tables are waiting before the first frame and still after it; the second frame loads
  // them all.
  EXPECT_EQ(tables.RestUnloadTable(), 7);
  driver.Frame();
  EXPECT_EQ(tables.RestUnloadTable(), 7);
  driver.Frame();
  EXPECT_TRUE(tables.AllLoaded());
}

TEST_F(FileDataLoaderTest, OffersOnlyANewerVersion) {
  InstallStages(5);
  EXPECT_TRUE(HasMarkedStages());
  for (const auto& [version, offered] : {std::pair{5, false}, {4, false}, {6, true}}) {
    server_.PublishTable("stage", version);
    Launch();
    EXPECT_EQ(IsShown("ConfirmWindow"), offered) << version;
    EXPECT_TRUE(IsShown("_start"));
    // Version 6 is offered but not accepted here, so the cached version 5 stays in use.
    EXPECT_TRUE(HasMarkedStages());
  }
}

TEST_F(FileDataLoaderTest, ADamagedOrMissingCacheGivesWayToTheBuiltInTableAndIsFetchedAgain) {
  InstallStages(5);
  // Each round ends with a fresh download, which gives the next one an intact cache to spoil.
  for (const bool missing : {false, true}) {
    missing ? std::filesystem::remove(Cache()) : WriteFileAtomically(Cache(), "rubbish");
    Launch();
    EXPECT_FALSE(HasMarkedStages());
    EXPECT_TRUE(DataTableManager::Instance().AllLoaded());
    EXPECT_NE(Confirm(), "");
    EXPECT_TRUE(HasMarkedStages());
  }
}

TEST_F(FileDataLoaderTest, ADeclinedDownloadIsOfferedAgainByTheStartTap) {
  server_.PublishTable("item", 1);
  server_.PublishTable("stage", 1);
  Launch();
  // Both names go into one request, joined by a bar.
  EXPECT_EQ(server_.WebRequests("gfs").at(0).form.at("filelist"), "item|stage");
  Confirm(false);
  Tap("@ClickToStart");
  EXPECT_TRUE(IsShown("ConfirmWindow"));
  // While the download is still open, the start tap asks again and does not log in.
  EXPECT_TRUE(server_.Logins().empty());
}

TEST_F(FileDataLoaderTest, AFailedFileChangesNothingAndTheOthersStillArrive) {
  InstallStages(1);
  const std::string cached = ReadFile(Cache()).value();
  server_.PublishTable("stage", 2);
  int version = 0;
  // The bodies are empty, not packed at all, and packed but holding an object where a table is an
  // array. The spoiled answer goes to the stage table, which is fetched first and stays at version
  // 1. The string table gets a higher version each round, so its arrival can be seen every time.
  for (const std::string& body : {std::string(), std::string("Not found"), PackLzma("{}")}) {
    server_.PublishTable("string", ++version);
    server_.AnswerNextWebRequest(kDownload, {body});
    Launch();
    Confirm();
    EXPECT_EQ(TakeHint(), Text(90101));
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(HasMarkedStages());
    EXPECT_EQ(ReadFile(Cache()), cached);
    EXPECT_EQ(GameMain::Inst().FileDatas.at("stage").VersionNum, 1);
    EXPECT_EQ(GameMain::Inst().FileDatas.at("string").VersionNum, version);
  }
}

TEST_F(FileDataLoaderTest, OneDownloadRunsAtATimeAndShowsItsProgress) {
  for (const char* name : {"item", "npc", "stage"}) server_.PublishTable(name, 1);
  Launch();
  // Asking twice must not start a second run: three tables make three requests, and the progress
  // goes up by a third per frame.
  Loader().ReAskDownloadUpdateInfo();
  Loader().ReAskDownloadUpdateInfo();
  for (const char* text : {"Download Data...(33.33%)", "Download Data...(66.67%)"}) {
    Client().Frame();
    EXPECT_EQ(TextOf("_progressLoading_text"), text);
  }
  Settle();
  EXPECT_FALSE(IsShown("_progressLoading"));
  EXPECT_EQ(server_.WebRequests(kDownload).size(), 3u);
}

TEST_F(FileDataLoaderTest, ANameThatIsNoTableIsNeverUsed) {
  // A cache file is named after its table, as in stage.bytes, so this name would lead out of the
  // data directory.
  server_.PublishTable("../escape", 1, "[]");
  Launch();
  EXPECT_FALSE(IsShown("ConfirmWindow"));
  EXPECT_TRUE(server_.WebRequests(kDownload).empty());
  EXPECT_TRUE(IsShown("_start"));
}

TEST_F(FileDataLoaderTest, AnUnreadableAnswerLeavesAWayOn) {
  server_.PublishTable("stage", 1);
  // The answers are no JSON, an array and a bare number. Each gives a hint, and PassTitle shows
  // that the player still gets in.
  for (const auto& [request, body] : {std::pair{"gup", "<html>"}, {"gup", "[]"}, {"gfs", "1.5"}}) {
    server_.AnswerNextWebRequest(request, {body});
    LaunchWithAccount();
    EXPECT_EQ(TextOf("_floatHint/Text"), Text(90100)) << body;
    PassTitle();
  }
}

TEST_F(FileDataLoaderTest, TheServerInformationMayNameTheGameServer) {
  server_.AnswerNextWebRequest("gup", {R"({"UseServerHost":true,"SerList":[]})"});
  LogIn();

  // The test server does not listen on port 1, so the login can only arrive if the redirect
  // replaces the port.
  options_.launch.settings.port = 1;
  server_.EditSite([](server::Site& site) { site.redirect = true; });
  Restart();
  EXPECT_EQ(NetworkManager::Inst().port, server_.port());
}

TEST_F(FileDataLoaderTest, CountsTheConnectionsOfListedServersOnly) {
  Launch();
  // Ids stand before the # and amounts after it, paired by position: 7 goes with 70 and 1 with 12.
  // Server 7 is not listed and is dropped. The three malformed texts neither add an entry nor
  // change the 12.
  for (const char* text : {"7|1|#70|12|", "0", "1|#", "1#5"}) Loader().OnConnectionAmountBack(text);
  EXPECT_THAT(Loader().ServerConnectionAmount, ElementsAre(Pair(1, 12)));
}

}  // namespace
}  // namespace zv
