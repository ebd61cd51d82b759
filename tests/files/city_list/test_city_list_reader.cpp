/*
 * Checks that reading city-list text gives the expected store field by field, and that bad input
 * throws an error naming its line and field. Each table row pairs a file with a change to a fresh
 * store built from the map size chosen before reading. The parameterized test applies that change
 * and compares the result with what the reader returns. Failure rows give text that must throw and
 * a piece of the message that must appear in the error. Separate tests pin down the exact quoting
 * of bad values and the handling of a byte-order mark.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ledgerwick_error.h"
#include "city_list_fixture.h"
#include "named_rows.h"
#include "store_helpers.h"

namespace ledgerwick {
namespace {

// The store a file with nothing in it gives: the map size chosen before
// with its dimensions, no city.
TradeStore freshStore(MapSize before) {
  // Value-initialized, so every civilization is out of use, no city exists and all counts start at
  // zero.
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(before);
  // Dimensions come from the table row of the earlier choice, narrowed to the store's 16-bit
  // fields.
  store.mapWidth = static_cast<std::int16_t>(kMapSizes[index(before)].width);
  store.mapHeight = static_cast<std::int16_t>(kMapSizes[index(before)].height);
  return store;
}

// The example file is read with Medium chosen beforehand, yet it matches exampleStore, so its
// MapSize:Custom line replaced that choice.
TEST(CityListReader, ReadsTheExample) {
  EXPECT_EQ(readCityListFile(kExampleFile, index(MapSize::Medium)), exampleStore());
}

struct ReadCase {
  const char* what;
  std::string_view file;
  // Runs on a copy of freshStore(before), so a row lists only what differs from an empty read.
  std::function<void(TradeStore&)> expect;  // applied to the fresh store
  // Rows that omit this start from Medium; a few set it to show that the earlier choice survives
  // or is replaced.
  MapSize before = MapSize::Medium;
};

// Indexes by the store's currentCity, so in single-city rows it reaches the city set by setCities.
City& currentCity(TradeStore& s) { return s.cities[s.currentCity]; }

// Each row's file is read with its own earlier map-size choice, and the lambda after it must
// produce the same store.
std::vector<ReadCase> readRows() {
  return {
      {"keys ignore case; a semicolon separates fields within a line", "cityname:A;CITYSIZE:5;x:-3\r\n",
       [](TradeStore& s) {
         // Only the last of three fields has no semicolon after it, and a negative value is kept:
         // x becomes -3.
         setCities(s, {"A"});
         currentCity(s).size = 5;
         currentCity(s).x = -3;
       }},
      {"a key with a leading blank, unknown keys, Ver and a bare unknown word do nothing",
       "Ver:2.0\r\nVer\r\n CitySize:5\r\nColour:red\r\n:7\r\nCityName:A\r\n X:9\r\n",
       [](TradeStore& s) { setCities(s, {"A"}); }},
      {"the value ends at the second colon; names keep blanks and are Windows-1252", "CityName: K\xF6ln :old\r\n",
       [](TradeStore& s) { setCities(s, {" K\u00f6ln "}); }},
      {"terrain keys are the alphabetical captions, not the terrain names",
       "CityName:A\r\nForest:3\r\nGrass:2\r\nTundra:4\r\nOcean:1\r\n",
       [](TradeStore& s) {
         setCities(s, {"A"});
         // The four keys map to the Plains, Forest, Ocean and Glacier slots, so a caption and the
         // slot it fills can differ.
         currentCity(s).terrain[index(TerrainType::Plains)] = 3;
         currentCity(s).terrain[index(TerrainType::Forest)] = 2;
         currentCity(s).terrain[index(TerrainType::Ocean)] = 4;
         currentCity(s).terrain[index(TerrainType::Glacier)] = 1;
       }},
      {"hex values (&H): up to 4 digits are 16-bit, up to 8 digits 32-bit two's complement",
       "CityName:A\r\nX:&HFFFF\r\nY:&h7fff\r\nCity#: &HFFFFFFFF \r\nCitySize:&H0000000A\r\nCont:&H8000\r\n",
       [](TradeStore& s) {
         setCities(s, {"A"});
         // &HFFFF has four digits and reads as 16-bit -1; &HFFFFFFFF has eight and reads as 32-bit
         // -1; &H0000000A is 10; &H8000 wraps to -32768.
         currentCity(s).x = -1;
         currentCity(s).y = 32767;
         currentCity(s).cityNumber = -1;
         currentCity(s).size = 10;
         currentCity(s).continent = -32768;
       }},
      {"fractions round half to even", "CityName:A;X:2.5;Y:3.5;City#:-2.5;CitySize: 7.51 ;Cont:-32768.5",
       [](TradeStore& s) {
         setCities(s, {"A"});
         // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -32768.5
         // gives -32768. 7.51 is past the half and gives 8.
         currentCity(s).x = 2;
         currentCity(s).y = 4;
         currentCity(s).cityNumber = -2;
         currentCity(s).size = 8;
         currentCity(s).continent = -32768;
       }},
      {"Techs and Impr match captions ignoring case and only ever set flags",
       "Civ:sioux\r\nTech#:-1\r\nTechs:pottery,IRON WORKING,Unknown, Bank\r\nTechs:Computers\r\n"
       "CityName:A\r\nImpr:sdi,mass transit\r\nImpr:Aqueduct\r\n",
       [](TradeStore& s) {
         // Finding sioux marks every civilization from the top of the list down to it. Unknown
         // captions and the leading blank before Bank set nothing, and a second Techs or Impr line
         // adds flags without clearing earlier ones.
         useCivsUpTo(s, index(Civ::Sioux));
         CivAdvances& sioux = s.civAdvances[index(Civ::Sioux)];
         sioux.techCount = -1;
         sioux.techs[index(TechFlag::Pottery)] = true;
         sioux.techs[index(TechFlag::IronWorking)] = true;
         sioux.techs[index(TechFlag::Computers)] = true;
         setCities(s, {"A"});
         currentCity(s).improvements[index(ImprovementFlag::SDI)] = true;
         currentCity(s).improvements[index(ImprovementFlag::MassTransit)] = true;
         currentCity(s).improvements[index(ImprovementFlag::Aqueduct)] = true;
       }},
      {"a Civ field after a city passes its civilizations to that city",
       "CityName:A\r\nCiv:Greeks\r\nCityName:B\r\nCiv#:21\r\n",
       [](TradeStore& s) {
         // A Civ line between two cities gives city A the Greeks. Civ#:21 is the Barbarians'
         // index, which sets city B's civilization directly.
         useCivsUpTo(s, index(Civ::Greeks));
         setCities(s, {"A", "B"});
         s.cities[0].civ = index(Civ::Greeks);
         s.cities[1].civ = index(Civ::Barbarians);
         s.currentCity = 1;
       }},
      {"an unknown civilization passes the whole list and ends on the Barbarians", "Civ:Martians\r\nTech#:3\r\n",
       [](TradeStore& s) {
         // The search for Martians marks every civilization in use. Tech# then lands on the last
         // one, the Barbarians.
         useCivsUpTo(s, index(Civ::Barbarians));
         s.civAdvances[index(Civ::Barbarians)].techCount = 3;
       }},
      {"the last Civ field is current; every search marks from the top", "Civ:Zulus;Civ:Romans;Tech#:8",
       [](TradeStore& s) {
         // Zulus is searched first and marks everything up to it. Romans is found earlier in the
         // list and so marks nothing new, yet it becomes current.
         useCivsUpTo(s, index(Civ::Zulus));
         s.currentCiv = index(Civ::Romans);
         s.civAdvances[index(Civ::Romans)].techCount = 8;
       }},
      {"MapSize picks fixed sizes ignoring case; anything else is Custom keeping the dimensions",
       "MapSize:small\r\nMapSize:Huge\r\n",
       [](TradeStore& s) {
         // small is a fixed size and loads its own dimensions. Huge is not one, so the map turns
         // Custom and keeps Small's 80 by 50 rather than Large's.
         s = freshStore(MapSize::Small);
         s.mapSizePosition = index(MapSize::Custom);
       },
       MapSize::Large},
      {"XSize and YSize are brought into 0..32767 whatever the map size", "XSize: 99999999999 ;YSize:-5\r\n",
       [](TradeStore& s) {
         // 99999999999 is clamped down to 32767 and -5 up to 0, with no error raised.
         s.mapWidth = 32767;
         s.mapHeight = 0;
       }},
      {"a blank XSize or YSize is 0, a fraction rounds", "MapSize:Custom\r\nXSize:12.5;YSize:",
       [](TradeStore& s) {
         s.mapSizePosition = index(MapSize::Custom);
         // XSize 12.5 rounds half to even and gives 12; the YSize value is empty, which gives 0.
         s.mapWidth = 12;
         s.mapHeight = 0;
       }},
      {"no MapSize field keeps the choice made before", "Ver:1.0\r\n", [](TradeStore&) {}, MapSize::Small},
      {"loading clears the map fields: Custom keeps only the dimensions the file gives", "XSize:70;MapSize:Custom\r\n",
       [](TradeStore& s) {
         // Medium's dimensions are dropped, so only XSize 70 remains and the height falls to 0.
         s.mapSizePosition = index(MapSize::Custom);
         s.mapWidth = 70;
         s.mapHeight = 0;
       }},
      {"LF and a lone CR end lines too", "CityName:A\nX:1\rY:2\r\nCitySize:3",
       [](TradeStore& s) {
         // \n, a lone \r and \r\n each end a line, and the last line needs no ending.
         setCities(s, {"A"});
         currentCity(s).x = 1;
         currentCity(s).y = 2;
         currentCity(s).size = 3;
       }},
      {"ContSize belongs to the continent the city is on when it is read", "CityName:A;Cont:7;ContSize:40;Cont:8",
       [](TradeStore& s) {
         setCities(s, {"A"});
         // The size of 40 is stored under continent 7, which the city was on at that moment; the
         // later Cont:8 moves the city but leaves that size in place.
         s.continentSizes[7] = 40;
         currentCity(s).continent = 8;
       }},
  };
}

// row() gives the current table entry, and namedRows plus RowName make each `what` text the test
// name.
class CityListField : public test::TableTest<ReadCase> {};

TEST_P(CityListField, ReadsAsTheWindowWould) {
  // Expectation and reader start from the same earlier choice, so the row's lambda is the only
  // difference being tested.
  TradeStore expected = freshStore(row().before);
  row().expect(expected);
  EXPECT_EQ(readCityListFile(row().file, index(row().before)), expected);
}

INSTANTIATE_TEST_SUITE_P(, CityListField, test::namedRows(readRows(), &ReadCase::what), test::RowName{});

// Builds count lines that each add a city named C, for the limit row.
std::string cityNames(int count) {
  std::string file;
  for (int i = 0; i < count; ++i) file += "CityName:C\r\n";
  return file;
}

// Used for text that must throw a LedgerwickError rather than be read.
struct FailCase {
  const char* what;
  std::string file;
  std::string where;  // must appear in the message
};

// Each file must throw, and `where` must appear in the message. Keys with no colon, X and Impr
// before any city, X outside -32768..32767 or malformed, a Civ# outside 0..21, a continent outside
// 0..255 and a 257th city all name their line and field. Text with no city-list field at all
// throws a different message, so it is never taken as an empty list.
std::vector<FailCase> failRows() {
  // Files built with an explicit length keep their embedded NUL bytes.
  return {
      {"CitySize without a colon", "CityName:A\r\nCitySize", "Line 2, field CitySize:"},
      {"MapSize without a colon", "MapSize", "Line 1, field MapSize:"},
      {"Civ ended by a semicolon without a colon", "Ver:1.0\r\nCiv;", "Line 2, field Civ:"},
      {"X before the first city", "X:1", "Line 1, field X:"},
      {"Impr before the first city", "Ver:1.0\r\nimpr:Bank", "Line 2, field impr:"},
      {"X not a number", "CityName:A\r\nX:abc", "Line 2, field X:"},
      {"X empty", "CityName:A\r\nX:", "Line 2, field X:"},
      {"X 32768 above 16 bits", "CityName:A\r\nX:32768", "Line 2, field X:"},
      {"X -32769 below 16 bits", "CityName:A\r\nX:-32769", "Line 2, field X:"},
      {"X 32767.5 rounding above 16 bits", "CityName:A\r\nX:32767.5", "Line 2, field X:"},
      {"X hex 10000 above 16 bits", "CityName:A\r\nX:&H10000", "Line 2, field X:"},
      {"X hex without digits", "CityName:A\r\nX:&H", "Line 2, field X:"},
      {"X hex of 9 digits", "CityName:A\r\nX:&H123456789", "Line 2, field X:"},
      {"X hex with a letter past F", "CityName:A\r\nX:&HG", "Line 2, field X:"},
      {"X hex after a minus sign", "CityName:A\r\nX:-&H1", "Line 2, field X:"},
      {"X with an exponent", "CityName:A\r\nX:1e3", "Line 2, field X:"},
      {"Tech# 70000 above 16 bits", "Tech#:70000", "Line 1, field Tech#:"},
      {"Civ# 22 past the list", "CityName:A\r\nCiv#:22", "Line 2, field Civ#:"},
      {"Civ# -1 before the list", "CityName:A\r\nCiv#:-1", "Line 2, field Civ#:"},
      {"ContSize of continent 256", "CityName:A\r\nCont:256;ContSize:5", "Line 2, field ContSize:"},
      {"ContSize of continent -1 on the third line after a CR and an LF", "CityName:A\rCont:-1\nContSize:5",
       "Line 3, field ContSize:"},
      {"a 257th city", cityNames(257), "Line 257, field CityName:"},
      {"XSize not a number", "XSize:abc", "Line 1, field XSize:"},
      {"YSize in hex", "YSize:&H10", "Line 1, field YSize:"},
      // Nothing a city list holds: never read as an empty list.
      {"an empty file", "", "nothing in it is a field of a city list"},
      {"other text", "Dear diary,\r\nit rained: a lot; Version: 2", "nothing in it is a field of a city list"},
      {"random bytes", std::string("\x93\x01z\xffq\x00:\x7f;", 10), "not a saved game or a city list"},
      // A picture whose bytes hold a key by chance is no city list with a bad field.
      {"a picture with X on a line", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\nx\r\nXSize:abc", 30),
       "not a saved game or a city list"},
      // Text with a bad first field is a city list gone wrong: its line and field are named.
      {"text whose first field is bad", "XSize:abc\r\nCityName:A", "Line 1, field XSize:"},
  };
}

// Shares the row() and naming helpers used by CityListField.
class CityListFailure : public test::TableTest<FailCase> {};

TEST_P(CityListFailure, NamesTheLineAndTheField) {
  // Puts at most 40 characters of the file into any failure output.
  SCOPED_TRACE(row().file.substr(0, 40));
  try {
    readCityListFile(row().file, index(MapSize::Medium));
    // Reached only when reading returns normally. An exception of another type escapes the try
    // block and fails the test by itself.
    ADD_FAILURE() << "read without error";
  } catch (const LedgerwickError& error) {
    EXPECT_NE(std::string(error.what()).find(row().where), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(, CityListFailure, test::namedRows(failRows(), &FailCase::what), test::RowName{});

// A bad value is quoted short and readable, a NUL in it included.
TEST(CityListReader, MessagesQuoteTheStartOfTheValue) {
  // Each file carries a bad X value, and the whole message must match exactly.
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {std::string("CityName:A\r\nX:\0abc", 18),
       "Line 2, field X: \"<U+0000>abc\" is not a whole number from -32768 to 32767."},
      {"CityName:A\r\nX:1\x81\x7F",
       "Line 2, field X: \"1<U+0081><U+007F>\" is not a whole number from -32768 to 32767."},
      {"CityName:A\r\nX:\xC9" + std::string(100, '9'),
       "Line 2, field X: \"\xC3\x89" + std::string(39, '9') + "...\" is not a whole number from -32768 to 32767."},
  };
  // The first file has length 18 so its NUL survives; it is quoted as <U+0000>. Bytes 81 and 7F
  // are quoted as code points. \xC9 becomes UTF-8 C3 89, and the 101-character value is cut to 40
  // characters followed by "...".
  for (const auto& c : cases) {
    try {
      readCityListFile(c.file, index(MapSize::Medium));
      ADD_FAILURE() << "read without error";
    } catch (const LedgerwickError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// A byte-order mark at the very start is skipped; anywhere else it is text
// like any other.
TEST(CityListReader, SkipsAByteOrderMarkAtTheStart) {
  // UTF-8 byte-order mark.
  const std::string kMark = "\xEF\xBB\xBF";
  for (const std::string& file :
       {std::string("MapSize:Large\r\nCityName:Rome\r\nCitySize:8\r\n"), std::string("CityName:Rome;CitySize:8\r\n")}) {
    // Both a MapSize-first and a CityName-first file must read the same with and without the mark
    // in front.
    EXPECT_EQ(readCityListFile(kMark + file, index(MapSize::Medium)), readCityListFile(file, index(MapSize::Medium)))
        << file;
  }
  // After a key the mark is ordinary text: each of its three bytes is read as a Windows-1252
  // character and stored as UTF-8.
  const TradeStore marked = readCityListFile("CityName:" + kMark + "Rome\r\n", index(MapSize::Medium));
  EXPECT_EQ(cityNames(marked), std::vector<std::string>{"\xC3\xAF\xC2\xBB\xC2\xBFRome"});
}

}  // namespace
}  // namespace ledgerwick
