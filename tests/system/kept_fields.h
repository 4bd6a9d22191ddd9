/// Every setter of the controller that puts a real or a text in force and keeps it in a file, as the pendant calls it.
/// The rows change the example cell's data (index 4 of the global data, the program DEMO, the first entry of each
/// package's tables, the second pallet's styles). The other setters have no row: those of integers and switches, those
/// whose values no file keeps (local variables, the welder's current set directly, a load or collision setting of
/// motion), and those of whole files and programs (a download, a new or renamed program, a recording).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pendant/rpc/client.h"

namespace tesmar::test {

/// What a row of `kept_fields` sets its field to: a real of many figures, the smallest one, minus zero; a text that
/// fills its field without a NUL, and bytes that are not UTF-8.
enum class Probe { ManyFigures, Tiniest, NegativeZero, Longest, NotUtf8 };

/// One real or one text that a saving call sets, the rest of its record as it stands.
struct KeptField {
  int id;
  const char* file;  ///< In the cell.
  /// What the file's line of it holds, so that the line can be shown: "a|b" for the first b after a, "\n" for the
  /// line that follows, none for the head of a file of records.
  const char* key;
  bool is_text;
  /// The answer.
  std::function<bool(Client*, Probe)> set;
  /// As the pendant reads it back: a real by the fewest digits that give it ("-0", "5e-324"), a text by its bytes.
  std::function<std::string(Client*)> read;
  /// What `read` gives once the probe is in force.
  std::function<std::string(Probe)> wanted;
};

/// Every setter of a real or a text, by the file that keeps it, on the example cell.
const std::vector<KeptField>& kept_fields();

}  // namespace tesmar::test
