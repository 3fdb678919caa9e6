#pragma once

namespace zv {

// What every table row has: its key. Each row type adds VisitFields(visit), which calls
// visit(name, field) for all its fields, so that readers and writers need no list of their own.
struct DataIDInterFace {
  int ID = 0;

  int GetDictionaryKey() const { return ID; }
};

}  // namespace zv
