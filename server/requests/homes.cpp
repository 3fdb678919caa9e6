/*
 * Manages decorations, sub homes, the home on show and the running message. Creatures and
 * decorations name their home by pocket_index, which holds a sub home's id or kMainHome, so a
 * home's contents are found by counting and not from a list. Sub homes are bought with currency or
 * a ticket, and both ways pay first and then share Build.
 */
#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/progress.h"

namespace zv::server {
namespace {

constexpr int kMaxHomeName = 10;
constexpr int kMaxRunningMessage = 100;
constexpr int kCreaturesPerSubHome = 100;

void MoveDecoration(Call& call) {
  Decoration& decoration = call.MyDecoration("id");
  decoration.x = call.in.GetInt("x");
  decoration.y = call.in.GetInt("y");
}

void DeleteDecoration(Call& call) {
  // The id is copied out because the decoration itself disappears during the erase.
  const int id = call.MyDecoration("id").id;
  std::erase_if(call.me.decorations, [id](const Decoration& d) { return d.id == id; });
  ++call.me.achievements.decorate_delete;
}

void ListDecorationRecords(Call& call) {
  const auto view = [](const auto& record) {
    return WireObject().PutInt("item_id", record.first).PutInt("count", record.second);
  };
  call.out.PutArray("decorates", ArrayOf(call.me.decoration_records, view));
}

void ListSubHomes(Call& call) {
  call.out.PutArray("sub_homes", ArrayOf(call.me.sub_homes, SubHomeView));
}

const EffectData& ChosenBackground(const Call& call) {
  return call.tables.Effect(call.in.GetInt("data_id"), EffectGroup::kBackgrounds);
}

// Takes no payment, so it has no route of its own; BuildForPrice and BuildForTicket charge before
// they call it.
void Build(Call& call) {
  SubHome& home = AddSubHome(call.tx, call.me, ChosenBackground(call).ID);
  home.head_id = call.MyHeadId("head_id");
  home.home_name = call.TextIn("name_id", kMaxHomeName);
  call.out.PutObject("subHomeUnit", SubHomeView(home));
  call.TellPurse();
}

void BuildForPrice(Call& call) {
  const EffectData& row = ChosenBackground(call);
  // The price grows with the sub homes already owned. With ParmB 100, ParmD 1 and two sub homes it
  // is 100 * (2 + 1) = 300, in the currency ParmC. Build must come later, or the new home would
  // raise its own price.
  Pay(call.me, row.ParmC, row.ParmB * (static_cast<int>(call.me.sub_homes.size()) + row.ParmD));
  Build(call);
}

void BuildForTicket(Call& call) {
  Pay(call.me, ItemId::kSubHomeTicket, 1);
  Build(call);
  call.out.PutObject("ticket", StackView(call.me, ItemId::kSubHomeTicket));
}

int Residents(const Account& account, int home) {
  return CountWhere(account.creatures, &Creature::pocket_index, home);
}

void RehomeCreature(Call& call) {
  // The creature is moved before the count and so is one of the residents. That is why the test is
  // <=: the 100th fits and the 101st is refused, while a creature already living in a full home
  // can be sent there again. The main home has no limit here.
  const int home = call.MyCreature("nubi_id").pocket_index = call.MyHomeId("box_id");
  Require(home == kMainHome || Residents(call.me, home) <= kCreaturesPerSubHome, Error::kNoRoom);
}

void RehomeDecoration(Call& call) {
  call.MyDecoration("decorate_id").pocket_index = call.MyHomeId("box_id");
}

void ChangeSubHomeHead(Call& call) {
  // A ParmA of 0 in this table row turns the request off for everybody. RenameSubHome has such a
  // switch in a row of its own.
  Require(call.tables.Effect(EffectId::kPictureChange).ParmA != 0, Error::kUsedUp);
  call.MySubHome("box_id").head_id = call.MyHeadId("head_id");
}

void RenameSubHome(Call& call) {
  Require(call.tables.Effect(EffectId::kRename).ParmA != 0, Error::kUsedUp);
  call.MySubHome("box_id").home_name = call.TextIn("home_name", kMaxHomeName);
}

void DeleteSubHome(Call& call) {
  Account& me = call.me;
  const int id = call.MySubHome("subhome_id").id;
  // Both counts must be 0, so that no creature or decoration is left with the pocket_index of a
  // home that is gone.
  Require(Residents(me, id) + CountWhere(me.decorations, &Decoration::pocket_index, id) == 0,
          Error::kNotEmpty);
  std::erase_if(me.sub_homes, [id](const SubHome& home) { return home.id == id; });
  // The home on show must exist, so the main home takes over from a deleted one.
  if (me.shown_home == id) me.shown_home = kMainHome;
}

void ShowHome(Call& call) {
  call.me.shown_home = call.MyHomeId("box_id");
}

void TellRunningMessage(Call& call) {
  call.out.PutText("msg", call.me.running_message);
}

void SetRunningMessage(Call& call) {
  // An empty text clears the message and skips TextIn; other texts go through it with the limit of
  // 100.
  const bool cleared = call.in.GetText("msg").empty();
  call.me.running_message = cleared ? "" : call.TextIn("msg", kMaxRunningMessage);
}

}  // namespace

Routes HomeRoutes() {
  return {
      {Cmd::kMain, "17", ListDecorationRecords}, {Cmd::kMain, "26", TellRunningMessage},
      {Cmd::kMain, "27", SetRunningMessage},     {Cmd::kMain, "28", ShowHome},
      {Cmd::kGacha, "6", MoveDecoration},        {Cmd::kGacha, "7", DeleteDecoration},
      {Cmd::kGacha, "13", ListSubHomes},         {Cmd::kGacha, "14", BuildForPrice},
      {Cmd::kGacha, "15", RehomeCreature},       {Cmd::kGacha, "16", RehomeDecoration},
      {Cmd::kGacha, "17", ChangeSubHomeHead},    {Cmd::kGacha, "18", RenameSubHome},
      {Cmd::kGacha, "19", BuildForTicket},       {Cmd::kGacha, "20", DeleteSubHome},
  };
}

}  // namespace zv::server
