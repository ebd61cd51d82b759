// The core as the page's JavaScript calls it (site/js/core.js): a few C
// functions over one WebSession, each answering with a JSON text that stays
// valid until the next call.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "web/web_session.h"

namespace {

ledgerwick::WebSession session;
std::string answer;

// A question the page should never ask (no file open, a city that is not
// there) still gets an answer it can show.
template <typename Ask>
const char* answerOf(Ask ask) {
  try {
    answer = ask();
  } catch (const std::exception& e) {
    answer = ledgerwick::webErrorJson(e.what());
  }
  return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lwOpen(const std::uint8_t* bytes, std::size_t size, const char* fileName) {
  return answerOf([&] { return session.open(std::string_view(reinterpret_cast<const char*>(bytes), size), fileName); });
}

// The colour question's answer, a player 0-7: the game the last open read
// is interpreted for it.
EMSCRIPTEN_KEEPALIVE const char* lwChoosePlayer(int humanPlayer) {
  return answerOf([&] { return session.choosePlayer(humanPlayer); });
}

EMSCRIPTEN_KEEPALIVE const char* lwReport() {
  return answerOf([] { return session.reportJson(); });
}

EMSCRIPTEN_KEEPALIVE const char* lwEmpire() {
  return answerOf([] { return session.empireJson(); });
}

EMSCRIPTEN_KEEPALIVE const char* lwCity(int position) {
  return answerOf([&] { return session.cityJson(position); });
}

// -1 for each part of the question left open.
EMSCRIPTEN_KEEPALIVE const char* lwPlan(int from, int to, int good, int top, int rank) {
  return answerOf([&] { return session.planJson({.from = from, .to = to, .good = good, .top = top, .rank = rank}); });
}

EMSCRIPTEN_KEEPALIVE const char* lwMap() {
  return answerOf([] { return session.mapJson(); });
}

}  // extern "C"
