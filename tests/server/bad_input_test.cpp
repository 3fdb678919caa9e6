/*
 * Sends requests straight to the server, without the client, to check how it answers input that a
 * well-behaved client would not send. One test pairs faulty requests with the exact error code
 * expected; the other sends every request number of a catalogue without any keys. Both go by the
 * code in the answer, so a change to the checks or their order in a handler can show up here.
 */
#include <climits>

#include "server/server_fixture.h"

namespace zv::server {
namespace {

using ServerInput = ServerTest;

TEST_F(ServerInput, BadRequestsAreRefusedAndChangeNothing) {
  const int other = server.CreateAccount("Noa").uid;
  const int theirs = server.GiveCreature(other);
  const int their_home = server.GiveSubHome(other);
  const int mine = server.GiveCreature(uid);
  const int occupied = server.GiveSubHome(uid);
  // A decoration is enough to make the sub-home occupied, so giving it up must be refused.
  server.GiveDecoration(uid, kPlant, occupied);
  // Sets what lies in the home. A request below claims 5, 2 and 0, one golden more than is there,
  // and must be refused as a whole.
  Edit([](Account& me) { me.home = {5, 1, 0}; });
  Ok(Cmd::kMarket, 0);

  using Ints = std::vector<int>;
  // The cases cover missing keys, text in place of a number, negative and huge amounts, lists of
  // unequal length, and ids that belong to someone else. Another player's creature or home gives
  // kNotFound, the same answer as an id that does not exist. When a list mixes the player's
  // creature with a foreign one, the whole request is refused. An apple for the player's own
  // creature is a valid request with nothing to do, so it has a code of its own.
  const struct {
    const char* cmd;
    int pn;
    WireObject keys;
    int code;
  } cases[] = {
      {"h", 1, {}, Error::kUnknownRequest},
      {Cmd::kMain, 99, {}, Error::kUnknownRequest},
      {Cmd::kMain, 2, Keys({{"pwd", "abcdefghijkm"}}), Error::kWrongPassword},
      {Cmd::kMain, 3, Keys({{"uid", other}}), Error::kWrongPassword},
      {Cmd::kMain, 9, Keys({{"nubi_uid", mine}}), Error::kBadRequest},
      {Cmd::kMain, 9, Keys({{"nubi_uid", mine}, {"item_id", "101"}}), Error::kBadRequest},
      {Cmd::kMain, 9, Keys({{"nubi_uid", mine}, {"item_id", kSoap}}), Error::kBadRequest},
      {Cmd::kMain, 9, Keys({{"nubi_uid", mine}, {"item_id", kApple}}), Error::kNothingToDo},
      {Cmd::kMain, 9, Keys({{"nubi_uid", theirs}, {"item_id", kApple}}), Error::kNotFound},
      {Cmd::kMain, 6, Keys({{"poo", 5}, {"poo_gold", 2}, {"poo_rainbow", 0}}), Error::kBadRequest},
      {Cmd::kMain, 6, Keys({{"poo", -1}, {"poo_gold", 0}, {"poo_rainbow", 0}}), Error::kBadRequest},
      {Cmd::kMain, 10, Keys({{"item_id", kParcel}}), Error::kCannotPay},
      {Cmd::kMain, 10, Keys({{"item_id", kSoap}}), Error::kBadRequest},
      {Cmd::kMain, 12, Keys({{"head_id", 20024}}), Error::kNotFound},
      {Cmd::kMain, 13, Keys({{"nubi_uid", mine}, {"new_name", "Elevenchars"}}), Error::kBadRequest},
      {Cmd::kMain, 15, Keys({{"change_name", "Free"}}), Error::kUsedUp},
      {Cmd::kMain, 19, Keys({{"change_name", "Noa"}}), Error::kNameTaken},
      {Cmd::kMain, 25, Keys({{"nubids", Ints{mine}}, {"x", Ints{}}, {"y", Ints{1}}}),
       Error::kBadRequest},
      {Cmd::kMain, 25, Keys({{"nubids", Ints{mine, theirs}}, {"x", Ints{1, 2}}, {"y", Ints{3, 4}}}),
       Error::kNotFound},
      {Cmd::kGacha, 2, Keys({{"gacha_id", 10008}}), Error::kUsedUp},
      {Cmd::kGacha, 2, Keys({{"gacha_id", 30001}}), Error::kNotFound},
      {Cmd::kGacha, 8, Keys({{"lan", 4}}), Error::kBadRequest},
      {Cmd::kGacha, 15, Keys({{"nubi_id", mine}, {"box_id", their_home}}), Error::kNotFound},
      {Cmd::kGacha, 20, Keys({{"subhome_id", occupied}}), Error::kNotEmpty},
      {Cmd::kMarket, 1, Keys({{"index", 3}, {"am", -2}}), Error::kBadRequest},
      {Cmd::kMarket, 1, Keys({{"index", 3}, {"am", INT_MAX}}), Error::kBadRequest},
      {Cmd::kMarket, 1, Keys({{"index", -1}, {"am", 1}}), Error::kBadRequest},
      {Cmd::kMarket, 5, Keys({{"nubi_id", theirs}, {"use_sell", 1}}), Error::kNotFound},
      {Cmd::kMarket, 8, Keys({{"plyer_uid", 5}}), Error::kNoSuchHome},
      {Cmd::kMarket, 9, Keys({{"f_id", 0}, {"f_name", "' OR 1 --"}}), Error::kNoSuchPlayer},
      {Cmd::kMarket, 12, Keys({{"f_id", uid}}), Error::kBadRequest},
      {Cmd::kMarket, 13, Keys({{"f_id", other}}), Error::kNotFound},
      {Cmd::kMarket, 22, Keys({{"market_id", 56001}}), Error::kNotEarned},
      {Cmd::kFriend, 1, Keys({{"fid", other}, {"bod", 1}, {"msg", "Hi"}}), Error::kNotFriends},
  };
  // The cases run in order on one server and one account, and later ones reuse the same creatures
  // and homes. They count on each refusal leaving these as they were, so a new case that succeeds
  // could upset those after it.
  for (const auto& [cmd, pn, keys, code] : cases) {
    // Names the command, number and keys in a failure, since every case fails on the same line.
    SCOPED_TRACE(std::string(cmd) + "/" + std::to_string(pn) + " " + keys.Dump());
    EXPECT_EQ(Refused(cmd, pn, keys), code);
  }
}

// A request without keys may succeed or be refused for a reason of its own. It must not be
// unknown, which would mean that nothing handles it, nor end in a server fault because a key is
// absent.
TEST_F(ServerInput, EveryRequestOfTheClientIsKnown) {
  // Gaps in the numbers, such as 5 and 22 of kMain, are requests this catalogue does not expect
  // the server to know. A request added to the client needs its number added here to be covered.
  const std::pair<const char*, std::vector<int>> catalogue[] = {
      {Cmd::kMain, {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                    15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28}},
      {Cmd::kItem, {1}},
      {Cmd::kGacha, {1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {Cmd::kMarket, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                      16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
      {Cmd::kFriend, {0, 1, 3}},
  };
  for (const auto& [cmd, pns] : catalogue) {
    for (const int pn : pns) {
      // The checks do not stop at a failure, so one run reports every request that is not handled.
      const int code = bot.Ask(cmd, pn).GetInt("errorcode");
      EXPECT_NE(code, Error::kUnknownRequest) << cmd << '/' << pn;
      EXPECT_NE(code, Error::kServerFault) << cmd << '/' << pn;
    }
  }
}

}  // namespace
}  // namespace zv::server
