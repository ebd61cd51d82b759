// What the browser edition's page asks of the core, answered in JSON: open
// a file's bytes (a saved game or a city list, told apart by its content,
// as the window does), and then the report of every city, the empire
// table, one city's scores and labels, the caravan plan ranked best first,
// and the known world's map.  One file is open at a time; a failed open
// keeps the one before.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "empire/empire.h"
#include "empire/plan_rows.h"
#include "open/open_file.h"
#include "report/city_report.h"

namespace ledgerwick {

// The caravan plan's question as the page asks it (site/js/core.js): -1
// for each part left open, 0 or less for the usual five destinations, and
// the ranking 0 by the payment on arrival, 1 by the gold per turn (any
// other number: by the payment).
struct PlanQuestion {
  int from = -1;  // a home's city number
  int to = -1;    // a destination's city number
  int good = -1;  // a commodity
  int top = 5;
  int rank = 0;
};

// The question as the plan reads it.
PlanQuery planQueryOf(const PlanQuestion& question);

// {"status":"error","message":S}, the answer to a question that failed.
std::string webErrorJson(std::string_view message);

class WebSession {
 public:
  // One of
  //   {"status":"opened","savedGame":B,"fileName":S,"cities":N,"player":N,"planProblem":S|null}
  //     planProblem: why a saved game cannot be planned (its cities still
  //     show; the empire and the plan answer with that error);
  //   {"status":"choosePlayer","players":[{"player":N,"colour":S}, ...]}
  //     when a saved game does not say which player is human: answer with
  //     choosePlayer;
  //   {"status":"error","message":S}, and the file open before stays open.
  std::string open(std::string_view bytes, std::string_view fileName);
  // The answer to the last open's colour question, one of its players:
  // the saved game it read is interpreted for that player, the bytes not
  // read again.  Answers as open does; an error when no question waits,
  // and after a wrong answer the question still waits.
  std::string choosePlayer(int humanPlayer);
  bool isOpen() const { return document_ != nullptr; }

  // What `ledgerwick-cli report FILE --format json` prints.
  std::string reportJson() const;
  // {"savedGame":B,"player":N,"playerName":S,"goods":[16 names],"cities":[{
  //   "cityNumber","position","name","label","civ","civName","owner","own",
  //   "seen","size","continent","x","y","baseTrade",
  //   "finalSupply":"A, B, C","finalDemand":"A, B, C",
  //   "stored":{"supply","demand"}|null,"rule":{"supply","demand","estimate"}|null,
  //   "nextRecomputeIn","listsFrom","cells"}, ...],"columns":[...]} in the
  // order of the list.  "columns" are the table's (city_columns.h) that hold
  // anything for this file: [{"key","title","tip","firstDirection":1|-1,
  // "numeric","card"}, ...]; each city's "cells" match them one for one,
  // each [text, sort key (null: last either way), tip?, 1 if an estimate?].
  std::string empireJson() const;
  // The report's city at this position of the list, with the window's
  // "In the game" lines: "inTheGame":[{"name","text","tip"}, ...].
  std::string cityJson(int position) const;
  // What `ledgerwick-cli plan FILE --format json` prints for the question,
  // each delivery with its turns, arrival and payment on arrival, but
  // ranked best first over the whole answer (PlanOrder::BestFirst), with the names
  // a player can tell apart: "label" and "seen" for each city,
  // "fromLabel", "toLabel", "replacesLabel", "homeReplacesLabel" for each
  // delivery, "bestNow": the one line of bestNowText, and the table's
  // "columns" (plan_columns.h), each delivery's "cells" as the empire's.
  std::string planJson(const PlanQuestion& question) const;
  // The known world as the window's map draws it:
  // {"width":doubled width,"height","flat","terrain":[one text per row],
  //  "cities":[{"cityNumber","label","x","y","owner","civ","own","seen"}, ...]}
  // Each row has a character per tile: '#' land, '~' ocean, ' ' a tile
  // the planning player has never seen.  No rows for a city list.
  std::string mapJson() const;

 private:
  struct Document {
    bool savedGame = false;
    std::string fileName;
    ListReport report;
    Empire empire;
    std::string planProblem;  // a saved game the plan cannot take: no empire
  };
  std::unique_ptr<const Document> document_;
  // The saved game read by the open whose colour question waits for its answer.
  std::unique_ptr<const FileContent> waiting_;

  // Interprets what was read for the human player; with none, asks which
  // one when the game does not say, and keeps what was read for the answer.
  std::string opened(FileContent content, std::optional<int> humanPlayer);

  const Document& document() const;
  // Throws LedgerwickError saying why when the file cannot be planned.
  const Empire& empire() const;
};

}  // namespace ledgerwick
