// Which city names a city list can hold unchanged.
#include <string>

#include "city_list_file.h"
#include "files/cp1252.h"

namespace ledgerwick {
namespace {

// ";" ends a field, ":" ends its key or value, and a line end ends both.
constexpr std::string_view kSeparators = ";:\r\n";

}  // namespace

std::string cityNameProblem(std::string_view name) {
  if (name.find_first_of(kSeparators) != std::string_view::npos) {
    return "A city name cannot hold \";\", \":\" or a line break: the city-list file separates its "
           "fields with them.";
  }
  if (const auto missing = firstCharacterNotInCp1252(name)) {
    return "A city name cannot hold \"" + std::string(*missing) +
           "\": the city-list file holds only the characters of Windows-1252.";
  }
  return {};
}

}  // namespace ledgerwick
