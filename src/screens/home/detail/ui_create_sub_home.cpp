/*
 * Lets the player pick scenery, portrait and name for a new sub-home and sends the choice, paid
 * for with a currency or a ticket. cur_bg_index, head_id and name_id hold the draft until then,
 * and the scenery's row also sets the currency and the price. Show has to load _backgroundDatas
 * before anything else, because price, arrows and requests depend on it. Both ways to pay end in
 * OnCreateBack, which updates the player's records and closes the screen.
 */
#include "screens/home/detail/ui_create_sub_home.h"

#include <array>

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/head_list.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/records/heads.h"
#include "world/rules/currencies.h"
#include "world/rules/names.h"
#include "world/rules/owned_heads.h"

namespace zv {
namespace {

constexpr int kCannotPayText = 133;
constexpr int kTitleText = 311;
constexpr int kPortraitText = 312;
constexpr int kNameText = 313;
constexpr int kSceneryText = 314;
constexpr int kAskNameText = 316;
constexpr int kCreateQuestion = 317;
constexpr int kCreatedText = 318;
constexpr int kTicketQuestion = 369;
constexpr int kNoPortraitText = 90350;
constexpr std::array chickDia{20086, 20087, 20088};
// A typed name is held to 9 and a sent one to 10, so a name that OnNameInput took can't fail on
// its length later.
constexpr NameRule kTypedNameRule{.max_length = 9};
constexpr NameRule kSentNameRule{.max_length = 10};

bool IsCurrency(int item_id) {
  return item_id == ItemId::kPoo || item_id == ItemId::kMoney || item_id == ItemId::kCrystal;
}

}  // namespace

ZV_COMPONENT(UI_CreateSubHome) {
  ZV_LINKS(_title, _picTitle, _nameTitle, _bgTitle, _diaText, _name, _pic, _background, _am);
  ZV_LINKS(_priceItem, _price, _btnGrid, _createText, _ticketBt);
  ZV_PROPERTIES(poo_color, gold_color, crystal_color);
  ZV_HANDLERS(Close, ClickArrow, ClickPic, ClickName, ClickCreate, CreateByTicket);
}

void UI_CreateSubHome::Show() {
  _backgroundDatas = DataTableManager::GetEffectGroup(EffectGroup::kBackgrounds);
  // Without scenery there is no row to read a sprite or a price from, so the screen closes before
  // Background() is used.
  if (_backgroundDatas.empty()) {
    UI_Common::Inst().ShowCommonHint(Yellow("No Datas"));
    return Close();
  }
  SetActive(true);
  HomeFocus::SetFocus(false);
  _title->SetString(kTitleText);
  _picTitle->SetString(kPortraitText);
  _nameTitle->SetString(kNameText);
  _bgTitle->SetString(kSceneryText);
  _diaText->SetString(Engine::GetRandom().Pick(chickDia));
  _createText->SetString(kCreateText);
  _name->SetText(SubHomeUnit::ShownName(name_id));
  SetBackGroundData();
  _ticketBt->SetActive(OwnedItems(ItemId::kSubHomeTicket) > 0);
  // After the ticket button has been shown or hidden, so that the grid is laid out for the buttons
  // that remain.
  _btnGrid->Reposition();
  // Comes last because both callbacks can end the screen: TakeFirstHead closes it when the list is
  // empty, and the other is Close itself.
  WithHeadList(Weak(&UI_CreateSubHome::TakeFirstHead), Weak(&UI_CreateSubHome::Close));
}

void UI_CreateSubHome::Close() {
  DestroySelf();
  HomeFocus::SetFocus(true);
}

int UI_CreateSubHome::cost() const {
  // The price grows with each sub-home owned. With ParmB 500 and ParmD 1, a player who has two
  // pays 500 * (2 + 1) = 1500, and 2000 for the one after.
  const int owned = static_cast<int>(GameMain::Inst()._subHomes.size());
  return Background().ParmB * (owned + Background().ParmD);
}

void UI_CreateSubHome::SetBackGroundData() {
  const int currency = Background().ParmC;
  _background->SetSprite(SubHomeUnit::BackgroundSprite(Background()));
  // The index counts from 0 and the text from 1, so the first of five reads "1/5".
  _am->SetText(std::to_string(cur_bg_index + 1) + "/" + std::to_string(_backgroundDatas.size()));
  _priceItem->SetSprite(DataTableManager::GetItemData(currency).Art2D);
  // Any currency other than money and crystal gets poo_color.
  _price->SetColor(currency == ItemId::kMoney     ? gold_color
                   : currency == ItemId::kCrystal ? crystal_color
                                                  : poo_color);
  _price->SetText(FormatN0(cost()));
}

void UI_CreateSubHome::ClickArrow(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  const int last = static_cast<int>(_backgroundDatas.size()) - 1;
  // The ends don't wrap: with five sceneries, a step on from index 4 gives 5 and is cut back to 4.
  // Each button not named "L" steps forward.
  cur_bg_index = std::clamp(cur_bg_index + (button.Name() == "L" ? -1 : 1), 0, last);
  SoundManager::Inst().PlaySound("s_put");
  SetBackGroundData();
}

void UI_CreateSubHome::TakeFirstHead() {
  const IdList& heads = GameMain::Inst()._headList;
  if (!heads.empty()) return SetHead(heads.front());
  UI_Common::Inst().ShowCommonHint(kNoPortraitText);
  Close();
}

void UI_CreateSubHome::ClickPic(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst().headList->ShowWithoutTitle(GameMain::Inst()._headList,
                                               Weak(&UI_CreateSubHome::OnHeadSelect));
}

void UI_CreateSubHome::OnHeadSelect(int id) {
  SetHead(id);
  SoundManager::Inst().PlaySound("s_put");
}

void UI_CreateSubHome::SetHead(int id) {
  head_id = id;
  _pic->SetSprite(HeadSprite(id));
}

void UI_CreateSubHome::ClickName() {
  UI_Common::Inst()._inputWindow->ShowClosable(Text(kAskNameText),
                                               Weak(&UI_CreateSubHome::OnNameInput));
}

void UI_CreateSubHome::OnNameInput(const std::string& name) {
  Log::Info("Sub-home name: {}", name);
  // A refused name leaves the earlier one in place, both in name_id and on the label.
  if (!CheckName(name, kTypedNameRule)) return;
  name_id = name;
  _name->SetText(SubHomeUnit::ShownName(name_id));
  SoundManager::Inst().PlaySound("s_put");
}

void UI_CreateSubHome::ClickCreate(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // Checked again here, because the player may not have opened the name window at all.
  if (!CheckName(name_id, kSentNameRule)) return;
  const int currency = Background().ParmC;
  // Only the three currencies count as funds. A price in any other item leaves 0, so a cost above
  // that is refused.
  const int funds = IsCurrency(currency) ? OwnedItems(currency) : 0;
  if (funds < cost()) return UI_Common::Inst().ShowCommonHint(kCannotPayText);
  UI_Common::Inst().ShowConfirmWindow(
      Text(kCreateQuestion, {{"%a", Verbatim(SubHomeUnit::ShownName(name_id))}}),
      Weak(&UI_CreateSubHome::ConfirmCreate));
}

void UI_CreateSubHome::CreateByTicket(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst().ShowConfirmWindow(
      Text(kTicketQuestion, {{"%a", OwnedItems(ItemId::kSubHomeTicket)}}),
      Weak(&UI_CreateSubHome::ConfirmTicket));
}

void UI_CreateSubHome::ConfirmCreate() {
  UI_Common::Inst().ShowLoadingFlower(true);
  // The draft is read when the player confirms, not when the question was opened.
  NetworkManager::gachaRequest().SendCreateSubHomes(Background().ID, head_id, name_id,
                                                    Keep(&UI_CreateSubHome::OnCreateBack));
}

void UI_CreateSubHome::ConfirmTicket() {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::gachaRequest().SendCreateSubHomeByTicket(Background().ID, head_id, name_id,
                                                           Keep(&UI_CreateSubHome::OnCreateBack));
}

void UI_CreateSubHome::OnCreateBack(const WireObject& answer) {
  // After a refusal the screen stays open with its draft, so the player can try again.
  if (!WireObjectUtil::Accept(answer)) return;
  SoundManager::Inst().PlaySound("money");
  TakeCurrencies(answer);
  GameMain::Inst().AddSubHome(answer.GetObject("subHomeUnit"));
  UI_Common::Inst().ShowCommonHint(kCreatedText);
  // Only an answer that carries a ticket touches that stack; one without it leaves the stack as it
  // was.
  if (answer.Has("ticket")) GameMain::Inst().AddItem(answer.GetObject("ticket"));
  // The screen may have closed while the request ran. The records above still take the answer, but
  // a second Close would give the home its focus again.
  if (!IsDestroyed()) Close();
}

}  // namespace zv
