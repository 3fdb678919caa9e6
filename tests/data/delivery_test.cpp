/*
 * Checks how ResourceCenter loads files, templates and web resources and hands them to receivers,
 * and how the dispatcher chooses a host. A request names a receiver, a tag and a path; the frames
 * that follow do the loading, and the receiver notes each name with its tag. The recorded order
 * therefore shows who was called, when, and who was left out. Requests for one path share a load,
 * and a loaded resource is answered from the cache without waiting for a frame.
 */
#include <gmock/gmock.h>

#include "data/delivery/resource_center.h"
#include "data/delivery/resource_provider_dispatcher.h"
#include "frame/settings.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "support/bare_engine.h"
#include "support/serve_http.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Receiver : IResourceReceiver {
  void ReceiverResource(const std::string& name, int tag, const Resource& resource) override {
    names.push_back(name + std::to_string(tag));
    last = resource;
    // The action is taken out before it runs, so a delivery that it brings about cannot start it
    // again.
    if (const auto action = std::exchange(then, nullptr)) action();
  }

  std::vector<std::string> names;
  Resource last;
  std::function<void()> then;
};

class DeliveryTest : public BareEngine {
 protected:
  DeliveryTest() : BareEngine(Content::Own) {
    // The mesh is an ordinary file whose bytes the tests compare, so no real mesh format is
    // needed.
    WriteFileAtomically(data_ / "Mesh/cube", "six faces");
    ResourceCenter::InitialInstance();
  }

  static Receiver& NewReceiver() {
    return Engine::GetScene().Root().AddChild("Receiver").Add<Receiver>();
  }
  void AddTexture(const std::string& name) {
    std::filesystem::create_directories(data_ / "Textures");
    Image::Blank(2, 2).SavePng(data_ / "Textures" / (name + ".png"));
  }

  Receiver& receiver_ = NewReceiver();
};

TEST_F(DeliveryTest, OnePathAFrameReachesItsLivingReceiversInOrderAndThenComesFromTheCache) {
  AddTexture("wood");
  Receiver& gone = NewReceiver();
  // The four requests for wood are one load and the cube is another, so the first frame delivers
  // only wood. The destroyed receiver and the null one are passed over, and the tags 2 and 1 keep
  // the order of asking.
  ResourceCenter::LoadTexture(&receiver_, 2, "wood");
  ResourceCenter::LoadMesh(&receiver_, "cube");
  ResourceCenter::LoadTexture(&gone, 0, "wood");
  ResourceCenter::LoadTexture(nullptr, 0, "wood");
  ResourceCenter::LoadTexture(&receiver_, 1, "wood");
  gone.DestroyComponent();
  EXPECT_THAT(receiver_.names, IsEmpty());
  Frames();
  EXPECT_THAT(receiver_.names, ElementsAre("wood2", "wood1"));
  EXPECT_THAT(gone.names, IsEmpty());
  Frames(2);
  EXPECT_EQ(std::get<std::shared_ptr<Mesh>>(receiver_.last)->bytes, "six faces");
  EXPECT_FALSE(ResourceCenter::Inst().IsLoading());

  // No frame runs between this request and the check, so the picture must arrive within the call.
  ResourceCenter::LoadTexture(&receiver_, 3, "wood");
  EXPECT_EQ(std::get<std::shared_ptr<Picture>>(receiver_.last)->GetTexture()->Size(), Vec2(2, 2));
}

TEST_F(DeliveryTest, AMissingOrEscapingPathCallsNobodyAndIsTriedAgainLater) {
  ResourceCenter::LoadTexture(&receiver_, 1, "late");
  // The path climbs out of the data directory and comes back to the cube that does exist, so it is
  // refused for leaving the directory and not for want of a file.
  ResourceCenter::LoadMesh(&receiver_, "../../" + data_.Path().filename().string() + "/Mesh/cube");
  Frames(3);
  AddTexture("late");
  ResourceCenter::LoadTexture(&receiver_, 2, "late");
  Frames();
  EXPECT_THAT(receiver_.names, ElementsAre("late2"));
}

TEST_F(DeliveryTest, ARequestMadeDuringItsOwnDeliveryIsNotLost) {
  // The second request arrives while the first for the same path is being delivered, when clearing
  // the list of waiting receivers could easily wipe it out.
  receiver_.then = [this] { ResourceCenter::LoadMesh(&receiver_, 1, "cube"); };
  ResourceCenter::LoadMesh(&receiver_, "cube");
  Frames(2);
  EXPECT_THAT(receiver_.names, ElementsAre("cube0", "cube1"));
}

TEST_F(DeliveryTest, ATemplateGivesItsComponentOnlyIfItHasOne) {
  WriteFileAtomically(data_ / "templates/With.xml", "<Node component='Probe'/>");
  WriteFileAtomically(data_ / "templates/Without.xml", "<Node/>");
  ResourceMap<Probe> probes;
  for (const char* name : {"Without", "With"}) {
    // The template without a Probe neither calls the receiver nor enters the map, and the
    // component that is delivered belongs to a node that is not shown.
    ResourceCenter::LoadResource<Probe>(&receiver_, 0, probes, name, name);
  }
  Frames(2);
  EXPECT_THAT(receiver_.names, ElementsAre("With0"));
  EXPECT_EQ(probes.size(), 1u);
  EXPECT_FALSE(std::get<Handle<Component>>(receiver_.last)->GetNode().IsShown());
}

TEST_F(DeliveryTest, AFailingAddressIsTriedAgainWithoutStarvingTheOthers) {
  LoopbackPeer server;
  Settings::Get().ResourcesURL = "http://127.0.0.1:" + std::to_string(server.Port()) + "/r/";
  ResourceCenter::StartLoadFromWeb();
  ResourceCenter::LoadMesh(&receiver_, "bad");
  ResourceCenter::LoadMesh(&receiver_, "good");

  // After the 404 the bad path goes behind the good one. Its second answer is a 200 with an empty
  // body, which counts as a failure too, so only the third one delivers it.
  const std::pair<std::string, std::string> exchanges[] = {{"bad", "404 Not Found\r\n\r\nsorry"},
                                                           {"good", "200 OK\r\n\r\nfine"},
                                                           {"bad", "200 OK\r\n\r\n"},
                                                           {"bad", "200 OK\r\n\r\nat last"}};
  for (const auto& [name, answer] : exchanges) {
    // One frame sends the next request and, once it has been answered, another takes in the
    // result.
    Frames();
    ASSERT_THAT(ServeHttp(Engine::GetHttp(), server, answer), StartsWith("GET /r/Mesh/" + name));
    Frames();
  }
  EXPECT_THAT(receiver_.names, ElementsAre("good0", "bad0"));
  EXPECT_EQ(ResourceCenter::meshBase().at("bad")->bytes, "at last");
}

TEST_F(DeliveryTest, TheDispatcherDrawsAmongTheBestGameFileHostsAndKeepsABetterEarlierChoice) {
  const auto group = [](std::vector<FileHostInfo> hosts) {
    return std::make_shared<FileServerGroup>(FileServerGroup{std::move(hosts)});
  };
  constexpr FileHostKind kGame = FileHostKind::GameFile;
  // A lower order is better. The disk host has the lowest but is of another kind, which leaves a
  // and b to share the draws.
  const auto config = group({{"", "slow", 2, kGame},
                             {"", "a", 1, kGame},
                             {"", "disk", 0, FileHostKind::DiskGameFile},
                             {"", "b", 1, kGame}});
  ResourceProviderDispatcher dispatcher;
  dispatcher.SetConfig(nullptr);
  EXPECT_FALSE(dispatcher.IsConfigReady() || dispatcher.Find_K());

  std::map<std::string, int> draws;
  for (int i = 0; i < 200; ++i) {
    dispatcher.SetConfig(config);
    ++draws[dispatcher.Find_K()->Name];
  }
  EXPECT_EQ(draws["a"] + draws["b"], 200);
  // The spread of 200 even draws is about 7, so a margin of 25 lets chance fail the test very
  // rarely.
  EXPECT_NEAR(draws["a"], 100, 25);
  dispatcher.SetConfig(group({{"", "slow", 2, kGame}}));
  EXPECT_EQ(dispatcher.Find_K()->Order, 1);
}

}  // namespace
}  // namespace zv
