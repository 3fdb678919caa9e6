/*
 * Numbers the requests and pushes that client and server exchange. Each enum belongs to one
 * command, and SubCommand joins the two: its constructors pick the command from the enum's type
 * and turn the value into the text that NetworkManager::Send writes as "pn". Handlers compare an
 * incoming pn with Is. The values are the wire format, so an existing one must not be renumbered,
 * and gaps must stay.
 */
#pragma once

#include <string>
#include <string_view>

namespace zv {

// The command under which each handler sends.
struct RequestDefine {
  static constexpr char GMCommandRequest[] = "0";
  static constexpr char MainRequest[] = "1";
  static constexpr char ItemRequest[] = "2";
  static constexpr char GachaRequest[] = "3";
  static constexpr char MarketRequest[] = "4";
  static constexpr char FriendRequest[] = "5";
};

enum class GMCommandPn {
  kAddItem = 0,
  kIgnored = 3,
  kKickProgressPush = 20,
};

enum class MainPn {
  kCreateUser = 0,
  kLoginUser = 1,
  kCheckPoos = 2,
  kInherit = 3,
  kServerTime = 4,
  kKickPush = 5,
  kCropPoos = 6,
  kNubiRecords = 7,
  kRankInfo = 8,
  kFeedNubi = 9,
  kExcuteItem = 10,
  kHeadList = 11,
  kChangeHead = 12,
  kChangeNubiName = 13,
  kInheritSave = 14,
  kChangePlayerName = 15,
  kCleanNubi = 16,
  kDecorateRecords = 17,
  kChangePlayerTag = 18,
  kChangeNameInSetting = 19,
  kGetNubi = 20,
  kNubiPosition = 21,
  kSystemMessagePush = 22,
  kAllNubis = 23,
  kCheckPlayerDaily = 24,
  kAllNubiPositions = 25,
  kGetRunMessage = 26,
  kSetRunMessage = 27,
  kCurrentBox = 28,
  // Has the same number as kCurrentBox, so both travel as "28" and Is matches either.
  kSubHomeSort = 28,
};

// The main command as NetworkManager's own, older senders number it.
enum class OldMainPn {
  kCreateUser = 0,
  // Numbers here must not be mixed with MainPn's, although both go out under command "1": 4 is
  // kInherit here and kServerTime there.
  kInherit = 4,
  kAllItems = 6,
  kMailsOfState1 = 7,
  kMailsOfState2 = 8,
};

enum class ItemPn {
  kIgnored = 0,
  kAsyncItems = 1,
};

enum class GachaPn {
  kGachaList = 1,
  kGogacha = 2,
  kArchiveData = 4,
  kArchiveReward = 5,
  kDecoratePosition = 6,
  kDeleteDecorate = 7,
  kUnreadMails = 8,
  kReceiveMail = 9,
  kCheckUnreadMail = 11,
  kFreeSelect = 12,
  kSubHomes = 13,
  kCreateSubHome = 14,
  kPutNubi = 15,
  kPutDecorate = 16,
  kSubHomeHead = 17,
  kSubHomeName = 18,
  kCreateSubHomeByTicket = 19,
  kDeleteSubHome = 20,
};

// Several friend requests, such as kAskFriend and kDeleteFriend, belong to this command and so go
// out under "4", not under FriendRequest's "5".
enum class MarketPn {
  kShops = 0,
  kBuyItem = 1,
  kBuyItemByAd = 2,
  kCheckAdFlag = 3,
  kNubiSellPrice = 4,
  kSellNubi = 5,
  kChatList = 6,
  kAddChat = 7,
  kViewPlayerHome = 8,
  kSearchFriend = 9,
  kNubiDailyLove = 10,
  kFriendList = 11,
  kAskFriend = 12,
  kConfirmFriend = 13,
  kExchangeShop = 14,
  kExchange = 15,
  kDailyQuest = 16,
  kDailyQuestRedDot = 17,
  kDailyReward = 18,
  kDeleteFriend = 19,
  kTitles = 20,
  kCheckTitle = 21,
  kEquipTitle = 22,
  kLabarList = 23,
  kStartLabar = 24,
  kLabarShops = 25,
  kBuyLabarShop = 26,
  kCancelFriendAsk = 27,
  kLotteryList = 28,
  kLottery = 29,
  kLastPrize = 30,
};

enum class FriendPn {
  kFriendChats = 0,
  kAddFriendChat = 1,
  kChatLinePush = 2,
  kWashFriendNubis = 3,
  kWashedPush = 4,
};

// A sub-command with the command that it belongs to. It travels as the text "pn".
struct SubCommand {
  // The constructors are implicit on purpose, so that Send and Is can be called with a bare enum
  // value.
  SubCommand(GMCommandPn pn) : SubCommand(RequestDefine::GMCommandRequest, pn) {}
  SubCommand(MainPn pn) : SubCommand(RequestDefine::MainRequest, pn) {}
  SubCommand(OldMainPn pn) : SubCommand(RequestDefine::MainRequest, pn) {}
  SubCommand(ItemPn pn) : SubCommand(RequestDefine::ItemRequest, pn) {}
  SubCommand(GachaPn pn) : SubCommand(RequestDefine::GachaRequest, pn) {}
  SubCommand(MarketPn pn) : SubCommand(RequestDefine::MarketRequest, pn) {}
  SubCommand(FriendPn pn) : SubCommand(RequestDefine::FriendRequest, pn) {}

  // Points at one of RequestDefine's static arrays, so it needs no owner and outlives every
  // SubCommand.
  const char* command;
  std::string pn;

 private:
  // Private, so that a command cannot be paired with a number of another enum. MarketPn::kLottery,
  // for example, becomes command "4" with pn "29".
  SubCommand(const char* command, auto number)
      : command(command), pn(std::to_string(static_cast<int>(number))) {}
};

// Compares the number only, not the command: "1" matches both MainPn::kLoginUser and
// ItemPn::kAsyncItems. Use it where the command is already settled, as in a handler's OnResponse.
inline bool Is(std::string_view pn, const SubCommand& sub_command) {
  return pn == sub_command.pn;
}

}  // namespace zv
