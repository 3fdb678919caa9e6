#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/save_records.h"

namespace zv {

namespace LanguageSlot {
enum : int { kTraditionalChinese, kJapanese, kEnglish, kSimplifiedChinese };
}

// What the player may drag in a home.
namespace SlideMode {
enum : int { kBoth, kDecorations, kCreatures, kNeither };
}

// The local save. Its lists are only the stored form: the live ones are those of SavedLists.
struct PlayerSaveData {
  static constexpr int kBgmCount = 18;

  int Uid = 0;  // 0 until the server has made an account.
  std::string Pwd;
  std::string Tag;
  int LanguageSet = 0;  // A LanguageSlot.
  std::string Code;
  float Sound_Volume = 1;
  float BGM_Volume = 1;
  float Poo_Volume = 1;      // The opacity of the droppings.
  bool disable_ann = false;  // No announcement again today.
  std::vector<UpdateFileInfo> _datas;
  std::vector<MissionFlag> localMissionFlag;
  std::vector<int> achiveBoardcasts;
  std::vector<NubiSavePoint> nubiSavePoints;
  int selled_nubi = 0;     // Creatures sold or given away.
  bool nubi_free = false;  // Creatures roam.
  bool use_item_animation = true;
  bool use_singlemag = true;  // The short notices are shown.
  bool delete_decorate_main = true;
  int slide_mode = 0;  // A SlideMode.
  std::vector<int> home_view_list;
  std::vector<int> nubi_lock_list;
  std::vector<int> nubi_run_list;
  int home_lv = 0;
  std::vector<int> nubi_record;
  int bgm_id = 0;
  int nubipack_sort_rule = 0;
  int nubipack_sort_dir = 0;
  int decoratepack_sort_rule = 0;
  int decoratepack_sort_dir = 0;
  std::vector<int> friend_favs;
  std::vector<int> friend_cancels;
  std::vector<SubHomeSortStruct> subHomeSortStructs;
  std::vector<int> quicks;
  int main_box_id = 0;        // The sub-home shown as the main home, or 0.
  std::int64_t dayticks = 0;  // The local time of the last daily reset, in ticks.

  // The sound key of the chosen music.
  std::string GetBgm() const;
  // Goes on to the next mode, and gives it.
  int ChangeSlideMode();

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("Uid", Uid);
    visit("Pwd", Pwd);
    visit("Tag", Tag);
    visit("LanguageSet", LanguageSet);
    visit("Code", Code);
    visit("Sound_Volume", Sound_Volume);
    visit("BGM_Volume", BGM_Volume);
    visit("Poo_Volume", Poo_Volume);
    visit("disable_ann", disable_ann);
    visit("_datas", _datas);
    visit("localMissionFlag", localMissionFlag);
    visit("achiveBoardcasts", achiveBoardcasts);
    visit("nubiSavePoints", nubiSavePoints);
    visit("selled_nubi", selled_nubi);
    visit("nubi_free", nubi_free);
    visit("use_item_animation", use_item_animation);
    visit("use_singlemag", use_singlemag);
    visit("delete_decorate_main", delete_decorate_main);
    visit("slide_mode", slide_mode);
    visit("home_view_list", home_view_list);
    visit("nubi_lock_list", nubi_lock_list);
    visit("nubi_run_list", nubi_run_list);
    visit("home_lv", home_lv);
    visit("nubi_record", nubi_record);
    visit("bgm_id", bgm_id);
    visit("nubipack_sort_rule", nubipack_sort_rule);
    visit("nubipack_sort_dir", nubipack_sort_dir);
    visit("decoratepack_sort_rule", decoratepack_sort_rule);
    visit("decoratepack_sort_dir", decoratepack_sort_dir);
    visit("friend_favs", friend_favs);
    visit("friend_cancels", friend_cancels);
    visit("subHomeSortStructs", subHomeSortStructs);
    visit("quicks", quicks);
    visit("main_box_id", main_box_id);
    visit("dayticks", dayticks);
  }
};

}  // namespace zv
