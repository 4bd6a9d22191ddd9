#include "controller/script/engine/templates.h"

#include <initializer_list>

namespace tesmar {
namespace {

using Lines = std::initializer_list<std::string_view>;

// The comments in the programs name the positions that the operator has to teach.
const Lines kPickStandby = {"//取料待机点", "ABSJ LP[1] VJ=100 ZJ=0"};
const Lines kPick = {"//取料点上方",   "MOVL LP[2] V=1000 Z=100",  //
                     "//取料点",       "MOVL LP[3] V=1000 Z=0",    //
                     "//取料",         "PICK",                     //
                     "//回取料点上方", "MOVL LP[2] V=1000 Z=100",  //
                     "//取料安全点",   "MOVL LP[4] V=1000 Z=100"};
const Lines kPlaceStandby = {"//放料待机点", "MOVL LP[5] V=1000 Z=100"};
const Lines kPlace = {"//放料点上方",  "MOVL LP[6] V=1000 Z=100",  //
                      "//放料点",      "MOVL LP[7] V=1000 Z=0",    //
                      "//放料",        "PLACE",                    //
                      "//回放料点上方"};
const Lines kLeavePress = {"MOVL LP[6] V=1000 Z=100", "//冲压安全点"};
const Lines kStamp = {"PLACEEND", "//冲压", "STAMP ID=1"};
const Lines kPickFromPress = {"//放料点上方",   "MOVL LP[6] V=1000 Z=100",  //
                              "//放料点",       "MOVL LP[7] V=1000 Z=0",    //
                              "//取料",         "PICK",                     //
                              "//回取料点上方", "MOVL LP[6] V=1000 Z=100",  //
                              "//取料安全点",   "MOVL LP[8] V=1000 Z=100"};
const Lines kPutAway = {"//放料待机点",   "MOVL LP[9] V=1000 Z=100",   //
                        "//放料点上方",   "MOVL LP[10] V=1000 Z=100",  //
                        "//放料点",       "MOVL LP[11] V=1000 Z=0",    //
                        "//放料",         "PLACE",                     //
                        "//回放料点上方", "MOVL LP[10] V=1000 Z=0"};

std::vector<std::string_view> joined(std::initializer_list<Lines> sections) {
  std::vector<std::string_view> lines;
  for (const Lines& section : sections) lines.insert(lines.end(), section);
  return lines;
}

}  // namespace

std::vector<std::string_view> se_prog_template_get(int number) {
  switch (number) {
    case 1:  // Between two presses.
      return joined({kPickStandby,
                     {"PICKSTART"},
                     kPick,
                     {"PICKEND"},
                     kPlaceStandby,
                     {"PLACESTART"},
                     kPlace,
                     kLeavePress,
                     {"MOVL LP[8] V=1000 Z=100"},
                     kStamp});
    case 2:  // First of the line: picks from a feeder.
      return joined({kPickStandby,
                     kPick,
                     kPlaceStandby,
                     {"PLACESTART"},
                     kPlace,
                     kLeavePress,
                     {"MOVL LP[8] V=1000 Z=100"},
                     kStamp});
    case 3:  // Last of the line: puts the part away.
      return joined(
          {kPickStandby, {"PICKSTART"}, kPick, {"PICKEND"}, kPlaceStandby, kPlace, {"MOVL LP[6] V=1000 Z=0"}});
    case 4:  // Loads and unloads one press.
      return joined({kPickStandby,
                     kPick,
                     kPlaceStandby,
                     {"PLACESTART"},
                     kPlace,
                     kLeavePress,
                     {"MOVL LP[8] V=1000 Z=0"},
                     kStamp,
                     {"PICKSTART"},
                     kPickFromPress,
                     {"PICKEND"},
                     kPutAway});
    default: return {};
  }
}

}  // namespace tesmar
