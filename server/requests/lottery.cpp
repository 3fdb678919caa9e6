/*
 * Runs a board of covered cells, where a prize that has come up is out of the draw for that
 * player. The cells map of the account is the whole state: it holds the market ID of the prize
 * under each opened index, and PrizesLeft subtracts those from the board's group. Once nothing is
 * left, TakeLastPrize gives one extra prize, once.
 */
#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"

namespace zv::server {
namespace {

// Items and creatures share a key, while a head keeps the default one.
constexpr RewardKeys kPrizeKeys = {.item = "back_data", .creature = "back_data"};

const MarketData& Board(const Call& call) {
  return call.tables.Market(MarketId::kLottery);
}

std::vector<MarketData> PrizesLeft(const Call& call) {
  std::vector<MarketData> prizes = call.tables.MarketGroup(Board(call).Item);
  for (const auto& cell : call.me.lottery.cells) {
    std::erase_if(prizes, [&](const MarketData& prize) { return prize.ID == cell.second; });
  }
  return prizes;
}

WireObject CellView(const Call& call, int index) {
  return WireObject()
      .PutInt("id", index + 1)
      .PutInt("idx", index)
      .PutInt("market_id", call.me.lottery.cells.at(index))
      .PutInt("state", 1)
      .PutInt("gropid", Board(call).Item);
}

void List(Call& call) {
  const auto view = [&](const auto& cell) { return CellView(call, cell.first); };
  call.out.PutArray("datas", ArrayOf(call.me.lottery.cells, view))
      .PutBool("reset_able", false)
      .PutBool("last_received", call.me.lottery.last_received);
}

void OpenCell(Call& call) {
  const MarketData& board = Board(call);
  // There are as many cells as prizes, so a group of 20 allows the indexes 0 to 19 and the last
  // cell takes the last prize.
  const auto cell_count = static_cast<int>(call.tables.MarketGroup(board.Item).size());
  const int index = call.IntIn("index", 0, cell_count - 1);
  const std::vector<MarketData> prizes = PrizesLeft(call);
  // Checked before Pay, so that an opened cell or an empty board costs nothing.
  Require(board.Con == 1 && !prizes.empty() && !call.me.lottery.cells.contains(index),
          Error::kUsedUp);
  Pay(call.me, board.CoinType, board.Price);

  const MarketData& prize = call.tx.random.Pick(prizes);
  // CellView reads the prize back from this map, so it must be stored before the answer is built.
  call.me.lottery.cells[index] = prize.ID;
  GiveReward(call, RewardOf(prize), kPrizeKeys);
  call.out.PutObject("res_lu", CellView(call, index));
}

void TakeLastPrize(Call& call) {
  Require(PrizesLeft(call).empty(), Error::kNotEarned);
  Require(!call.me.lottery.last_received, Error::kUsedUp);
  call.me.lottery.last_received = true;
  // On the board's own row, Rate is the market ID of the last prize and not a weight as in Draw.
  GiveReward(call, RewardOf(call.tables.Market(Board(call).Rate)), kPrizeKeys);
  call.out.PutBool("last_received", true);
}

}  // namespace

Routes LotteryRoutes() {
  return {
      {Cmd::kMarket, "28", List},
      {Cmd::kMarket, "29", OpenCell},
      {Cmd::kMarket, "30", TakeLastPrize},
  };
}

}  // namespace zv::server
