#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/vocabulary.h"

namespace game {

/// A record's Describe, whatever its type.
using RecordFields = std::function<void(Fields&)>;

template <class Record>
RecordFields FieldsOf(Record& record) {
  return [&record](Fields& fields) { record.Describe(fields); };
}

/// Compact, in the order of the fields. Pictures, clips and references have no saved form: a Fault.
std::string WriteJson(const RecordFields& record);

/// Fields that the text lacks stay as they are, and those that the record lacks are ignored.
/// Anything else that does not fit is a Fault.
void ReadJson(std::string_view json, const RecordFields& record);

}  // namespace game
