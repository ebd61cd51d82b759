// Shares a loop between two threads: the machines the program runs on have
// at least two cores, and a large plan's loops have thousands of
// independent steps.  Private to the plan's sources.
#pragma once

#include <cstddef>
#include <exception>
#include <thread>

namespace ledgerwick::plan_detail {

// Runs work(begin, end) on [0, middle) here and on [middle, count) on a
// thread of its own; below `enough` steps all of it here.  An exception of
// the other thread comes out here once both are done.
template <typename Work>
void inTwoHalves(std::size_t count, std::size_t middle, std::size_t enough, const Work& work) {
  if (count < enough) {
    work(std::size_t{0}, count);
    return;
  }
  std::exception_ptr failure;
  {
    std::jthread other([&] {
      try {
        work(middle, count);
      } catch (...) {
        failure = std::current_exception();
      }
    });
    work(std::size_t{0}, middle);
  }
  if (failure) std::rethrow_exception(failure);
}

template <typename Work>
void inTwoHalves(std::size_t count, std::size_t enough, const Work& work) {
  inTwoHalves(count, count / 2, enough, work);
}

}  // namespace ledgerwick::plan_detail
