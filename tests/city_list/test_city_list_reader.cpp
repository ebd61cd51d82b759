/*
 * Tests readCityListFile, which reads a text of key:value fields into a TradeStore given the map
 * size chosen before. Each success case starts from freshStore for that earlier choice, applies
 * the case's expected changes through a callback, and compares whole stores. Any field the reader
 * touches that the case did not name therefore fails the comparison. Failure cases check that the
 * LedgerwickError message names the line and field. Other tests check the exact quoting of bad
 * values and the handling of a leading byte-order mark.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/ledgerwick_error.h"
#include "city_list_fixture.h"
#include "store_helpers.h"

namespace ledgerwick {
namespace {

// The store a file with nothing in it gives: the map size chosen before
// with its dimensions, no city.
TradeStore freshStore(MapSize before) {
  // Width and height come from the kMapSizes entry of the earlier choice, narrowed to the 16-bit
  // fields the store holds.
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(before);
  store.mapWidth = static_cast<std::int16_t>(kMapSizes[index(before)].width);
  store.mapHeight = static_cast<std::int16_t>(kMapSizes[index(before)].height);
  return store;
}

TEST(CityListReader, ReadsTheExample) {
  EXPECT_EQ(readCityListFile(kExampleFile, index(MapSize::Medium)), exampleStore());
}

struct ReadCase {
  const char* what;
  std::string_view file;
  // Edits a freshStore copy into the expected result, so a case lists only what differs.
  std::function<void(TradeStore&)> expect;  // applied to the fresh store
  MapSize before = MapSize::Medium;
};

TEST(CityListReader, ReadsEachFieldAsTheWindowWould) {
  // Edits whichever city the expected store marks current.
  const auto city = [](TradeStore& s) -> City& { return s.cities[s.currentCity]; };
  const ReadCase cases[] = {
      {"keys ignore case; ';' separates fields within a line",
       "cityname:A;CITYSIZE:5;x:-3\r\n",
       [&](TradeStore& s) { setCities(s, {"A"}); city(s).size = 5; city(s).x = -3; }},
      {"a key with a leading blank, unknown keys, Ver and a bare unknown word do nothing",
       "Ver:2.0\r\nVer\r\n CitySize:5\r\nColour:red\r\n:7\r\nCityName:A\r\n X:9\r\n",
       [](TradeStore& s) { setCities(s, {"A"}); }},
      {"the value ends at the second ':'; names keep blanks and are Windows-1252",
       "CityName: K\xF6ln :old\r\n",
       [](TradeStore& s) { setCities(s, {" K\u00f6ln "}); }},
      {"terrain keys are the alphabetical captions, not the terrain names",
       "CityName:A\r\nForest:3\r\nGrass:2\r\nTundra:4\r\nOcean:1\r\n",
       [&](TradeStore& s) {
         // Keys map by their caption's place in alphabetical order, so Forest lands on Plains,
         // Grass on Forest, Tundra on Ocean and Ocean on Glacier.
         setCities(s, {"A"});
         city(s).terrain[index(TerrainType::Plains)] = 3;
         city(s).terrain[index(TerrainType::Forest)] = 2;
         city(s).terrain[index(TerrainType::Ocean)] = 4;
         city(s).terrain[index(TerrainType::Glacier)] = 1;
       }},
      {"&H values: up to 4 digits are 16-bit, up to 8 digits 32-bit two's complement",
       "CityName:A\r\nX:&HFFFF\r\nY:&h7fff\r\nCity#: &HFFFFFFFF \r\nCitySize:&H0000000A\r\nCont:&H8000\r\n",
       [&](TradeStore& s) {
         // &HFFFF has 4 digits and is read as 16-bit, -1; &HFFFFFFFF is read as 32-bit, also -1.
         // &H0000000A is 10, and &H8000 is -32768.
         setCities(s, {"A"});
         city(s).x = -1;
         city(s).y = 32767;
         city(s).cityNumber = -1;
         city(s).size = 10;
         city(s).continent = -32768;
       }},
      {"fractions round half to even",
       "CityName:A;X:2.5;Y:3.5;City#:-2.5;CitySize: 7.51 ;Cont:-32768.5",
       [&](TradeStore& s) {
         // 2.5 goes to 2 and 3.5 to 4, the even neighbours, and -2.5 goes to -2. 7.51 is past the
         // tie and goes to 8. -32768.5 rounds to the even -32768 and so stays in range.
         setCities(s, {"A"});
         city(s).x = 2;
         city(s).y = 4;
         city(s).cityNumber = -2;
         city(s).size = 8;
         city(s).continent = -32768;
       }},
      {"Techs and Impr match captions ignoring case and only ever set flags",
       "Civ:sioux\r\nTech#:-1\r\nTechs:pottery,IRON WORKING,Unknown, Bank\r\nTechs:Computers\r\n"
       "CityName:A\r\nImpr:sdi,mass transit\r\nImpr:Aqueduct\r\n",
       [&](TradeStore& s) {
         // Civ:sioux comes first, so Tech# and both Techs lines go to the Sioux; the second Techs
         // line adds Computers without clearing the earlier flags. Neither Unknown nor " Bank"
         // sets anything, and Tech# may be negative.
         useCivsUpTo(s, index(Civ::Sioux));
         CivAdvances& sioux = s.civAdvances[index(Civ::Sioux)];
         sioux.techCount = -1;
         sioux.techs[index(TechFlag::Pottery)] = true;
         sioux.techs[index(TechFlag::IronWorking)] = true;
         sioux.techs[index(TechFlag::Computers)] = true;
         setCities(s, {"A"});
         city(s).improvements[index(ImprovementFlag::SDI)] = true;
         city(s).improvements[index(ImprovementFlag::MassTransit)] = true;
         city(s).improvements[index(ImprovementFlag::Aqueduct)] = true;
       }},
      {"a Civ field after a city passes its civilizations to that city",
       "CityName:A\r\nCiv:Greeks\r\nCityName:B\r\nCiv#:21\r\n",
       [](TradeStore& s) {
         // Civ# 21 sets city B to the Barbarians without marking civilizations up to it, so only
         // the Greeks search shows in useCivsUpTo.
         useCivsUpTo(s, index(Civ::Greeks));
         setCities(s, {"A", "B"});
         s.cities[0].civ = index(Civ::Greeks);
         s.cities[1].civ = index(Civ::Barbarians);
         s.currentCity = 1;
       }},
      {"an unknown civilization passes the whole list and ends on the Barbarians",
       "Civ:Martians\r\nTech#:3\r\n",
       [](TradeStore& s) {
         // The failed name search marks every civilization through the Barbarians and leaves the
         // Barbarians current, so Tech#:3 lands there.
         useCivsUpTo(s, index(Civ::Barbarians));
         s.civAdvances[index(Civ::Barbarians)].techCount = 3;
       }},
      {"the last Civ field is current; every search marks from the top",
       "Civ:Zulus;Civ:Romans;Tech#:8",
       [](TradeStore& s) {
         // The Zulus search marks up to the Zulus. The Romans search marks from the top again and
         // stays inside that range, so the marks end at the Zulus while the Romans are current.
         useCivsUpTo(s, index(Civ::Zulus));
         s.currentCiv = index(Civ::Romans);
         s.civAdvances[index(Civ::Romans)].techCount = 8;
       }},
      {"MapSize picks fixed sizes ignoring case; anything else is Custom keeping the dimensions",
       "MapSize:small\r\nMapSize:Huge\r\n",
       [](TradeStore& s) { s = freshStore(MapSize::Small); s.mapSizePosition = index(MapSize::Custom); },
       MapSize::Large},
      {"XSize and YSize are brought into 0..32767 whatever the map size",
       "XSize: 99999999999 ;YSize:-5\r\n",
       [](TradeStore& s) { s.mapWidth = 32767; s.mapHeight = 0; }},
      {"a blank XSize or YSize is 0, a fraction rounds",
       "MapSize:Custom\r\nXSize:12.5;YSize:",
       [](TradeStore& s) { s.mapSizePosition = index(MapSize::Custom); s.mapWidth = 12; s.mapHeight = 0; }},
      {"no MapSize field keeps the choice made before", "Ver:1.0\r\n", [](TradeStore&) {}, MapSize::Small},
      {"loading clears the map fields: Custom keeps only the dimensions the file gives",
       "XSize:70;MapSize:Custom\r\n",
       [](TradeStore& s) { s.mapSizePosition = index(MapSize::Custom); s.mapWidth = 70; s.mapHeight = 0; }},
      {"LF and a lone CR end lines too",
       "CityName:A\nX:1\rY:2\r\nCitySize:3",
       [&](TradeStore& s) { setCities(s, {"A"}); city(s).x = 1; city(s).y = 2; city(s).size = 3; }},
      {"ContSize belongs to the continent the city is on when it is read",
       "CityName:A;Cont:7;ContSize:40;Cont:8",
       [&](TradeStore& s) { setCities(s, {"A"}); s.continentSizes[7] = 40; city(s).continent = 8; }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Built per case from that case's earlier map size, so Small and Large cases start from their
    // own dimensions.
    TradeStore expected = freshStore(c.before);
    c.expect(expected);
    // Whole stores are compared, so an unexpected change to any field fails, not only to the
    // fields the case names.
    EXPECT_EQ(readCityListFile(c.file, index(c.before)), expected);
  }
}

std::string cityNames(int count) {
  std::string file;
  for (int i = 0; i < count; ++i) file += "CityName:C\r\n";
  return file;
}

TEST(CityListReader, FailsNamingTheLineAndTheField) {
  struct FailCase {
    std::string file;
    std::string where;  // must appear in the message
  };
  const FailCase cases[] = {
      {"CityName:A\r\nCitySize", "Line 2, field CitySize:"},
      {"MapSize", "Line 1, field MapSize:"},
      {"Ver:1.0\r\nCiv;", "Line 2, field Civ:"},
      {"X:1", "Line 1, field X:"},
      {"Ver:1.0\r\nimpr:Bank", "Line 2, field impr:"},
      {"CityName:A\r\nX:abc", "Line 2, field X:"},
      {"CityName:A\r\nX:", "Line 2, field X:"},
      {"CityName:A\r\nX:32768", "Line 2, field X:"},
      {"CityName:A\r\nX:-32769", "Line 2, field X:"},
      {"CityName:A\r\nX:32767.5", "Line 2, field X:"},
      {"CityName:A\r\nX:&H10000", "Line 2, field X:"},
      {"CityName:A\r\nX:&H", "Line 2, field X:"},
      {"CityName:A\r\nX:&H123456789", "Line 2, field X:"},
      {"CityName:A\r\nX:&HG", "Line 2, field X:"},
      {"CityName:A\r\nX:-&H1", "Line 2, field X:"},
      {"CityName:A\r\nX:1e3", "Line 2, field X:"},
      {"Tech#:70000", "Line 1, field Tech#:"},
      {"CityName:A\r\nCiv#:22", "Line 2, field Civ#:"},
      {"CityName:A\r\nCiv#:-1", "Line 2, field Civ#:"},
      {"CityName:A\r\nCont:256;ContSize:5", "Line 2, field ContSize:"},
      {"CityName:A\rCont:-1\nContSize:5", "Line 3, field ContSize:"},
      {cityNames(257), "Line 257, field CityName:"},
      {"XSize:abc", "Line 1, field XSize:"},
      {"YSize:&H10", "Line 1, field YSize:"},
      // Nothing a city list holds: never read as an empty list.
      {"", "nothing in it is a field of a city list"},
      {"Dear diary,\r\nit rained: a lot; Version: 2", "nothing in it is a field of a city list"},
      {std::string("\x93\x01z\xffq\x00:\x7f;", 10), "nothing in it is a field of a city list"},
  };
  for (const FailCase& c : cases) {
    // The first 40 characters identify a failing case; the 257-city file is too long to show
    // whole.
    SCOPED_TRACE(c.file.substr(0, 40));
    try {
      readCityListFile(c.file, index(MapSize::Medium));
      // Reached only when no exception is thrown; an exception of any other type escapes and fails
      // the test.
      ADD_FAILURE() << "read without error";
    } catch (const LedgerwickError& error) {
      // Checks only that the message contains the line and field, leaving the wording after them
      // free.
      EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
    }
  }
}

// A bad value is quoted short and readable, a NUL in it included.
TEST(CityListReader, MessagesQuoteTheStartOfTheValue) {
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
  // Unlike the loop above, these compare the whole message. NUL, 0x81 and 0x7F show as <U+XXXX>.
  // 0xC9 is re-encoded as two UTF-8 bytes. Only the first 40 characters of the value are quoted,
  // followed by "...".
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
  const std::string kMark = "\xEF\xBB\xBF";
  for (const std::string& file : {std::string("MapSize:Large\r\nCityName:Rome\r\nCitySize:8\r\n"),
                                  std::string("CityName:Rome;CitySize:8\r\n")}) {
    // A file starting with MapSize and one with only a city line each read the same with and
    // without the mark.
    EXPECT_EQ(readCityListFile(kMark + file, index(MapSize::Medium)), readCityListFile(file, index(MapSize::Medium)))
        << file;
  }
  // A mark after the key becomes part of the name: its three bytes are read as Windows-1252
  // characters and come back as six UTF-8 bytes.
  const TradeStore marked = readCityListFile("CityName:" + kMark + "Rome\r\n", index(MapSize::Medium));
  EXPECT_EQ(cityNames(marked), std::vector<std::string>{"\xC3\xAF\xC2\xBB\xC2\xBFRome"});
}

}  // namespace
}  // namespace ledgerwick
